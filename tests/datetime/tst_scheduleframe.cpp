/*
 * Drives the week schedule widget the way a user would and checks what it stores, shows and
 * announces. The tests build a small host window, load a map of row number to time segments, act
 * through mouse events or public calls, then read the map back and compare it, along with the rows
 * marked as modified. Two numberings meet here: the map, the scene list and the buttons count rows
 * from 0, while GetCurrentSceneDay() and OnCheckdDay() count days from 1, with 0 meaning that no
 * day is selected. Row 7 exists once LoadHoliday() has run. No widget is shared between tests, so
 * they do not depend on their order.
 */
#include "ScheduleTestSupport.h"

#include "PickerTestSupport.h"

#include "core/GuiTextCodec.h"
#include "datetime/ScheduleDaySelect.h"
#include "datetime/ScheduleFrame.h"
#include "datetime/ScheduleTimeFrame.h"
#include "datetime/TimeEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>

#include <climits>

using namespace ScheduleTest;
using morvu::ScheduleDaySelect;
using morvu::ScheduleFrame;
using morvu::ScheduleTimeFrame;
using morvu::TimeEdit;
using Week = QMap<int, std::vector<ScheduleData>>;
using Segments = std::vector<ScheduleData>;

// Lets load_data() and load() pass whole segment lists through the test table. The macro
// specialises a Qt template, so it has to stay at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(Segments)

namespace {
const auto C = ScheduleData::ContinuousRecord;
const auto E = ScheduleData::EventRecord;
const auto M = ScheduleData::CommandRecord;
const auto I = ScheduleData::IntellRecord;

// A shown week in a host window (the notice lives with that window); the
// frame's time editor enabled.
struct Frame
{
    // The window owns the frame as its Qt child, so the raw pointer below must not be deleted
    // separately. The window is also declared first because the frame's initialiser uses it.
    std::unique_ptr<QWidget> window{new QWidget};
    ScheduleFrame* frame{new ScheduleFrame(window.get())};
    explicit Frame(bool holiday, bool editable = true)
    {
        window->resize(760, 480);
        if (holiday)
            frame->LoadHoliday();
        if (editable)
            frame->SetEnableEdit(true);
        frame->resize(760, 480);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    // The default is applied before the constructor body runs, so the result of the wait is what
    // remains. Tests that rely on real visibility check it first.
    bool exposed = false;

    // Callers index this list by row. That holds as long as the day bars are created from top to
    // bottom with the holiday bar last; form() checks that view, scene and bar agree for every
    // row.
    QList<ScheduleDayScene*> scenes() const { return frame->findChildren<ScheduleDayScene*>(); }
    QList<GraphicsView*> views() const { return frame->findChildren<GraphicsView*>(); }
    // The label side of a form row is a layout, not a widget, and the button is its second item.
    // Changing that nesting breaks the unchecked steps here.
    QPushButton* button(int row) const
    {
        auto* form = static_cast<QFormLayout*>(frame->layout());
        return qobject_cast<QPushButton*>(form->itemAt(row, QFormLayout::LabelRole)->layout()->itemAt(1)->widget());
    }
    ScheduleTimeFrame* editor() const { return frame->findChild<ScheduleTimeFrame*>(); }
    // The bar is 14 pixels high, so y = 7 hits its middle. Only x carries meaning, as the time of
    // day.
    QPoint global(int row, int x) const { return views().at(row)->viewport()->mapToGlobal(QPoint(x, 7)); }
    // A press and release at the same point with no move between them, so it counts as a click on
    // a segment and not as a drag. The release reports no buttons held.
    void press(int row, int x) const
    {
        QWidget* viewport = views().at(row)->viewport();
        BrenquilTest::sendMouse(viewport, QEvent::MouseButtonPress, global(row, x), Qt::LeftButton, Qt::LeftButton);
        BrenquilTest::sendMouse(viewport, QEvent::MouseButtonRelease, global(row, x), Qt::LeftButton, Qt::NoButton);
    }
    // Goes through the editor's own fields and OK button, so the editor must already be open on a
    // segment, normally through press().
    void type(const QTime& start, const QTime& stop) const
    {
        editor()->findChild<TimeEdit*>(QStringLiteral("m_pEditStartTime"))->setTime(start);
        editor()->findChild<TimeEdit*>(QStringLiteral("m_pEditStopTime"))->setTime(stop);
        QTest::mouseClick(editor()->findChild<QPushButton*>(QStringLiteral("m_pBtnOk")), Qt::LeftButton);
    }
    // Returns the row numbers, counted from 0 and in ascending order, as strings, so a failed
    // comparison names the rows that differ.
    QStringList modified() const
    {
        QStringList rows;
        for (int i = 0; i < scenes().size(); ++i) {
            if (scenes().at(i)->HasModify())
                rows << QString::number(i);
        }
        return rows;
    }
};

// Deliberately not in time order: read-back is in the order of adding.
Segments sample()
{
    // Four different record types, so a copy that lost the type would be noticed. The first
    // segment ends at 23:59:59, which is how the end of the day is stored.
    return {ScheduleData(QTime(18, 0), QTime(23, 59, 59), I), ScheduleData(QTime(0, 0), QTime(6, 17), C),
            ScheduleData(QTime(8, 5), QTime(12, 30), E), ScheduleData(QTime(13, 0), QTime(17, 45), M)};
}
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// of that table.
class tst_ScheduleFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interface();
    void form_data();
    void form();
    void secondHoliday();

