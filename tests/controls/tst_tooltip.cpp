/*
 * Runs two tooltip facilities, ToolTip and ToolTipForStatus, through shared checks of their text,
 * hold time, hiding, placement and style. Both keep their current window in a static instance
 * pointer, so init() and cleanup() around each test make sure that no tip leaks into the next one.
 * Tip picks a facility by a flag, which lets one test body serve both. Timers are read from the
 * event dispatcher, and an expiry can be sent by hand, so a hold time of hours is tested in an
 * instant. For layouts with several screens, ScopedScreens adds fake platform screens and removes
 * them when it goes out of scope.
 */
#include "TestFixture.h"

#include "controls/ToolTip.h"
#include "controls/ToolTip_p.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <climits>
#include <memory>

using morvu::CToolLabelForStatus;
using morvu::ToolLabel;
using morvu::ToolTip;
using morvu::ToolTipForStatus;

namespace {

// The two facilities behind one face, so one table runs both.
struct Tip
{
    // True selects ToolTipForStatus, false ToolTip.
    bool status;

    void show(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect = QRect()) const
    {
        // A null rect goes to the overload without one, so that form of the call is tested as
        // well.
        if (rect.isNull())
            status ? ToolTipForStatus::ShowText(pos, text, w) : ToolTip::ShowText(pos, text, w);
        else
            status ? ToolTipForStatus::ShowText(pos, text, w, rect) : ToolTip::ShowText(pos, text, w, rect);
    }
    void hideText() const { status ? ToolTipForStatus::HideText() : ToolTip::HideText(); }
    void hideNow() const { status ? ToolTipForStatus::HideTipImmediately() : ToolTip::HideTipImmediately(); }
    bool visible() const { return status ? ToolTipForStatus::IsVisible() : ToolTip::IsVisible(); }
    QString text() const { return status ? ToolTipForStatus::Text() : ToolTip::Text(); }
    QLabel* window() const
    {
        // The two pointers have different types, so both are cast to QLabel to give the
        // conditional one type. A null instance stays null, which the tests use to see that no
        // window exists.
        return status ? static_cast<QLabel*>(CToolLabelForStatus::instance) : static_cast<QLabel*>(ToolLabel::instance);
    }
    // Hold time in milliseconds for a short text: 8 seconds for ToolTip and about 8.76 hours for
    // the status tip.
    qint64 holdBase() const { return status ? 31536000 : 8000; }
    // ignoreMessage compares the whole text, so this has to match the warning to the letter,
    // including the class name in front.
    QByteArray rectWarning() const
    {
        return status ? "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set"
                      : "CToolTip::setTipRect: Cannot pass null widget if rect is set";
    }
};

// Lists the timers that the object runs itself. A QTimer child would not appear here, since it is
// registered under its own object.
QList<int> timerIntervals(QObject* o)
{
    QList<int> intervals;
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(o);
    for (const auto& t : timers)
        intervals << t.interval;
    return intervals;
}

// Returns the first timer with that interval, or -1 if there is none. Real timer ids are above 0,
// so a caller can test for that.
int timerIdWithInterval(QObject* o, int interval)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(o);
    for (const auto& t : timers) {
        if (t.interval == interval)
            return t.timerId;
    }
    return -1;
}

// Milliseconds between a request to hide and the tip going away.
constexpr int kHideMs = 300;

// Delivers the move straight to the tip, so the real cursor stays where it is. The local position
// is worked out from the global one to keep the two consistent.
void moveMouseOver(QWidget* tip, const QPoint& globalPos)
{
    QMouseEvent move(QEvent::MouseMove, tip->mapFromGlobal(globalPos), globalPos, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tip, &move);
}

// Measures the amount of ink: each pixel with a grey value below 100 adds 1. That works for dark
// text on a light ground, and counts are comparable only between grabs made the same way.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

// The full geometry, including any strip taken by panels, because the tips are checked against
// these edges.
QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// A screen added to the platform in-process, so layouts of several screens
// can be set up without a display that has them.
class FakeScreen : public QPlatformScreen
{
public:
    explicit FakeScreen(const QRect& geometry) : m_geometry(geometry) {}
    QRect geometry() const override { return m_geometry; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }
    // Qt's default names just the screen itself, which makes it a desktop of its own. A filled
    // list joins the screens in it into one virtual desktop.
    QList<QPlatformScreen*> virtualSiblings() const override
    {
        return m_siblings.isEmpty() ? QPlatformScreen::virtualSiblings() : m_siblings;
    }
    QList<QPlatformScreen*> m_siblings;

private:
    QRect m_geometry;
};

