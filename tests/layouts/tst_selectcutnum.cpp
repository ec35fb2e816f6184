/*
 * Drives the layout picker panel through its buttons, signals and visibility instead of its
 * private state. Fixture writes a small layout file and starts a WidgetLayoutMgr from it;
 * buttonAt() and customRow() then find buttons by grid cell, as the custom ones have no object
 * names to search by. Tests that use the manager first call UpdateBtnText() to bring counts and
 * custom names into the panel, then set limits, click or reload. The window tests need an exposed
 * panel, because they send mouse events to it.
 */
#include "CustomLayoutFileGuard.h"
#include "TestFixture.h"

#include "layouts/SelectCutNum.h"
#include "layouts/WidgetLayoutMgr.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

using namespace morvu;
using Type = struSplitTypeData::SplitType;

namespace {

// The name is pasted in unescaped, so callers pass it already escaped for XML. The entry holds one
// cell whatever wnd says, so the counts tested come from WndSize.
QByteArray entry(int type, int wnd, const QByteArray& name)
{
    return "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>"
           + QByteArray::number(wnd)
           + "</WndSize><RowStretch>1</RowStretch><ColumnStretch>1</ColumnStretch><ElementItems>"
             "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
             "</ElementItems></ElementConfig>";
}

// A manager holding 1 (1 window), 8 (16), 17 (64) and the custom layouts 203
// and 201 in that file order.
struct Fixture
{
    // Members are destroyed in reverse order: the manager goes before the parent widget it was
    // given, and the directory with the layout file goes last.
    QTemporaryDir dir;
    QWidget parent;
    WidgetLayoutMgr manager;

    Fixture()
    {
        QFile file(dir.filePath(QStringLiteral("layouts.xml")));
        file.open(QIODevice::WriteOnly);
        // The parser turns the escaped names into a&b and <b>x</b>, characters with a special
        // meaning in button text or rich text.
        file.write("<Layouts>" + entry(1, 1, "One") + entry(8, 16, "") + entry(17, 64, "") + entry(203, 4, "a&amp;b")
                   + entry(201, 20, "&lt;b&gt;x&lt;/b&gt;") + "</Layouts>");
        // Closing flushes the data to disk before the manager opens the file by name.
        file.close();
        // The one window handed over is a child of parent, which deletes it.
        manager.Init(file.fileName(), &parent, {new QWidget(&parent)}, Type(1));
    }
};

// The button whose text is under the icon at a grid cell, or null.
QToolButton* buttonAt(SelectCutNum& picker, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    // A missing grid, an empty cell and an item that is not a tool button all give null, so tests
    // can also assert that a cell is free.
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QToolButton*>(item->widget()) : nullptr;
}

// The texts of the shown custom buttons, left to right (hidden ones keep their
// old cells).
QStringList customRow(SelectCutNum& picker)
{
    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    // Keyed by column, so the result runs left to right whatever order the buttons were added to
    // the grid.
    QMap<int, QString> row;
    for (int i = 0; i < grid->count(); ++i) {
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        QWidget* w = grid->itemAt(i)->widget();
        // Column 0 of row 7 holds the Edit button, so custom buttons start at 1. isHidden() is
        // used because isVisible() would be false for all buttons until the panel itself is shown.
        if (r == 7 && c >= 1 && w && !w->isHidden()) {
            // Errors come back as a text that matches no expected list, so the caller's comparison
            // fails and prints the reason.
            if (row.contains(c))
                return {QStringLiteral("two buttons in one cell")};
            row.insert(c, qobject_cast<QToolButton*>(w)->text());
        }
    }
    // Columns that start at 1 without gaps end at the number of buttons. Columns 1, 2 and 4 would
    // give 4 against a size of 3.
    if (!row.isEmpty() && row.lastKey() != row.size())
        return {QStringLiteral("a gap in the row")};
    return row.values();
}

} // namespace

class tst_SelectCutNum : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void texts();
    void limits_data();
    void limits();
    void clicks();
    void icons();
    void closesOnOutsidePress();
    void reloadsCustomLayouts();
};