    void dayButtons();
    void selectScene();

    void copyToAll_data();
    void copyToAll();
    void copyRefused_data();
    void copyRefused();

    void typedTimes_data();
    void typedTimes();
    void editorPlace_data();
    void editorPlace();

    void load_data();
    void load();
    void limits();
    void clearAndEditFlag();
    void deletedSegment_data();
    void deletedSegment();
};

void tst_ScheduleFrame::interface()
{
    // The comparison is exact and ordered, so renaming, reordering or changing the access of a
    // signal or slot fails here. The spellings must match the header as they stand, odd ones
    // included.
    QCOMPARE(
        PickerTest::ownMethods(&ScheduleFrame::staticMetaObject),
        QStringList({QStringLiteral("signal SignalTypeChange(ScheduleData::ScheduleItemType)"),
                     QStringLiteral("signal SignalDeleteSelectItem()"),
                     QStringLiteral("signal SignalScenceSelected(bool)"), QStringLiteral("slot OnCheckdDay(int)"),
                     QStringLiteral("slot OnTimeItemDeleteSelect()"),
                     QStringLiteral("private slot OnTimeItemChange(QTime,QTime,QPoint)"),
                     QStringLiteral("private slot OnCopy(int,int)"), QStringLiteral("private slot OnBtnClickedDay()"),
                     QStringLiteral("private slot OnSceneSelectChaned(bool)"),
                     QStringLiteral("private slot OnScheduleTimeEditFinished(QTime,QTime)")}));
}

void tst_ScheduleFrame::form_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::newRow("week") << false;
    QTest::newRow("holiday") << true;
}

