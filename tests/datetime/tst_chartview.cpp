/*
 * Tests the chart view widgets: their meta-object interface, default properties, button placement,
 * signals and the way they render into a cached pixmap. Series are linked to a view just as to a
 * bare panel, since the view is itself the panel that owns the axes. Probe counts calls of
 * RenderPixmap and exposes the cache, which lets the tests tell a new render from a repaint that
 * only puts the mid line over the cache. Render requests travel as posted events, so tests deliver
 * them explicitly before they count.
 */
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "controls/ToolButton.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPainter>

using namespace morvu;

namespace {

// Counts renders and shows the cache.
template <typename View>
class Probe : public View
{
public:
    // Builds the view without a parent, as a window of its own. The class has no Q_OBJECT, so its
    // meta-object remains that of View.
    Probe() : View(nullptr) {}
    void RenderPixmap() override
    {
        // Counts first and then hands over to the real render, so the cache is filled as usual.
        ++renders;
        View::RenderPixmap();
    }
    // The base depends on the template parameter, so the member is only found through this->.
    QPixmap cache() const { return this->m_pixCache; }
    int renders = 0;
};

// Returns the series with its own type, which lets a caller set a field such as height directly on
// the result.
template <typename S>
S* addSeries(ChartView* view, S* s)
{
    s->panel = view;
    s->hAxis = &view->horizontalAxis;
    s->vAxis = &view->verticalAxis;
    view->series.append(s);
    return s;
}

// The multi-channel look: rows of segments under a time scale.
void fillMulti(ChartView* view, int rows)
{
    view->verticalAxis.reversed = false;
    view->verticalAxis.scaled = false;
    view->verticalAxis.min = 0;
    // Vertical values are pixels here: 50 px for the time scale and 24 px for each row.
    view->verticalAxis.max = 50 + 24 * rows;
    view->horizontalAxis.min = 0;
    view->horizontalAxis.max = 86400;
    auto* bg = addSeries(view, new BackGroundSeries);
    bg->AppendPoint(50);
    bg->names = QStringList{QStringLiteral("Camera 1")};
    for (int r = 0; r < rows; ++r) {
        auto* rects = addSeries(view, new TimeRectSeries);
        rects->mapY = true;
        const int top = 60 + 24 * r;
        for (int i = 0; i < 40; ++i) {
            const qint64 b = i * 2000 + r * 500;
            // Starts lie 2000 s apart and lengths run through 1200, 1500 and 1800 s, so gaps of
            // 800, 500 and 200 s remain. Each row is shifted by 500 s against the one above.
            rects->AddRect(b, top, b + 1200 + (i % 3) * 300, top + 24, QColor(40, 160, 60), 1);
            if (i % 5 == 0)
                rects->AddRect(b + 200, top, b + 700, top + 24, QColor(220, 80, 40), 2);
        }
    }
    auto* line = addSeries(view, new LineSeries);
    line->xs = {30000};
    line->ys = {50};
    addSeries(view, new RectSeries)->height = 50;
    auto* axis = addSeries(view, new AxisSeries(0));
    axis->step = 7200;
    axis->tickY = 42;
    axis->labelY = 32;
    auto* mouse = addSeries(view, new MouseTextSeries);
    mouse->y = 32;
    // 50000 s after midnight is 13:53:20, the text set below; value gives the position and text is
    // set separately.
    mouse->value = 50000;
    mouse->text = QStringLiteral("13:53:20");
}

} // namespace

