/*
 * Checks a MultiTimeSlider by calling it and sending it synthetic mouse, wheel and enter or leave
 * events, then reading back painted pixels, axis ranges, series and emitted signals. Most cases
 * build a Fixture, which shows a widget at a known size and day, and then use its helpers to turn
 * times and rows into pixel positions. Posted events have to be delivered before state is read,
 * which image() does itself and other steps do through deliver(). Pixel positions from xOf() hold
 * just while the view spans the fixture's day, so cases that move or zoom the view compare axis
 * values or move it back first.
 */
#include "TestFixture.h"

#include "controls/CheckBox.h"
#include "controls/PushButton.h"
#include "controls/ScrollBar.h"
#include "core/CommonFunctions.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"
#include "datetime/MultiTimeSlider.h"
#include "datetime/TimeSliderFilterPopup_p.h"

#include <QMetaMethod>
#include <QPainter>
#include <QScopedPointer>

using namespace morvu;
using Segments = QList<struTimeSliderData::TimeSegmentParam>;

namespace {

// Flat, distinct colours let a single pixel tell which layer was painted last. An empty spot in
// the rows reads kRight and the strip above them reads kTop, so the tests use kRight to mean that
// no segment is there.
const QColor kLeft(30, 30, 30);
const QColor kRight(40, 40, 40);
const QColor kTop(10, 10, 10);
const QColor kGreen(0, 200, 0);
const QColor kBlue(0, 0, 220);

// A shown time line whose view shows the whole range day, 00:00 to 24:00,
// with distinct background colours and no mid line.
struct Fixture
{
    // Takes one day as the whole range, so begin and end of SetTimeRange are the same date. With
    // the default 1000 x 300 size and 8 rows the content is 24 * 8 + 50 = 242 px high, which fits
    // without a scroll bar.
    explicit Fixture(int rows = 8, int width = 1000, int height = 300, const QDate& day = QDate::currentDate())
        : w(new MultiTimeSlider),
          day0(day.startOfDay())
    {
        w->resize(width, height);
        w->SetTimeSliderCount(uint(rows));
        view()->SetColorLeftChartBackground(kLeft);
        view()->SetColorRightChartBackground(kRight);
        view()->SetColorTopBackground(kTop);
        w->CloseSynTime();
        w->SetTimeRange(day, day);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.data()))
            qWarning("time line not exposed");
        // Centres the view on noon. With a 24 h span this puts midnight at the left edge of the
        // plot, which xOf() takes for granted.
        w->OnPlayTime(day0.addSecs(43200));
        deliver();
    }

    // Looks the view up on each call instead of keeping a pointer, so the helpers use whatever
    // view the widget has at that moment. After the widget has been taken out of w, neither this
    // nor a helper built on it may be called.
    MultiChartView* view() const { return w->findChild<MultiChartView*>(); }
    ScrollBar* bar() const { return w->findChild<ScrollBar*>(); }
    // No event loop runs between the steps of a test, so work the widget has posted to itself is
    // pushed through here before results are read.
    void deliver() const
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    // The plot leaves 15 px free on either side. For a 1000 px view it is 970 px wide, so one
    // pixel stands for 86400 / 970, about 89 s, and 06:00 lands at 15 + 242.5, rounded to 258.
    // Simplify mode has a wider margin and can't use this or xOf().
    int plotWidth() const { return view()->width() - 30; }
    // x of a time of the day (seconds after midnight).
    int xOf(int secs) const { return 15 + qRound(double(secs) * plotWidth() / 86400.0); }
    // Delivers pending work first, then renders the view into an image. The flags leave out
    // DrawChildren, so child widgets lying on the view do not appear and can't disturb pixel or
    // whole-image comparisons.
    QImage image() const
    {
        deliver();
        QImage image(view()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // Times are seconds after the fixture's midnight and may reach 86400, the end of the day. The
    // row is passed on unchecked, so tests can also hand in rows that do not exist.
    void add(int row, qint64 from, qint64 to, const QColor& colour = kGreen, int level = 1)
    {
        struTimeSliderData::TimeSegmentParam s;
        s.begin = day0.addSecs(from);
        s.end = day0.addSecs(to);
        s.brush = QBrush(colour);
        s.level = level;
        Segments list{s};
        w->AddTime(list, row);
    }
    // The point is in view coordinates. As in Qt, buttons is the state after the event: a press
    // includes its own button, while the release of the last button passes NoButton.
    void mouse(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        BrenquilTest::sendMouse(view(), type, view()->mapToGlobal(p), button, buttons);
    }
    int countOfType(int type) const
    {
        int n = 0;
        for (ChartSeries* s : view()->series)
            n += s->GetType() == type;
        return n;
    }
    double hMin() const { return view()->horizontalAxis.min; }

    // Owns the widget, but a test may empty it with take() and delete the widget itself. The
    // fixture's end then has nothing left to delete.
    QScopedPointer<MultiTimeSlider> w;
    QDateTime day0;
};

// Row i's segments are painted from y 60 + 24 i, 24 px high.
int rowY(int row)
{
    // Gives the middle of the row's band, well away from its edges: row 0 is painted on y 60 to 83
    // and gives 72, row 5 is painted on 180 to 203 and gives 192. It holds for an unscrolled view
    // outside simplify mode.
    return 60 + 24 * row + 12;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one of
// the same name ending in _data. Since the Q_OBJECT class sits in a .cpp file, its generated moc
// file has to be included at the end.
class tst_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalOrder();
    void rowCap_data();
    void rowCap();
    void selection();
    void segmentsPaintInTheirRow();
    void invalidSegments_data();
    void invalidSegments();
    void after2038();
    void clickAndSelect();
    void releases_data();
    void releases();
    void narrowPlot_data();
    void narrowPlot();
    void topStripDrag();
    void clockAfterZoneChange();
    void chartName_data();
    void chartName();
    void showIndex_data();
    void showIndex();
    void playLine();
    void levels();
    void marquee();
    void currentTimeAndReset();
    void filterPopup();
    void simplifyMode();
    void badRowsAndIndices();
    void hoverRendersItsBand();
    void deletedFromItsSignals_data();
    void deletedFromItsSignals();
};

void tst_MultiTimeSlider::signalOrder()
{
    const QMetaObject& mo = MultiTimeSlider::staticMetaObject;
    QStringList sigs;
    // Starting at methodOffset() skips inherited methods, so the list holds the signals
    // MultiTimeSlider declares itself. SignalMouseEnter and SignalMouseLeave, used further down,
    // are therefore absent from it.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == QMetaMethod::Signal)
            sigs << QString::fromLatin1(mo.method(i).methodSignature());
    }
    QCOMPARE(sigs,
             QStringList({"SignalMouseClick(time_t)", "SignalMouseClick(int,time_t)", "SignalSelect(int,time_t,time_t)",
                          "SignalClicked(int)", "SignalPopupCalendar()", "SignalCalendarDateChanged(QDate)"}));
    // These slots are looked up by their normalised signature text, so renaming one or changing an
    // argument type fails here even where the callers would still compile.
    QVERIFY(mo.indexOfSlot("OnPopupFilterMenu()") >= 0);
    QVERIFY(mo.indexOfSlot("OnFilterTriggered(QList<int>)") >= 0);
    QVERIFY(mo.indexOfSlot("OnScrollBarValueChanged(int)") >= 0);
    MultiTimeSlider w;
    QCOMPARE(w.GetHintHeight(), 84);
    // The type name has to resolve to the same id as the C++ type, because signal arguments are
    // matched and recorded by that id.
    QCOMPARE(QMetaType::type("time_t"), qMetaTypeId<time_t>());
    QVERIFY(w.findChild<MultiChartView*>("MultiChartView"));
}