void tst_ScheduleFrame::form()
{
    QFETCH(bool, holiday);
    // Built without enabling the editor, because the initial disabled state is checked further
    // down.
    Frame f(holiday, false);
    auto* form = qobject_cast<QFormLayout*>(f.frame->layout());
    QVERIFY(form);
    QCOMPARE(form->horizontalSpacing(), 0);
    QCOMPARE(form->verticalSpacing(), 9);
    QCOMPARE(form->contentsMargins(), QMargins(8, 15, 50, 15));
    const int rows = holiday ? 8 : 7;
    QCOMPARE(form->rowCount(), rows);
    QCOMPARE(f.scenes().size(), rows);
    QVERIFY(f.frame->hasMouseTracking());

    const QLocale locale = morvu::GetGuiLocale();
    for (int i = 0; i < rows; ++i) {
        QPushButton* b = f.button(i);
        QCOMPARE(b->objectName(), QStringLiteral("DayBtn"));
        QCOMPARE(b->size(), QSize(50, 34));
        // QLocale numbers the days from Monday = 1, so row 0 asks for day 1 and row 6 for day 7,
        // Sunday.
        QCOMPARE(b->text(), i < 7 ? locale.dayName(i + 1, QLocale::ShortFormat) : QStringLiteral("Holiday"));
        QWidget* outer = form->itemAt(i, QFormLayout::FieldRole)->widget();
        QCOMPARE(outer->objectName(), QStringLiteral("pScheduleOuter"));
        QCOMPARE(outer->size(), QSize(635, 44));
        // The margins leave exactly the room for the view: 635 - 9 - 50 = 576 wide and 44 - 26 - 4
        // = 14 high. Changing one of these sizes means changing the others.
        QCOMPARE(outer->layout()->contentsMargins(), QMargins(9, 26, 50, 4));
        GraphicsView* view = f.views().at(i);
        QCOMPARE(view->parentWidget(), outer);
        QCOMPARE(view->size(), QSize(576, 14));
        QCOMPARE(view->scene(), f.scenes().at(i));
        QCOMPARE(f.scenes().at(i)->sceneRect(), QRectF(0, 0, 576, 14));
        QCOMPARE(f.scenes().at(i)->parent(), outer);
    }
    // Pins the language as well as the order: the loop above would also pass with another locale,
    // since it takes its names from the same source.
    QCOMPARE(f.button(0)->text(), QStringLiteral("Mon"));
    QVERIFY(f.editor()->isHidden());
    QVERIFY(!f.editor()->isEnabled());
    QCOMPARE(f.frame->GetCurrentSceneDay(), 0);
    BrenquilTest::saveGrab(f.frame,
                           holiday ? QStringLiteral("scheduleframe_holiday") : QStringLiteral("scheduleframe"));
}

void tst_ScheduleFrame::secondHoliday()
{
    Frame f(true, false);
    // Qt Test fails the test if the announced message does not arrive, so this also demands that
    // the second call reports itself and does not return silently.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("LoadHoliday")));
    f.frame->LoadHoliday();
    QCOMPARE(f.scenes().size(), 8);
    QCOMPARE(f.frame->GetCurTemplateData().keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
}

void tst_ScheduleFrame::dayButtons()
{
    Frame f(false);
    Week week;
    week[0] = sample();
    week[2] = {ScheduleData(QTime(1, 0), QTime(2, 0), C)};
    f.frame->LoadScheduleTemplate(week);
    // Wednesday's segment selected beforehand: other days keep their own selection.
    segments(f.scenes().at(2)).front()->setSelected(true);

    QSignalSpy selected(f.frame, &ScheduleFrame::SignalScenceSelected);
    // Clicking a day button selects the whole day: every segment in it becomes selected, the
    // button changes its object name and font, and the day number becomes row + 1.
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    QCOMPARE(f.frame->GetCurrentSceneDay(), 1);
    // Only the last emission is checked, since selecting several segments may announce more than
    // one change on the way.
    QCOMPARE(selected.last().at(0).toBool(), true);
    for (ScheduleTimeItem* s : segments(f.scenes().at(0)))
        QVERIFY(s->isSelected());
    QVERIFY(f.scenes().at(0)->IsSelected());
    QVERIFY(!f.scenes().at(2)->IsSelected());
    QVERIFY(segments(f.scenes().at(2)).front()->isSelected());
    QCOMPARE(f.button(0)->objectName(), QStringLiteral("SelectedDayBtn"));
    QVERIFY(f.button(0)->font().underline());
    QCOMPARE(f.button(2)->objectName(), QStringLiteral("DayBtn"));

    // An empty day: selected, but it reports no segments.
    selected.clear();
    // Row 4 was not in the loaded map. The day still becomes current, as number 5, but the signal
    // carries false because there is no segment to act on.
    QTest::mouseClick(f.button(4), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toBool(), false);
    QCOMPARE(f.frame->GetCurrentSceneDay(), 5);
    QCOMPARE(f.button(0)->objectName(), QStringLiteral("DayBtn"));
    QVERIFY(!f.button(0)->font().underline());
    QVERIFY(!f.scenes().at(0)->IsSelected());
}

void tst_ScheduleFrame::selectScene()
{
    Frame f(true);
    QSignalSpy selected(f.frame, &ScheduleFrame::SignalScenceSelected);
    f.frame->SetSelectScene(f.scenes().at(7));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(f.frame->GetCurrentSceneDay(), 8);
    QCOMPARE(f.button(7)->objectName(), QStringLiteral("SelectedDayBtn"));

    selected.clear();
    // Passing null drops the highlight without emitting the signal.
    f.frame->SetSelectScene(nullptr);
    QCOMPARE(selected.count(), 0);
    QVERIFY(!f.scenes().at(7)->IsSelected());
    QCOMPARE(f.button(7)->objectName(), QStringLiteral("DayBtn"));
    // The copy source survives.
    f.frame->SetSelectScene(f.scenes().at(3));
    // Dropping the selection keeps the day number: row 3 was selected, so 4 is still reported and
    // a later copy still knows its source.
    f.frame->SetNoSelected();
    QCOMPARE(f.frame->GetCurrentSceneDay(), 4);
}

void tst_ScheduleFrame::copyToAll_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("source");
    for (int holiday = 0; holiday < 2; ++holiday) {
        for (int row = 0; row < 7 + holiday; ++row)
            QTest::addRow("%s row %d", holiday ? "holiday" : "week", row) << bool(holiday) << row;
    }
}

