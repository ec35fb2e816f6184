/*
 * Drives a splitter whose handle folds the lower pane when its image is clicked, and checks the
 * pane sizes and signals that follow. Tests that rely on exact heights build a SplitterFixture,
 * which shows the splitter, sets the heights and hands out the handle; input goes to that handle
 * or straight to the splitter's slots, and results are read from sizes() and signal spies.
 * Expected sizes come from the share stored at the last fold or, before one, from about 0.618 for
 * the upper pane. A click on the image's centre counts once the handle has been painted.
 */
#include "TestFixture.h"

#include "Layout/Splitter.h"

#include <QImage>

using morvu::Splitter;
using morvu::SplitterHandle;

namespace {
// A shown vertical splitter with panes of the given heights.
struct SplitterFixture
{
    Splitter splitter{Qt::Vertical, nullptr};
    // Owned by the splitter and valid only as long as it lives; null until the constructor has
    // fetched it.
    SplitterHandle* handle = nullptr;

    explicit SplitterFixture(const QList<int>& panes)
    {
        splitter.setHandleWidth(20);
        int total = 0;
        for (int h : panes) {
            auto* w = new QWidget;
            w->setMinimumSize(0, 0);
            splitter.addWidget(w);
            total += h;
        }
        // The height must equal the panes plus the 20 pixel handles between them, or setSizes
        // would spread the difference and the exact comparisons would fail. {300, 100} gives 400 +
        // 20 = 420, {300, 100, 100} gives 500 + 40 = 540.
        splitter.resize(200, total + (panes.size() - 1) * 20);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        splitter.setSizes(panes);
        // QSplitter keeps handle(0) hidden, so index 1 is the handle between the first two panes.
        handle = qobject_cast<SplitterHandle*>(splitter.handle(1));
        QVERIFY(handle);
        // Lets the pending paint run, since the handle has no image rectangle to hit before it.
        QCoreApplication::processEvents();
    }

    QPoint imageCentre() const { return handle->rect().center(); }
    void click() { QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, imageCentre()); }
};
} // namespace

class TestSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handlesAreFoldHandles()
    {
        Splitter s(Qt::Vertical, nullptr);
        s.addWidget(new QWidget);
        s.addWidget(new QWidget);
        // The first pane's handle counts as well: the visible one is number 2.
        QVERIFY(qobject_cast<SplitterHandle*>(s.handle(0)));
        QVERIFY(qobject_cast<SplitterHandle*>(s.handle(1)));
        Splitter plain;
        QCOMPARE(plain.orientation(), Qt::Horizontal);
    }

    void clickFoldsAndUnfolds()
    {
        SplitterFixture f({300, 100});
        QSignalSpy clicked(f.handle, SIGNAL(signalMouseClicked()));
        QSignalSpy spread(f.handle, SIGNAL(signalSpreadChanged(bool)));
        f.click();
        // The folded pane's 100 goes to the upper one; the handle's 20 pixels are never part of
        // sizes().
        QCOMPARE(f.splitter.sizes(), (QList<int>{400, 0}));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(spread.count(), 1);
        // True reports a fold and false an unfold, whatever the signal's name suggests.
        QCOMPARE(spread.at(0).at(0).toBool(), true);
        f.click();
        QCOMPARE(f.splitter.sizes(), (QList<int>{300, 100}));
        QCOMPARE(spread.at(1).at(0).toBool(), false);

        // The image shown follows the state.
        BrenquilTest::saveGrab(&f.splitter, QStringLiteral("splitter"));
    }

    void dragNeverToggles()
    {
        SplitterFixture f({300, 100});
        QSignalSpy spread(f.handle, SIGNAL(signalSpreadChanged(bool)));
        const QPoint c = f.handle->mapToGlobal(f.imageCentre());
        // Start and end are both the image's centre, so the place of the release alone must not
        // decide that this was a click.
        BrenquilTest::drag(f.handle, c, c);
        QCOMPARE(spread.count(), 0);
        // A release outside the image does nothing either.
        QTest::mousePress(f.handle, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseRelease(f.handle, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(spread.count(), 0);
    }

    void doubleClickTogglesTwice()
    {
        // Three panes keep the handle in place between the two clicks.
        SplitterFixture f({300, 100, 100});
        const QList<int> before = f.splitter.sizes();
        QSignalSpy spread(f.handle, SIGNAL(signalSpreadChanged(bool)));
        QSignalSpy dbl(f.handle, SIGNAL(signalDoubleClicked()));
        // As the window system sends it: press, release, double click, release.
        const QPoint c = f.handle->mapToGlobal(f.imageCentre());
        using BrenquilTest::sendMouse;
        sendMouse(f.handle, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        sendMouse(f.handle, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        sendMouse(f.handle, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
        sendMouse(f.handle, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(dbl.count(), 1);
        // Both releases toggle, one fold and one unfold, while the double click event itself only
        // adds its own signal.
        QCOMPARE(spread.count(), 2);
        QCOMPARE(spread.at(1).at(0).toBool(), false);
        QCOMPARE(f.splitter.sizes(), before);
    }

    void bottomHeightZeroFromDrag()
    {
        SplitterFixture f({500, 0});
        f.splitter.onBottomHeightZero(true);
        // The handle shows folded, so a click unfolds with the default share.
        f.click();
        // No fold has stored a share yet, so 500 * 0.618 = 309 goes to the upper pane and the
        // remaining 191 to the lower.
        QCOMPARE(f.splitter.sizes(), (QList<int>{309, 191}));
    }

    void firstZeroAfterOwnFoldIsSwallowed()
    {
        SplitterFixture f({300, 100});
        QSignalSpy spread(f.handle, SIGNAL(signalSpreadChanged(bool)));
        // This fold stores the share 300 / 400 = 0.75, which the last click below uses again to
        // get back to 300 and 100.
        f.click();
        f.splitter.onBottomHeightZero(false); // swallowed: state stays folded
        f.click();                            // unfolds
        QCOMPARE(spread.last().at(0).toBool(), false);
        f.splitter.onBottomHeightZero(true); // now it sets the state
        f.click();                           // so this click unfolds again
        QCOMPARE(spread.last().at(0).toBool(), false);
        QCOMPARE(f.splitter.sizes(), (QList<int>{300, 100}));
    }

    void foldAtZeroLengthKeepsThePreviousShare()
    {
        SplitterFixture f({300, 100});
        f.click();
        f.click(); // ratio 0.75 from this fold
        // The handle takes the whole 20 pixels, which leaves both panes at zero and no share to
        // compute from.
        f.splitter.resize(200, 20);
        QCoreApplication::processEvents();
        QCOMPARE(f.splitter.sizes(), (QList<int>{0, 0}));
        // Folding at a total of 0 must keep the stored 0.75. The even split set afterwards is
        // ignored too: unfolding gives 400 * 0.75 = 300.
        f.splitter.onShowUpChanged(true);
        f.splitter.resize(200, 420);
        f.splitter.setSizes({200, 200});
        f.splitter.onShowUpChanged(false);
        QCOMPARE(f.splitter.sizes(), (QList<int>{300, 100}));

        // Here the first fold already happens at zero length, so the starting share stays: 400 *
        // 0.618 = 247.2, hence 247 and 153.
        SplitterFixture fresh({0, 0});
        fresh.splitter.onShowUpChanged(true);
        fresh.splitter.resize(200, 420);
        fresh.splitter.setSizes({400, 0});
        fresh.splitter.onShowUpChanged(false);
        QCOMPARE(fresh.splitter.sizes(), (QList<int>{247, 153}));
    }

    void threePanesLeaveSizesAlone()
    {
        SplitterFixture f({100, 100, 100});
        const QList<int> before = f.splitter.sizes();
        QSignalSpy spread(f.handle, SIGNAL(signalSpreadChanged(bool)));
        f.click();
        // The state still flips and is announced; only the resizing is left out when there are
        // more than two panes.
        QCOMPARE(spread.count(), 1);
        QCOMPARE(f.splitter.sizes(), before);
        Splitter one;
        one.addWidget(new QWidget);
        one.onShowUpChanged(true);
        one.onBottomHeightZero(true); // no second handle: nothing
    }

    void releaseBeforeFirstPaint()
    {
        // The image rectangle is empty at the origin until painted.
        Splitter s(Qt::Vertical, nullptr);
        s.addWidget(new QWidget);
        s.addWidget(new QWidget);
        auto* h = qobject_cast<SplitterHandle*>(s.handle(1));
        // The splitter is never shown, so no paint has placed the image: (3, 3) misses it, while
        // the origin still counts as a hit.
        QSignalSpy spread(h, SIGNAL(signalSpreadChanged(bool)));
        const auto clickAt = [h](const QPoint& local) {
            const QPoint g = h->mapToGlobal(local);
            BrenquilTest::sendMouse(h, QEvent::MouseButtonPress, g, Qt::LeftButton, Qt::LeftButton);
            BrenquilTest::sendMouse(h, QEvent::MouseButtonRelease, g, Qt::LeftButton, Qt::NoButton);
        };
        clickAt(QPoint(3, 3));
        QCOMPARE(spread.count(), 0);
        clickAt(QPoint(0, 0));
        QCOMPARE(spread.count(), 1);
    }

    void hoverSignals()
    {
        SplitterFixture f({300, 100});
        QSignalSpy enter(f.handle, SIGNAL(signalMouseEnter()));
        QSignalSpy leave(f.handle, SIGNAL(signalMouseLeave()));
        // Sent by hand so that the result doesn't hang on where the real cursor is.
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(f.handle, &e);
        QEvent l(QEvent::Leave);
        QCoreApplication::sendEvent(f.handle, &l);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }
};

BRENQUIL_TEST_MAIN(TestSplitter)
#include "tst_splitter.moc"