void tst_MultiTimeSlider::rowCap_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("axisEnd");
    // The count is capped at 64 rows, and the axis ends at 24 * 64 + 50 = 1586. Going from 100
    // down to 8 must shrink the axis again, to 242. A count of 0 leaves an axis of 50 with no room
    // for rows, yet one row series remains.
    QTest::newRow("100") << QList<int>{100} << 64 << 1586.0;
    QTest::newRow("100, 100") << QList<int>{100, 100} << 64 << 1586.0;
    QTest::newRow("8, 100") << QList<int>{8, 100} << 64 << 1586.0;
    QTest::newRow("100, 8") << QList<int>{100, 8} << 64 << 24.0 * 8 + 50;
    QTest::newRow("0") << QList<int>{0} << 1 << 50.0;
}

void tst_MultiTimeSlider::rowCap()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, rows);
    QFETCH(double, axisEnd);
    Fixture f(1, 1000, 400);
    for (int c : counts)
        f.w->SetTimeSliderCount(uint(c));
    f.deliver();
    QCOMPARE(f.countOfType(3), rows);
    QCOMPARE(f.countOfType(6), 1);
    QCOMPARE(f.view()->verticalAxis.max, axisEnd);
    const int content = int(axisEnd);
    QCOMPARE(f.bar()->isVisibleTo(f.w.data()), content > 400);
    // The bar covers the part of the content that doesn't fit, plus 2 px: 1586 - 400 + 2 = 1188.
    if (content > 400)
        QCOMPARE(f.bar()->maximum(), content - 400 + 2);
    // Row 0 stays valid whatever the count.
    f.add(0, 3600, 7200);
    const QImage before = f.image();
    QCOMPARE(QColor(before.pixel(f.xOf(5400), rowY(0))), kGreen);
    // Row 64 is one past the last possible row, 63. Adding to it must change no pixel, whatever
    // count was set before.
    f.add(64, 3600, 7200, kBlue);
    QCOMPARE(f.image(), before);
}

void tst_MultiTimeSlider::selection()
{
    Fixture f(8);
    // This is uint(-1), the value that stands for no selection.
    QCOMPARE(f.w->GetSelectIndex(), 4294967295u);
    f.add(4, 0, 86400);
    f.w->SetSelectIndex(5);
    QCOMPARE(f.w->GetSelectIndex(), 5u);
    const QImage image = f.image();
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("multitimeslider_selected"));
    // The frame's top edge runs over row 4's segments.
    QCOMPARE(QColor(image.pixel(f.xOf(20000), 170)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(f.xOf(20000), 169)), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(20000), 194)), QColor(Qt::red));

    // Rows added later still paint under the frame; one selection series.
    f.w->SetTimeSliderCount(20);
    // Shrinking to 3 rows leaves the selected index at 5: the count does not clamp or reset it.
    // ClearSelectTimeSlider() is what drops it.
    f.w->SetTimeSliderCount(3);
    QCOMPARE(f.countOfType(6), 1);
    QCOMPARE(f.w->GetSelectIndex(), 5u);
    f.w->ClearSelectTimeSlider();
    QCOMPARE(f.w->GetSelectIndex(), 4294967295u);
}

