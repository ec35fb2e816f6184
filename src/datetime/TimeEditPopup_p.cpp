/*
 * Builds two small number grids, one for hours and one for minutes, and reports the number on the
 * cell that was pressed. Both forms go through setupGrid, which fills the table, and
 * retranslateGrid, which needs that table and its header items to exist. The cell text is the only
 * store of a number: SetCurrentTime finds a cell by comparing text, and OnItemPressed turns the
 * text back into an int.
 */
#include "datetime/TimeEditPopup_p.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace morvu {

namespace {

const int kColumns = 6;

// The part both forms share: a borderless frame holding a fixed table of
// numbers (row-major, `step` apart) without scroll bars, grid or headers.
void setupGrid(QFrame* frame, const char* name, const QSize& frameSize, QGridLayout*& gridLayout,
               QTableWidget*& tableWidget, int rows, int step)
{
    // A name the owner has already given is kept, so style sheets that select on it go on
    // matching.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QString::fromLatin1(name));
    frame->resize(frameSize);
    frame->setWindowTitle(QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);

    gridLayout = new QGridLayout(frame);
    gridLayout->setSpacing(0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);

    tableWidget = new QTableWidget(frame);
    tableWidget->setColumnCount(kColumns);
    tableWidget->setRowCount(rows);
    // A new table has no header items and horizontalHeaderItem() would return null, so they are
    // created here for retranslateGrid, which sets their texts without a check.
    for (int c = 0; c < kColumns; ++c)
        tableWidget->setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < rows; ++r)
        tableWidget->setVerticalHeaderItem(r, new QTableWidgetItem);
    // Numbers run along the rows: with step 5, row 1 and column 2 hold 5 * (6 * 1 + 2) = 40.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // The texts are the numbers the grid reports, so they are not
            // translated.
            auto* item = new QTableWidgetItem(QString::number(step * (kColumns * r + c)));
            item->setTextAlignment(Qt::AlignCenter);
            tableWidget->setItem(r, c, item);
        }
    }
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The cells set below must fit in here, since there are no scroll bars: 6 columns of 20 need
    // 120 of the 130 pixels, 4 hour rows of 19 need 76 of 88, and 2 minute rows need 38 of 49.
    const QSize tableSize(130, frameSize.height());
    tableWidget->setMinimumSize(tableSize);
    tableWidget->setMaximumSize(tableSize);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->setAutoScroll(false);
    tableWidget->setShowGrid(false);
    tableWidget->setSortingEnabled(false);
    // Two digits are a little wider than a 20-pixel cell less the style's text
    // margins; clip the margin rather than show "1..." for every number >= 10.
    tableWidget->setTextElideMode(Qt::ElideNone);
    // Minimums first: the style's font-derived minimum would otherwise clamp
    // the default sizes.
    tableWidget->horizontalHeader()->setVisible(false);
    tableWidget->horizontalHeader()->setMinimumSectionSize(2);
    tableWidget->horizontalHeader()->setDefaultSectionSize(20);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setMinimumSectionSize(7);
    tableWidget->verticalHeader()->setDefaultSectionSize(19);
    tableWidget->verticalHeader()->setHighlightSections(false);

    gridLayout->addWidget(tableWidget, 0, 0, 1, 1);
}

void retranslateGrid(const char* context, QTableWidget* tableWidget)
{
    for (int c = 0; c < tableWidget->columnCount(); ++c)
        tableWidget->horizontalHeaderItem(c)->setText(QCoreApplication::translate(context, "New Column"));
    for (int r = 0; r < tableWidget->rowCount(); ++r)
        tableWidget->verticalHeaderItem(r)->setText(QCoreApplication::translate(context, "New Row"));
}

// The match is on exact text, so "7" finds the hour cell but "07" finds none and leaves the
// selection empty. The break leaves just the inner loop; the later rows are still scanned, which
// does no harm because no number appears twice.
void selectCellShowing(QTableWidget* tableWidget, const QString& text)
{
    tableWidget->clearSelection();
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        for (int c = 0; c < tableWidget->columnCount(); ++c) {
            const QTableWidgetItem* item = tableWidget->item(r, c);
            if (item && item->data(Qt::DisplayRole).toString() == text) {
                tableWidget->setCurrentCell(r, c);
                break;
            }
        }
    }
}

} // namespace

void Ui_HourTimeEditPopupClass::setupUi(QFrame* HourTimeEditPopupClass)
{
    // Four rows with step 1 end at 6 * 3 + 5 = 23. setupGrid also sets both member pointers, so
    // retranslateUi must come after it.
    setupGrid(HourTimeEditPopupClass, "HourTimeEditPopupClass", QSize(132, 88), gridLayout, tableWidget, 4, 1);
    HourTimeEditPopupClass->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslateUi(HourTimeEditPopupClass);
}

void Ui_HourTimeEditPopupClass::retranslateUi(QFrame*)
{
    retranslateGrid("HourTimeEditPopupClass", tableWidget);
}

void Ui_MinuteTimeEditPopupClass::setupUi(QFrame* MinuteTimeEditPopupClass)
{
    // Two rows with step 5 end at 5 * (6 * 1 + 5) = 55.
    setupGrid(MinuteTimeEditPopupClass, "MinuteTimeEditPopupClass", QSize(130, 49), gridLayout, tableWidget, 2, 5);
    retranslateUi(MinuteTimeEditPopupClass);
}

void Ui_MinuteTimeEditPopupClass::retranslateUi(QFrame*)
{
    retranslateGrid("MinuteTimeEditPopupClass", tableWidget);
}

HourTimeEditPopup::HourTimeEditPopup(QWidget* parent) : QFrame(parent)
{
    ui.setupUi(this);
    // Hide first, so an owner reacting to the number sees the grid closed.
    connect(ui.tableWidget, &QTableWidget::itemPressed, this, &QWidget::hide);
    // Direct connections run in the order in which they were made, so this one has to stay after
    // the connection to hide().
    connect(ui.tableWidget, &QTableWidget::itemPressed, this, &HourTimeEditPopup::OnItemPressed);
}

HourTimeEditPopup::~HourTimeEditPopup() = default;

void HourTimeEditPopup::SetCurrentTime(const QString& text)
{
    selectCellShowing(ui.tableWidget, text);
}

// Parsing the text is sound only while setupGrid writes plain decimal digits; a changed display
// format such as "05 min" would make toInt() return 0.
void HourTimeEditPopup::OnItemPressed(QTableWidgetItem* pItem)
{
    if (pItem)
        emit SignalTimeChanged(pItem->text().toInt(nullptr, 10));
}

MinuteTimeEditPopup::MinuteTimeEditPopup(QWidget* parent) : QFrame(parent)
{
    ui.setupUi(this);
    // As in the hour grid, the order of these two connections decides that the frame is hidden
    // before the number is reported.
    connect(ui.tableWidget, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(ui.tableWidget, &QTableWidget::itemPressed, this, &MinuteTimeEditPopup::OnItemPressed);
}

MinuteTimeEditPopup::~MinuteTimeEditPopup() = default;

void MinuteTimeEditPopup::SetCurrentTime(const QString& text)
{
    selectCellShowing(ui.tableWidget, text);
}

void MinuteTimeEditPopup::OnItemPressed(QTableWidgetItem* pItem)
{
    if (pItem)
        emit SignalTimeChanged(pItem->text().toInt(nullptr, 10));
}

} // namespace morvu