void tst_ScheduleFrame::copyToAll()
{
    QFETCH(bool, holiday);
    QFETCH(int, source);
    Frame f(holiday);
    Week week;
    // Fills all eight rows even for a plain week, where row 7 has no bar and must be ignored; the
    // size check on the read-back map covers that. No filler equals sample(), so a target that was
    // skipped cannot pass.
    for (int row = 0; row < 8; ++row)
        week[row] = {ScheduleData(QTime(row, 0), QTime(row, 30), C)};
    week[source] = sample();
    f.frame->LoadScheduleTemplate(week);
    QTest::mouseClick(f.button(source), Qt::LeftButton);

    // As the dialog wires the pop-up.
    ScheduleDaySelect popup(f.frame, holiday);
    QObject::connect(&popup, &ScheduleDaySelect::SignalCheckedDay, f.frame, &ScheduleFrame::OnCheckdDay);
    QSignalSpy days(&popup, &ScheduleDaySelect::SignalCheckedDay);
    // Tells the pop-up which day is the source. It must leave that day out when everything is
    // ticked, so a week yields 6 signals and a week with holiday 7.
    popup.SetCurCheckedDay(f.frame->GetCurrentSceneDay());
    popup.findChild<QCheckBox*>(QStringLiteral("pAllChkBox"))->click();
    QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);

    const int rows = holiday ? 8 : 7;
    QCOMPARE(days.count(), rows - 1);
    for (const QList<QVariant>& args : days)
        QVERIFY(args.at(0).toInt() != source + 1);
    const Week back = f.frame->GetCurTemplateData();
    QCOMPARE(back.size(), rows);
    QStringList targets;
    for (int row = 0; row < rows; ++row) {
        QVERIFY2(back.value(row) == sample(), qPrintable(QString::number(row)));
        if (row != source)
            targets << QString::number(row);
    }
    // The source itself must not be marked, because its content did not change.
    QCOMPARE(f.modified(), targets);
}