void tst_MultiTimeSlider::segmentsPaintInTheirRow()
{
    Fixture f(8);
    f.add(0, 3600, 7200);
    f.add(2, 10800, 14400, kBlue, 2);
    // A segment from before the range to after it covers the whole day.
    struTimeSliderData::TimeSegmentParam across;
    across.begin = f.day0.addDays(-1);
    across.end = f.day0.addDays(2);
    across.brush = QBrush(kGreen);
    across.level = 1;
    // One wholly outside is dropped.
    struTimeSliderData::TimeSegmentParam outside = across;
    outside.begin = f.day0.addDays(3);
    outside.end = f.day0.addDays(4);
    outside.brush = QBrush(kBlue);
    QMap<uint, Segments> byRow;
    // The map's key is the row. One list carries a segment to be clipped and one to be dropped, so
    // the second must not affect the painting of the first.
    byRow[5] = Segments{across, outside};
    f.w->AddTime(byRow);
    const QImage image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(5400), rowY(0))), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(5400), rowY(1))), kRight);
    QCOMPARE(QColor(image.pixel(f.xOf(12600), rowY(2))), kBlue);
    QCOMPARE(QColor(image.pixel(f.xOf(12600), rowY(0))), kRight);
    // One minute from either end of the day is less than a pixel inside the plot, at x 16 and 984,
    // which shows that the clipped segment reaches both edges.
    QCOMPARE(QColor(image.pixel(f.xOf(60), rowY(5))), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(86340), rowY(5))), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(5400), 30)), kTop);

    // Clears row 5 alone. Row 0's segment stays until ClearAllTimeRectSeries() empties the rows
    // below.
    f.w->ClearTime(5);
    QCOMPARE(QColor(f.image().pixel(f.xOf(5400), rowY(5))), kRight);
    f.w->ClearAllTimeRectSeries();
    QCOMPARE(QColor(f.image().pixel(f.xOf(5400), rowY(0))), kRight);
}

void tst_MultiTimeSlider::invalidSegments_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    const QDateTime noon = QDate::currentDate().startOfDay().addSecs(43200);
    QTest::newRow("null begin") << QDateTime() << noon;
    QTest::newRow("null end") << noon << QDateTime();
    // 30 February makes the whole QDateTime invalid. The next case differs: given a valid date and
    // an invalid time, QDateTime takes midnight, so that end lies twelve hours before its begin.
    QTest::newRow("invalid begin") << QDateTime(QDate(2024, 2, 30), QTime(1, 0)) << noon;
    QTest::newRow("invalid end") << noon << QDateTime(QDate::currentDate(), QTime(25, 0));
    QTest::newRow("reversed") << noon << noon.addSecs(-7200);
}

void tst_MultiTimeSlider::invalidSegments()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    Fixture f(2);
    const QImage empty = f.image();
    struTimeSliderData::TimeSegmentParam bad;
    bad.begin = begin;
    bad.end = end;
    bad.brush = QBrush(kBlue);
    struTimeSliderData::TimeSegmentParam good;
    good.begin = f.day0.addSecs(3600);
    good.end = f.day0.addSecs(7200);
    good.brush = QBrush(kGreen);
    // The bad segment goes first, so the test also shows that refusing it doesn't stop the rest of
    // the list from being added. Row 1 gets the bad one on its own.
    Segments list{bad, good};
    f.w->AddTime(list, 0);
    Segments alone{bad};
    f.w->AddTime(alone, 1);
    QImage image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(5400), rowY(0))), kGreen);
    // Apart from the good segment, nothing changed.
    const QRect good0(QPoint(f.xOf(3600), 60), QPoint(f.xOf(7200), 83));
    QPainter p(&image);
    p.fillRect(good0, empty.pixel(good0.center()));
    p.end();
    QCOMPARE(image, empty);
}

void tst_MultiTimeSlider::after2038()
{
    QImage images[2];
    // Signed 32-bit seconds run out in January 2038, so the second day can't be held in them. Both
    // days are Mondays in May, and the same seconds after midnight must give the same picture.
    const QDate days[2] = {QDate(2024, 5, 6), QDate(2040, 5, 7)};
    for (int i = 0; i < 2; ++i) {
        Fixture f(2, 1000, 300, days[i]);
        // Makes 48 segments of 15 minutes, one per half hour, alternating between the two rows,
        // with every third one blue. A time that shifted or wrapped would move the pattern and
        // show up in the comparison.
        for (int s = 0; s < 86400; s += 1800)
            f.add(s / 1800 % 2, s, s + 900, (s / 1800) % 3 ? kGreen : kBlue);
        // The band below the calendar button: the date differs, the rest not.
        images[i] = f.image().copy(0, 50, 1000, 250);
        // The first segment, 0 to 900 s, is blue and in row 0, and 450 s is its middle. The copy
        // begins at y 50, so that much is taken off the row's position.
        QCOMPARE(QColor(images[i].pixel(f.xOf(450), rowY(0) - 50)), kBlue);
    }
    QCOMPARE(images[0], images[1]);
}

