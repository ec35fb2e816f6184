/*
 * Drives a SingleTimeSlider through real Qt events and checks the pixels it paints, the signals it
 * sends and the axis range it ends up with. Apart from interface(), the tests build a Fixture,
 * which shows the widget, centres it on today's noon and translates between seconds of the day and
 * view pixels. Input goes to the inner SingleChartView, while seeks are read from a spy on the
 * outer slider. Painting is checked on an image rendered after posted events have been delivered,
 * so a change made by a test is already in it.
 */
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "controls/ToolButton.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"
#include "datetime/SingleTimeSlider.h"

#include <QMetaMethod>
#include <QPainter>
#include <QScopedPointer>

using namespace morvu;
using Segments = QList<struTimeSliderData::TimeSegmentParam>;

namespace {

// Opaque colours that differ from each other, so a single pixel compared exactly tells a segment
// from the bare groove.
const QColor kGreen(0, 200, 0);
const QColor kBlue(0, 0, 220);
const QColor kGroove(90, 90, 90);

QPixmap groove()
{
    // One flat colour, so the expected groove pixel doesn't depend on how the pixmap is stretched
    // or tiled. invalidSegments() also relies on this when it paints a segment out with a single
    // colour.
    QPixmap pix(12, 11);
    pix.fill(kGroove);
    return pix;
}

// A shown time line of the current day, 00:00 to 24:00 in view, with a
// generated groove.
struct Fixture
{
    // The order matters: the groove and size are set before the first show, the play time then
    // fixes the visible range, and deliver() lets posted work finish before a test reads plotRect
    // or the axis.
    explicit Fixture(int width = 800, int height = 60)
        : w(new SingleTimeSlider),
          day0(QDate::currentDate().startOfDay())
    {
        w->resize(width, height);
        view()->SetPixGroove(groove());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.data()))
            qWarning("time line not exposed");
        // With a span of 86400 s, centring on 43200 s puts day0 at the left edge and day0 + 86400
        // s at the right.
        w->OnPlayTime(day0.addSecs(43200));
        // The middle line would otherwise sit at the play time and could get into the pixel
        // checks.
        view()->SetShowMidLine(false);
        deliver();
        // The tests start with the pointer inside the view, whatever the real cursor does.
        // enterAndLeave() and deletedOnEnter() can therefore begin with a leave.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view(), &enter);
    }

    // Looked up through w on each call, so it must not be called once w has been emptied, as
    // deletedOnEnter() does.
    SingleChartView* view() const { return w->findChild<SingleChartView*>(); }
    // Handles posted events without running the event loop, so no time passes for timers. Tests
    // that depend on a delay use qWait or QTRY_COMPARE instead.
    void deliver() const
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    int left() const { return view()->plotRect.left(); }
    int plotWidth() const { return view()->plotRect.width(); }
    // Maps seconds after day0 to a view x with the current axis: the share of the range that has
    // passed, times the plot width. At 00:00 to 24:00, 21600 s gives left() plus a quarter of the
    // width. The result is stale after a zoom, drag or resize, and the plot must not be moved
    // between computing it and using it unless that is intended.
    int xOf(int secs) const
    {
        const ChartAxis& h = view()->horizontalAxis;
        return left() + qRound((day0.toSecsSinceEpoch() + secs - h.min) * plotWidth() / (h.max - h.min));
    }
    // Renders the view itself but not its children, because DrawChildren is left out of the flags,
    // so buttons can't cover the pixels under test.
    QImage image() const
    {
        deliver();
        QImage image(view()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view()->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    void add(qint64 from, qint64 to, const QColor& colour = kGreen)
    {
        w->AddTime(day0.addSecs(from), day0.addSecs(to), QBrush(colour), 1);
    }
    void mouse(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        BrenquilTest::sendMouse(view(), type, view()->mapToGlobal(p), button, buttons);
    }
    // The release carries NoButton as its held buttons, since Qt reports the state after the
    // event.
    void click(const QPoint& p, Qt::MouseButton button = Qt::LeftButton) const
    {
        mouse(QEvent::MouseButtonPress, p, button, button);
        mouse(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void drag(const QPoint& from, const QPoint& to) const
    {
        BrenquilTest::drag(view(), view()->mapToGlobal(from), view()->mapToGlobal(to));
    }
    double hMin() const { return view()->horizontalAxis.min; }
    double hMax() const { return view()->horizontalAxis.max; }
    qint64 clockOf(int secs) const { return day0.addSecs(secs).toSecsSinceEpoch(); }

    QScopedPointer<SingleTimeSlider> w;
    // Read from the clock once, so one test keeps the same day even if midnight passes while it
    // runs.
    QDateTime day0;
};

// The spy must hold at least one signal, so callers check its count first.
qint64 firstTime(const QSignalSpy& spy)
{
    return qint64(spy.at(0).at(0).value<time_t>());
}

} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills the table for the
// test of the same name, which then runs once per row with a new Fixture.
class tst_SingleTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interface();
    void segmentsOnTheGroove();
    void invalidSegments_data();
    void invalidSegments();
    void repaintRequests();
    void clickSeeks_data();
    void clickSeeks();
    void dragSeeksCentre();
    void releases_data();
    void releases();
    void narrowPlot_data();
    void narrowPlot();
    void clockAfterZoneChange();
    void looks();
    void enterAndLeave();
    void deletedOnEnter();
};

void tst_SingleTimeSlider::interface()
{
    const QMetaObject& mo = SingleTimeSlider::staticMetaObject;
    QStringList sigs;
    // Starting at methodOffset() skips inherited methods, so the enter and leave signals of
    // TimeSlider don't appear in the list.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == QMetaMethod::Signal)
            sigs << QString::fromLatin1(mo.method(i).methodSignature());
    }
    QCOMPARE(sigs, QStringList{"SignalMouseClick(time_t)"});
    QVERIFY(mo.indexOfSlot("ShowMaxsize()") >= 0);
    QVERIFY(mo.indexOfSlot("ShowNormalSize()") >= 0);
    SingleTimeSlider w;
    auto* view = w.findChild<SingleChartView*>();
    QCOMPARE(view->series.size(), 4);
    // Other tests depend on this order: looks() reads series[2] and enterAndLeave() casts
    // series[3] by index.
    QCOMPARE(view->series[0]->GetType(), -1);
    QCOMPARE(view->series[1]->GetType(), 3);
    QCOMPARE(view->series[2]->GetType(), 1);
    QCOMPARE(view->series[3]->GetType(), 2);
    QCOMPARE(view->horizontalAxis.max - view->horizontalAxis.min, 86400.0);
    // The normal margins with the maximised labels until a look is chosen.
    QCOMPARE(view->GetRightMargin(), 8);
    QVERIFY(!view->series[2]->flag);
    // isHidden() is used because this widget is never shown: isVisible() would be false for its
    // children in either case.
    QVERIFY(view->GetZoomInButton()->isHidden());
    QVERIFY(view->GetCalendarButton()->isHidden());
}

