/*
 * Checks a time edit and its hour and minute grids, first apart and then wired together. The edit
 * takes a bare number through onChangeTime() and puts it into the section chosen by the last
 * click, ignoring numbers that do not fit. A grid marks a cell from a text, and on a mouse press
 * hides itself and then emits the cell's number. The last interaction test closes the loop: a
 * click on the edit marks and shows the grid, and the picked number goes back to the edit. Click
 * points are taken from the live widgets, so fonts and styles do not matter.
 */
#include "TestFixture.h"

#include "datetime/TimeEdit.h"
#include "datetime/TimeEditPopup_p.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QTranslator>

#include <climits>

using morvu::HourTimeEditPopup;
using morvu::MinuteTimeEditPopup;
using morvu::TimeEdit;

namespace {

// A point inside the text at which a click leaves the cursor after character
// `index`, found through the line edit itself so no font metrics are assumed.
QPoint pointBeforeCursor(QLineEdit* line, int index)
{
    const int y = line->height() / 2;
    // Scans from the left at half height, so the result is the leftmost pixel that maps to the
    // wanted cursor position.
    for (int x = 0; x < line->width(); ++x) {
        if (line->cursorPositionAt(QPoint(x, y)) == index)
            return QPoint(x, y);
    }
    // Negative coordinates mean no pixel gave that position; clickAt() checks for this before it
    // clicks.
    return QPoint(-1, -1);
}

// The spin box keeps its line edit protected; it is its only QLineEdit child.
QLineEdit* lineOf(QAbstractSpinBox& edit)
{
    return edit.findChild<QLineEdit*>();
}

// Clicks into the edit's text so the cursor lands at `index`.
void clickAt(TimeEdit& edit, int index)
{
    // A failed check in this helper returns from the helper only: the test is recorded as failed
    // but its next lines still run.
    const QPoint p = pointBeforeCursor(lineOf(edit), index);
    QVERIFY2(p.x() >= 0, "no point in the text gives that cursor position");
    QTest::mouseClick(lineOf(edit), Qt::LeftButton, Qt::NoModifier, p);
}

QTableWidget* tableOf(QWidget* popup)
{
    // Both grids give their table the same object name, so one lookup serves either kind.
    return popup->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Presses a cell of a grid with the mouse, as the user does.
void pressCell(QWidget* popup, int row, int column)
{
    QTableWidget* table = tableOf(popup);
    QVERIFY(table);
    // visualItemRect() answers in viewport coordinates, which is why the events go to the viewport
    // and not to the table.
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The grid is already hidden by the press at this point; the release completes the click as a
    // real mouse would.
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Translates every text of the given contexts, so a test can see which texts
// go through translation and in which context.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null result passes the text on, so texts from other contexts stay as they are.
        if (!m_contexts.contains(QLatin1String(context)))
            return QString();
        // The angle brackets mark a text as translated: "New Row" becomes "<New Row>", while a
        // text set without translation shows no brackets.
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }

private:
    QStringList m_contexts;
};

enum GridKind { Hour, Minute };

// The grid belongs to the given parent, so callers that pass an owner on the stack need not delete
// it.
QWidget* makeGrid(GridKind kind, QWidget* parent)
{
    if (kind == Hour)
        return new HourTimeEditPopup(parent);
    return new MinuteTimeEditPopup(parent);
}

void markTime(QWidget* grid, const QString& text)
{
    // The two grid classes are told apart by qobject_cast, and SetCurrentTime() is called on the
    // concrete type. Anything not an hour grid is taken to be a minute grid without a check, so
    // pass only what makeGrid() returns.
    if (auto* h = qobject_cast<HourTimeEditPopup*>(grid))
        h->SetCurrentTime(text);
    else
        qobject_cast<MinuteTimeEditPopup*>(grid)->SetCurrentTime(text);
}

} // namespace

// Lets test columns carry a GridKind inside a QVariant. It has to stand outside the unnamed
// namespace because the macro specializes a Qt template in the global one.
Q_DECLARE_METATYPE(GridKind)

class TestTimeEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructors()
    {
        QWidget host;
        TimeEdit plain(&host);
        // The format is checked for both constructors, since a plain QTimeEdit would take its
        // format from the locale.
        QCOMPARE(plain.displayFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(plain.time(), QTime(0, 0));
        QCOMPARE(plain.parentWidget(), &host);

        TimeEdit given(QTime(8, 5, 7), &host);
        QCOMPARE(given.displayFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(lineOf(given)->text(), QStringLiteral("08:05:07"));
        // The class name comes from the meta object, so this fails if TimeEdit loses its Q_OBJECT
        // macro or its namespace.
        QCOMPARE(QLatin1String(given.metaObject()->className()), QLatin1String("morvu::TimeEdit"));
    }

    // The click places the cursor; the number then goes to that section only.
    void changeTimeInClickedSection_data()
    {
        // Cursor positions refer to the text "08:30:15": 1 lies between the hour digits, 4 between
        // the minute digits, 7 between the second digits and 8 at the very end.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("value");
        QTest::addColumn<QTime>("expected");
        // The 250 ms are not displayed. They are there to show that setting one section leaves the
        // hidden rest of the time alone.
        const QTime start(8, 30, 15, 250);
        QTest::newRow("minute 45") << 4 << 45 << QTime(8, 45, 15, 250);
        QTest::newRow("hour 23") << 1 << 23 << QTime(23, 30, 15, 250);
        QTest::newRow("hour 0") << 0 << 0 << QTime(0, 30, 15, 250);
        QTest::newRow("second 0") << 7 << 0 << QTime(8, 30, 0, 250);
        QTest::newRow("second 59") << 8 << 59 << QTime(8, 30, 59, 250);
        // The rows from here on hold numbers just outside a section's range, or at the limits of
        // int. They must be dropped, not wrapped or clamped, so the expected time is the start
        // time.
        QTest::newRow("hour 24") << 1 << 24 << start;
        QTest::newRow("hour -1") << 1 << -1 << start;
        QTest::newRow("minute 60") << 4 << 60 << start;
        QTest::newRow("second 60") << 7 << 60 << start;
        QTest::newRow("minute INT_MAX") << 4 << INT_MAX << start;
        QTest::newRow("second INT_MIN") << 7 << INT_MIN << start;
    }
    void changeTimeInClickedSection()
    {
        QFETCH(int, cursor);
        QFETCH(int, value);
        QFETCH(QTime, expected);
        TimeEdit edit(QTime(8, 30, 15, 250), nullptr);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy clicked(&edit, &TimeEdit::signalClicked);
        QSignalSpy changed(&edit, &QTimeEdit::timeChanged);
        // The click must come before onChangeTime(), which takes no section and relies on the one
        // the cursor is in.
        clickAt(edit, cursor);
        QCOMPARE(clicked.count(), 1);
        edit.onChangeTime(value);
        QCOMPARE(edit.time(), expected);
        // Accepted numbers notify once. Refused ones must stay silent, so a listener never hears
        // of a change that did not happen.
        QCOMPARE(changed.count(), expected == QTime(8, 30, 15, 250) ? 0 : 1);
    }

    // Sections other than hour, minute and second take nothing. (Qt moves
    // the cursor to the nearest section, so a click never leaves none.)
    void otherSectionsChangeNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        // 20:30:15 reads "08:30:15 PM" in this format, which puts cursor 10 between the P and the
        // M.
        QTest::newRow("am/pm") << "hh:mm:ss AP" << 10 << QDateTimeEdit::AmPmSection;
        // In "20:30:15.250" cursor 10 lies after the first digit of the milliseconds.
        QTest::newRow("milliseconds") << "hh:mm:ss.zzz" << 10 << QDateTimeEdit::MSecSection;
    }
    void otherSectionsChangeNothing()
    {
        QFETCH(QString, format);
        QFETCH(int, cursor);
        QFETCH(QDateTimeEdit::Section, section);
        const QTime start(20, 30, 15, 250);
        TimeEdit edit(start, nullptr);
        edit.setDisplayFormat(format);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        clickAt(edit, cursor);
        // Confirms that the click really chose the section under test; otherwise unchanged times
        // below would prove nothing about it.
        QCOMPARE(edit.sectionAt(edit.currentSectionIndex()), section);
        // Mixes numbers that an hour or minute section would accept, such as 5 or 45, with two
        // that no section takes.
        const int values[] = {0, 1, 5, 45, -1, INT_MAX};
        for (int v : values) {
            edit.onChangeTime(v);
            QCOMPARE(edit.time(), start);
        }
    }

    // The release goes on to the line edit: the cursor still lands where the
    // user clicked, and each click is one signal.
    void clicksOnTextAndArrows()
    {
        TimeEdit edit(QTime(8, 30, 15), nullptr);
        edit.resize(120, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy clicked(&edit, &TimeEdit::signalClicked);
        clickAt(edit, 4);
        QCOMPARE(lineOf(edit)->cursorPosition(), 4);
        QCOMPARE(edit.currentSection(), QDateTimeEdit::MinuteSection);
        // Clicking back into the hour shows that the section follows each click; it is also the
        // section that the arrow steps further down.
        clickAt(edit, 1);
        QCOMPARE(edit.currentSection(), QDateTimeEdit::HourSection);
        QCOMPARE(clicked.count(), 2);

        // The arrows belong to the spin box, not to its line edit.
        QStyleOptionSpinBox opt;
        // The up arrow's place is asked from the style, so the option is filled with the edit's
        // real frame and button settings. The rectangle would not match what is drawn otherwise.
        opt.initFrom(&edit);
        opt.frame = edit.hasFrame();
        opt.buttonSymbols = edit.buttonSymbols();
        opt.subControls = QStyle::SC_All;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = edit.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, &edit);
        QVERIFY(!up.isEmpty());
        // Makes sure the click below lands on the spin box itself and cannot reach the line edit
        // by overlap.
        QVERIFY(!lineOf(edit)->geometry().contains(up.center()));
        QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, up.center());
        // The arrow steps the current section, still the hour from the last click in the text, so
        // 8 becomes 9.
        QCOMPARE(edit.time(), QTime(9, 30, 15));
        // The count stays at the two clicks in the text; using an arrow is not reported as a click
        // on the edit.
        QCOMPARE(clicked.count(), 2);
        BrenquilTest::saveGrab(&edit, QStringLiteral("timeedit"));
    }

    void gridForms_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QSizePolicy::Policy>("framePolicy");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("step");
        // With 6 columns, 4 rows at step 1 hold 0 to 23; in the next row, 2 rows at step 5 hold 0
        // to 55.
        QTest::newRow("hour") << Hour << "HourTimeEditPopupClass" << QSize(132, 88) << QSizePolicy::Fixed << 4 << 1;
        QTest::newRow("minute") << Minute << "MinuteTimeEditPopupClass" << QSize(130, 49) << QSizePolicy::Preferred << 2
                                << 5;
    }
    void gridForms()
    {
        QFETCH(GridKind, kind);
        QFETCH(QString, name);
        QFETCH(QSize, frameSize);
        QFETCH(QSizePolicy::Policy, framePolicy);
        QFETCH(int, rows);
        QFETCH(int, step);

        // The translator is active only while the grid is built, so the checks further down show
        // which texts were translated during construction.
        MarkingTranslator translator({name});
        QCoreApplication::installTranslator(&translator);
        QWidget owner;
        // Declared after the owner, so the grid is deleted first and takes itself off the owner's
        // child list. The owner then has nothing left to delete twice.
        QScopedPointer<QWidget> grid(makeGrid(kind, &owner));
        QCoreApplication::removeTranslator(&translator);

        // A plain child frame that overlays its owner.
        QVERIFY(!grid->isWindow());
        QCOMPARE(grid->windowType(), Qt::Widget);
        QCOMPARE(grid->parentWidget(), &owner);
        QCOMPARE(grid->objectName(), name);
        QCOMPARE(grid->size(), frameSize);
        QCOMPARE(grid->sizePolicy().horizontalPolicy(), framePolicy);
        QCOMPARE(grid->sizePolicy().verticalPolicy(), framePolicy);
        // The title stays without brackets although the translator covers this context, so it is
        // not a translated text. The header texts checked below are.
        QCOMPARE(grid->windowTitle(), QStringLiteral("Frame"));
        auto* frame = qobject_cast<QFrame*>(grid.data());
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);

        auto* layout = qobject_cast<QGridLayout*>(grid->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());

        QTableWidget* table = tableOf(grid.data());
        QVERIFY(table);
        QCOMPARE(layout->itemAtPosition(0, 0)->widget(), table);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->rowCount(), rows);
        // The table is 130 wide in both grids, although the hour frame around it is 132 wide.
        QCOMPARE(table->minimumSize(), QSize(130, frameSize.height()));
        QCOMPARE(table->maximumSize(), QSize(130, frameSize.height()));
        QCOMPARE(table->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!table->hasAutoScroll());
        QVERIFY(!table->showGrid());
        QVERIFY(!table->isSortingEnabled());
        QVERIFY(table->horizontalHeader()->isHidden());
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(!table->horizontalHeader()->highlightSections());
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("<New Column>"));
        QCOMPARE(table->verticalHeaderItem(rows - 1)->text(), QStringLiteral("<New Row>"));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 6; ++c) {
                // Numbers run row by row: row 2, column 1 of the hours gives 1 * (6 * 2 + 1) = 13,
                // and row 1, column 5 of the minutes gives 5 * (6 * 1 + 5) = 55.
                QCOMPARE(table->item(r, c)->text(), QString::number(step * (6 * r + c)));
                QCOMPARE(table->item(r, c)->textAlignment(), int(Qt::AlignCenter));
            }
        }

        // 20 x 19 cells, although the style's own minimum section sizes are
        // larger than that.
        owner.resize(200, 120);
        // Cell sizes are read only once the window is up, when layout and style have had their
        // effect on the headers.
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(table->columnWidth(c), 20);
        for (int r = 0; r < rows; ++r)
            QCOMPARE(table->rowHeight(r), 19);
        const QRect last = table->visualItemRect(table->item(rows - 1, 5));
        // QRect's bottom right corner is inclusive, hence the minus one: 6 * 20 - 1 = 119 across,
        // and 4 * 19 - 1 = 75 down for hours or 37 for minutes.
        QCOMPARE(last.bottomRight(), QPoint(119, 19 * rows - 1));
        QCOMPARE(table->size(), QSize(130, frameSize.height()));
    }

    void setCurrentTime_data()
    {
        // Row and column -1 mean that no cell may be selected. Texts are matched as written and
        // not as numbers: "7" finds hour 7, while "07" and " 5" find nothing.
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("hour 0") << Hour << "0" << 0 << 0;
        QTest::newRow("hour 23") << Hour << "23" << 3 << 5;
        QTest::newRow("hour 13") << Hour << "13" << 2 << 1;
        QTest::newRow("hour 7") << Hour << "7" << 1 << 1;
        QTest::newRow("hour 07") << Hour << "07" << -1 << -1;
        QTest::newRow("hour 24") << Hour << "24" << -1 << -1;
        QTest::newRow("hour empty") << Hour << "" << -1 << -1;
        // 35 is the eighth multiple of 5 counting from 0, index 7, which is row 7 / 6 = 1 and
        // column 7 % 6 = 1.
        QTest::newRow("minute 35") << Minute << "35" << 1 << 1;
        QTest::newRow("minute 55") << Minute << "55" << 1 << 5;
        QTest::newRow("minute 0") << Minute << "0" << 0 << 0;
        QTest::newRow("minute 36") << Minute << "36" << -1 << -1;
        QTest::newRow("minute 7") << Minute << "7" << -1 << -1;
        QTest::newRow("minute 07") << Minute << "07" << -1 << -1;
        QTest::newRow("minute 05") << Minute << "05" << -1 << -1;
        QTest::newRow("minute empty") << Minute << "" << -1 << -1;
        QTest::newRow("minute padded") << Minute << " 5" << -1 << -1;
    }
    void setCurrentTime()
    {
        QFETCH(GridKind, kind);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, column);
        QWidget owner;
        QWidget* grid = makeGrid(kind, &owner);
        QTableWidget* table = tableOf(grid);
        // Whatever was marked before goes.
        markTime(grid, QStringLiteral("10"));
        // "10" is a cell in both grids, so a mark is certain to exist before the text under test
        // is applied. A text without a cell then has something to clear.
        QCOMPARE(table->selectedItems().size(), 1);
        markTime(grid, text);
        const QList<QTableWidgetItem*> selected = table->selectedItems();
        if (row < 0) {
            QVERIFY(selected.isEmpty());
        } else {
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first()->row(), row);
            QCOMPARE(selected.first()->column(), column);
            // The current cell has to follow the selection too, since a table keeps the two apart.
            QCOMPARE(table->currentRow(), row);
            QCOMPARE(table->currentColumn(), column);
        }
    }

    // A press (not the release) hides the grid, and only then reports.
    void pressReportsNumber_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("number");
        QTest::newRow("hour 13") << Hour << 2 << 1 << 13;
        QTest::newRow("hour 0") << Hour << 0 << 0 << 0;
        QTest::newRow("hour 23") << Hour << 3 << 5 << 23;
        QTest::newRow("minute 55") << Minute << 1 << 5 << 55;
        QTest::newRow("minute 5") << Minute << 0 << 1 << 5;
    }
    void pressReportsNumber()
    {
        QFETCH(GridKind, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, number);
        QWidget owner;
        owner.resize(200, 120);
        QWidget* grid = makeGrid(kind, &owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(grid->isVisible());

        QList<int> numbers;
        QList<bool> visibleAtSignal;
        // Runs inside the press, as the connection is direct, and so catches whether the grid is
        // still visible at the moment of the signal.
        auto record = [&](int n) {
            numbers << n;
            visibleAtSignal << grid->isVisible();
        };
        if (auto* h = qobject_cast<HourTimeEditPopup*>(grid))
            connect(h, &HourTimeEditPopup::SignalTimeChanged, this, record);
        else
            connect(qobject_cast<MinuteTimeEditPopup*>(grid), &MinuteTimeEditPopup::SignalTimeChanged, this, record);

        QTableWidget* table = tableOf(grid);
        // Taken before the press and reused for the release, when the grid is already hidden.
        const QPoint centre = table->visualItemRect(table->item(row, column)).center();
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // Checked between press and release, which proves that the press alone reports the number.
        QCOMPARE(numbers, QList<int>{number});
        QCOMPARE(visibleAtSignal, QList<bool>{false});
        QVERIFY(grid->isHidden());
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The release must not report the same number a second time.
        QCOMPARE(numbers.size(), 1);
    }

    // The way the pickers use the pieces: click a section, pick a number from
    // the grid for it, and the edit takes the number in that section.
    void gridSetsClickedSection_data()
    {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("hour 13") << Hour << 1 << 2 << 1 << QTime(13, 30, 15, 250);
        QTest::newRow("minute 55") << Minute << 4 << 1 << 5 << QTime(8, 55, 15, 250);
        // Seconds are picked from the minute grid as well, so the grid offers only multiples of 5
        // for them.
        QTest::newRow("second 5") << Minute << 7 << 0 << 1 << QTime(8, 30, 5, 250);
    }
    void gridSetsClickedSection()
    {
        QFETCH(GridKind, kind);
        QFETCH(int, cursor);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QTime, expected);
        QWidget owner;
        owner.resize(220, 160);
        auto* edit = new TimeEdit(QTime(8, 30, 15, 250), &owner);
        // Must be set before the grid is placed, as the grid's position is worked out from it. The
        // right edge is 40 + 120 - 1 = 159, so the 132 x 88 hour grid lands at x 159 - 132 = 27
        // and y 110 - 88 = 22.
        edit->setGeometry(40, 110, 120, edit->sizeHint().height());
        QWidget* grid = makeGrid(kind, &owner);
        // Hidden explicitly, because a child widget would otherwise appear together with its
        // owner.
        grid->hide();
        // Directly above the edit, right-aligned with it.
        grid->move(edit->geometry().right() - grid->width(), edit->y() - grid->height());
        if (auto* h = qobject_cast<HourTimeEditPopup*>(grid))
            connect(h, &HourTimeEditPopup::SignalTimeChanged, edit, &TimeEdit::onChangeTime);
        else
            connect(qobject_cast<MinuteTimeEditPopup*>(grid), &MinuteTimeEditPopup::SignalTimeChanged, edit,
                    &TimeEdit::onChangeTime);
        // Using the grid as context ends the connection when the grid goes, so the captured
        // pointer is not used after that.
        connect(edit, &TimeEdit::signalClicked, grid, [edit, grid] {
            const QTime t = edit->time();
            const auto section = edit->sectionAt(edit->currentSectionIndex());
            // QString::number() writes no leading zero, which is the form the cells are matched
            // in: hour 8 gives "8". A minute or second that is no multiple of 5 leaves the grid
            // without a mark.
            markTime(grid, QString::number(section == QDateTimeEdit::HourSection     ? t.hour()
                                           : section == QDateTimeEdit::MinuteSection ? t.minute()
                                                                                     : t.second()));
            grid->show();
        });
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        clickAt(*edit, cursor);
        QVERIFY(grid->isVisible());
        BrenquilTest::saveGrab(&owner, QStringLiteral("timeedit-grid-%1").arg(QLatin1String(QTest::currentDataTag())));
        pressCell(grid, row, column);
        // A single press does both halves: it closes the grid and passes the number on to the
        // edit.
        QVERIFY(grid->isHidden());
        QCOMPARE(edit->time(), expected);
    }

    void grabGrids()
    {
        QWidget owner;
        auto* hour = new HourTimeEditPopup(&owner);
        auto* minute = new MinuteTimeEditPopup(&owner);
        // Placed below the hour grid, which is 88 high, so that the two images do not overlap.
        minute->move(0, 100);
        hour->SetCurrentTime(QStringLiteral("13"));
        minute->SetCurrentTime(QStringLiteral("35"));
        owner.resize(140, 160);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        BrenquilTest::saveGrab(hour, QStringLiteral("hour-grid"));
        BrenquilTest::saveGrab(minute, QStringLiteral("minute-grid"));
    }
};

BRENQUIL_TEST_MAIN(TestTimeEdit)
#include "tst_timeedit.moc"