void tst_MultiTimeSlider::clickAndSelect()
{
    Fixture f(2);
    f.add(0, 0, 86400);
    f.deliver();
    QSignalSpy clicked(f.w.data(), &MultiTimeSlider::SignalClicked);
    QSignalSpy click(f.w.data(), QOverload<time_t>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy rowClick(f.w.data(), QOverload<int, time_t>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy select(f.w.data(), &MultiTimeSlider::SignalSelect);
    const QPoint at(f.xOf(21600), rowY(0));
    // The press alone emits SignalClicked. Both SignalMouseClick overloads wait for a release at
    // the same x.
    f.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    f.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(click.count(), 1);
    QCOMPARE(rowClick.count(), 1);
    const qint64 six = f.day0.addSecs(21600).toSecsSinceEpoch();
    // A position can be no finer than a pixel, about 89 s on this plot, hence the margin of 90 s.
    QVERIFY(qAbs(qint64(click.at(0).at(0).value<time_t>()) - six) <= 90);
    QCOMPARE(rowClick.at(0).at(0).toInt(), 0);
    QCOMPARE(rowClick.at(0).at(1).value<time_t>(), click.at(0).at(0).value<time_t>());
    QCOMPARE(select.count(), 0);

    // Another x on release: a selection from the press time to the release time.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(f.xOf(43200), rowY(0))),
                       f.view()->mapToGlobal(QPoint(f.xOf(36000), rowY(0))));
    // The drag runs backwards from 12:00 to 10:00, and SignalSelect reports the times in that
    // order, the later one first. Receivers can't rely on begin being before end. No further click
    // is emitted for a drag.
    QCOMPARE(select.count(), 1);
    QCOMPARE(click.count(), 1);
    const QList<QVariant> args = select.at(0);
    QCOMPARE(args.at(0).toInt(), 0);
    QVERIFY(qAbs(qint64(args.at(1).value<time_t>()) - f.day0.addSecs(43200).toSecsSinceEpoch()) <= 90);
    QVERIFY(qAbs(qint64(args.at(2).value<time_t>()) - f.day0.addSecs(36000).toSecsSinceEpoch()) <= 90);

    // Row 1's band reports nothing.
    f.add(1, 0, 86400);
    f.deliver();
    const QPoint row1(f.xOf(21600), rowY(1));
    f.mouse(QEvent::MouseButtonPress, row1, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, row1, Qt::LeftButton, Qt::NoButton);
    // The two counted here come from the earlier click and from the press that began the drag. The
    // press in row 1 adds none, though that row has a segment under the pointer.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(click.count(), 1);
}

// (press, between, release) → signals.
void tst_MultiTimeSlider::releases_data()
{
    QTest::addColumn<int>("pressButton"); // 0: no press
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<int>("releaseButton");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("selects");
    const QPoint row0(300, rowY(0));
    QTest::newRow("left click") << int(Qt::LeftButton) << row0 << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("right press and release") << int(Qt::RightButton) << row0 << int(Qt::RightButton) << 0 << 0;
    QTest::newRow("left press, right release") << int(Qt::LeftButton) << row0 << int(Qt::RightButton) << 0 << 0;
    // x 5 lies left of the plot, which begins at 15. The release then lands inside the plot at
    // another x, so it would count as a selection if the press had been accepted.
    QTest::newRow("press outside the plot")
        << int(Qt::LeftButton) << QPoint(5, rowY(0)) << int(Qt::LeftButton) << 0 << 0;
    QTest::newRow("release without press") << 0 << row0 << int(Qt::LeftButton) << 0 << 0;
}

void tst_MultiTimeSlider::releases()
{
    QFETCH(int, pressButton);
    QFETCH(QPoint, pressAt);
    QFETCH(int, releaseButton);
    QFETCH(int, clicks);
    QFETCH(int, selects);
    Fixture f(2);
    f.add(0, 0, 86400);
    f.deliver();
    QSignalSpy click(f.w.data(), QOverload<time_t>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy select(f.w.data(), &MultiTimeSlider::SignalSelect);
    if (pressButton)
        f.mouse(QEvent::MouseButtonPress, pressAt, Qt::MouseButton(pressButton), Qt::MouseButton(pressButton));
    // The release lands in row 0's band, inside the plot, at another x when
    // the press was outside.
    f.mouse(QEvent::MouseButtonRelease, QPoint(300, rowY(0)), Qt::MouseButton(releaseButton), Qt::NoButton);
    QCOMPARE(click.count(), clicks);
    QCOMPARE(select.count(), selects);
    // A second release never reports again.
    f.mouse(QEvent::MouseButtonRelease, QPoint(300, rowY(0)), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(click.count(), clicks);
}

void tst_MultiTimeSlider::narrowPlot_data()
{
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("resizeMidDrag");
    // The normal margins take 30 px, so 29, 30 and 31 give plot widths of -1, 0 and 1. Simplify
    // mode takes 65 px, which explains 64, 65 and 66 below.
    for (int w : {0, 1, 29, 30, 31, 32})
        QTest::addRow("multi %d", w) << false << w << false;
    for (int w : {0, 64, 65, 66})
        QTest::addRow("simplify %d", w) << true << w << false;
    QTest::newRow("resized to 20 while dragging") << false << 20 << true;
}

void tst_MultiTimeSlider::narrowPlot()
{
    QFETCH(bool, simplify);
    QFETCH(int, width);
    QFETCH(bool, resizeMidDrag);
    Fixture f(1);
    if (simplify)
        f.w->SetShowSimplifyMode();
    f.add(0, 0, 86400);
    if (!resizeMidDrag)
        f.w->resize(width, 300);
    f.deliver();
    QSignalSpy click(f.w.data(), QOverload<time_t>::of(&MultiTimeSlider::SignalMouseClick));
    QSignalSpy select(f.w.data(), &MultiTimeSlider::SignalSelect);
    const int y = simplify ? 12 : rowY(0);
    // Read before any resize during the drag. In that case the plot still has its full width here,
    // so the check for no signals at the end doesn't apply to it.
    const bool hasPlot = f.view()->plotRect.width() > 0;
    // Runs the same input once in the top strip, where a drag pans, and once in a row. Both rounds
    // include a drag of 7 px, a click without movement and a wheel step, as each of these turns
    // pixels into time.
    for (int top : {5, y}) {
        f.mouse(QEvent::MouseButtonPress, QPoint(width / 2, top), Qt::LeftButton, Qt::LeftButton);
        if (resizeMidDrag) {
            f.w->resize(width, 300);
            f.deliver();
        }
        f.mouse(QEvent::MouseMove, QPoint(width / 2 + 7, top), Qt::NoButton, Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, QPoint(width / 2 + 7, top), Qt::LeftButton, Qt::NoButton);
        f.mouse(QEvent::MouseButtonPress, QPoint(width / 2, top), Qt::LeftButton, Qt::LeftButton);
        f.mouse(QEvent::MouseButtonRelease, QPoint(width / 2, top), Qt::LeftButton, Qt::NoButton);
        QWheelEvent wheel(QPointF(width / 2, top), f.view()->mapToGlobal(QPoint(width / 2, top)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.view(), &wheel);
        f.deliver();
    }
    // Dividing by a plot width of zero would leave infinity or NaN in the axis, and later views
    // would be built on it. Finite limits show that this didn't happen.
    QVERIFY(std::isfinite(f.hMin()));
    QVERIFY(std::isfinite(f.view()->horizontalAxis.max));
    if (!hasPlot) {
        QCOMPARE(click.count(), 0);
        QCOMPARE(select.count(), 0);
    }
}

void tst_MultiTimeSlider::topStripDrag()
{
    Fixture f(1);
    const QDateTime noon = f.day0.addSecs(43200);
    const double centre = (f.hMin() + f.view()->horizontalAxis.max) / 2;
    // Far right: later views come in, at most the left space (12 h) past the
    // range's end.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(900, 20)), f.view()->mapToGlobal(QPoint(20, 20)));
    // The drag is 880 px, nearly 22 h, but stops at the limit. The view's centre moves from noon
    // to the midnight ending the range, so its right edge is half a span, 43200 s, plus the 43200
    // s of allowed space past noon.
    QCOMPARE(f.view()->horizontalAxis.max, centre + 43200 + 43200);
    QCOMPARE(f.view()->GetCalendarButton()->text(),
             noon.addSecs(43200).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    f.deliver();
    // Going from one limit to the other takes 86400 s, while 960 px on a 970 px plot give about
    // 85500 s. One drag falls just short, so a second one is needed to reach the limit.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(20, 20)), f.view()->mapToGlobal(QPoint(980, 20)));
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(20, 20)), f.view()->mapToGlobal(QPoint(980, 20)));
    QCOMPARE(f.hMin(), centre - 43200 - 43200);
    // A drag in the rows does not pan.
    const double before = f.hMin();
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(100, rowY(0))),
                       f.view()->mapToGlobal(QPoint(600, rowY(0))));
    QCOMPARE(f.hMin(), before);
}

void tst_MultiTimeSlider::clockAfterZoneChange()
{
    BrenquilTest::ScopedTimeZone built("UTC0");
    // The order matters: the fixture has to be built in the first zone and used in the second. In
    // POSIX notation XYZ-1 is one hour ahead of UTC, so a zone offset kept from the start would be
    // an hour out.
    Fixture f(1);
    f.add(0, 0, 86400);
    f.deliver();
    BrenquilTest::ScopedTimeZone later("XYZ-1");
    // Moving by 97 px, a tenth of the plot, shifts the view by 2 h 24 min, so the button has to
    // show a new time after the zone has changed.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(500, 20)), f.view()->mapToGlobal(QPoint(403, 20)));
    f.deliver();
    QSignalSpy click(f.w.data(), QOverload<time_t>::of(&MultiTimeSlider::SignalMouseClick));
    const int centre = f.view()->plotRect.left() + f.plotWidth() / 2;
    f.mouse(QEvent::MouseButtonPress, QPoint(centre, rowY(0)), Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, QPoint(centre, rowY(0)), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(click.count(), 1);
    // The text is parsed in the zone now in force and must name the same instant as a click on the
    // centre of the plot. A display still using the first zone would differ by 3600 s, far beyond
    // the margin.
    const QDateTime shown = QDateTime::fromString(f.view()->GetCalendarButton()->text(), "yyyy/MM/dd hh:mm:ss");
    QVERIFY(qAbs(shown.toSecsSinceEpoch() - qint64(click.at(0).at(0).value<time_t>())) <= 90);
}

void tst_MultiTimeSlider::chartName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<uint>("index");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty, 0") << QStringList() << 0u << QStringList{"N"};
    QTest::newRow("empty, 1") << QStringList() << 1u << QStringList();
    // The name is inserted, not replaced: index 1 pushes "b" back. An index equal to the size
    // appends, and a larger one changes nothing.
    QTest::newRow("two, 1") << QStringList{"a", "b"} << 1u << QStringList{"a", "N", "b"};
    QTest::newRow("two, 2") << QStringList{"a", "b"} << 2u << QStringList{"a", "b", "N"};
    QTest::newRow("two, 3") << QStringList{"a", "b"} << 3u << QStringList{"a", "b"};
    QTest::newRow("two, max") << QStringList{"a", "b"} << 4294967295u << QStringList{"a", "b"};
}

void tst_MultiTimeSlider::chartName()
{
    QFETCH(QStringList, names);
    QFETCH(uint, index);
    QFETCH(QStringList, expected);
    MultiTimeSlider w;
    w.SetChartNames(names);
    w.SetChartName(index, QStringLiteral("N"));
    // The static_cast relies on type 0 being the background series. The names are read from there
    // because that is where the widget puts them.
    auto* background = static_cast<BackGroundSeries*>(w.findChild<MultiChartView*>()->GetSeriesByType(0));
    QCOMPARE(background->names, expected);
}

void tst_MultiTimeSlider::showIndex_data()
{
    QTest::addColumn<QList<uint>>("rows");
    QTest::addColumn<int>("value");
    QTest::newRow("3 shown") << QList<uint>{3} << 0;
    // Row 10 is painted from y 60 + 240 = 300, just below a 300 px view, so the view has to
    // scroll. At 168 the row appears at y 132, where row 3 sits unscrolled. Row 3 therefore needs
    // no scrolling, and asking for row 2 afterwards scrolls back to 0.
    QTest::newRow("10") << QList<uint>{10} << 168;
    QTest::newRow("10 then 2") << QList<uint>{10, 2} << 0;
    QTest::newRow("past the end") << QList<uint>{4294967295u} << 1586 - 300 + 2;
}

void tst_MultiTimeSlider::showIndex()
{
    QFETCH(QList<uint>, rows);
    QFETCH(int, value);
    Fixture f(64);
    for (uint r : rows)
        f.w->SetShowIndex(r);
    QCOMPARE(f.bar()->value(), value);
    // The bar's value is used directly as the upper limit of the visible content, one unit per
    // pixel.
    QCOMPARE(f.view()->verticalAxis.min, double(value));
}

void tst_MultiTimeSlider::playLine()
{
    Fixture f(2);
    const QColor yellow(Qt::yellow);
    f.w->SetPlayTime(0, uint(f.day0.addSecs(21600).toSecsSinceEpoch()), false);
    QImage image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(21600), 70)), yellow);
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("multitimeslider_playline"));
    // Ignored: no time, and any index but 0.
    f.w->SetPlayTime(0, 4294967295u, false);
    f.w->SetPlayTime(1, uint(f.day0.addSecs(3600).toSecsSinceEpoch()), false);
    QCOMPARE(f.image(), image);
    // Following moves the view to a play time outside it.
    f.w->SetTimeRange(f.day0.date(), f.day0.date().addDays(2));
    const qint64 later = f.day0.addDays(2).addSecs(3600).toSecsSinceEpoch();
    // The range is now three days and the play time is 01:00 on the last one, outside the visible
    // day. With following on, the view is centred exactly on it.
    f.w->SetPlayTime(0, uint(later), true);
    QCOMPARE((f.hMin() + f.view()->horizontalAxis.max) / 2, double(later));
    f.w->SetTimeRange(f.day0.date(), f.day0.date());
    f.w->ClearSinglePlayLine(1);
    f.deliver();
    // Brings the view back to noon of the first day. Without this xOf() would point at another
    // time and the check for yellow would prove nothing.
    f.w->OnPlayTime(f.day0.addSecs(43200));
    image = f.image();
    QVERIFY(QColor(image.pixel(f.xOf(21600), 70)) != yellow);
    // In synchronised mode the play line is not moved.
    f.w->OpenSynTime();
    QVERIFY(f.w->IsSyncTime());
    f.w->SetPlayTime(0, uint(f.day0.addSecs(21600).toSecsSinceEpoch()), false);
    QVERIFY(QColor(f.image().pixel(f.xOf(21600), 70)) != yellow);
}