// Adds screens for its lifetime: as one virtual desktop (the first of them
// primary) or each a desktop of its own.
struct ScopedScreens
{
    ScopedScreens(const QList<QRect>& geometries, bool oneDesktop)
    {
        // All the screens are created before the second loop, because each sibling list has to
        // name every one of them, itself included.
        for (const QRect& g : geometries)
            fakes << new FakeScreen(g);
        for (FakeScreen* fake : qAsConst(fakes)) {
            if (oneDesktop)
                fake->m_siblings = QList<QPlatformScreen*>(fakes.cbegin(), fakes.cend());
            // The first screen of a virtual desktop becomes the primary one. With separate
            // desktops the flag is false and the platform's own screen stays primary.
            QWindowSystemInterface::handleScreenAdded(fake, oneDesktop && fake == fakes.first());
            // The QScreen does not exist until the platform screen has been added, so it is
            // fetched after that call.
            added << fake->screen();
        }
    }
    ~ScopedScreens()
    {
        // Qt deletes both the QScreen and the platform screen here, so the list needs no delete of
        // its own and its pointers are dead afterwards.
        for (FakeScreen* fake : qAsConst(fakes))
            QWindowSystemInterface::handleScreenRemoved(fake);
    }
    // A copy would remove the same screens a second time.
    ScopedScreens(const ScopedScreens&) = delete;
    ScopedScreens& operator=(const ScopedScreens&) = delete;

    QList<FakeScreen*> fakes;
    QList<QScreen*> added;
};

} // namespace

class TestToolTip : public QObject
{
    Q_OBJECT

private:
    // Table shared by the tests that expect the same of both facilities; each of them has a _data
    // slot that just calls this.
    static void addFacilities()
    {
        QTest::addColumn<bool>("status");
        QTest::newRow("ToolTip") << false;
        QTest::newRow("ToolTipForStatus") << true;
    }

private Q_SLOTS:
    // The tip windows are process-wide: every test starts and ends without one.
    void init()
    {
        QVERIFY(!ToolLabel::instance);
        QVERIFY(!CToolLabelForStatus::instance);
    }

    // Also runs after a failed check, so a tip left behind by one row cannot upset the next.
    // Deleting a null instance does nothing, and deleting a live one has to reset the static
    // pointer, as the checks at the end confirm.
    void cleanup()
    {
        delete ToolLabel::instance;
        delete CToolLabelForStatus::instance;
        // Tips that were closed earlier may still be waiting for deleteLater; this carries out
        // those deletions now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ToolLabel::instance);
        QVERIFY(!CToolLabelForStatus::instance);
    }