void tst_SelectCutNum::form()
{
    // methodOffset() is the first method the class itself declares, and moc lists signals before
    // slots, so this pins the names and the declaration order of the three signals.
    const QMetaObject& meta = SelectCutNum::staticMetaObject;
    QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("SignalClickedBtn(int)"));
    QCOMPARE(meta.method(meta.methodOffset() + 1).methodSignature(), QByteArray("SignalHide()"));
    QCOMPARE(meta.method(meta.methodOffset() + 2).methodSignature(), QByteArray("SignalClickedEditCustomBtn()"));

    SelectCutNum picker(nullptr, nullptr);
    // The whole flag word is compared, so adding or dropping one window flag fails here.
    QCOMPARE(int(picker.windowFlags()), 0x40809);
    QVERIFY(picker.isHidden());
    for (const char* name : {"m_pStanderdLabel", "m_pWideLabel", "m_pCustomLabel"})
        QVERIFY2(picker.findChild<QLabel*>(QLatin1String(name)), name);
    QCOMPARE(picker.findChild<QLabel*>("m_pCustomLabel")->text(), QStringLiteral("Custom Screen Layout:"));
    const QList<QToolButton*> buttons = picker.findChildren<QToolButton*>();
    // 20 fixed layouts (6 + 5 + 6 + 3 in the rows below), 5 custom ones and the Edit button.
    QCOMPARE(buttons.size(), 26);
    for (QToolButton* button : buttons)
        QVERIFY(button->objectName().isEmpty());
    auto* grid = qobject_cast<QGridLayout*>(picker.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(grid->horizontalSpacing(), 0);

    // The grid order is the picker's own, not the field order: clicking a cell
    // tells which type it holds.
    QSignalSpy clicked(&picker, &SelectCutNum::SignalClickedBtn);
    const QVector<int> row1 = {1, 2, 3, 5, 4, 7}, row2 = {8, 15, 16, 18, 17};
    const QVector<int> row4 = {100, 101, 104, 102, 103, 105}, row5 = {106, 107, 108};
    const QVector<QPair<int, QVector<int>>> rows = {{1, row1}, {2, row2}, {4, row4}, {5, row5}};
    for (const auto& row : rows) {
        for (int c = 0; c < row.second.size(); ++c) {
            QToolButton* button = buttonAt(picker, row.first, c);
            QVERIFY(button);
            QCOMPARE(button->size(), QSize(40, 32));
            QCOMPARE(button->iconSize(), QSize(21, 19));
            button->click();
            // takeFirst() also removes the record, so the next click is compared with its own
            // signal.
            QCOMPARE(clicked.takeFirst().at(0).toInt(), row.second.at(c));
        }
    }
    QVERIFY(!buttonAt(picker, 2, 5));
    QCOMPARE(buttonAt(picker, 7, 0)->size(), QSize(40, 37));

    // The vector starts with a foreign value to show that the call replaces the content: 999 must
    // be gone, and 25 is the 26 buttons less Edit.
    QVector<Type> types{Type(999)};
    picker.GetSupportSplitType(types);
    QCOMPARE(types.size(), 25);
    QCOMPARE(int(types.first()), 1);
    // The list follows the grid, not the numbers: row 1 fills indexes 0 to 5 and 8, 15, 16 fill 6
    // to 8, so 18 comes at 9, ahead of 17.
    QCOMPARE(int(types.at(9)), 18);
    QCOMPARE(int(types.last()), 205);
}