void tst_MultiTimeSlider::levels()
{
    Fixture f(2);
    f.add(0, 3600, 7200, kGreen, 1);
    f.add(0, 10800, 14400, kBlue, 2);
    f.w->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 2);
    // Shows level 2 alone. The green level 1 segment is hidden but kept, which is why it comes
    // back once the filter is reset.
    f.w->OnFilterTriggered({2});
    QImage image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(5400), rowY(0))), kRight);
    QCOMPARE(QColor(image.pixel(f.xOf(12600), rowY(0))), kBlue);
    // ClearTime of any row resets every row's filter and empties the pop-up.
    f.w->ClearTime(1);
    image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(5400), rowY(0))), kGreen);
    QCOMPARE(f.w->findChild<TimeSliderFilterPopup*>()->findChildren<CheckBox*>().size(), 1);
    // The first argument is the level and the second the row: level 1 leaves row 0 for good while
    // its level 2 segment stays.
    f.w->RemoveTimeByTimeLevel(1, 0);
    QCOMPARE(QColor(f.image().pixel(f.xOf(5400), rowY(0))), kRight);
    QCOMPARE(QColor(f.image().pixel(f.xOf(12600), rowY(0))), kBlue);
}

void tst_MultiTimeSlider::marquee()
{
    Fixture f(2);
    f.add(1, 3600, 7200);
    f.w->SetSelectIndex(1);
    uint row = 0;
    QList<struTimeSliderData::SelectedData> out;
    // Off by default: a drag in the rows marks nothing.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(f.xOf(0), rowY(1))),
                       f.view()->mapToGlobal(QPoint(f.xOf(10800), rowY(1))));
    f.w->GetMarqueeAreaRects(row, out);
    QVERIFY(out.isEmpty());

    f.view()->SetOpenSelectRect(true);
    QVERIFY(f.w->IsOpenSelectRect());
    // Drawn from right to left, but the area is reported with begin before end, unlike
    // SignalSelect. The row comes from the selected index set above.
    BrenquilTest::drag(f.view(), f.view()->mapToGlobal(QPoint(f.xOf(10800), rowY(1))),
                       f.view()->mapToGlobal(QPoint(f.xOf(0), rowY(1))));
    f.w->GetMarqueeAreaRects(row, out);
    QCOMPARE(row, 1u);
    QCOMPARE(out.size(), 1);
    const double midnight = double(f.day0.toSecsSinceEpoch());
    QVERIFY(qAbs(out[0].begin - midnight) <= 90);
    QVERIFY(qAbs(out[0].end - (midnight + 10800)) <= 90);
    f.w->GetValidMarqueeAreaRects(row, out);
    QCOMPARE(out.size(), 1);
    // The valid area is the overlap of 0 to 10800 s with the row's segment, 3600 to 7200 s. Both
    // ends come from the segment and not from the mouse, so they are compared exactly.
    QCOMPARE(out[0].begin, midnight + 3600);
    QCOMPARE(out[0].end, midnight + 7200);
    QImage image = f.image();
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("multitimeslider_marquee"));
    // 9000 s is inside the marked area but past the segment, so a colour other than the background
    // there comes from the marking itself.
    QVERIFY(QColor(image.pixel(f.xOf(9000), rowY(1))) != kRight);

    f.w->ClearMarqueeArea();
    // The warning has to be announced before the call that prints it, and the test fails if it
    // never comes. With no marked area the row is set to uint(-1) and the list is left as passed,
    // which the one prepared entry shows.
    QTest::ignoreMessage(QtWarningMsg, "CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || "
                                       "static_cast<int>(uIndex) >= vsChartSeries.size()");
    out = {struTimeSliderData::SelectedData()};
    f.w->GetValidMarqueeAreaRects(row, out);
    QCOMPARE(row, 4294967295u);
    QCOMPARE(out.size(), 1);
}

