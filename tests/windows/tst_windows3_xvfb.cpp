// Main windows, full-screen panes and docks against a real X server: runs
// under tests/support/run-with-xvfb.sh (xcb, 1920x1080 with a work area that
// leaves a strip at the bottom, no window manager). Elsewhere every case is
// skipped. The offscreen platform clamps pop-ups to its 800x600 screen and
// has no window ids worth the name, hence these cases.
#include "TestFixture.h"
#include "XvfbWorkArea.h"

#include "controls/Menu.h"
#include "windows/DialogAbout.h"
#include "windows/FullScreenWidget.h"
#include "windows/MainWindow.h"
#include "windows/WindowTitle.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#if defined(BRENQUIL_HAVE_XCB)
#  include <xcb/xcb.h>

#  include <cstdlib>
#endif

using morvu::DialogAbout;
using morvu::DockableWindow;
using morvu::DockWidget;
using morvu::FullScreenWidget;
using morvu::ToolMainWindow;
using morvu::WindowTitle;

namespace {
// Counts the WinIdChange events every DockWidget receives.
class WinIdChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && qobject_cast<DockWidget*>(watched))
            ++count;
        return false;
    }
};

#if defined(BRENQUIL_HAVE_XCB)
// A second client of the same server, as a window manager would be.
class XClient
{
public:
    XClient() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~XClient() { xcb_disconnect(m_c); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool ok() const { return xcb_connection_has_error(m_c) == 0; }

    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // The atoms of an ATOM-typed property of a window.
    QList<xcb_atom_t> atoms(xcb_window_t window, const char* property) const
    {
        QList<xcb_atom_t> out;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, atom(property), XCB_ATOM_ATOM, 0, 64), nullptr);
        if (r && r->format == 32) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
                out << values[i];
        }
        std::free(r);
        return out;
    }

    // Position on the root window and size, as the server has it.
    QRect geometry(xcb_window_t window) const
    {
        QRect rect;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (g) {
            xcb_translate_coordinates_reply_t* t =
                xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, g->root, 0, 0), nullptr);
            if (t)
                rect = QRect(t->dst_x, t->dst_y, g->width, g->height);
            std::free(t);
        }
        std::free(g);
        return rect;
    }

    // Mapped, and not kept from a window manager (pop-ups and tool tips are).
    bool viewableManaged(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool result = a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
        std::free(a);
        return result;
    }

    // What a window manager sends when the user closes a window (Alt+F4,
    // the frame's close button).
    void sendDeleteWindow(xcb_window_t window) const
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // No event mask: the event goes to the window's owner, Qt.
        xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c;
};
#endif
} // namespace

class TestWindows3Xvfb : public QObject
{
    Q_OBJECT

private:
    QRect m_workArea;
    QRect m_screen;

private Q_SLOTS:
    void initTestCase() { BRENQUIL_XVFB_INIT_WORK_AREA("windows/tst_windows3_xvfb_xcb", m_workArea, m_screen); }