void tst_ScheduleFrame::copyRefused_data()
{
    // The source is a row counted from 0, with -1 for no click, while the target is a day counted
    // from 1. So source 2 with target 3 is the same day.
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("no day selected") << false << -1 << 2;
    QTest::newRow("onto itself") << false << 2 << 3;
    QTest::newRow("0") << false << 0 << 0;
    QTest::newRow("-1") << false << 0 << -1;
    QTest::newRow("9") << true << 0 << 9;
    QTest::newRow("INT_MAX") << true << 0 << INT_MAX;
    // The extreme values guard the step from day to row: subtracting 1 from INT_MIN would
    // overflow, so the range has to be checked before the arithmetic.
    QTest::newRow("INT_MIN") << true << 0 << INT_MIN;
    // Day 8 is row 7, which exists only with the holiday bar.
    QTest::newRow("8 without holiday") << false << 0 << 8;
}

void tst_ScheduleFrame::copyRefused()
{
    QFETCH(bool, holiday);
    QFETCH(int, source);
    QFETCH(int, target);
    Frame f(holiday);
    Week week;
    week[0] = sample();
    week[2] = sample();
    week[3] = {ScheduleData(QTime(1, 0), QTime(2, 0), C)};
    f.frame->LoadScheduleTemplate(week);
    if (source >= 0)
        QTest::mouseClick(f.button(source), Qt::LeftButton);
    // Taken after the click, so the comparison covers the copy call alone. Rows 0, 2 and 3 hold
    // data, which makes a copy to or from a wrong row visible.
    const Week before = f.frame->GetCurTemplateData();
    f.frame->OnCheckdDay(target);
    QCOMPARE(f.frame->GetCurTemplateData(), before);
    QCOMPARE(f.modified(), QStringList());
}

void tst_ScheduleFrame::typedTimes_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("row");
    for (int holiday = 0; holiday < 2; ++holiday) {
        for (int row = 0; row < 7 + holiday; ++row)
            QTest::addRow("%s row %d", holiday ? "holiday" : "week", row) << bool(holiday) << row;
    }
}

void tst_ScheduleFrame::typedTimes()
{
    QFETCH(bool, holiday);
    QFETCH(int, row);
    // One typed pair and its outcome. With a notice the edit is refused and begin and end stay
    // null; without one they hold the stored times. A typed 23:59 is stored as 23:59:59, whereas
    // 0:00 as a stop time counts as the start of the day and is refused as reversed.
    struct Case
    {
        QTime start;
        QTime stop;
        QTime begin; // read back; null: refused
        QTime end;
        const char* notice;
    };
    const char* reversed = "the start time should be earlier than the end time.";
    const char* shortNotice = "The time interval is too short, please enlarge the time interval.";
    const char* overlap = "There is overlap with the other period of time in the same day.";
    // The day holds 10:00-12:00 (pressed) and 14:00-16:00.
    const Case cases[] = {
        {QTime(6, 17), QTime(18, 43), QTime(), QTime(), overlap},
        {QTime(6, 17), QTime(9, 43), QTime(6, 17), QTime(9, 43), nullptr},
        {QTime(0, 0), QTime(1, 0), QTime(0, 0), QTime(1, 0), nullptr},
        {QTime(16, 0), QTime(23, 59), QTime(16, 0), QTime(23, 59, 59), nullptr}, // touching the neighbour
        {QTime(12, 0), QTime(14, 0), QTime(12, 0), QTime(14, 0), nullptr},
        {QTime(11, 0), QTime(10, 0), QTime(), QTime(), reversed},
        {QTime(10, 0), QTime(10, 0), QTime(), QTime(), reversed},
        {QTime(10, 0), QTime(10, 1), QTime(), QTime(), shortNotice},
        {QTime(13, 0), QTime(15, 0), QTime(), QTime(), overlap},
        {QTime(22, 0), QTime(2, 0), QTime(), QTime(), reversed}, // no segment crosses midnight
        {QTime(22, 0), QTime(0, 0), QTime(), QTime(), reversed},
    };
    for (const Case& c : cases) {
        // A new window for each case, so neither a notice nor a modified mark from the previous
        // case can leak into the next.
        Frame f(holiday);
        QVERIFY(f.exposed);
        Week week;
        week[row] = {ScheduleData(QTime(10, 0), QTime(12, 0), C), ScheduleData(QTime(14, 0), QTime(16, 0), E)};
        // The following day, wrapping from the last row to 0, holds a segment with the same times.
        // It shows that an edit changes the pressed day alone.
        const int other = (row + 1) % (holiday ? 8 : 7);
        week[other] = {ScheduleData(QTime(10, 0), QTime(12, 0), C)};
        f.frame->LoadScheduleTemplate(week);
        f.press(row, px(QTime(11, 0)));
        QVERIFY(f.editor()->isVisible());
        f.type(c.start, c.stop);

        const Week back = f.frame->GetCurTemplateData();
        const QString label = c.start.toString() + QLatin1Char('-') + c.stop.toString();
        if (c.notice) {
            QVERIFY2(back.value(row) == week.value(row), qPrintable(label));
            QCOMPARE(PickerTest::noticeText(f.window.get()), QString::fromLatin1(c.notice));
            QCOMPARE(f.modified(), QStringList());
        } else {
            // The edited segment stays first even when it now lies later than its neighbour, as
            // with 16:00 to 23:59, because editing keeps the order of adding. It also keeps its
            // type.
            const Segments expected{ScheduleData(c.begin, c.end, C), ScheduleData(QTime(14, 0), QTime(16, 0), E)};
            QVERIFY2(back.value(row) == expected, qPrintable(label));
            QVERIFY(back.value(other) == week.value(other));
            QCOMPARE(f.modified(), QStringList({QString::number(row)}));
            QCOMPARE(PickerTest::noticeText(f.window.get()), QString());
            // The editor follows the segment and shows the kept times.
            QCOMPARE(f.editor()->findChild<TimeEdit*>(QStringLiteral("m_pEditStopTime"))->time(),
                     QTime(c.end.hour(), c.end.minute()));
        }
    }
}