void tst_SelectCutNum::texts()
{
    // Without a manager (or without stored layouts) every count is "0" and no
    // custom button is shown.
    SelectCutNum empty(nullptr, nullptr);
    empty.UpdateBtnText();
    QCOMPARE(buttonAt(empty, 1, 0)->text(), QStringLiteral("0"));
    QCOMPARE(buttonAt(empty, 7, 0)->text(), QStringLiteral("Edit"));
    QVERIFY(!buttonAt(empty, 7, 1));
    empty.UpdatetCustomLayoutBtns(); // a null manager acts as an empty one

    Fixture f;
    SelectCutNum picker(&f.manager, nullptr);
    picker.UpdateBtnText();
    QCOMPARE(buttonAt(picker, 1, 0)->text(), QStringLiteral("1"));
    QCOMPARE(buttonAt(picker, 2, 0)->text(), QStringLiteral("16"));
    // Type 2 is not in the fixture's file, so its count is 0.
    QCOMPARE(buttonAt(picker, 1, 1)->text(), QStringLiteral("0"));
    // Custom buttons follow file order (203 before 201); names are plain text.
    QCOMPARE(customRow(picker), (QStringList{QStringLiteral("a&&b"), QStringLiteral("<b>x</b>")}));

    picker.show();
    const QImage image = picker.grab().toImage();
    QVERIFY(!image.isNull());
    BrenquilTest::saveGrab(&picker, QStringLiteral("selectcutnum"));
}

void tst_SelectCutNum::limits_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("limitCustom");
    QTest::addColumn<bool>("hidden8");
    QTest::addColumn<bool>("hidden17");
    QTest::addColumn<QStringList>("custom");

    const QString first = QStringLiteral("a&&b"), second = QStringLiteral("<b>x</b>");
    // The limit is inclusive: type 8 with 16 windows stays and type 17 with 64 goes. Of the custom
    // layouts 203 has 4 windows and stays, while 201 has 20 and goes.
    QTest::newRow("16, custom limited") << 16 << true << false << true << QStringList{first};
    // With the flag off, 201 stays although its 20 windows exceed 16; the fixed layouts are still
    // limited.
    QTest::newRow("16, custom free") << 16 << false << false << true << QStringList{first, second};
    // Even the 4 windows of 203 are above 3, so the custom row is empty.
    QTest::newRow("3, custom limited") << 3 << true << true << true << QStringList();
    QTest::newRow("64") << 64 << true << false << false << QStringList{first, second};
}

void tst_SelectCutNum::limits()
{
    QFETCH(int, maximum);
    QFETCH(bool, limitCustom);
    QFETCH(bool, hidden8);
    QFETCH(bool, hidden17);

    Fixture f;
    SelectCutNum picker(&f.manager, nullptr);
    // Counts and custom names are loaded before the limit is set, so the limit has real numbers to
    // work on.
    picker.UpdateBtnText();
    picker.SetMaxWndNum(maximum, limitCustom);
    QCOMPARE(buttonAt(picker, 2, 0)->isHidden(), hidden8);
    QCOMPARE(buttonAt(picker, 2, 4)->isHidden(), hidden17);
    QVERIFY(!buttonAt(picker, 1, 1)->isHidden()); // not stored: counts 0
    // QTEST compares with the "custom" column of the current row directly, which is why that
    // column is not fetched above.
    QTEST(customRow(picker), "custom");
}

void tst_SelectCutNum::clicks()
{
    Fixture f;
    SelectCutNum picker(&f.manager, nullptr);
    picker.UpdateBtnText();
    QSignalSpy clicked(&picker, &SelectCutNum::SignalClickedBtn);
    QSignalSpy edit(&picker, &SelectCutNum::SignalClickedEditCustomBtn);
    QSignalSpy hidden(&picker, &SelectCutNum::SignalHide);
    picker.show();
    // The clicks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    QTest::mouseClick(buttonAt(picker, 7, 0), Qt::LeftButton);
    QCOMPARE(edit.size(), 1);
    // Edit has a signal of its own and must not report a layout type as well.
    QCOMPARE(clicked.size(), 0);
    // Column 2 holds the second custom layout of the file, 201.
    QTest::mouseClick(buttonAt(picker, 7, 2), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 201);
    QTest::mouseClick(buttonAt(picker, 4, 2), Qt::LeftButton);
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 104);
    QVERIFY(picker.isVisible()); // a click leaves the panel open

    // Called directly, the slot has no sender() to take a type from, so it must emit nothing.
    picker.OnBtnClicked(); // no sender
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(hidden.size(), 0);
}