    void maximiseFillsWorkArea_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("maximise button") << false;
        QTest::newRow("title double click") << true;
    }

    void maximiseFillsWorkArea()
    {
        QFETCH(bool, doubleClick);
        ToolMainWindow w;
        const QRect normal(300, 200, 500, 350);
        w.setGeometry(normal);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry(), normal);
        WindowTitle* title = w.winTitle();
        QAbstractButton* maxButton = title->windowTitleButton(WindowTitle::MaximizeBtn);
        QSignalSpy spy(title, &WindowTitle::signalMaxBtnClicked);
        // An empty spot of the bar, left of the host buttons.
        const QPoint spot(title->width() / 3, title->height() / 2);
        auto toggle = [&] {
            if (doubleClick)
                QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, spot);
            else
                QTest::mouseClick(maxButton, Qt::LeftButton);
        };

        toggle();
        QTRY_COMPARE(spy.count(), 1);
        QTRY_COMPARE(w.geometry(), m_workArea);
        QTRY_COMPARE(w.windowHandle()->geometry(), m_workArea);
        QVERIFY(title->IsMaximized(&w));
        QCOMPARE(maxButton->objectName(), QStringLiteral("m_btnResore"));

        toggle();
        QTRY_COMPARE(spy.count(), 2);
        QTRY_COMPARE(w.geometry(), normal);
        QTRY_COMPARE(w.windowHandle()->geometry(), normal);
        QVERIFY(!title->IsMaximized(&w));
        QCOMPARE(maxButton->objectName(), QStringLiteral("m_btnMaximize"));
    }

    void fullScreenCoversScreen()
    {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* holder = new QWidget(&window);
        l->addWidget(holder);
        auto* hl = new QVBoxLayout(holder);
        auto* pane = new FullScreenWidget(holder);
        hl->addWidget(pane);
        const QRect normal(150, 120, 400, 300);
        window.setGeometry(normal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.geometry(), normal);

        pane->EnterFullScreen();
        QVERIFY(pane->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(pane));
        // Type 0x13 is no type of Qt's own: X gets an ordinary top level.
        QCOMPARE(int(pane->windowType()), 0x13);
        QTRY_COMPARE(pane->windowHandle()->geometry(), m_screen);
        QCOMPARE(pane->geometry(), m_screen);
        QTRY_VERIFY(!window.isVisible());
#if defined(BRENQUIL_HAVE_XCB)
        {
            XClient x;
            QVERIFY(x.ok());
            const auto id = xcb_window_t(pane->winId());
            QTRY_COMPARE(x.geometry(id), m_screen);
            QVERIFY(x.viewableManaged(id));
            // Frameless adds KDE's hint that no decoration is wanted.
            QCOMPARE(x.atoms(id, "_NET_WM_WINDOW_TYPE"), (QList<xcb_atom_t>{x.atom("_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"),
                                                                            x.atom("_NET_WM_WINDOW_TYPE_NORMAL")}));
            QVERIFY(x.atoms(id, "_NET_WM_STATE").contains(x.atom("_NET_WM_STATE_ABOVE")));
        }
#endif
        QTest::keyClick(pane, Qt::Key_Escape);
        QVERIFY(!pane->IsFullScreen());
        QVERIFY(!pane->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.geometry(), normal);
        QTRY_VERIFY(pane->isVisible());
        QCOMPARE(pane->window(), &window);
    }

    // At global x 1000 the menu lies past the offscreen platform's 800 pixels.
    void aboutMenuAtX1000()
    {
        ToolMainWindow w;
        w.setGeometry(400, 100, 700, 300);
        w.setAboutDialog(new DialogAbout);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry(), QRect(400, 100, 700, 300));
        QAbstractButton* b = w.winTitle()->windowTitleButton(WindowTitle::SystemMenuBtn);
        const QPoint shift(1000 - b->mapToGlobal(QPoint(0, 0)).x(), 0);
        w.move(w.pos() + shift);
        QTRY_COMPARE(b->mapToGlobal(QPoint(0, 0)).x(), 1000);

        QTest::mouseClick(b, Qt::LeftButton);
        morvu::PlaneMenu* menu = w.aboutMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint p = b->mapToGlobal(QPoint(0, 0));
        const int aw = w.aboutDialog()->getContentWidget()->width();
        const QPoint expected(p.x() + b->width() / 2 - aw / 2 - 7, p.y() + b->height() - 6);
        QCOMPARE(menu->pos(), expected);
        QTRY_COMPARE(menu->windowHandle()->position(), expected);
        QVERIFY2(menu->geometry().right() >= 800, "the case must reach past 800 pixels");
        QVERIFY(m_screen.contains(menu->geometry()));
        QTest::mousePress(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
        QTRY_VERIFY(!menu->isVisible());
    }

    // The title widget toggles at every second WinIdChange. Qt 5.15 sends two
    // per transition (the native window goes and comes), so the title shows
    // while the dock floats; the counts are printed for the record.
    void dockFloatAndBack()
    {
        QWidget host;
        auto* grid = new QGridLayout(&host);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                grid->addWidget(new QLabel(QStringLiteral("cell %1,%2").arg(r).arg(c), &host), r, c);
        auto* panel = new QLabel(QStringLiteral("Panel"));
        auto* title = new QLabel(QStringLiteral("Title"), &host);
        DockableWindow dockable(nullptr);
        dockable.SetDockWidget(&host, panel, Qt::RightDockWidgetArea, title, QStringLiteral("Panel"));
        auto* dock = host.findChild<DockWidget*>();
        QVERIFY(dock);
        QVERIFY(title->isHidden());

        WinIdChangeCounter counter;
        qApp->installEventFilter(&counter);
        int total = 0;
        QStringList record;
        auto phase = [&](const char* name) {
            record << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(counter.count);
            total += counter.count;
            counter.count = 0;
            // Shown after an odd number of completed pairs.
            return !title->isHidden() == ((total / 2) % 2 == 1);
        };

        host.setGeometry(200, 200, 600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(dock->isVisible());
        QVERIFY2(phase("show"), qPrintable(record.join(QStringLiteral(", "))));

        for (int round = 0; round < 2; ++round) {
            dock->setFloating(true);
            QTRY_VERIFY(dock->isWindow() && dock->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(dock));
            QVERIFY(dock->internalWinId() != 0);
            QVERIFY2(phase("float"), qPrintable(record.join(QStringLiteral(", "))));
            QVERIFY(!title->isHidden()); // two changes per transition: shown while floating

            dock->setFloating(false);
            QTRY_VERIFY(!dock->isWindow() && dock->isVisible());
            QCOMPARE(dock->window(), host.window());
            QCOMPARE(dock->widget(), panel);
            QVERIFY2(phase("dock"), qPrintable(record.join(QStringLiteral(", "))));
            QVERIFY(title->isHidden());
        }
        qApp->removeEventFilter(&counter);
        qInfo("WinIdChange per transition: %s", qPrintable(record.join(QStringLiteral(", "))));
        QVERIFY2(total > 0, "floating must recreate the dock's native window");
    }

    // A close request from the window system goes to the title bar and is
    // refused; close() from code still closes.
    void deleteWindowGoesToTitle()
    {
#if !defined(BRENQUIL_HAVE_XCB)
        QSKIP("built without the xcb headers");
#else
        XClient x;
        QVERIFY(x.ok());

        // The same message closes a plain main window: it does reach Qt.
        QMainWindow plain;
        plain.setGeometry(100, 100, 300, 200);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        x.sendDeleteWindow(xcb_window_t(plain.winId()));
        QTRY_VERIFY(!plain.isVisible());

        ToolMainWindow w;
        w.setGeometry(500, 100, 400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(w.winTitle(), &WindowTitle::signalCloseApp);
        x.sendDeleteWindow(xcb_window_t(w.winId()));
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(w.isVisible());
        QVERIFY(x.viewableManaged(xcb_window_t(w.winId())));

        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(spy.count(), 1);
#endif
    }
};

BRENQUIL_TEST_MAIN(TestWindows3Xvfb)
#include "tst_windows3_xvfb.moc"
