// Window state on a screen whose available area is smaller than the whole:
// runs under tests/support/run-with-xvfb.sh (xcb, a work area that leaves a
// strip at the bottom, no window manager). Elsewhere every case is skipped.
#include "TestFixture.h"
#include "XvfbWorkArea.h"

#include "windows/FancyTitle.h"
#include "windows/WidgetSizeFactory.h"

#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

using morvu::FancyTitle;

using BrenquilTest::sendMouse;

namespace {
// A frameless window with a title bar nested at an offset inside it.
struct TitledWindow
{
    QWidget window;
    FancyTitle* title;

    TitledWindow()
    {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 6, 10, 0);
        title = new FancyTitle;
        title->setFixedHeight(30);
        layout->addWidget(title);
        layout->addStretch(1);
        window.setGeometry(200, 150, 420, 300);
    }

    QPoint at(int x, int y) const { return title->mapToGlobal(QPoint(x, y)); }
};

} // namespace

class TestWindowStateXvfb : public QObject
{
    Q_OBJECT

private:
    QRect m_workArea;
    QRect m_screen;

private Q_SLOTS:
    void initTestCase() { BRENQUIL_XVFB_INIT_WORK_AREA("windows/tst_windowstate_xvfb_xcb", m_workArea, m_screen); }

    void cleanup()
    {
        morvu::WidgetMaximizeManager::Instance().SetWidgetMaximizeMode(morvu::MaximizeToAvailableGeometry);
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("mode 0 maximises to the work area") << 0;
        QTest::newRow("mode 1 covers the whole screen") << 1;
    }

    void doubleClick()
    {
        QFETCH(int, mode);
        morvu::WidgetMaximizeManager::Instance().SetWidgetMaximizeMode(static_cast<morvu::WidgetMaximizeMode>(mode));
        TitledWindow tw;
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        const QRect normal(200, 150, 420, 300);
        QTRY_COMPARE(tw.window.geometry(), normal);
        tw.title->SetOpenDoubleClickEnable(true);

        QTest::mouseDClick(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        const QRect expected = mode == 1 ? m_screen : m_workArea;
        QTRY_COMPARE(tw.window.geometry(), expected);
        QTRY_COMPARE(tw.window.windowHandle()->geometry(), expected);
        QCOMPARE(tw.title->IsMaximized(&tw.window), mode == 0);
        QCOMPARE(tw.title->IsFullScreen(&tw.window), mode == 1);
        QVERIFY(!tw.window.isMaximized() && !tw.window.isFullScreen());

        QTest::mouseDClick(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        QTRY_COMPARE(tw.window.geometry(), normal);
        QTRY_COMPARE(tw.window.windowHandle()->geometry(), normal);
        QVERIFY(!tw.title->IsMaximized(&tw.window) && !tw.title->IsFullScreen(&tw.window));
    }

    void dragStopsAtWorkAreaBottom_data()
    {
        QTest::addColumn<int>("cursorY"); // below the work area's bottom by this much
        QTest::newRow("into the strip") << 20;
        QTest::newRow("below the screen") << 400;
    }

    void dragStopsAtWorkAreaBottom()
    {
        QFETCH(int, cursorY);
        TitledWindow tw;
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        QTRY_COMPARE(tw.window.geometry(), QRect(200, 150, 420, 300));
        const QPoint grab = tw.at(60, 12);
        const QPoint grabInWindow = grab - tw.window.pos();
        sendMouse(tw.title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // First a move within the work area: the window follows the cursor.
        const QPoint inside(grab.x() + 100, m_workArea.bottom() - 50);
        sendMouse(tw.title, QEvent::MouseMove, inside, Qt::NoButton, Qt::LeftButton);
        QTRY_COMPARE(tw.window.pos() + grabInWindow, inside);
        // Then past the work area's bottom: the grab point stops on it.
        sendMouse(tw.title, QEvent::MouseMove, QPoint(inside.x(), m_workArea.bottom() + cursorY), Qt::NoButton,
                  Qt::LeftButton);
        QTRY_COMPARE(tw.window.pos() + grabInWindow, QPoint(inside.x(), m_workArea.bottom()));
        QTRY_COMPARE(tw.window.windowHandle()->position() + grabInWindow, QPoint(inside.x(), m_workArea.bottom()));
        sendMouse(tw.title, QEvent::MouseButtonRelease, QPoint(inside.x(), m_workArea.bottom() + cursorY),
                  Qt::LeftButton, Qt::NoButton);
    }
};

BRENQUIL_TEST_MAIN(TestWindowStateXvfb)
#include "tst_windowstate_xvfb.moc"