void tst_MultiTimeSlider::currentTimeAndReset()
{
    Fixture f(2);
    QSignalSpy dates(f.w.data(), &MultiTimeSlider::SignalCalendarDateChanged);
    const double before = f.hMin();
    f.w->SetCurrentTime(QDateTime());
    QCOMPARE(f.hMin(), before);
    // A null time leaves the view where it was, yet the date signal still goes out, carrying a
    // null date. Receivers have to expect that.
    QCOMPARE(dates.count(), 1);
    QVERIFY(dates.at(0).at(0).toDate().isNull());
    // A new date: the view relays its change, then the call's own.
    f.w->SetTimeRange(f.day0.date(), f.day0.date().addDays(3));
    f.w->SetCurrentTime(f.day0.addDays(2).addSecs(3600));
    QCOMPARE(dates.count(), 3);
    QCOMPARE(dates.at(2).at(0).toDate(), f.day0.date().addDays(2));

    f.add(0, 0, 86400);
    f.w->SetSelectIndex(0);
    f.w->SetSpanType(MultiTimeSlider::Scale10Minutes);
    // This span type shows 7200 s at once. Reset() below undoes the zoom but returns to this span,
    // not to the 24 h the fixture started with.
    QCOMPARE(f.view()->horizontalAxis.max - f.hMin(), 7200.0);
    f.w->OnSlotZoomIn();
    f.w->Reset();
    QCOMPARE(f.view()->horizontalAxis.max - f.hMin(), 7200.0);
    QCOMPARE(f.w->GetSelectIndex(), 4294967295u);
    QCOMPARE(f.w->CurrentTime(), QDate::currentDate().startOfDay());
    QCOMPARE(QColor(f.image().pixel(f.xOf(43200 - 600), rowY(0))), kRight);
}