void tst_SingleTimeSlider::segmentsOnTheGroove()
{
    Fixture f;
    f.add(3600, 7200);
    f.add(36000, 43200, kBlue);
    QList<struTimeSliderData::TimeSegmentParam> list;
    struTimeSliderData::TimeSegmentParam across;
    // Starts three days before the visible range and ends at 00:30, so only the part inside the
    // view can be painted. The pixel at 60 s checks that part.
    across.begin = f.day0.addDays(-3);
    across.end = f.day0.addSecs(1800);
    across.brush = QBrush(kBlue);
    list << across;
    f.w->AddTime(list);
    const QImage image = f.image();
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("singletimeslider_normal"));
    // 5400 s is 01:30, the middle of the 01:00 to 02:00 segment. Rows 29 and 35 are covered by it
    // while row 27 still shows the groove. 20000 s, about 05:33, lies in no segment.
    QCOMPARE(QColor(image.pixel(f.xOf(5400), 29)), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(5400), 35)), kGreen);
    QCOMPARE(QColor(image.pixel(f.xOf(5400), 27)), kGroove);
    QCOMPARE(QColor(image.pixel(f.xOf(39600), 32)), kBlue);
    QCOMPARE(QColor(image.pixel(f.xOf(20000), 32)), kGroove);
    QCOMPARE(QColor(image.pixel(f.xOf(60), 32)), kBlue);
    f.w->Reset();
    QCOMPARE(QColor(f.image().pixel(f.xOf(5400), 32)), kGroove);
}