void tst_ScheduleFrame::editorPlace_data()
{
    // Same rows as typedTimes(): seven for a week and eight with the holiday.
    typedTimes_data();
}

void tst_ScheduleFrame::editorPlace()
{
    QFETCH(bool, holiday);
    QFETCH(int, row);
    Frame f(holiday);
    QVERIFY(f.exposed);
    Week week;
    week[row] = {ScheduleData(QTime(10, 0), QTime(12, 0), C)};
    f.frame->LoadScheduleTemplate(week);
    const int x = px(QTime(11, 30));
    f.press(row, x);
    const QPoint p = f.frame->mapFromGlobal(f.global(row, x));
    const QWidget* bar = f.views().at(row)->parentWidget();
    // The editor follows the press sideways, 68 pixels to its left, but takes its height from the
    // bar and not from the mouse. The bar is 44 high, so at 42 the two overlap by 2 pixels.
    QCOMPARE(f.editor()->pos(), QPoint(p.x() - 68, bar->y() + 42));
    QVERIFY(f.editor()->isVisible());
    QCOMPARE(f.editor()->findChild<TimeEdit*>(QStringLiteral("m_pEditStartTime"))->time(), QTime(10, 0));
    QCOMPARE(f.frame->GetCurrentSceneDay(), row + 1);
    // The lowest row is the one where the editor has the least space beneath the bar, so that is
    // the picture worth saving.
    if (row == (holiday ? 7 : 6))
        BrenquilTest::saveGrab(f.frame, holiday ? QStringLiteral("scheduleframe_editor_holiday")
                                                : QStringLiteral("scheduleframe_editor_sunday"));
}