void tst_MultiTimeSlider::filterPopup()
{
    Fixture f(1);
    auto* popup = f.w->findChild<TimeSliderFilterPopup*>();
    // Without a level box there is nothing to show.
    f.w->OnPopupFilterMenu();
    QVERIFY(!popup->isVisible());
    f.w->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 2);
    QCursor::setPos(400, 500);
    // Raised by its height even where the placement already put it above.
    const QRect r = GetBorderAvailableGeometry(QRect(QCursor::pos(), QSize(2, 2)), popup);
    f.w->OnPopupFilterMenu();
    QVERIFY(popup->isVisible());
    // The offscreen platform adds a 2-px frame to the position it reports.
    QVERIFY2((popup->pos() - QPoint(r.left(), r.top() - popup->height())).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(popup->pos().x()).arg(popup->pos().y())));
    popup->hide();
    QSignalSpy calendar(f.w.data(), &MultiTimeSlider::SignalPopupCalendar);
    QTest::mouseClick(f.view()->GetCalendarButton(), Qt::LeftButton);
    QCOMPARE(calendar.count(), 1);
}

void tst_MultiTimeSlider::simplifyMode()
{
    Fixture f(3, 1000, 60);
    f.add(0, 3600, 7200);
    f.w->SetShowSimplifyMode();
    QCOMPARE(f.view()->objectName(), QStringLiteral("SimplifyMultiChartView"));
    QCOMPARE(f.w->GetHintHeight(), 24);
    QCOMPARE(f.view()->verticalAxis.max, 40.0);
    QCOMPARE(f.bar()->singleStep(), 24);
    f.add(1, 3600, 7200, kBlue);
    f.w->resize(1000, 24);
    const QImage image = f.image();
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("multitimeslider_simplify"));
    // The margins take 65 px here instead of 30, so xOf() doesn't apply. For a 1000 px view the
    // plot is 935 px and 01:30 lands at 15 + 58 = 73.
    const int pw = f.view()->width() - 65;
    const int x = 15 + qRound(5400.0 * pw / 86400);
    // Row 1 now starts at 10 + 1 + 10; row 0's earlier segment keeps its place.
    QCOMPARE(QColor(image.pixel(x, 21)), kBlue);
    QCOMPARE(QColor(image.pixel(x, 5)), kTop);
}

