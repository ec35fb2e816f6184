/*
 * Tests a zoomable time line through a subclass that opens its protected parts and adds a view
 * that counts renders. Zooming, stepping, dragging and play times all move the minimum and maximum
 * of one horizontal axis, counted in seconds, and keep it within limits around the chosen dates.
 * Repaints are queued as posted events and merged, so Slider::deliver() flushes them and returns
 * what they cost. Tests therefore check where the view ends up and also that an unchanged view is
 * not drawn again. Time zones, dates far from today, very narrow widgets and a view deleted early
 * have tests of their own.
 */
#include "TestFixture.h"

#include "core/LocalUtcOffset_p.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"
#include "datetime/TimeSlider.h"

#include <QGridLayout>
#include <QMetaMethod>
#include <QPointer>

using namespace morvu;

namespace {

// Counts each render, whether it comes from a queued request or from a test calling RenderPixmap()
// directly. Tests thus compare differences and not totals.
class CountingView : public MultiChartView
{
public:
    CountingView() : MultiChartView(nullptr) {}
    void RenderPixmap() override
    {
        ++renders;
        MultiChartView::RenderPixmap();
    }
    int renders = 0;
};

// A time line built the way the multi-channel one is: its view, an axis, a
// hover text and a row of segments.
class Slider : public TimeSlider
{
public:
    explicit Slider(int width = 1000) : TimeSlider(new CountingView, nullptr)
    {
        CountingView* v = view();
        auto* grid = new QGridLayout(this);
        // Without margins the view fills the slider, so a pointer position in the slider is the
        // same position in the view.
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(v, 0, 0);
        v->verticalAxis.reversed = false;
        v->verticalAxis.scaled = false;
        v->verticalAxis.max = 98;
        v->horizontalAxis.min = 0;
        v->horizontalAxis.max = 86400;
        axis = add(new AxisSeries(m_nUtcOffset));
        axis->tickY = 42;
        axis->labelY = 32;
        mouse = add(new MouseTextSeries);
        mouse->y = 32;
        rects = add(new TimeRectSeries);
        rects->mapY = true;
        // Set before zooming, because ShowZoomByType() keeps the view inside the limits that
        // follow from these dates.
        SetTimeRange(QDate::currentDate(), QDate::currentDate());
        // The level is stored by hand since ShowZoomByType() gets it as an argument, while the
        // zoom slots and the wheel count on from m_nLevel. Tests that pick a level directly and
        // then step do the same.
        m_nLevel = 9;
        ShowZoomByType(9);
        resize(width, 100);
        show();
        if (!QTest::qWaitForWindowExposed(this))
            qWarning("time line not exposed");
        // Flushes the requests caused by the setup, so that each test starts counting from none.
        deliver();
    }

    template <typename S>
    S* add(S* s)
    {
        // The series point at axes that are members of the view, so they can be used only while
        // the view lives.
        s->panel = view();
        s->hAxis = &view()->horizontalAxis;
        s->vAxis = &view()->verticalAxis;
        view()->series.append(s);
        return s;
    }