void tst_ScheduleFrame::load_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<Segments>("given");
    QTest::addColumn<Segments>("loaded");
    Segments ten;
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(QTime(i, 0), QTime(i, 30), C);
    // The limit keeps the first entries in the order given. A negative limit means no limit, while
    // 0 loads nothing.
    QTest::newRow("ten, limit 8") << 8 << ten << Segments(ten.begin(), ten.begin() + 8);
    QTest::newRow("ten, limit 10") << 10 << ten << ten;
    QTest::newRow("ten, negative limit") << -1 << ten << ten;
    QTest::newRow("limit 0") << 0 << ten << Segments();
    Segments odd{ScheduleData(QTime(0, 0), QTime(0, 0), C), ScheduleData(QTime(0, 0), QTime(0, 1), E),
                 ScheduleData(QTime(), QTime(3, 0), C),     ScheduleData(QTime(5, 0), QTime(4, 0), C),
                 ScheduleData(QTime(6, 0), QTime(7, 0), M), ScheduleData(QTime(6, 30), QTime(8, 0), I)};
    // Equal ends are skipped but counted; null, reversed and sub-pixel
    // entries are not added; overlapping ones load.
    QTest::newRow("odd entries") << 8 << odd << Segments{odd[4], odd[5]};
    // Four unusable entries come first, and each uses up one place of the limit. With 5 places
    // only the fifth entry, 6:00 to 7:00, is still reached; if the skipped ones were free, the
    // sixth would load too.
    QTest::newRow("odd entries, limit 5") << 5 << odd << Segments{odd[4]};
}