void tst_SingleTimeSlider::invalidSegments_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    const QDateTime noon = QDate::currentDate().startOfDay().addSecs(43200);
    QTest::newRow("null begin") << QDateTime() << noon;
    QTest::newRow("null end") << noon << QDateTime();
    // 30 February doesn't exist, so the date is invalid without being null.
    QTest::newRow("invalid") << QDateTime(QDate(2024, 2, 30), QTime(1, 0)) << noon;
    QTest::newRow("reversed") << noon << noon.addSecs(-7200);
}

void tst_SingleTimeSlider::invalidSegments()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    Fixture f;
    const QImage empty = f.image();
    struTimeSliderData::TimeSegmentParam bad;
    bad.begin = begin;
    bad.end = end;
    bad.brush = QBrush(kBlue);
    struTimeSliderData::TimeSegmentParam good;
    good.begin = f.day0.addSecs(3600);
    good.end = f.day0.addSecs(7200);
    good.brush = QBrush(kGreen);
    // The bad segment comes first, so a loop that stopped at it would lose the good one and fail
    // the green check.
    Segments list{bad, good};
    f.w->AddTime(list);
    f.w->AddTime(begin, end, QBrush(kBlue), 1);
    QImage image = f.image();
    QCOMPARE(QColor(image.pixel(f.xOf(5400), 32)), kGreen);
    // QRect built from two points includes both corners, so rows 29 to 35 are covered.
    const QRect goodRect(QPoint(f.xOf(3600), 29), QPoint(f.xOf(7200), 35));
    QPainter p(&image);
    // Paints the good segment out with the groove colour. If the image then equals the empty one,
    // the bad segment left no trace anywhere, through either AddTime overload.
    p.fillRect(goodRect, QColor(empty.pixel(goodRect.center())));
    p.end();
    QCOMPARE(image, empty);
}

void tst_SingleTimeSlider::repaintRequests()
{
    Fixture f;
    Segments none;
    // An empty list asks for no render; a dropped single segment does.
    struct Probe : QObject
    {
        int renders = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Adds 1 for a render request and 0 otherwise. Returning false lets the view still
            // receive the event.
            renders += e->type() == QEvent::Type(ChartView::RenderRequestType);
            return false;
        }
    } probe;
    // Flushes requests left from the setup before the filter goes in, so they aren't counted.
    f.deliver();
    f.view()->installEventFilter(&probe);
    f.w->AddTime(none);
    f.deliver();
    QCOMPARE(probe.renders, 0);
    // Five days ahead is outside the visible day, yet one request is expected.
    f.w->AddTime(f.day0.addDays(5), f.day0.addDays(6), QBrush(kGreen), 1);
    f.deliver();
    QCOMPARE(probe.renders, 1);
}

void tst_SingleTimeSlider::clickSeeks_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("reports");
    // The rows fix the clickable band at 27 to 35 inclusive on its top side and up to 35 below.
    // Rows 36 to 39 are not covered.
    QTest::newRow("above the band") << 26 << false;
    QTest::newRow("band top") << 27 << true;
    QTest::newRow("y 30") << 30 << true;
    QTest::newRow("band bottom") << 35 << true;
    QTest::newRow("y 40") << 40 << false;
}

void tst_SingleTimeSlider::clickSeeks()
{
    QFETCH(int, y);
    QFETCH(bool, reports);
    Fixture f;
    QSignalSpy seek(f.w.data(), &SingleTimeSlider::SignalMouseClick);
    f.click(QPoint(f.xOf(21600), y));
    QCOMPARE(seek.count(), reports ? 1 : 0);
    // The plot is narrower than 800 pixels, so one pixel stands for more than 86400 / 800 = 108 s.
    // The 120 s tolerance absorbs the rounding to whole pixels.
    if (reports)
        QVERIFY(qAbs(firstTime(seek) - f.clockOf(21600)) <= 120);
}