    // The cast holds because the constructor hands the base class a CountingView.
    CountingView* view() const { return static_cast<CountingView*>(m_pChart.data()); }
    double hMin() const { return view()->horizontalAxis.min; }
    double hMax() const { return view()->horizontalAxis.max; }
    // Writes the axis directly: no clamping to the limits and no repaint request, so tests can
    // start from any position.
    void setView(double min, double max)
    {
        view()->horizontalAxis.min = min;
        view()->horizontalAxis.max = max;
    }
    // Delivers queued render requests; returns the renders they cost.
    int deliver()
    {
        const int before = view()->renders;
        // Delivers events of this one type to this one view. The event loop does not run, so
        // timers or real mouse events cannot add renders to the count.
        QCoreApplication::sendPostedEvents(view(), ChartView::RenderRequestType);
        return view()->renders - before;
    }
    void wheel(int delta)
    {
        // The event sits at the last hovered position, so hover() decides which time the wheel
        // zooms around. A delta of 120 is one notch.
        QWheelEvent e(m_ptMousePos, mapToGlobal(m_ptMousePos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(this, &e);
    }
    // Stores the position and refreshes by hand instead of moving the real pointer, which keeps
    // the result independent of the desktop.
    void hover(const QPoint& pos)
    {
        m_ptMousePos = pos;
        OnUpdateTimeSlider();
    }
    // Sets up the state DragPan() starts from: the axis range at the press and the pressed point
    // as seconds from the plot's left edge. With a 970 pixel plot starting at 15 and a 43200 s
    // span, x 500 gives 485 * 43200 / 970 = 21600. A plot without width gives 0 instead of a
    // division by zero.
    void press(int x)
    {
        m_dPressMin = hMin();
        m_dPressMax = hMax();
        const int w = view()->plotRect.width();
        m_nPressOffset = w > 0 ? int((x - view()->plotRect.left()) * (hMax() - hMin()) / w) : 0;
    }

    using TimeSlider::AxisToClock;
    using TimeSlider::Clear;
    using TimeSlider::ClockToAxis;
    using TimeSlider::DragPan;
    using TimeSlider::GetLeftSpace;
    using TimeSlider::GetOneStepSpan;
    using TimeSlider::m_bMoving;
    using TimeSlider::m_nHighLimit;
    using TimeSlider::m_nLevel;
    using TimeSlider::m_nLowLimit;
    using TimeSlider::m_nUtcOffset;
    using TimeSlider::m_pHoverTimer;
    using TimeSlider::RepaintTimeSlider;
    using TimeSlider::ShowZoomByType;

    AxisSeries* axis;
    MouseTextSeries* mouse;
    TimeRectSeries* rects;
};

qint64 midnight(const QDate& d)
{
    // Goes through the local time zone, so the result is the epoch second at which the day begins
    // here.
    return d.startOfDay().toSecsSinceEpoch();
}

// The view's own painting, without the buttons on top.
QImage shown(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Child widgets are left out because the DrawChildren flag is not given.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

} // namespace

class TestTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        // Lists the class's own methods in declaration order, overloads apart, so moving or adding
        // one fails the test.
        const QMetaObject* mo = &TimeSlider::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalMouseEnter()", "SignalMouseLeave()", "OnPlayTime(QDateTime)",
                                   "OnPlayTime(uint)", "OnSlotZoomIn()", "OnSlotZoomOut()", "MoveRight()", "MoveLeft()",
                                   "OnSlotReleaseMove()", "OnUpdateTimeSlider()"}));
    }

    void construction()
    {
        Slider s;
        QVERIFY(s.hasMouseTracking());
        QCOMPARE(s.m_nUtcOffset, GetLocalUtcOffset());
        QVERIFY(!s.m_pHoverTimer->isActive());
        QCOMPARE(s.m_pHoverTimer->parent(), &s);
        // A day, centred as far as the limits allow: from the low limit.
        const qint64 today = midnight(QDate::currentDate());
        QCOMPARE(s.hMin(), double(today - 43200));
        // The low limit is 12 hours before midnight. A day centred any earlier would start before
        // it, so the view runs from there to noon today.
        QCOMPARE(s.hMax(), double(today + 43200));
        QCOMPARE(s.axis->step, 7200);
        // Entering refreshes the hover text through the base's connection.
        s.hover(QPoint(500, 60));
        s.mouse->text.clear();
        // The text was cleared just before, so it can only come from the enter signal. Trimming
        // matters because an empty hover is stored as a single blank.
        Q_EMIT s.SignalMouseEnter();
        QVERIFY(!s.mouse->text.trimmed().isEmpty());
    }

    void timeRange()
    {
        Slider s;
        const QDate d(2024, 3, 10);
        s.SetTimeRange(d, d);
        const double min = s.hMin();
        QCOMPARE(s.deliver(), 0); // neither moves nor repaints
        QCOMPARE(s.hMin(), min);
        QDateTime b, e;
        s.GetTimeRange(b, e);
        QCOMPARE(b, QDateTime(d, QTime(0, 0)));
        // The range includes its last day up to the final second, not up to the next midnight.
        QCOMPARE(e, QDateTime(d, QTime(23, 59, 59)));
        QCOMPARE(s.m_nLowLimit, midnight(d) - 43200);
        // The limit adds the day itself and the 12 hours that may be shown beyond the range on
        // either side.
        QCOMPARE(s.m_nHighLimit, midnight(d) + 86400 + 43200);
        s.SetTimeRange(d, d);            // the same again: nothing
        // Begin after end is refused as a whole; neither date is taken over.
        s.SetTimeRange(d.addDays(1), d); // reversed: ignored
        s.GetTimeRange(b, e);
        QCOMPARE(b, QDateTime(d, QTime(0, 0)));
        QCOMPARE(s.m_nHighLimit, midnight(d) + 86400 + 43200);
    }

    void invalidDates_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::newRow("begin invalid") << QDate() << QDate(2024, 3, 12);
        QTest::newRow("end invalid") << QDate(2024, 3, 12) << QDate();
        QTest::newRow("both invalid") << QDate() << QDate();
        // QDate makes an invalid date of 30 February, so this row ends up like an invalid begin.
        QTest::newRow("impossible day") << QDate(2024, 2, 30) << QDate(2024, 3, 1);
    }
    void invalidDates()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        Slider s;
        // A known range is set first, so the checks can tell a kept range from a default one.
        s.SetTimeRange(QDate(2024, 3, 10), QDate(2024, 3, 11));
        const qint64 low = s.m_nLowLimit;
        const qint64 high = s.m_nHighLimit;
        s.SetTimeRange(begin, end);
        QDateTime b, e;
        s.GetTimeRange(b, e);
        QCOMPARE(b, QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
        QCOMPARE(e, QDateTime(QDate(2024, 3, 11), QTime(23, 59, 59)));
        QCOMPARE(s.m_nLowLimit, low);
        QCOMPARE(s.m_nHighLimit, high);
    }

    void levels_data()
    {
        // Span is the visible time, step the distance between ticks and left space the time that
        // may show outside the range, all in seconds. Left space is half the span for levels 7 to
        // 13, but 150 s at level 14.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("leftSpace");
        QTest::newRow("7") << 7 << 86400 << 43200 << 43200;
        QTest::newRow("8") << 8 << 86400 << 21600 << 43200;
        QTest::newRow("9") << 9 << 86400 << 7200 << 43200;
        QTest::newRow("10") << 10 << 43200 << 3600 << 21600;
        QTest::newRow("11") << 11 << 21600 << 1800 << 10800;
        QTest::newRow("12") << 12 << 7200 << 600 << 3600;
        QTest::newRow("13") << 13 << 3600 << 300 << 1800;
        QTest::newRow("14") << 14 << 720 << 60 << 150;
        QTest::newRow("6: a day, no ticks") << 6 << 86400 << -1 << 0;
        QTest::newRow("15: a day, no ticks") << 15 << 86400 << -1 << 0;
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(int, span);
        QFETCH(int, step);
        QFETCH(int, leftSpace);
        Slider s;
        s.ShowZoomByType(level);
        QCOMPARE(s.hMax() - s.hMin(), double(span));
        QCOMPARE(s.axis->step, step);
        // For a level without ticks the axis holds -1, while GetOneStepSpan() returns 0.
        QCOMPARE(s.GetOneStepSpan(level), qMax(step, 0));
        QCOMPARE(s.GetLeftSpace(level), leftSpace);
    }

    void zoomSlots()
    {
        Slider s;
        // In these slots "in" lowers the level and shows more time, and "out" raises it and shows
        // less.
        s.OnSlotZoomIn(); // level 9 is the widest the slot goes
        QCOMPARE(s.m_nLevel, 9);
        QCOMPARE(s.deliver(), 0);
        for (int i = 0; i < 7; ++i)
            s.OnSlotZoomOut();
        // Seven calls from level 9 reach 14 after five; the last two have no effect.
        QCOMPARE(s.m_nLevel, 14);
        QCOMPARE(s.hMax() - s.hMin(), 720.0);
        // All the zoom steps were requested before one delivery, so they cost a single render.
        QCOMPARE(s.deliver(), 1);
        // Near the start of the range the view starts at the low limit.
        const double low = double(s.m_nLowLimit);
        s.setView(low + 100 - 43200, low + 100 + 43200);
        s.ShowZoomByType(14);
        // The old centre is low + 100. Centring 720 s on it would start at low - 260, before the
        // limit, so the view is moved right to the limit with its span intact.
        QCOMPARE(s.hMin(), low);
        QCOMPARE(s.hMax(), low + 720);
        s.OnSlotZoomIn();
        QCOMPARE(s.m_nLevel, 13);
        QCOMPARE(s.hMax() - s.hMin(), 3600.0);
    }

    void wheelZoomKeepsTimeUnderPointer()
    {
        Slider s;
        s.OnSlotZoomOut(); // 10
        s.deliver();
        const QPoint at(300, 60);
        s.hover(at);
        // Notes the time under the pointer at level 10; after going to 9, back to 10 and on to 11
        // it must still be there.
        const double before = s.view()->horizontalAxis.PixelToValue(at.x());
        s.wheel(120); // away from the user: wider
        QCOMPARE(s.m_nLevel, 9);
        s.deliver();
        s.wheel(-120);
        QCOMPARE(s.m_nLevel, 10);
        s.deliver();
        s.wheel(-120);
        QCOMPARE(s.m_nLevel, 11);
        s.deliver();
        QCOMPARE(s.hMax() - s.hMin(), 21600.0);
        // The tolerance of one second leaves room for rounding in the pixel conversions.
        QVERIFY(qAbs(s.view()->horizontalAxis.PixelToValue(at.x()) - before) < 1.0);
        // A horizontal wheel counts by its larger component.
        QWheelEvent e(at, s.mapToGlobal(at), QPoint(), QPoint(240, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&s, &e);
        // The larger component, 240, is positive and therefore widens the view. It counts as one
        // level although it is two notches.
        QCOMPARE(s.m_nLevel, 10);
    }

    // A view narrower than its margins (30 px here) has no time under the
    // pointer: the wheel does nothing and the hover clears, without NaNs.
    void narrowPlot_data()
    {
        // The margins take 30 pixels, so width 31 leaves a plot of one pixel, the narrowest that
        // has a time under the pointer.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hasPlot");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("the margins") << 30 << false;
        QTest::newRow("one more") << 31 << true;
        QTest::newRow("normal") << 600 << true;
    }
    void narrowPlot()
    {
        QFETCH(int, width);
        QFETCH(bool, hasPlot);
        Slider s(600);
        s.hover(QPoint(300, 60));
        s.setFixedWidth(width);
        // Applies the new width to the view at once instead of waiting for the layout's own event.
        s.layout()->activate();
        s.view()->RenderPixmap();
        QCOMPARE(s.view()->plotRect.width() > 0, hasPlot);
        const double span = s.hMax() - s.hMin();
        s.hover(QPoint(15, 60));
        QCOMPARE(s.mouse->text == QStringLiteral(" "), !hasPlot);
        s.wheel(-120);
        QVERIFY(std::isfinite(s.hMin()) && std::isfinite(s.hMax()));
        QCOMPARE(s.m_nLevel, hasPlot ? 10 : 9);
        // With a plot the wheel narrows the view from level 9 to level 10, which is 43200 s;
        // without one, neither level nor span may change.
        QCOMPARE(s.hMax() - s.hMin(), hasPlot ? 43200.0 : span);
        s.press(10);
        // A pan has to convert pixels to time through the plot width, so a plot of zero or
        // negative width must not put an infinite or undefined value on the axis.
        s.DragPan(25);
        QVERIFY(std::isfinite(s.hMin()));
    }

    void stepping()
    {
        Slider s;
        s.SetTimeRange(QDate(2024, 3, 10), QDate(2024, 3, 10));
        s.ShowZoomByType(12);
        s.m_nLevel = 12;
        const double low = double(s.m_nLowLimit);
        s.setView(low + 1000, low + 1000 + 7200);
        s.MoveLeft();
        QVERIFY(s.m_bMoving);
        // One step at level 12 is 600 s, so the view goes from low + 1000 to low + 400.
        QCOMPARE(s.hMin(), low + 400);
        s.MoveLeft();
        // The next step would end at low - 200 and stops at the limit, keeping the full span of
        // 7200 s.
        QCOMPARE(s.hMin(), low);
        QCOMPARE(s.hMax(), low + 7200);
        QCOMPARE(s.deliver(), 1);
        s.MoveLeft(); // at the limit: nothing visible changes
        QCOMPARE(s.deliver(), 0);
        const double high = double(s.m_nHighLimit);
        s.setView(high - 7500, high - 300);
        s.MoveRight();
        QCOMPARE(s.hMax(), high);
        // Only 300 s are left before the high limit, so the step of 600 s is cut short. The
        // minimum follows the maximum to hold the span.
        QCOMPARE(s.hMin(), high - 7200);
        s.deliver();
        s.MoveRight();
        QCOMPARE(s.deliver(), 0);
        // Play times do not move a view the user is moving.
        const double min = s.hMin();
        s.OnPlayTime(uint(midnight(QDate(2024, 3, 10)) + 3600));
        QCOMPARE(s.hMin(), min);
        // Stepping sets the moving flag and this slot clears it; until then, play times are
        // ignored.
        s.OnSlotReleaseMove();
        QVERIFY(!s.m_bMoving);
        s.OnPlayTime(uint(midnight(QDate(2024, 3, 10)) + 3600));
        // Once released, the same play time is accepted and becomes the middle of the view.
        QCOMPARE((s.hMin() + s.hMax()) / 2, double(midnight(QDate(2024, 3, 10)) + 3600));
    }

    void playTime_data()
    {
        QTest::addColumn<QDateTime>("range");
        QTest::addColumn<QDateTime>("play");
        // The time expected in the middle. A play time before the range is pulled to its first
        // midnight, and one after it to the midnight that ends its last day.
        QTest::addColumn<QDateTime>("centre");
        QTest::addColumn<bool>("viaUint");
        const QDate d(2024, 5, 14);
        const QDateTime inside(d, QTime(15, 20, 5));
        QTest::newRow("inside") << d.startOfDay() << inside << inside << true;
        QTest::newRow("before the range")
            << d.startOfDay() << QDateTime(d.addDays(-3), QTime(8, 0)) << d.startOfDay() << true;
        QTest::newRow("after the range") << d.startOfDay() << QDateTime(d.addDays(2), QTime(8, 0))
                                         << d.addDays(1).startOfDay() << true;
        // Shifts a 64-bit one, since 2^31 does not fit into a signed 32-bit int.
        const QDateTime p31 = QDateTime::fromSecsSinceEpoch(qint64(1) << 31);
        QTest::newRow("at 2^31 s") << p31 << p31 << p31 << true;
        const QDateTime y2040(QDate(2040, 8, 1), QTime(12, 0, 1));
        QTest::newRow("2040") << y2040 << y2040 << y2040 << true;
        QTest::newRow("2040 as QDateTime") << y2040 << y2040 << y2040 << false;
        const QDateTime y2107(QDate(2107, 3, 3), QTime(23, 59, 59));
        // 2107 lies beyond 2^32 seconds after the epoch, so this time can be passed only as a
        // QDateTime.
        QTest::newRow("2107 as QDateTime") << y2107 << y2107 << y2107 << false;
    }
    void playTime()
    {
        QFETCH(QDateTime, range);
        QFETCH(QDateTime, play);
        QFETCH(QDateTime, centre);
        QFETCH(bool, viaUint);
        Slider s;
        s.SetTimeRange(range.date(), range.date());
        s.setView(0, 7200); // not clamped to the limits afterwards
        if (viaUint)
            s.OnPlayTime(uint(play.toSecsSinceEpoch()));
        else
            s.OnPlayTime(play);
        QCOMPARE(s.CurrentTime(), centre);
        // Playing keeps the visible span and moves only its centre: 7200 s gives 3600 s to each
        // side.
        QCOMPARE(s.hMin(), double(centre.toSecsSinceEpoch() - 3600));
        QCOMPARE(s.hMax(), double(centre.toSecsSinceEpoch() + 3600));
        QCOMPARE(s.deliver(), 1);
        // The same play time again changes nothing and renders nothing.
        s.OnPlayTime(play);
        QCOMPARE(s.deliver(), 0);
        // Hover text and label of the centre read the same clock time.
        s.hover(QPoint(500, 60));
        // x 500 is the middle of the plot, as (500 - 15) / 970 is one half, so the hover has to
        // read the centre time.
        QCOMPARE(s.mouse->text, centre.toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(s.AxisToClock((s.hMin() + s.hMax()) / 2), centre.toSecsSinceEpoch());
        // Segments of that day keep their place.
        s.rects->AddRect(centre.toSecsSinceEpoch() - 600, 10, centre.toSecsSinceEpoch() + 600, 30, Qt::red, 1);
        s.view()->RenderPixmap();
        const QImage image = shown(s.view());
        // Probes a point 300 s before the centre, well inside the segment that reaches 600 s to
        // either side. Row 20 is halfway between its edges at 10 and 30.
        const int x = s.view()->horizontalAxis.ValueToPixel(double(centre.toSecsSinceEpoch() - 300));
        QCOMPARE(image.pixel(x, 20), QColor(Qt::red).rgb());
        QVERIFY(s.rects->HasTimeIn(centre.toSecsSinceEpoch(), centre.toSecsSinceEpoch()));
        qint64 b = 0, e = 0;
        QVERIFY(s.rects->GetValidRange(centre.toSecsSinceEpoch() - 1000, centre.toSecsSinceEpoch() + 100, b, e));
        // The range asked for starts 1000 s before the centre, but the answer starts where the
        // segment does, 600 s before it.
        QCOMPARE(b, centre.toSecsSinceEpoch() - 600);
    }

    // A range from 1970-01-01 east of UTC starts before the epoch, and a range
    // moved decades later keeps its segments' arithmetic in 64 bits.
    void rangeFrom1970AndDecadesLater()
    {
        // In this notation the sign is reversed: "XYZ-1" is one hour east of UTC. Local midnight
        // of 1970-01-01 is thus epoch second -3600.
        BrenquilTest::ScopedTimeZone zone("XYZ-1");
        Slider s;
        s.SetTimeRange(QDate(1970, 1, 1), QDate(1970, 1, 1));
        QCOMPARE(s.m_nLowLimit, qint64(-3600 - 43200));
        const QDateTime early(QDate(1970, 1, 1), QTime(0, 30));
        // Half past midnight local time is 1800 - 3600 = -1800, a valid play time in spite of its
        // sign.
        QCOMPARE(early.toSecsSinceEpoch(), qint64(-1800));
        s.OnPlayTime(early);
        QCOMPARE(s.CurrentTime(), early);
        s.hover(QPoint(500, 60));
        QCOMPARE(s.mouse->text, QStringLiteral("00:30:00"));
        s.ShowZoomByType(14);
        // Level 14 shows 720 s, so the view starts 360 s before the centre at -1800.
        QCOMPARE(s.hMin(), -1800.0 - 360);
        // The segment crosses the epoch itself, from -3600 to 600.
        s.rects->AddRect(-3600, 10, 600, 30, Qt::red, 1);
        s.deliver();
        s.SetTimeRange(QDate(2090, 6, 1), QDate(2090, 6, 30));
        s.OnPlayTime(QDateTime(QDate(2090, 6, 15), QTime(12, 0)));
        QCOMPARE(s.CurrentTime(), QDateTime(QDate(2090, 6, 15), QTime(12, 0)));
        s.view()->RenderPixmap();
        QVERIFY(!s.rects->RowContainsY(0, 20)); // the 1970 segment is out of view
        // The limit is the midnight after 30 June plus 12 hours, a value beyond 32-bit signed
        // seconds.
        QCOMPARE(s.m_nHighLimit, QDate(2090, 7, 1).startOfDay().toSecsSinceEpoch() + 43200);
    }

    void playTimeIgnored()
    {
        Slider s;
        const double min = s.hMin();
        const QDateTime current = s.CurrentTime();
        // The largest uint is not taken as a time, just as an invalid QDateTime is not; neither
        // moves the view or costs a render.
        s.OnPlayTime(4294967295u);
        s.OnPlayTime(QDateTime());
        QCOMPARE(s.hMin(), min);
        QCOMPARE(s.CurrentTime(), current);
        QCOMPARE(s.deliver(), 0);
        // The last representable second still plays.
        s.SetTimeRange(QDate(2106, 2, 7), QDate(2106, 2, 7));
        s.OnPlayTime(4294967294u);
        QCOMPARE(s.CurrentTime().toSecsSinceEpoch(), qint64(4294967294u));
    }

    void hoverText()
    {
        Slider s;
        s.setView(midnight(QDate(2024, 5, 14)), midnight(QDate(2024, 5, 14)) + 86400);
        s.deliver();
        // Draws the view set by hand above, so that the renders counted from here on belong to the
        // hover alone.
        s.view()->RenderPixmap();
        // 970 plot pixels for a day; x 500 is the middle: 12:00:00.
        s.hover(QPoint(500, 60));
        QCOMPARE(s.mouse->text, QStringLiteral("12:00:00"));
        // The text changed, so one render is due. The vertical move that follows reads the same
        // time and must cost nothing.
        QCOMPARE(s.deliver(), 1);
        s.hover(QPoint(500, 10)); // a vertical move
        QCOMPARE(s.deliver(), 0);
        for (int i = 0; i < 1000; ++i)
            s.OnUpdateTimeSlider(); // the 5-s refresh with nothing changed
        QCOMPARE(s.deliver(), 0);
        s.hover(QPoint(5, 60)); // left of the plot
        QCOMPARE(s.mouse->text, QStringLiteral(" "));
        QCOMPARE(s.deliver(), 1);
        s.hover(QPoint(995, 60));
        s.hover(QPoint(500, 99)); // below the plot (height - 2 rows)
        QCOMPARE(s.mouse->text, QStringLiteral(" "));
        // The plot ends at 15 + 970 = 985, so x 995 is already outside. Both hovers leave the text
        // at the blank it had.
        QCOMPARE(s.deliver(), 0); // repeated clears
        // Each render leaves the cache as a direct render would.
        s.hover(QPoint(700, 60));
        QCOMPARE(s.deliver(), 1);
        const QImage posted = shown(s.view());
        s.view()->RenderPixmap();
        // A queued render must give the same pixels as a direct one, or merging requests would
        // change what is shown.
        QCOMPARE(shown(s.view()), posted);
    }

    // Stepping, the hover and the pan convert the axis to clock time the same
    // way, also after the zone's offset changed since construction.
    void oneConversion()
    {
        // The slider is built one hour east of UTC and then used three hours east, so its stored
        // offset no longer matches the zone.
        BrenquilTest::ScopedTimeZone built("XYZ-1");
        Slider s;
        BrenquilTest::ScopedTimeZone later("XYZ-3");
        const QDate d = QDate::currentDate();
        // Three days leave enough room around today for the steps and the drag to move freely.
        s.SetTimeRange(d.addDays(-1), d.addDays(1));
        s.ShowZoomByType(12);
        s.m_nLevel = 12;
        s.deliver();
        s.MoveRight();
        s.hover(QPoint(500, 60)); // the middle of the plot
        // The hover text and CurrentTime() must agree at the middle of the plot, whichever offset
        // the axis was built with.
        QCOMPARE(s.mouse->text, s.CurrentTime().toString(QStringLiteral("hh:mm:ss")));
        s.MoveLeft();
        s.MoveLeft();
        s.hover(QPoint(500, 61));
        s.hover(QPoint(500, 60));
        QCOMPARE(s.mouse->text, s.CurrentTime().toString(QStringLiteral("hh:mm:ss")));
        s.OnSlotReleaseMove();
        s.press(300);
        // 120 pixels to the right show times about 120 * 7200 / 970 = 890 s earlier.
        s.DragPan(420);
        s.hover(QPoint(500, 60));
        QCOMPARE(s.mouse->text, s.CurrentTime().toString(QStringLiteral("hh:mm:ss")));
        // A play time reads as itself.
        const QDateTime t(d, QTime(9, 30, 0));
        s.OnPlayTime(t);
        QCOMPARE(s.CurrentTime(), t);
        s.hover(QPoint(501, 60));
        s.hover(QPoint(500, 60));
        // The offset may shift where a time lies on the axis, but not what the user reads there.
        QCOMPARE(s.mouse->text, QStringLiteral("09:30:00"));
    }

    void dragPanLimits()
    {
        Slider s;
        const QDate d(2024, 5, 14);
        s.SetTimeRange(d, d);
        s.ShowZoomByType(10); // 12 h span, 6 h left space
        s.m_nLevel = 10;
        s.setView(midnight(d) + 3600, midnight(d) + 3600 + 43200);
        s.deliver();
        // Dragging right shows earlier times, at most the left space before the range.
        s.press(100);
        s.DragPan(984);
        // 884 pixels are about 39370 s, which would take the view back to 35770 s before midnight.
        // It stops at the 21600 s of left space that level 10 allows.
        QCOMPARE(s.hMin(), double(midnight(d) - 21600));
        QCOMPARE(s.hMax() - s.hMin(), 43200.0);
        QCOMPARE(s.deliver(), 1);
        s.DragPan(984); // no further: nothing to render
        QCOMPARE(s.deliver(), 0);
        s.press(984);
        s.DragPan(15);
        s.DragPan(15 - 3000);
        // The pointer goes far left of the widget, as it can while a button is held, and the view
        // still ends 6 hours after the range with its span kept.
        QCOMPARE(s.hMax(), double(midnight(d) + 86400 + 21600));
        // A small drag moves by the time under the pointer's travel.
        s.setView(midnight(d) + 3600, midnight(d) + 3600 + 43200);
        s.press(500);
        s.DragPan(485);
        // 15 pixels are 43200 * 15 / 970 = 668.04 s, cut to 668 whole seconds before they are
        // added.
        QCOMPARE(s.hMin(), midnight(d) + 3600 + double(int(43200.0 * 15 / 970)));
        QCOMPARE(s.AxisToClock((s.hMin() + s.hMax()) / 2), s.CurrentTime().toSecsSinceEpoch());
    }

    void burstOfRequests()
    {
        Slider s;
        s.deliver();
        for (int i = 0; i < 64; ++i)
            s.RepaintTimeSlider();
        // However many requests are waiting, one render answers them all.
        QCOMPARE(s.deliver(), 1);
        for (int i = 0; i < 64; ++i) {
            s.rects->AddRect(midnight(QDate::currentDate()) + i * 600, 10,
                             midnight(QDate::currentDate()) + i * 600 + 300, 30, Qt::blue, 1);
            // Data is added between the requests here, so the single render has to show all 64
            // segments and not just those present at the first request.
            s.RepaintTimeSlider();
        }
        QCOMPARE(s.deliver(), 1);
        const QImage posted = shown(s.view());
        s.view()->RenderPixmap();
        QCOMPARE(shown(s.view()), posted);
    }

    void viewDeletedFirst()
    {
        auto* s = new Slider;
        QPointer<ChartView> view = s->view();
        // Deletes the view while the slider is alive, as can happen when child widgets are taken
        // down in another order. Each call below must cope without it.
        delete s->view();
        QVERIFY(!view);
        s->OnPlayTime(QDateTime::currentDateTime());
        s->MoveLeft();
        s->OnSlotZoomOut();
        s->OnUpdateTimeSlider();
        s->DragPan(100);
        // With no view there is no axis to read a centre from, so the time is invalid and not some
        // date.
        QVERIFY(!s->CurrentTime().isValid());
        delete s; // its Clear skips the deleted view
    }

    void clearEverySeries()
    {
        Slider s;
        s.rects->AddRect(0, 10, 100, 30, Qt::red, 1);
        s.mouse->text = QStringLiteral("x");
        // Puts something into the axis series too, so that the last check below has content to see
        // removed.
        s.axis->AppendPoint(4);
        s.Reset(); // empty in the base
        // Reset() does nothing in the base class, so the data must survive it; Clear() is the call
        // that empties the series.
        QVERIFY(!s.rects->segments.isEmpty());
        s.Clear();
        QVERIFY(s.rects->segments.isEmpty());
        // A cleared hover text is a single blank, the same value the hover leaves outside the
        // plot.
        QCOMPARE(s.mouse->text, QStringLiteral(" "));
        QVERIFY(s.axis->xs.isEmpty());
    }
};

BRENQUIL_TEST_MAIN(TestTimeSlider)
#include "tst_timeslider.moc"