void tst_ScheduleFrame::load()
{
    QFETCH(int, limit);
    QFETCH(Segments, given);
    QFETCH(Segments, loaded);
    Frame f(true);
    f.frame->SetMaxItemNum(limit);
    Week week;
    week[3] = given;
    // Keys with no matching bar, below 0 or above 7, must be ignored without spilling into a
    // neighbouring row. All of them carry the same data, so a stray write would show up in the
    // empty rows.
    week[-1] = given;
    week[8] = given;
    week[100] = given;
    QSignalSpy saveEnabled(f.scenes().at(3), &ScheduleDayScene::SetSaveBtnEnable);
    f.frame->LoadScheduleTemplate(week);
    const Week back = f.frame->GetCurTemplateData();
    QCOMPARE(back.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    QVERIFY(back.value(3) == loaded);
    for (int row : {0, 1, 2, 4, 5, 6, 7})
        QVERIFY(back.value(row).empty());
    // Loading is not an edit: it marks no day, emits nothing and leaves nothing to save, even when
    // entries were dropped.
    QCOMPARE(f.modified(), QStringList());
    QCOMPARE(saveEnabled.count(), 0);
    QVERIFY(!f.frame->CheckForSave());
}

void tst_ScheduleFrame::limits()
{
    // A day loaded above the drawing limit refuses new drawing.
    Frame f(false);
    f.frame->SetFilter(false);
    // Raises the limit for loading only. Row 0 then holds ten segments, more than the 8 allowed
    // for drawing, while row 1 holds one and has room.
    f.frame->SetMaxItemNum(10);
    Week week;
    for (int i = 0; i < 10; ++i)
        week[0].emplace_back(QTime(i, 0), QTime(i, 30), C);
    week[1] = {ScheduleData(QTime(1, 0), QTime(2, 0), C)};
    f.frame->LoadScheduleTemplate(week);
    QCOMPARE(segments(f.scenes().at(0)).size(), size_t(10));
    GraphicsView* view = f.views().at(0);
    // The ten segments end at 9:30. If 576 pixels span 24 hours, that is x = 228, so the drag from
    // 400 to 450 crosses free space and can only be refused because of the count.
    BrenquilTest::drag(view->viewport(), f.global(0, 400), f.global(0, 450));
    QCOMPARE(segments(f.scenes().at(0)).size(), size_t(10));
    // Days keep 8 for drawing: the other day still draws.
    BrenquilTest::drag(f.views().at(1)->viewport(), f.global(1, 400), f.global(1, 450));
    QCOMPARE(segments(f.scenes().at(1)).size(), size_t(2));
    // Dragging over overlapping loaded segments neither crashes nor loops.
    Week overlapping;
    overlapping[2] = {ScheduleData(QTime(1, 0), QTime(5, 0), C), ScheduleData(QTime(3, 0), QTime(8, 0), E)};
    f.frame->LoadScheduleTemplate(overlapping);
    BrenquilTest::drag(f.views().at(2)->viewport(), f.global(2, px(QTime(4, 0))), f.global(2, 300));
    BrenquilTest::drag(f.views().at(2)->viewport(), f.global(2, px(QTime(1, 0))), f.global(2, 0));
    QCOMPARE(segments(f.scenes().at(2)).size(), size_t(2));
}

void tst_ScheduleFrame::clearAndEditFlag()
{
    // A new frame's flag is already false: the days stay editable.
    Frame f(true, false);
    f.frame->SetEnableEdit(false);
    Week week;
    week[0] = sample();
    f.frame->LoadScheduleTemplate(week);
    QVERIFY(f.editor()->isHidden());

    f.frame->SetEnableEdit(true);
    QVERIFY(f.editor()->isEnabled());
    f.frame->SetEnableEdit(false);
    QVERIFY(!f.editor()->isEnabled());

    QSignalSpy saveEnabled(f.scenes().at(5), &ScheduleDayScene::SetSaveBtnEnable);
    f.frame->Clear();
    // Only row 0 held segments, yet Clear() marks all eight rows, and row 5, which was empty,
    // still emits its signal once.
    QCOMPARE(f.modified(), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(saveEnabled.count(), 1);
    QVERIFY(f.frame->CheckForSave());
    for (const Segments& day : f.frame->GetCurTemplateData())
        QVERIFY(day.empty());

    // Copying an empty day empties and marks its target.
    week[0] = {};
    week[2] = sample();
    // Loading also resets the marks left by Clear(); otherwise the last check would list every row
    // and not just the copy target.
    f.frame->LoadScheduleTemplate(week);
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    // Day 3 is row 2, which holds sample() and must end up empty like its source.
    f.frame->OnCheckdDay(3);
    QVERIFY(f.frame->GetCurTemplateData().value(2).empty());
    QCOMPARE(f.modified(), QStringList({"2"}));
}

void tst_ScheduleFrame::deletedSegment_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("load") << 0;
    QTest::newRow("Clear") << 1;
    QTest::newRow("copy onto it") << 2;
}

void tst_ScheduleFrame::deletedSegment()
{
    QFETCH(int, how);
    Frame f(false);
    QVERIFY(f.exposed);
    Week week;
    week[0] = {ScheduleData(QTime(1, 0), QTime(2, 0), C)};
    week[1] = {ScheduleData(QTime(10, 0), QTime(12, 0), C)};
    f.frame->LoadScheduleTemplate(week);
    // Opens the editor on the segment in row 1. Each branch below then removes or replaces that
    // segment while the editor still refers to it.
    f.press(1, px(QTime(11, 0)));
    QVERIFY(f.editor()->isVisible());
    if (how == 0) {
        f.frame->LoadScheduleTemplate(week);
    } else if (how == 1) {
        f.frame->Clear();
    } else {
        // Row 0 becomes the source and day 2, which is row 1, the target, so the copy replaces the
        // segment being edited. Row 1 is then selected again, so that a late edit would find its
        // day current.
        f.frame->SetSelectScene(f.scenes().at(0));
        f.frame->OnCheckdDay(2);
        f.frame->SetSelectScene(f.scenes().at(1));
    }
    const Week before = f.frame->GetCurTemplateData();
    // Emitted directly, so it arrives whether or not the editor is still showing. 3:00 to 4:00 is
    // a valid, free range in row 1 in all three cases, so neither an overlap nor a reversed time
    // can be what stops the edit.
    emit f.editor()->SignalEditingFinished(QTime(3, 0), QTime(4, 0));
    QCOMPARE(f.frame->GetCurTemplateData(), before);
}

// The moc include that follows is required because the Q_OBJECT class is declared in this source
// file and not in a header.
BRENQUIL_TEST_MAIN(tst_ScheduleFrame)
#include "tst_scheduleframe.moc"