void tst_SelectCutNum::icons()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir.filePath(QStringLiteral("Cut_1_1.png"))));
    QVERIFY(image.save(dir.filePath(QStringLiteral("UserEdit.png"))));
    // The icon files are looked up relative to the working directory while the picker is built, so
    // the change has to surround the constructor.
    QVERIFY(QDir::setCurrent(dir.path()));
    SelectCutNum picker(nullptr, nullptr);
    // Put back before the checks, because a failing QVERIFY leaves the function at once and later
    // tests would run in the wrong directory.
    QDir::setCurrent(previous);
    QVERIFY(!buttonAt(picker, 1, 0)->icon().isNull());
    QVERIFY(!buttonAt(picker, 7, 0)->icon().isNull());
    QVERIFY(buttonAt(picker, 1, 1)->icon().isNull()); // missing file
}

void tst_SelectCutNum::closesOnOutsidePress()
{
    QWidget under;
    under.setGeometry(0, 0, 600, 600);
    // Stands under the place pressed later, to show whether the press that closes the panel also
    // reaches the widget below.
    QToolButton* behind = new QToolButton(&under);
    behind->setGeometry(500, 500, 50, 50);
    QSignalSpy behindClicked(behind, &QToolButton::clicked);
    under.show();
    QVERIFY(QTest::qWaitForWindowExposed(&under));

    SelectCutNum picker(nullptr, nullptr);
    picker.move(10, 10);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy clicked(&picker, &SelectCutNum::SignalClickedBtn);

    // On the background inside: stays open.
    const QPoint inside = picker.mapToGlobal(QPoint(1, 1));
    // The point (1, 1) lies within the 3 pixel margin of the grid, so the press hits the panel but
    // no button.
    QTest::mousePress(picker.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(picker.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(picker.isVisible());
    QVERIFY(picker.geometry().contains(inside));

    // The event goes to the panel's own window, as an open popup receives the mouse input, so the
    // centre of the 50 by 50 button is converted into panel coordinates.
    const QPoint outside = picker.mapFromGlobal(behind->mapToGlobal(QPoint(25, 25)));
    QVERIFY(!picker.rect().contains(outside));
    QTest::mousePress(picker.windowHandle(), Qt::LeftButton, {}, outside);
    // Retries for a while, since hiding need not be finished when the press returns.
    QTRY_VERIFY(!picker.isVisible());
    // This attribute keeps Qt from sending the closing press again to the widget below.
    QVERIFY(picker.testAttribute(Qt::WA_NoMouseReplay));
    // Gives a replayed press time to arrive; without the wait a count of 0 would prove little.
    QTest::qWait(20);
    QCOMPARE(behindClicked.size(), 0);
    QCOMPARE(clicked.size(), 0);

    // The panel is hidden by now but keeps its geometry, so IsMouseIn() is tested against that
    // rectangle alone.
    QCursor::setPos(picker.geometry().center());
    QVERIFY(picker.IsMouseIn());
    QCursor::setPos(picker.geometry().bottomRight() + QPoint(50, 50));
    QVERIFY(!picker.IsMouseIn());
}

void tst_SelectCutNum::reloadsCustomLayouts()
{
    // The custom-layout file beside the binary; its state is put back afterwards.
    CustomLayoutFileGuard guard;
    // 205 stands before 202 on purpose, to tell file order from numeric order in the last check.
    guard.write("<Custom>" + entry(205, 2, "Five") + entry(202, 3, "Two") + "</Custom>");

    Fixture f;
    SelectCutNum picker(&f.manager, nullptr);
    picker.UpdateBtnText();
    QCOMPARE(customRow(picker), (QStringList{QStringLiteral("a&&b"), QStringLiteral("<b>x</b>")}));
    // Up to here the row shows the manager's layouts, 203 and 201. This call must replace them
    // with those of the custom file, not add to them.
    picker.UpdatetCustomLayoutBtns();
    QCOMPARE(customRow(picker), (QStringList{QStringLiteral("Five"), QStringLiteral("Two")}));
}

BRENQUIL_TEST_MAIN(tst_SelectCutNum)
#include "tst_selectcutnum.moc"