void tst_MultiTimeSlider::badRowsAndIndices()
{
    Fixture f(2);
    const QImage empty = f.image();
    f.add(-1, 0, 86400);
    f.add(2, 0, 86400);
    QMap<uint, Segments> byRow;
    struTimeSliderData::TimeSegmentParam s;
    s.begin = f.day0;
    s.end = f.day0.addSecs(3600);
    s.brush = QBrush(kGreen);
    // As int these two keys are -1 and the lowest negative value. A range check made after a
    // conversion to int has to catch negatives as well as rows past the end.
    byRow[4294967295u] = Segments{s};
    byRow[2147483648u] = Segments{s};
    f.w->AddTime(byRow);
    f.w->ClearTime(-1);
    f.w->ClearTime(7);
    f.w->RemoveTimeByTimeLevel(1, 9);
    f.w->SetSelectIndex(4294967295u);
    f.w->SetShowIndex(4294967295u);
    f.w->SetPlayTime(4294967295u, 10, true);
    f.w->SetPlayTime(7, 4294967294u, false);
    // Goes through an empty size and back, so the final image also shows that neither the refused
    // calls nor the zero size left anything behind.
    f.w->resize(0, 0);
    f.deliver();
    f.w->resize(1000, 300);
    QCOMPARE(f.image(), empty);
}

void tst_MultiTimeSlider::hoverRendersItsBand()
{
    Fixture f(64);
    for (int row = 0; row < 4; ++row) {
        // Segments in the four rows last 30, 35, 40 and 45 minutes of each hour, so their edges
        // fall at different x. A band redrawn slightly off would then show in at least some rows.
        for (int s = 0; s < 86400; s += 3600)
            f.add(row, s, s + 1800 + 300 * row, row % 2 ? kBlue : kGreen, 1 + row % 2);
    }
    f.w->SetSelectIndex(1);
    f.w->SetPlayTime(0, uint(f.day0.addSecs(30000).toSecsSinceEpoch()), false);
    // Row 1 and the selection frame scrolled up under the hover text.
    f.bar()->setValue(50);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.w.data(), &enter);
    f.deliver();
    // The positions cover a step of one pixel, jumps both ways that leave old text to be erased,
    // both edges of the plot, points outside it and a move to the same place.
    for (int x : {300, 301, 340, 290, 600, 14, 15, 968, 969, 970, 985, 500, 500}) {
        const quint64 full = f.view()->FullRenderCount();
        f.mouse(QEvent::MouseMove, QPoint(x, 100), Qt::NoButton, Qt::NoButton);
        const QImage banded = f.image();
        // A hover must redraw its band without a full render. The full render requested afterwards
        // has to give the same image, which proves that the band was complete and the old text is
        // gone.
        QCOMPARE(f.view()->FullRenderCount(), full);
        const auto* mouse = static_cast<MouseTextSeries*>(f.view()->GetSeriesByType(2));
        QCOMPARE(mouse->text.trimmed().isEmpty(), x < 15 || x > f.view()->plotRect.right());
        f.view()->RenderPixmap();
        QCOMPARE(f.image(), banded);
    }
    // A full request at the same time still gives one full render.
    const quint64 full = f.view()->FullRenderCount();
    f.mouse(QEvent::MouseMove, QPoint(420, 100), Qt::NoButton, Qt::NoButton);
    f.w->SetSelectIndex(2);
    f.deliver();
    // The hover and the new selection are both pending when events are delivered, and together
    // they cost a single full render.
    QCOMPARE(f.view()->FullRenderCount(), full + 1);
    // A colour set since (its setter renders nothing): the next hover shows
    // it everywhere, as a full render would.
    f.view()->SetColorLeftChartBackground(QColor(90, 10, 10));
    f.mouse(QEvent::MouseMove, QPoint(460, 100), Qt::NoButton, Qt::NoButton);
    const QImage restyled = f.image();
    f.view()->RenderPixmap();
    QCOMPARE(f.image(), restyled);
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("multitimeslider_hover"));
}

void tst_MultiTimeSlider::deletedFromItsSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("clicked") << 0;
    QTest::newRow("mouse click") << 1;
    QTest::newRow("enter") << 2;
    QTest::newRow("leave") << 3;
}

// A host may delete the time line from any of its handlers; the rest of the
// event must not touch it (ASan reports a use after free otherwise).
void tst_MultiTimeSlider::deletedFromItsSignals()
{
    QFETCH(int, signal);
    Fixture f(2);
    f.add(0, 0, 86400);
    f.deliver();
    QPointer<MultiTimeSlider> watched(f.w.data());
    // take() gives up ownership before the delete, so the fixture doesn't delete the widget a
    // second time. The widget is also the context of the connections below, so they end with it.
    auto drop = [&f] { delete f.w.take(); };
    if (signal == 0)
        connect(f.w.data(), &MultiTimeSlider::SignalClicked, f.w.data(), drop);
    else if (signal == 1)
        connect(f.w.data(), QOverload<time_t>::of(&MultiTimeSlider::SignalMouseClick), f.w.data(), drop);
    else if (signal == 2)
        connect(f.w.data(), &MultiTimeSlider::SignalMouseEnter, f.w.data(), drop);
    else
        connect(f.w.data(), &MultiTimeSlider::SignalMouseLeave, f.w.data(), drop);
    // Worked out while the widget is alive, because xOf() needs its view.
    const QPoint at(f.xOf(21600), rowY(0));
    if (signal <= 1) {
        f.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // SignalClicked already deletes the widget on the press. The QPointer is null by then, and
        // mouse() would reach for a view that no longer exists.
        if (watched)
            f.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    } else {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f.w.data(), &enter);
        if (watched) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(f.w.data(), &leave);
        }
    }
    QVERIFY(!watched);
}

BRENQUIL_TEST_MAIN(tst_MultiTimeSlider)
#include "tst_multitimeslider.moc"