class TestChartView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        // Style sheets and the time lines address these by name and order.
        const QMetaObject* mo = &ChartView::staticMetaObject;
        QStringList got;
        // Starting at methodOffset() leaves out what QWidget brings along. The list has to match
        // as a whole, so a new signal, slot or invokable method in ChartView makes this fail too.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalZoomIn()", "SignalZoomOut()", "SignalMoveRight()", "SignalMoveLeft()",
                                   "SignalDelayRelease()", "SignalCalendarBtnClicked()",
                                   "SignalCalendarDateChanged(QDate)"}));
        // Checks just the first method that MultiChartView adds itself.
        QCOMPARE(
            MultiChartView::staticMetaObject.method(MultiChartView::staticMetaObject.methodOffset()).methodSignature(),
            QByteArray("SignalFilterBtnClicked()"));

        auto names = [](const QMetaObject& m) {
            QStringList out;
            for (int i = m.propertyOffset(); i < m.propertyCount(); ++i)
                out << QString::fromLatin1(m.property(i).name());
            return out;
        };
        QCOMPARE(names(ChartView::staticMetaObject),
                 (QStringList{"m_colorAxisName", "m_colorAxisText", "m_colorAxisSmallText", "m_colorScaleLine",
                              "m_colorMidLineTimeText", "m_bShowMidLine", "m_colorMidLine", "m_colorMouseText",
                              "m_colorTag"}));
        QCOMPARE(names(MultiChartView::staticMetaObject),
                 (QStringList{"m_colorTopBackground", "m_colorGridLine", "m_colorLeftChartBackground",
                              "m_colorRightChartBackground", "m_colorSelectGridLine", "m_bOpenSelectRect",
                              "m_colorSelectRect", "m_dSelectRectOpacity"}));
        QCOMPARE(names(SingleChartView::staticMetaObject), (QStringList{"m_pixGroove", "m_pixTag"}));
    }

    void defaultsAndProperties()
    {
        QWidget parent;
        // Declared after its parent, so it is destroyed first and takes itself off the parent's
        // child list. The other way round the parent would delete an object on the stack.
        MultiChartView child(&parent);
        QCOMPARE(child.windowType(), Qt::Widget);
        MultiChartView view(nullptr);
        QCOMPARE(view.objectName(), QStringLiteral("MultiChartView"));
        QVERIFY(view.hasMouseTracking() && view.autoFillBackground());
        // The two chart backgrounds start as invalid colours, so a view has none until a style
        // sheet or a caller sets them.
        const QList<QPair<const char*, QVariant>> defaults{{"m_colorAxisName", QColor(114, 114, 114)},
                                                           {"m_colorAxisText", QColor(150, 150, 150)},
                                                           {"m_colorAxisSmallText", QColor(81, 81, 81)},
                                                           {"m_colorScaleLine", QColor(114, 114, 114)},
                                                           {"m_colorMidLineTimeText", QColor(Qt::white)},
                                                           {"m_bShowMidLine", true},
                                                           {"m_colorMidLine", QColor(Qt::yellow)},
                                                           {"m_colorMouseText", QColor(Qt::white)},
                                                           {"m_colorTag", QColor(131, 131, 131)},
                                                           {"m_colorTopBackground", QColor(Qt::black)},
                                                           {"m_colorGridLine", QColor(Qt::black)},
                                                           {"m_colorLeftChartBackground", QColor()},
                                                           {"m_colorRightChartBackground", QColor()},
                                                           {"m_colorSelectGridLine", QColor(Qt::red)},
                                                           {"m_bOpenSelectRect", false},
                                                           {"m_colorSelectRect", QColor(84, 90, 93)},
                                                           {"m_dSelectRectOpacity", 0.7}};
        for (const auto& d : defaults)
            QVERIFY2(view.property(d.first) == d.second, d.first);
        // Each property has its own member.
        QVERIFY(view.setProperty("m_colorAxisSmallText", QColor(1, 2, 3)));
        QCOMPARE(view.property("m_colorAxisSmallText").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(view.property("m_colorAxisText").value<QColor>(), QColor(150, 150, 150));
        // All others must still hold their defaults; two properties that share one member would
        // show up here.
        for (const auto& d : defaults) {
            if (QByteArray(d.first) != "m_colorAxisSmallText")
                QVERIFY2(view.property(d.first) == d.second, d.first);
        }

        SingleChartView single(nullptr);
        QVERIFY(single.GetPixGroove().isNull() && single.GetPixTag().isNull());
        QPixmap pix(4, 4);
        pix.fill(Qt::red);
        single.setProperty("m_pixGroove", pix);
        QCOMPARE(single.GetPixGroove().toImage(), pix.toImage());
        QVERIFY(single.GetPixTag().isNull());

        auto* calendar = view.findChild<PushButton*>(QStringLiteral("CalendarBtn"));
        QVERIFY(calendar && calendar == view.GetCalendarButton());
        QCOMPARE(calendar->iconSize(), QSize(14, 14));
        QVERIFY(!calendar->icon().isNull());
        QCOMPARE(view.findChild<ToolButton*>(QStringLiteral("ZoomInBtn")), view.GetZoomInButton());
        QCOMPARE(view.findChild<ToolButton*>(QStringLiteral("ZoomOutBtn")), view.GetZoomOutButton());
        QVERIFY(view.horizontalAxis.owner == &view && view.verticalAxis.reversed);
    }

    void buttonPlacement()
    {
        MultiChartView multi(nullptr);
        QCOMPARE(multi.GetLeftMargin(), 15);
        QCOMPARE(multi.GetRightMargin(), 15);
        multi.resize(1000, 120);
        multi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&multi));
        // The buttons are 17 px wide with 4 px between them and 4 px to the right edge: 958 + 17 +
        // 4 = 979 and 979 + 17 + 4 = 1000.
        QCOMPARE(multi.GetZoomInButton()->geometry(), QRect(958, 4, 17, 16));
        QCOMPARE(multi.GetZoomOutButton()->geometry(), QRect(979, 4, 17, 16));
        // Centred: (1000 - 165) / 2 is 417.5, cut to 417.
        QCOMPARE(multi.GetCalendarButton()->geometry(), QRect(417, 2, 165, 20));
        QVERIFY(multi.GetCalendarButton()->isVisible());
        // Both margins are 15 px, so the last column is 1000 - 15 - 1 = 984; the plot ends 2 px
        // above the widget's bottom.
        QCOMPARE(multi.plotRect, QRect(QPoint(15, 0), QPoint(984, 117)));
        QCOMPARE(multi.widgetRect, QRect(0, 0, 1000, 120));

        // The rule names the object by the name it gets only in the next call. The colour checked
        // at the end therefore appears only if the style is applied again after the renaming.
        multi.setStyleSheet(QStringLiteral("#SimplifyMultiChartView { background: rgb(1, 2, 3); }"));
        multi.SetSimplifyMode();
        QCOMPARE(multi.objectName(), QStringLiteral("SimplifyMultiChartView"));
        QVERIFY(!multi.GetCalendarButton()->isVisible());
        QCOMPARE(multi.GetZoomInButton()->size(), QSize(15, 15));
        QCOMPARE(multi.GetRightMargin(), 50);
        multi.resize(800, 40);
        // Two buttons of 15 px and 8 px of spacing are taken off the width, which gives 762.
        QCOMPARE(multi.GetZoomInButton()->pos(), QPoint(800 - 30 - 8, 4));
        // The right margin has grown to 50, so the last column is 800 - 50 - 1 = 749.
        QCOMPARE(multi.plotRect, QRect(QPoint(15, 0), QPoint(749, 37)));
        QCOMPARE(multi.palette().color(multi.backgroundRole()), QColor(1, 2, 3));

        SingleChartView single(nullptr);
        QCOMPARE(single.GetLeftMargin(), 24);
        QCOMPARE(single.GetRightMargin(), 8);
        QCOMPARE(single.GetZoomInButton()->size(), QSize(32, 26));
        QVERIFY(single.GetZoomInButton()->isHidden() && single.GetZoomOutButton()->isHidden());
        single.resize(600, 60);
        single.SetRightMargin(100);
        // Called by hand because the view is never shown, and Qt holds back the resize event of a
        // hidden widget until it is shown.
        single.PlaceZoomButtons();
        // Here zoom out stands on the left: 600 - 100 + 2 = 502, and zoom in follows at 502 + 32 +
        // 3 = 537. A height of 60 less 26 for the button leaves 17 px above it.
        QCOMPARE(single.GetZoomOutButton()->pos(), QPoint(502, 17));
        QCOMPARE(single.GetZoomInButton()->pos(), QPoint(537, 17));
    }

    void currentDateTime()
    {
        MultiChartView view(nullptr);
        QStringList seen;
        // Notes the date together with the button's text at that moment, so the order of signal
        // and text change can be checked. A handler that reads the button sees the previous text.
        connect(&view, &ChartView::SignalCalendarDateChanged, &view, [&](const QDate& d) {
            // Emitted before the text changes.
            seen << d.toString(Qt::ISODate) + QLatin1Char('|') + view.GetCalendarButton()->text();
        });
        const QDateTime a(QDate(2024, 5, 14), QTime(10, 0, 0));
        view.SetCurrentDateTime(a);
        // Nothing follows the bar because the button has no text before the first date is set.
        QCOMPARE(seen, QStringList{"2024-05-14|"});
        QCOMPARE(view.GetCalendarButton()->text(), QStringLiteral("2024/05/14 10:00:00"));
        // Only a new date emits the signal, while the text follows every change of time.
        view.SetCurrentDateTime(a.addSecs(3600)); // same date
        QCOMPARE(seen.size(), 1);
        QCOMPARE(view.GetCalendarButton()->text(), QStringLiteral("2024/05/14 11:00:00"));
        view.SetCurrentDateTime(QDateTime(QDate(2040, 1, 2), QTime(0, 0, 5)));
        QCOMPARE(seen.last(), QStringLiteral("2040-01-02|2024/05/14 11:00:00"));
        QCOMPARE(view.GetCurrentDateTime(), QDateTime(QDate(2040, 1, 2), QTime(0, 0, 5)));
    }

    void controlsEmit()
    {
        MultiChartView view(nullptr);
        view.resize(600, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy zoomIn(&view, &ChartView::SignalZoomIn);
        QSignalSpy zoomOut(&view, &ChartView::SignalZoomOut);
        QSignalSpy calendar(&view, &ChartView::SignalCalendarBtnClicked);
        QSignalSpy left(&view, &ChartView::SignalMoveLeft);
        QSignalSpy right(&view, &ChartView::SignalMoveRight);
        QSignalSpy release(&view, &ChartView::SignalDelayRelease);
        QSignalSpy filter(&view, &MultiChartView::SignalFilterBtnClicked);
        QTest::mousePress(view.GetZoomInButton(), Qt::LeftButton);
        QCOMPARE(zoomIn.count(), 1); // on the press, not the click
        QTest::mouseRelease(view.GetZoomInButton(), Qt::LeftButton);
        QTest::mouseClick(view.GetZoomOutButton(), Qt::LeftButton);
        QTest::mouseClick(view.GetCalendarButton(), Qt::LeftButton);
        // Still 1 after the release, so a full click counts once.
        QCOMPARE(zoomIn.count(), 1);
        QCOMPARE(zoomOut.count(), 1);
        QCOMPARE(calendar.count(), 1);
        QTest::keyPress(&view, Qt::Key_Left);
        // A second press without a release between, as when a key is held down: every press moves,
        // but only a release emits SignalDelayRelease. That makes two moves to the left and, with
        // the click on the other key, two releases.
        QTest::keyPress(&view, Qt::Key_Left, Qt::NoModifier);
        QTest::keyRelease(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(left.count(), 2);
        QCOMPARE(right.count(), 1);
        QCOMPARE(release.count(), 2);
        // It is a context menu request, not a click on a button, that emits
        // SignalFilterBtnClicked.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(100, 50), view.mapToGlobal(QPoint(100, 50)));
        QCoreApplication::sendEvent(&view, &menu);
        QCOMPARE(filter.count(), 1);
    }

    void renderRequestsFold()
    {
        Probe<MultiChartView> view;
        fillMulti(&view, 3);
        view.resize(700, 140);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Showing and resizing may have left a request behind. It is delivered now, before the
        // counter is reset, so that it cannot be counted below.
        QCoreApplication::sendPostedEvents(&view, ChartView::RenderRequestType);
        view.renders = 0;
        for (int i = 0; i < 64; ++i)
            view.PostRenderRequest();
        // 64 requests must fold into one event, so the counter goes from 0 to 1 and a second
        // delivery finds nothing left.
        QCOMPARE(view.renders, 0); // nothing before the event loop runs
        QCoreApplication::sendPostedEvents(&view, ChartView::RenderRequestType);
        QCOMPARE(view.renders, 1);
        QCoreApplication::sendPostedEvents(&view, ChartView::RenderRequestType);
        QCOMPARE(view.renders, 1);
        // Another request after the render is a new one.
        view.PostRenderRequest();
        QCoreApplication::sendPostedEvents(&view, ChartView::RenderRequestType);
        QCOMPARE(view.renders, 2);
        // Any custom event renders.
        QCoreApplication::postEvent(&view, new QEvent(QEvent::Type(ChartView::RenderRequestType)));
        QCoreApplication::sendPostedEvents(&view, ChartView::RenderRequestType);
        QCOMPARE(view.renders, 3);
    }

    void cacheAndMidLine()
    {
        Probe<MultiChartView> view;
        fillMulti(&view, 3);
        view.setProperty("m_colorLeftChartBackground", QColor(30, 34, 38));
        view.setProperty("m_colorRightChartBackground", QColor(45, 50, 56));
        view.setProperty("m_colorTopBackground", QColor(20, 22, 25));
        view.resize(700, 140);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Positions in the widget are used directly as image positions below, which holds at a
        // device pixel ratio of 1.
        QImage image = view.grab().toImage();
        BrenquilTest::saveGrab(&view, QStringLiteral("multichartview"));
        const int mid = view.plotRect.center().x();
        // The plot runs from 15 to 684; half of 699 is cut to 349.
        QCOMPARE(mid, (15 + 684) / 2);
        // The 2-px mid line from y 31 to the plot height, over the cache.
        QCOMPARE(image.pixel(mid, 80), QColor(Qt::yellow).rgb());
        QCOMPARE(image.pixel(mid, 31), QColor(Qt::yellow).rgb());
        QVERIFY(image.pixel(mid, 25) != QColor(Qt::yellow).rgb());
        // The line is in the grab but not in the cache, so it is added while painting. That is why
        // switching it off further down needs a repaint but no render.
        QVERIFY(view.cache().toImage().pixel(mid, 80) != QColor(Qt::yellow).rgb());
        const int renders = view.renders;
        view.setProperty("m_bShowMidLine", false);
        image = view.grab().toImage();
        QVERIFY(image.pixel(mid, 80) != QColor(Qt::yellow).rgb());
        QCOMPARE(view.renders, renders); // no new render needed

        // Backgrounds, the top band and a segment of row 0.
        QCOMPARE(image.pixel(5, 100), QColor(30, 34, 38).rgb());
        QCOMPARE(image.pixel(600, 135), QColor(45, 50, 56).rgb());
        QCOMPARE(image.pixel(100, 10), QColor(20, 22, 25).rgb());
        // With a 670 px plot this is column 23: 7.75 px, rounded to 8, plus 15. In row 0 the level
        // 2 segment ends at 700 s, or column 20, while level 1 goes on to 1200 s.
        const int x = view.horizontalAxis.ValueToPixel(1000); // level 1 only
        QCOMPARE(image.pixel(x, 65), QColor(40, 160, 60).rgb());
    }

    // Covers sizes at which the plot has no area or too little: a width of 25 is less than the two
    // margins of 15, heights of 1 and 2 leave no plot row, and 90 leaves a plot of 60 px.
    void sizesWithoutArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("width 0") << QSize(0, 100);
        QTest::newRow("height 0") << QSize(300, 0);
        QTest::newRow("height 1") << QSize(300, 1);
        QTest::newRow("height 2") << QSize(300, 2);
        QTest::newRow("narrower than the margins") << QSize(25, 100);
        QTest::newRow("plot under 70 px") << QSize(90, 100);
    }
    void sizesWithoutArea()
    {
        QFETCH(QSize, size);
        Probe<MultiChartView> view;
        fillMulti(&view, 2);
        view.resize(size);
        // Called directly on a view that was never shown, so it has to cope with the size as it
        // stands.
        view.RenderPixmap();
        // Only a size with a zero side leaves the cache null. If just the plot is missing, the
        // cache still has the full size of the widget.
        QCOMPARE(view.cache().isNull(), size.isEmpty());
        if (!size.isEmpty())
            QCOMPARE(view.cache().size(), size);
        view.grab(); // paints whatever there is
    }

    void singleLook()
    {
        Probe<SingleChartView> view;
        view.horizontalAxis.min = 0;
        view.horizontalAxis.max = 86400;
        auto* groove = addSeries(&view, new GrooveSeries);
        groove->height = 11;
        groove->AppendPoint(26);
        auto* rects = addSeries(&view, new TimeRectSeries);
        // mapY stays off, so 29 and 36 are pixel rows and the view's vertical axis, reversed by
        // default, does not matter. They lie inside the groove's rows 26 to 36.
        rects->AddRect(QPoint(20000, 29), QPoint(50000, 36), QColor(40, 160, 60), 1);
        auto* axis = addSeries(&view, new AxisSeries(0));
        axis->step = 21600;
        QPixmap pix(20, 11);
        pix.fill(QColor(70, 70, 70));
        view.setProperty("m_pixGroove", pix);
        view.resize(500, 64);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grab().toImage();
        BrenquilTest::saveGrab(&view, QStringLiteral("singlechartview"));
        // This column is left of the segment, so the groove shows; the next check reads the
        // segment drawn over it.
        QCOMPARE(image.pixel(30, 30), QColor(70, 70, 70).rgb());
        QCOMPARE(image.pixel(view.horizontalAxis.ValueToPixel(30000), 32), QColor(40, 160, 60).rgb());
    }
};

BRENQUIL_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
