/*
 * Fills a rich-text table with a captured picture and its details, and sends that document to a
 * printer. The setters for name, time and picture path just store values; loadPrint() builds the
 * table from them, so call it afterwards for a change to show. The colour setters rebuild the
 * table at once. The confirm button leads to onPreview(), which hands the edit to a PrintManager,
 * and that manager lends its one printer to the print and preview dialogs.
 */
#include "pictures/PrintCaptureDialog.h"

#include "ui_PrintClassUi.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace morvu {

PrintManager::PrintManager(QObject* parent) : QObject(parent) {}

PrintManager::~PrintManager()
{
    // A print or preview dialog still running on the printer goes first: its
    // exec returns, and the caller sees that the manager is gone.
    delete m_pRunningDialog.data();
    delete m_pPrinter;
}

// The printer is made on first use and kept for the manager's life, so what the user picks in one
// dialog is still set in the next.
void PrintManager::InitPrinter()
{
    if (m_pPrinter)
        return;
    m_pPrinter = new QPrinter(QPrinter::HighResolution);
    m_pPrinter->setFullPage(false);
}

void PrintManager::Print(QTextEdit* edit)
{
    if (!edit)
        return;
    InitPrinter();
    // exec() runs a nested event loop in which the manager, the edit or the dialog can be deleted.
    // These guards turn null then, where plain pointers would dangle.
    QPointer<PrintManager> self(this);
    QPointer<QTextEdit> target(edit);
    // The edit is the dialog's parent, so deleting the edit deletes the dialog too. The closing
    // delete then gets null and does nothing.
    QPointer<QPrintDialog> dialog = new QPrintDialog(m_pPrinter, edit);
    // Added to Qt's default options: without PrintToFile a machine with no
    // printer would have nothing to choose.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    // Lets the destructor end this dialog if the manager is deleted during exec().
    m_pRunningDialog = dialog.data();
    const int result = dialog->exec();
    // The manager, the edit or the dialog may have gone while the dialog ran.
    if (!self) {
        // The manager is gone, so no member may be touched from here on, not even to clear
        // m_pRunningDialog.
        delete dialog.data();
        return;
    }
    m_pRunningDialog = nullptr;
    if (result == QDialog::Accepted && target)
        target->print(m_pPrinter);
    delete dialog.data();
}

void PrintManager::PrintPreview(QTextEdit* edit)
{
    // Kept in a member because paintRequested carries just the printer. OnPrintPreview() reads the
    // edit from here, and it can run several times for one preview, for instance after a change of
    // page setup.
    m_pPreviewEdit = edit;
    InitPrinter();
    QPointer<PrintManager> self(this);
    QPointer<QPrintPreviewDialog> dialog = new QPrintPreviewDialog(m_pPrinter);
    connect(dialog.data(), &QPrintPreviewDialog::paintRequested, this, &PrintManager::OnPrintPreview);
    m_pRunningDialog = dialog.data();
    dialog->exec();
    if (self)
        m_pRunningDialog = nullptr;
    delete dialog.data();
}

void PrintManager::OnPrintPreview(QPrinter* printer)
{
    if (m_pPreviewEdit)
        m_pPreviewEdit->print(printer);
}