void tst_SingleTimeSlider::dragSeeksCentre()
{
    Fixture f;
    // The end date counts as a whole day, so the range ends at day0 + 2 * 86400 s.
    f.w->SetTimeRange(f.day0.date(), f.day0.date().addDays(1));
    QSignalSpy seek(f.w.data(), &SingleTimeSlider::SignalMouseClick);
    // Leftwards by a quarter of the plot: six hours later, released anywhere.
    f.drag(QPoint(f.left() + f.plotWidth() / 2, 50), QPoint(f.left() + f.plotWidth() / 4, 5));
    QCOMPARE(seek.count(), 1);
    QVERIFY(qAbs(firstTime(seek) - f.clockOf(43200 + 21600)) <= 120);
    // A drag reports the middle of the visible range, cut to whole seconds, not the time under the
    // pointer.
    QCOMPARE(firstTime(seek), qint64((f.hMin() + f.hMax()) / 2));
    // At most the level's left space (12 h) past the range's end.
    for (int i = 0; i < 4; ++i)
        f.drag(QPoint(f.left() + f.plotWidth() - 1, 50), QPoint(f.left(), 50));
    // 172800 s for the two days plus 43200 s gives 216000 s. The four drags would go well past
    // that, so the exact match shows the limit holding.
    QCOMPARE(f.hMax(), double(f.clockOf(2 * 86400 + 43200)));
}

// (press, between, release) → seeks.
void tst_SingleTimeSlider::releases_data()
{
    QTest::addColumn<int>("pressButton"); // 0: no press
    QTest::addColumn<bool>("playBetween");
    QTest::addColumn<int>("releaseButton");
    QTest::addColumn<int>("seeks");
    QTest::newRow("left click") << int(Qt::LeftButton) << false << int(Qt::LeftButton) << 1;
    QTest::newRow("right click") << int(Qt::RightButton) << false << int(Qt::RightButton) << 0;
    QTest::newRow("play, then right click") << int(Qt::RightButton) << true << int(Qt::RightButton) << 0;
    QTest::newRow("play, then release without press") << 0 << true << int(Qt::LeftButton) << 0;
    QTest::newRow("left press, right release") << int(Qt::LeftButton) << false << int(Qt::RightButton) << 0;
}

void tst_SingleTimeSlider::releases()
{
    QFETCH(int, pressButton);
    QFETCH(bool, playBetween);
    QFETCH(int, releaseButton);
    QFETCH(int, seeks);
    Fixture f;
    f.w->SetTimeRange(f.day0.date(), f.day0.date().addDays(1));
    // Fixed as a pixel before the view can move, so the later press and release hit the same spot
    // even after OnPlayTime().
    const QPoint at(f.xOf(21600), 30);
    if (playBetween) {
        // A complete left click that ends before playback moves the view. Its state must not turn
        // the later release into a seek. The spy is created afterwards, so this click's own signal
        // isn't counted.
        f.click(at);
        f.w->OnPlayTime(f.day0.addDays(1).addSecs(3600));
        QVERIFY(f.hMin() != f.view()->horizontalAxis.min - 1);
    }
    QSignalSpy seek(f.w.data(), &SingleTimeSlider::SignalMouseClick);
    if (pressButton)
        f.mouse(QEvent::MouseButtonPress, at, Qt::MouseButton(pressButton), Qt::MouseButton(pressButton));
    f.mouse(QEvent::MouseButtonRelease, at, Qt::MouseButton(releaseButton), Qt::NoButton);
    QCOMPARE(seek.count(), seeks);
}