    // The rule is the base plus 40 ms for each character beyond 100. So 101 characters give 8040,
    // and 150 give 8000 + 50 * 40 = 10000. Shorter texts get the plain base.
    void holdTimeRule_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << qint64(0) << qint64(8000) << 8000;
        QTest::newRow("100 chars") << qint64(100) << qint64(8000) << 8000;
        QTest::newRow("101 chars") << qint64(101) << qint64(8000) << 8040;
        QTest::newRow("150 chars") << qint64(150) << qint64(8000) << 10000;
        QTest::newRow("status 100") << qint64(100) << qint64(31536000) << 31536000;
        QTest::newRow("status 150") << qint64(150) << qint64(31536000) << 31538000;
        // 8000 + 40 * (n - 100) crosses INT_MAX between these two lengths.
        QTest::newRow("last exact") << qint64(53686991) << qint64(8000) << 2147483640;
        // One character more would make 2147483680, which is 33 above INT_MAX, so the result stops
        // at INT_MAX.
        QTest::newRow("first clamped") << qint64(53686992) << qint64(8000) << INT_MAX;
        // The unclamped value is close to 86 billion, so the sum has to be done in 64 bits before
        // it is cut down to int.
        QTest::newRow("int max chars") << qint64(INT_MAX) << qint64(8000) << INT_MAX;
        // The larger base reaches the limit sooner: 31536000 + 40 * 52999900 is 2151532000, while
        // the same length on a base of 8000 would still fit.
        QTest::newRow("status clamped") << qint64(53000000) << qint64(31536000) << INT_MAX;
    }

    void holdTimeRule()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, base);
        QFETCH(int, expected);
        QCOMPARE(morvu::tipHoldTime(length, base), expected);
    }

    void expiryFollowsText_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("length");
        QTest::newRow("tool 100") << false << 100;
        QTest::newRow("tool 150") << false << 150;
        QTest::newRow("status 100") << true << 100;
        QTest::newRow("status 150") << true << 150;
    }

    // The window runs the rule above, and its expiry closes and deletes it.
    void expiryFollowsText()
    {
        QFETCH(bool, status);
        QFETCH(int, length);
        const Tip tip{status};
        tip.show(QPoint(100, 100), QString(length, QLatin1Char('x')), nullptr);
        QPointer<QLabel> window = tip.window();
        QVERIFY(window);
        const int hold = morvu::tipHoldTime(length, tip.holdBase());
        // Compares the whole list, so it also shows that no hide timer runs alongside the hold
        // timer.
        QCOMPARE(timerIntervals(window), QList<int>{hold});

        // Sends the expiry by hand under the real timer's id, so the test does not wait out the
        // hold time.
        QTimerEvent expiry(timerIdWithInterval(window, hold));
        QApplication::sendEvent(window, &expiry);
        QVERIFY(!window->isVisible());
        // The window is hidden at once but deleted later, so the check has to let the event loop
        // run.
        QTRY_VERIFY(!window);
        QVERIFY(!tip.window());
        QVERIFY(!tip.visible());
        QCOMPARE(tip.text(), QString());
    }

    void showReuseAndHide_data() { addFacilities(); }

    void showReuseAndHide()
    {
        QFETCH(bool, status);
        const Tip tip{status};
        QVERIFY(!tip.visible());
        QCOMPARE(tip.text(), QString());
        tip.hideText(); // nothing to hide
        QVERIFY(!tip.window());
        tip.show(QPoint(200, 200), QString(), nullptr); // empty text makes nothing
        QVERIFY(!tip.window());

        tip.show(QPoint(200, 200), QStringLiteral("Hello"), nullptr);
        QPointer<QLabel> window = tip.window();
        QVERIFY(window);
        QVERIFY(tip.visible());
        QCOMPARE(window->objectName(), QStringLiteral("ctooltip_label"));
        QCOMPARE(tip.text(), QStringLiteral("Hello"));
        // Five characters are below the limit of 100, so the hold time is the plain base.
        const int hold = morvu::tipHoldTime(5, tip.holdBase());
        const int expiryId = timerIdWithInterval(window, hold);
        QVERIFY(expiryId > 0);
        auto* dispatcher = QAbstractEventDispatcher::instance();
        const int firstRemaining = dispatcher->remainingTime(expiryId);
        QElapsedTimer clock;
        clock.start();

        // Coarse timers may fire up to 5% off, so wait past 10% of the hold
        // time before telling a kept timer from a restarted one (the status
        // tip's hours are too long for that; its reuse is the same code).
        const int margin = hold / 10 + 50;
        if (!status)
            QTRY_VERIFY_WITH_TIMEOUT(dispatcher->remainingTime(expiryId) < firstRemaining - margin, hold);
        tip.show(QPoint(300, 300), QStringLiteral("Hello"), nullptr);
        // The same text with no rect reuses the window as it is: neither its place nor its timer
        // changes, although a new position was passed.
        QCOMPARE(tip.window(), window.data());
        QCOMPARE(window->pos(), QPoint(200, 200) + QPoint(2, 16)); // not moved
        const int kept = dispatcher->remainingTime(expiryId);
        // A kept timer has lost just the time the clock measured. A restarted one would be back
        // near the full hold time, 850 ms or more away.
        QVERIFY2(qAbs(kept - (firstRemaining - int(clock.elapsed()))) < 50, "the hold time restarted");

        tip.show(QPoint(300, 300), QStringLiteral("World"), nullptr);
        QCOMPARE(tip.window(), window.data());
        QCOMPARE(tip.text(), QStringLiteral("World"));
        // A different text keeps the window but moves it, here to (302, 316), and starts the hold
        // time again.
        QCOMPARE(window->pos(), QPoint(300, 300) + QPoint(2, 16));
        // Skipped for the status tip, which did not wait above, so a restart would be too small to
        // see.
        if (!status)
            QVERIFY(dispatcher->remainingTime(timerIdWithInterval(window, hold)) > kept + 50);

        // An empty text starts the 300 ms hide; a new text before then keeps
        // the tip.
        tip.hideText();
        QVERIFY(timerIntervals(window).contains(kHideMs));
        QVERIFY(tip.visible());
        tip.show(QPoint(300, 300), QStringLiteral("Back"), nullptr);
        // Showing a text has to stop the pending hide, or the tip would vanish shortly after its
        // new text appeared.
        QVERIFY(!timerIntervals(window).contains(kHideMs));
        QCOMPARE(tip.window(), window.data());

        tip.hideText();
        // This time nothing follows the hide request, so the window is closed and deleted.
        QTRY_VERIFY(!window);
        QVERIFY(!tip.visible());
    }

    void hideImmediatelyKeepsWindow_data() { addFacilities(); }

    void hideImmediatelyKeepsWindow()
    {
        QFETCH(bool, status);
        const Tip tip{status};
        tip.hideNow(); // no window: nothing happens
        tip.show(QPoint(50, 50), QStringLiteral("Old"), nullptr);
        QPointer<QLabel> old = tip.window();
        tip.hideNow();
        QVERIFY(!tip.visible());
        // Just the visibility changes. The window, its text and its running hold timer stay, so
        // Text() can return a string while IsVisible() is false.
        QCOMPARE(tip.text(), QStringLiteral("Old"));
        QCOMPARE(tip.window(), old.data());
        QVERIFY(timerIntervals(old).contains(morvu::tipHoldTime(3, tip.holdBase())));

        // A hidden window is replaced, not reused.
        tip.show(QPoint(50, 50), QStringLiteral("New"), nullptr);
        // Checked without running the event loop: the old window must already be gone when the
        // call that shows the new one returns.
        QVERIFY(!old);
        QVERIFY(tip.visible());
        QCOMPARE(tip.text(), QStringLiteral("New"));
    }

    void rectWithoutWidget_data() { addFacilities(); }

    void rectWithoutWidget()
    {
        QFETCH(bool, status);
        const Tip tip{status};
        // Has to come before the call that warns. The test fails if the message never arrives, so
        // this is a check as well.
        QTest::ignoreMessage(QtWarningMsg, tip.rectWarning().constData());
        tip.show(QPoint(100, 100), QStringLiteral("Tip"), nullptr, QRect(0, 0, 10, 10));
        QLabel* window = tip.window();
        QVERIFY(tip.visible());
        const QPoint shown = window->pos();
        // Nothing was stored: with no rect the same text stays where it is
        // wherever the mouse goes, and mouse moves do not hide it.
        tip.show(QPoint(400, 400), QStringLiteral("Tip"), nullptr);
        QCOMPARE(window->pos(), shown);
        moveMouseOver(window, QPoint(500, 500));
        QVERIFY(!timerIntervals(window).contains(kHideMs));
    }

    void tipRect_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("where");
        // Crosses both facilities with the three cases, which makes six rows. QTest copies the row
        // name, so the temporary byte array may die with the statement.
        for (bool status : {false, true}) {
            const char* name = status ? "status " : "tool ";
            QTest::newRow(QByteArray(name).append("inside").constData()) << status << QStringLiteral("inside");
            QTest::newRow(QByteArray(name).append("outside").constData()) << status << QStringLiteral("outside");
            QTest::newRow(QByteArray(name).append("widget deleted").constData()) << status << QStringLiteral("deleted");
        }
    }

    // A tip re-targeted to another widget with a rect stays while the mouse is
    // inside the rect, and goes in 300 ms when it leaves it or when that widget
    // is deleted (the tip itself belongs to the first widget and lives on).
    void tipRect()
    {
        QFETCH(bool, status);
        QFETCH(QString, where);
        const Tip tip{status};
        QWidget owner;
        owner.setGeometry(40, 40, 120, 80);
        auto target = std::make_unique<QWidget>();
        target->setGeometry(300, 200, 200, 100);
        owner.show();
        target->show();
        // Activating a window makes the tips go away, so this has to be over before the first tip
        // is shown.
        QVERIFY(QTest::qWaitForWindowActive(target.get()));

        tip.show(owner.mapToGlobal(QPoint(5, 5)), QStringLiteral("First"), &owner);
        QPointer<QLabel> window = tip.window();
        // The first widget stays the parent even after the tip is re-targeted, which is why
        // deleting the second one does not delete the tip directly.
        QCOMPARE(window->parentWidget(), &owner);
        // In the target's own coordinates, x 0 to 49 and y 0 to 39. The point (120, 70) used below
        // is still on the 200x100 widget but outside this area.
        const QRect area(0, 0, 50, 40);
        const QPoint inside = target->mapToGlobal(QPoint(10, 10));
        const QPoint outside = target->mapToGlobal(QPoint(120, 70));
        // The text and the widget both change, yet the window is reused.
        tip.show(inside, QStringLiteral("Second"), target.get(), area);
        QCOMPARE(tip.window(), window.data());
        const QPoint shown = window->pos();

        // Same text and widget: reused in place inside the rect, moved outside.
        tip.show(target->mapToGlobal(QPoint(40, 30)), QStringLiteral("Second"), target.get(), area);
        QCOMPARE(window->pos(), shown);

        if (where == QLatin1String("inside")) {
            // (49, 39) is the last pixel that still belongs to the 50x40 rect, so this tests the
            // border itself.
            moveMouseOver(window, target->mapToGlobal(QPoint(49, 39)));
            QVERIFY(!timerIntervals(window).contains(kHideMs));
            QVERIFY(tip.visible());
            return;
        }
        if (where == QLatin1String("outside")) {
            // Text, widget and rect are the same as before; the tip moves because the position has
            // left the rect.
            tip.show(outside, QStringLiteral("Second"), target.get(), area);
            QCOMPARE(window->pos(), outside + QPoint(2, 16));
            moveMouseOver(window, outside);
        } else {
            // The mouse is then reported at a point that used to be inside, so the hide can come
            // only from the widget being gone. That point was turned into global coordinates
            // earlier, while the target still existed.
            target.reset();
            moveMouseOver(window, inside);
        }
        QVERIFY(timerIntervals(window).contains(kHideMs));
        QTRY_VERIFY(!window);
    }

    void tipDiesWithItsWidget_data() { addFacilities(); }

    void tipDiesWithItsWidget()
    {
        QFETCH(bool, status);
        const Tip tip{status};
        auto* widget = new QWidget;
        widget->resize(100, 50);
        // The tip is a window of its own, so it shows even though its parent widget was never
        // shown.
        tip.show(QPoint(20, 20), QStringLiteral("Tip"), widget);
        QVERIFY(tip.visible());
        delete widget;
        // Holds right after the delete, with no event loop between: the tip is a child and dies
        // together with its parent.
        QVERIFY(!tip.window());
        QVERIFY(!tip.visible());
        QCOMPARE(tip.text(), QString());
    }

    void placement_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("middle") << QStringLiteral("middle");
        QTest::newRow("right edge") << QStringLiteral("right");
        QTest::newRow("bottom edge") << QStringLiteral("bottom");
        QTest::newRow("bottom right corner") << QStringLiteral("corner");
        QTest::newRow("beyond top left") << QStringLiteral("beyond");
        QTest::newRow("wider than screen") << QStringLiteral("wide");
    }

    // Puts the position one pixel short of an edge, beyond the top left corner, or in the middle,
    // and works out where the tip has to land. The expected place uses the real window size, so it
    // holds for any font.
    void placement()
    {
        QFETCH(QString, where);
        const QRect s = screenRect();
        QString text = QStringLiteral("A tip near the edge");
        QPoint pos = s.center();
        if (where == QLatin1String("right"))
            pos.setX(s.right() - 1);
        else if (where == QLatin1String("bottom"))
            pos.setY(s.bottom() - 1);
        else if (where == QLatin1String("corner"))
            pos = s.bottomRight() - QPoint(1, 1);
        else if (where == QLatin1String("beyond"))
            pos = s.topLeft() - QPoint(50, 50);
        else if (where == QLatin1String("wide"))
            while (QFontMetrics(QApplication::font()).horizontalAdvance(text) <= s.width())
                text += QStringLiteral(" wider and wider");

        ToolTip::ShowText(pos, text, nullptr);
        QLabel* window = ToolLabel::instance;
        const QSize size = window->size();
        // Without an edge nearby the tip sits 2 right of and 16 below the position, which keeps it
        // clear of the cursor.
        QPoint expected = pos + QPoint(2, 16);
        // At the right edge the tip flips to the other side. On a screen 1920 wide the position is
        // x 1918, so a tip 120 wide starts at 1918 - 2 - 120 = 1796 and ends at 1915.
        if (where == QLatin1String("right") || where == QLatin1String("corner"))
            expected.setX(pos.x() - 2 - size.width());
        // The vertical flip leaves a gap of 8, not 16: at y 1078 a tip 20 high starts at 1050.
        if (where == QLatin1String("bottom") || where == QLatin1String("corner"))
            expected.setY(pos.y() - 8 - size.height());
        // With the screen at the origin the position is (-50, -50), and the offset brings the tip
        // just to (-48, -34), so it is pulled back to the corner.
        if (where == QLatin1String("beyond"))
            expected = s.topLeft();
        // No place fits a tip wider than the screen. It then starts at the left edge, so the
        // beginning of the text stays readable, and runs out on the right.
        if (where == QLatin1String("wide")) {
            QVERIFY(size.width() > s.width());
            expected.setX(s.left());
        } else {
            QVERIFY(s.contains(window->geometry()));
        }
        QCOMPARE(window->pos(), expected);
    }

    void leaveAndActivation_data()
    {
        QTest::addColumn<bool>("activate");
        QTest::newRow("leave of any object") << false;
        QTest::newRow("window activation") << true;
    }

    // Both facilities watch the whole application, side by side.
    void leaveAndActivation()
    {
        QFETCH(bool, activate);
        QWidget first;
        first.resize(100, 100);
        first.show();
        // The first window is active before the tips appear, so its own activation cannot be what
        // closes them.
        QVERIFY(QTest::qWaitForWindowActive(&first));

        ToolTip::ShowText(QPoint(10, 10), QStringLiteral("Tool"), nullptr);
        ToolTipForStatus::ShowText(QPoint(10, 100), QStringLiteral("Status"), nullptr);
        QPointer<QLabel> tool = ToolLabel::instance;
        QPointer<QLabel> status = CToolLabelForStatus::instance;
        QVERIFY(ToolTip::IsVisible());
        QVERIFY(ToolTipForStatus::IsVisible());
        QCOMPARE(ToolTip::Text(), QStringLiteral("Tool"));
        QCOMPARE(ToolTipForStatus::Text(), QStringLiteral("Status"));

        // Shown just in the activation row; in the other row it stays a hidden widget without
        // effect.
        QWidget second;
        if (activate) {
            second.resize(100, 100);
            second.show();
            QVERIFY(QTest::qWaitForWindowActive(&second));
            QTRY_VERIFY(!tool && !status);
            return;
        }
        // A plain QObject that has nothing to do with either tip. That its leave event starts both
        // hides shows that the facilities see the events of the whole application.
        QObject unrelated;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&unrelated, &leave);
        QVERIFY(timerIntervals(tool).contains(kHideMs));
        QVERIFY(timerIntervals(status).contains(kHideMs));
        // The leave event merely starts the 300 ms delay, while activation in the other row ends
        // in both tips being deleted.
        QVERIFY(ToolTip::IsVisible());
        QTRY_VERIFY(!tool && !status);
    }

    // Frame, opacity, mask and colours come from the style and the facility.
    void windowFromStyle_data() { addFacilities(); }

    void windowFromStyle()
    {
        QFETCH(bool, status);
        const Tip tip{status};
        QPalette palette = status ? ToolTipForStatus::Palette() : ToolTip::Palette();
        // The two facilities get different base colours, so a mix-up between their palettes shows.
        palette.setColor(QPalette::ToolTipBase, status ? QColor(220, 235, 255) : QColor(255, 250, 205));
        palette.setColor(QPalette::ToolTipText, QColor(20, 20, 60));
        status ? ToolTipForStatus::SetPalette(palette) : ToolTip::SetPalette(palette);

        tip.show(QPoint(100, 100), QStringLiteral("Saved to the recordings folder"), nullptr);
        QLabel* window = tip.window();
        QStyle* style = window->style();
        QVERIFY(window->windowFlags() & Qt::ToolTip);
        QCOMPARE(window->margin(), 1 + style->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, window));
        QCOMPARE(window->frameStyle(), int(QFrame::NoFrame));
        QCOMPARE(window->indent(), 1);
        QCOMPARE(window->alignment(), Qt::Alignment(Qt::AlignLeft));
        // The style gives the opacity as 0 to 255, the window takes 0.0 to 1.0.
        QCOMPARE(window->windowOpacity(), style->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, window) / 255.0);
        QStyleHintReturnMask mask;
        QStyleOption option;
        option.initFrom(window);
        // The style decides whether there is a mask. If it gives none, the window must have an
        // empty region, which is the unmasked state.
        const bool masked = style->styleHint(QStyle::SH_ToolTip_Mask, &option, window, &mask);
        QCOMPARE(window->mask(), masked ? mask.region : QRegion());
        // Without tracking, moves with no button pressed would not reach the tip, and it could not
        // notice the mouse leaving its rect.
        QVERIFY(window->hasMouseTracking());
        QCOMPARE(window->palette().color(QPalette::ToolTipBase), palette.color(QPalette::ToolTipBase));
        QCOMPARE(window->foregroundRole(), QPalette::ToolTipText);
        QCOMPARE(window->backgroundRole(), QPalette::ToolTipBase);
        QVERIFY(!window->wordWrap());

        const QImage image = window->grab().toImage();
        BrenquilTest::saveGrab(window, status ? QStringLiteral("tooltip-status") : QStringLiteral("tooltip-tool"));
        // Sampled near the top edge to stay clear of the letters, so it shows that the palette is
        // really painted and not just stored.
        QCOMPARE(image.pixelColor(image.width() / 2, 2), palette.color(QPalette::ToolTipBase));

        // The other facility keeps its own palette.
        const QPalette other = status ? ToolTip::Palette() : ToolTipForStatus::Palette();
        QVERIFY(other.color(QPalette::ToolTipBase) != palette.color(QPalette::ToolTipBase));
        const QPalette reset;
        // A palette set while a tip is up has to reach that window too, as the next check shows.
        status ? ToolTipForStatus::SetPalette(reset) : ToolTip::SetPalette(reset);
        QCOMPARE(window->palette().color(QPalette::ToolTipBase), reset.color(QPalette::ToolTipBase));
    }

    void fontKeys()
    {
        // Kept so that it can be put back at the end, since fonts set here apply to the whole
        // process.
        const QFont plain = QApplication::font();
        QFont big = plain;
        big.setPointSize(20);
        ToolTip::SetFont(big);
        QCOMPARE(ToolTip::Font().pointSize(), 20);
        // The key belongs to ToolTip alone; the status facility still reports the application's
        // font.
        QCOMPARE(ToolTipForStatus::Font().pointSize(), plain.pointSize());
        // No window's class bears the key, so the tips keep the plain font.
        ToolTip::ShowText(QPoint(10, 10), QStringLiteral("Tip"), nullptr);
        QCOMPARE(ToolLabel::instance->font().pointSize(), plain.pointSize());
        QApplication::setFont(plain); // also drops the per-class fonts
        QCOMPARE(ToolTip::Font().pointSize(), plain.pointSize());
    }

    // Tips show markup as rich text, as Qt's do; callers escape user text.
    void markupIsRichText()
    {
        ToolTip::ShowText(QPoint(100, 100), QStringLiteral("x"), nullptr);
        // The ink of a plain x is the baseline that the bold one has to exceed.
        const int plainInk = darkPixels(ToolLabel::instance->grab().toImage());
        ToolTip::ShowText(QPoint(100, 100), QStringLiteral("<b>x</b>"), nullptr);
        QLabel* window = ToolLabel::instance;
        QVERIFY(window->wordWrap());
        // Narrower than the raw string, so the tags were interpreted and not shown as letters.
        QVERIFY(window->width() < QFontMetrics(window->font()).horizontalAdvance(QStringLiteral("<b>x</b>")));
        QVERIFY(darkPixels(window->grab().toImage()) > plainInk);
        BrenquilTest::saveGrab(window, QStringLiteral("tooltip-rich"));

        ToolTip::ShowText(QPoint(100, 100), QStringLiteral("<b>x</b>").toHtmlEscaped(), nullptr);
        // Escaped, the same string shows its tags as text, so the tip is at least as wide as the
        // raw string. The window is the one used before, since a new text does not replace a
        // visible tip.
        QVERIFY(window->width() >= QFontMetrics(window->font()).horizontalAdvance(QStringLiteral("<b>x</b>")));
    }

    void tipScreen_data()
    {
        QTest::addColumn<bool>("virtualDesktop");
        QTest::newRow("one virtual desktop") << true;
        QTest::newRow("separate desktops") << false;
    }

    // With several screens in one virtual desktop the screen under the
    // position counts; with separate desktops (several X screens) the one the
    // widget's window is on, even where the geometries overlap. The tip then
    // stays on that screen.
    void tipScreen()
    {
        QFETCH(bool, virtualDesktop);
        // The sibling counts and the overlaps below are worked out for one real screen; more of
        // them would change the layout.
        if (QGuiApplication::screens().size() != 1)
            QSKIP("needs a platform with one screen of its own");
        const QRect own = screenRect();
        // X screens each start at the origin; a virtual desktop's lie side by side.
        const QRect otherGeometry = virtualDesktop ? QRect(own.right() + 1, own.top() + 100, 1024, 768)
                                                   : QRect(own.topLeft(), QSize(1024, 768));
        // Declared before the widgets, so at the end of the test the widgets are destroyed first
        // and the screens they sit on after them.
        std::unique_ptr<ScopedScreens> screens;
        // The virtual desktop consists of two fakes, one of which copies the real screen's
        // geometry and becomes primary. For separate desktops one fake is enough, next to the real
        // screen.
        if (virtualDesktop)
            screens.reset(new ScopedScreens({own, otherGeometry}, true));
        else
            screens.reset(new ScopedScreens({otherGeometry}, false));
        QScreen* other = screens->added.last();
        QScreen* primary = QGuiApplication::primaryScreen();
        // getTipScreen returns an index into screens(), so the expected numbers are looked up and
        // not assumed from the order of adding.
        const int otherIndex = QGuiApplication::screens().indexOf(other);
        const int primaryIndex = QGuiApplication::screens().indexOf(primary);
        // Confirms the set-up itself before the results that rest on it are read.
        QCOMPARE(primary->virtualSiblings().size() > 1, virtualDesktop);

        QWidget onOther;
        onOther.setGeometry(QRect(otherGeometry.topLeft() + QPoint(20, 20), QSize(80, 40)));
        // A widget has no window handle before its native window is made, and the handle is needed
        // to put it on the other screen.
        onOther.createWinId();
        onOther.windowHandle()->setScreen(other);
        QWidget onPrimary;
        onPrimary.setGeometry(QRect(own.topLeft() + QPoint(20, 20), QSize(80, 40)));
        const QPoint inOther = otherGeometry.center();
        if (virtualDesktop) {
            // In one desktop the position decides, with or without a widget and even against the
            // screen the widget is on.
            QCOMPARE(ToolLabel::getTipScreen(inOther, nullptr), otherIndex);
            QCOMPARE(ToolLabel::getTipScreen(inOther, &onPrimary), otherIndex);
            QCOMPARE(ToolLabel::getTipScreen(own.center(), &onOther), primaryIndex);
        } else {
            // The point lies within the other screen's geometry, but that overlaps the primary
            // one, so it settles nothing. Without a widget the primary screen is taken.
            QCOMPARE(ToolLabel::getTipScreen(inOther, nullptr), primaryIndex);
            QCOMPARE(ToolLabel::getTipScreen(own.center(), &onOther), otherIndex);
            QCOMPARE(ToolLabel::getTipScreen(inOther, &onPrimary), primaryIndex);
        }

        // Near the other screen's bottom right corner the tip flips inside it.
        const QPoint corner = otherGeometry.bottomRight() - QPoint(1, 1);
        // With separate desktops the widget is the one clue to the screen, so it has to be passed;
        // in a virtual desktop the position is enough.
        ToolTip::ShowText(corner, QStringLiteral("On the second screen"), virtualDesktop ? nullptr : &onOther);
        QLabel* window = ToolLabel::instance;
        // Both directions flip. With a real screen of 1920x1080 at the origin, the virtual
        // desktop's corner is (2942, 866), and a tip of 100x20 lands at (2840, 838).
        QCOMPARE(window->pos(), corner - QPoint(2 + window->width(), 8 + window->height()));
        QVERIFY(otherGeometry.contains(window->geometry()));
        // Deleted here because cleanup() runs after the fake screens are gone, and the tip must
        // not outlive the screen it is on.
        delete window;
    }
};

BRENQUIL_TEST_MAIN(TestToolTip)
#include "tst_tooltip.moc"