PrintCaptureDialog::PrintCaptureDialog(QWidget* parent)
    : BaseDialog(parent),
      ui(new Ui_PrintClassUi),
      m_colorBackgroundTitle(217, 217, 217, 255),
      m_colorBackgroundName(242, 242, 242, 255)
{
    ui->setupUi(getSetupUiWidget());
    setTitle(tr("Print Capture"));
    setCloseButtonVisible(true);
    SetFixedSize(650, 580);
    setConfirmButtonText(tr("Print"));
    setConfirmButtonBehavior(false);
    connect(ui->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
    connect(ui->m_pTextEdit, &QTextEdit::selectionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &PrintCaptureDialog::onPreview);
}

PrintCaptureDialog::~PrintCaptureDialog()
{
    delete ui;
}

void PrintCaptureDialog::setName(const QString& name)
{
    m_strName = name;
}

void PrintCaptureDialog::setTime(const QString& time)
{
    m_strTime = time;
}

void PrintCaptureDialog::setPixmapPath(const QString& path)
{
    m_strPixmapPath = path;
}

// Rebuilds the whole document, so a description typed into row 3 is lost on each call, including
// calls made through the colour setters.
void PrintCaptureDialog::loadPrint()
{
    QTextEdit* edit = ui->m_pTextEdit;
    edit->clear();
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setAlignment(Qt::AlignHCenter);
    // The label column stays 100 wide and the content column takes what is left.
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::VariableLength, 0)});
    QTextTable* table = cursor.insertTable(5, 2, tableFormat);
    edit->document()->setUndoRedoEnabled(true);
    // Row 0 becomes one cell across both columns, so cellAt(0, 0) below is the full-width heading.
    table->mergeCells(0, 0, 1, 2);

    QTextCharFormat format;
    format.setBackground(QBrush(m_colorBackgroundTitle, Qt::SolidPattern));
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    QTextTableCell heading = table->cellAt(0, 0);
    heading.setFormat(format);
    heading.firstCursorPosition().insertText(m_strName + QLatin1Char(' ') + tr("Capture"), format);

    format.setBackground(QBrush(m_colorBackgroundName, Qt::SolidPattern));
    const QString labels[] = {tr("Capture Time"), tr("Camera Name"), tr("Description Information"),
                              tr("Image Preview")};
    // Row 0 is the heading, hence the offset of one: row 3 takes labels[2], the description, and
    // its content cell is left empty for the user.
    for (int row = 1; row <= 4; ++row) {
        QTextTableCell label = table->cellAt(row, 0);
        label.setFormat(format);
        label.firstCursorPosition().insertText(labels[row - 1], format);
        QTextCursor content = table->cellAt(row, 1).firstCursorPosition();
        if (row == 1) {
            content.insertText(m_strTime);
        } else if (row == 2) {
            content.insertText(m_strName);
        } else if (row == 4) {
            QTextImageFormat image;
            image.setName(m_strPixmapPath);
            // Both sides are fixed, so a picture whose ratio is not 500 to 360 is stretched.
            image.setWidth(500);
            image.setHeight(360);
            image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            content.insertImage(image);
        }
    }
}

void PrintCaptureDialog::setTitleBackgroundColor(const QColor& color)
{
    m_colorBackgroundTitle = color;
    loadPrint();
}

// The overload without an argument is the getter.
QColor PrintCaptureDialog::setTitleBackgroundColor() const
{
    return m_colorBackgroundTitle;
}

void PrintCaptureDialog::setNameBackgroundColor(const QColor& color)
{
    m_colorBackgroundName = color;
    loadPrint();
}

QColor PrintCaptureDialog::getNameBackgroundColor() const
{
    return m_colorBackgroundName;
}

// Locks the edit first and unlocks it at the end for the description cell alone, so each early
// return leaves it read-only.
void PrintCaptureDialog::onUpdateTextEdit()
{
    QTextEdit* edit = ui->m_pTextEdit;
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    QTextTable* table = cursor.currentTable();
    if (!table)
        return;
    // These stay -1 unless the selection spans cells, so a plain cursor passes the test below. A
    // selection over rows 3 and 4 gives a rowCount of 2 and stays locked, as typing would
    // otherwise replace text outside the description.
    int firstRow = -1;
    int rowCount = -1;
    int firstColumn = -1;
    int columnCount = -1;
    cursor.selectedTableCells(&firstRow, &rowCount, &firstColumn, &columnCount);
    if (rowCount > 1 || columnCount > 1)
        return;
    const QTextTableCell cell = table->cellAt(cursor);
    // Only the description is the user's to write.
    if (cell.isValid() && cell.row() == 3 && cell.column() == 1)
        edit->setReadOnly(false);
}

void PrintCaptureDialog::onPreview()
{
    // One manager serves all these dialogs, but it is a child of the dialog that first needed it.
    // When that dialog is deleted the pointer turns null, and the next call makes a new manager.
    static QPointer<PrintManager> manager;
    if (!manager)
        manager = new PrintManager(this);
    manager->Print(ui->m_pTextEdit);
}

} // namespace morvu