void tst_SingleTimeSlider::narrowPlot_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("width");
    // The widths lie on either side of 32 and 124. These differ by 92, just as the right margins
    // of the two looks do (100 and 8).
    for (int w : {0, 1, 31, 32, 33})
        QTest::addRow("normal %d", w) << false << w;
    for (int w : {0, 123, 124, 125})
        QTest::addRow("maximised %d", w) << true << w;
}

void tst_SingleTimeSlider::narrowPlot()
{
    QFETCH(bool, maximised);
    QFETCH(int, width);
    Fixture f;
    if (maximised)
        f.w->ShowMaxsize();
    f.w->resize(width, 60);
    f.deliver();
    QSignalSpy seek(f.w.data(), &SingleTimeSlider::SignalMouseClick);
    // Measured before any input rather than assumed from the width, so the expectations below
    // follow the actual layout.
    const bool hasPlot = f.plotWidth() > 0;
    const double before = f.hMin();
    const QPoint at(width / 2, 30);
    f.drag(at, at + QPoint(9, 0));
    f.click(at);
    QWheelEvent wheel(QPointF(at), f.view()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.view(), &wheel);
    f.deliver();
    // Turning pixels into time divides by the plot width, so a width of 0 could leave infinity or
    // NaN in the axis.
    QVERIFY(std::isfinite(f.hMin()) && std::isfinite(f.hMax()));
    if (!hasPlot) {
        QCOMPARE(seek.count(), 0);
        QCOMPARE(f.hMin(), before);
    }
    // A resize to nothing in the middle of a drag.
    f.w->resize(400, 60);
    f.deliver();
    f.mouse(QEvent::MouseButtonPress, QPoint(200, 30), Qt::LeftButton, Qt::LeftButton);
    // The press was made on a usable plot, but 20 pixels is below the smallest width with one. The
    // move and release that follow must neither seek nor spoil the axis.
    f.w->resize(20, 60);
    f.deliver();
    seek.clear();
    f.mouse(QEvent::MouseMove, QPoint(5, 30), Qt::NoButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, QPoint(5, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(seek.count(), 0);
    QVERIFY(std::isfinite(f.hMin()));
}

void tst_SingleTimeSlider::clockAfterZoneChange()
{
    // Set before the Fixture, so that day0 and the widget are created under UTC.
    BrenquilTest::ScopedTimeZone built("UTC0");
    Fixture f;
    f.w->SetTimeRange(f.day0.date(), f.day0.date().addDays(1));
    // POSIX zone strings count westwards, so XYZ-1 is one hour ahead of UTC. The zone changes
    // while the widget is alive.
    BrenquilTest::ScopedTimeZone later("XYZ-1");
    QSignalSpy seek(f.w.data(), &SingleTimeSlider::SignalMouseClick);
    // From a half to a third of the plot is a sixth of a day, about four hours later.
    f.drag(QPoint(f.left() + f.plotWidth() / 2, 50), QPoint(f.left() + f.plotWidth() / 3, 50));
    QCOMPARE(seek.count(), 1);
    const qint64 released = firstTime(seek);
    const QDateTime shown =
        QDateTime::fromString(f.view()->GetCalendarButton()->text(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // The text is parsed as local time in the new zone, so it matches the signal only if the label
    // was also formatted in that zone.
    QCOMPARE(shown.toSecsSinceEpoch(), released);
    seek.clear();
    const int centre = f.view()->plotRect.center().x();
    f.click(QPoint(centre, 30));
    QCOMPARE(seek.count(), 1);
    QVERIFY(qAbs(firstTime(seek) - released) <= 120);
}

void tst_SingleTimeSlider::looks()
{
    Fixture f;
    f.add(3600, 43200);
    auto* view = f.view();
    f.w->ShowMaxsize();
    f.deliver();
    QCOMPARE(view->GetRightMargin(), 100);
    QVERIFY(!view->GetZoomInButton()->isHidden());
    // The first button starts 2 pixels into the right margin, at x 702. The second follows after a
    // 32 pixel step and a 3 pixel gap, at x 737.
    QCOMPARE(view->GetZoomOutButton()->pos(), QPoint(800 - 100 + 2, 17));
    QCOMPARE(view->GetZoomInButton()->pos(), QPoint(800 - 100 + 2 + 32 + 3, 17));
    QCOMPARE(f.hMax() - f.hMin(), 86400.0); // level 9 is still a day
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("singletimeslider_maximised"));
    f.w->OnSlotZoomOut();
    // A step out halves the visible span here: 86400 s at level 9, 43200 s at level 10 and 21600 s
    // at level 11.
    QCOMPARE(f.hMax() - f.hMin(), 43200.0);
    f.w->ShowNormalSize();
    f.deliver();
    // The normal look shows a whole day whatever level is stored.
    QCOMPARE(f.hMax() - f.hMin(), 86400.0);
    QCOMPARE(view->GetRightMargin(), 8);
    QVERIFY(view->GetZoomInButton()->isHidden());
    QVERIFY(view->series[2]->flag);
    // The stored level stays 10: one more step out goes to 11.
    f.w->OnSlotZoomOut();
    QCOMPARE(f.hMax() - f.hMin(), 21600.0);
    f.w->ShowNormalSize();
    // 20000 s lies inside the 01:00 to 12:00 segment added at the start, so the segment has
    // survived the changes of look and zoom.
    QCOMPARE(QColor(f.image().pixel(f.xOf(20000), 32)), kGreen);
    BrenquilTest::saveGrab(f.w.data(), QStringLiteral("singletimeslider_normallook"));
}

void tst_SingleTimeSlider::enterAndLeave()
{
    Fixture f;
    QSignalSpy entered(f.w.data(), &TimeSlider::SignalMouseEnter);
    QSignalSpy left(f.w.data(), &TimeSlider::SignalMouseLeave);
    QEvent leave(QEvent::Leave);
    QEvent enter(QEvent::Enter);
    // Back within 500 ms: nothing.
    QApplication::sendEvent(f.view(), &leave);
    QApplication::sendEvent(f.view(), &enter);
    // Waits past the 500 ms delay, so a leave signal that was merely late would be caught.
    QTest::qWait(600);
    QCOMPARE(left.count(), 0);
    QCOMPARE(entered.count(), 0);
    QApplication::sendEvent(f.view(), &leave);
    // The leave is reported only after the delay, so this polls while the event loop runs. The
    // enter below is checked at once because it is sent directly.
    QTRY_COMPARE(left.count(), 1);
    QApplication::sendEvent(f.view(), &enter);
    QCOMPARE(entered.count(), 1);
    // The hover text follows the pointer and is cleared on leaving.
    f.mouse(QEvent::MouseMove, QPoint(f.xOf(21600), 20), Qt::NoButton, Qt::NoButton);
    auto* mouse = static_cast<MouseTextSeries*>(f.view()->series[3]);
    QCOMPARE(mouse->text.left(2), QStringLiteral("06"));
    QApplication::sendEvent(f.view(), &leave);
    // Cleared during the leave event itself, without waiting for the delayed signal.
    QCOMPARE(mouse->text, QStringLiteral(" "));
}

// A host may delete the time line when the pointer enters; the rest of the
// enter must not touch it (ASan reports a use after free otherwise).
void tst_SingleTimeSlider::deletedOnEnter()
{
    Fixture f;
    QSignalSpy left(f.w.data(), &TimeSlider::SignalMouseLeave);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.view(), &leave);
    // A reported leave has to come first, since an enter without one sends no signal and the
    // deletion would never run.
    QTRY_COMPARE(left.count(), 1);
    QPointer<SingleTimeSlider> watched(f.w.data());
    // Runs directly inside the signal, while the view is still handling the enter. take() empties
    // the scoped pointer, so the Fixture's destructor doesn't delete the slider again.
    connect(f.w.data(), &TimeSlider::SignalMouseEnter, f.w.data(), [&f] { delete f.w.take(); });
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.view(), &enter);
    // QPointer becomes null when its object is destroyed, which proves that the slot ran.
    QVERIFY(!watched);
}

BRENQUIL_TEST_MAIN(tst_SingleTimeSlider)
#include "tst_singletimeslider.moc"
