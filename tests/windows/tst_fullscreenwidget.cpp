/*
 * Exercises the pane that switches itself to full screen and back, the docking helper that
 * rebuilds a host's grid around a dock, and the cover and image display widgets. The full screen
 * tests follow one cycle of enter, Esc and leave, checking flags, parent, visibility and signal
 * count after the steps. The docking tests inspect the widget tree that SetDockWidget leaves
 * behind, including who owns what once a host is deleted. The display tests judge the widget by
 * the pixels it paints, as its scaled picture is not read directly.
 */
#include "TestFixture.h"

#include "windows/FullScreenWidget.h"

#include <QGridLayout>
#include <QMainWindow>
#include <QMetaMethod>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

using morvu::CoverWidget;
using morvu::DisplayWidget;
using morvu::DockableWindow;
using morvu::DockWidget;
using morvu::FullScreenWidget;

namespace {
// A pane inside a window, as a video pane sits in the main window.
struct PaneInWindow
{
    // Held by value and the root of the tree: holder and pane are its descendants and are deleted
    // with it, so the raw pointers below must not be deleted or used after the struct is gone.
    QWidget window;
    QWidget* holder;
    FullScreenWidget* pane;
    PaneInWindow()
    {
        auto* l = new QVBoxLayout(&window);
        holder = new QWidget(&window);
        l->addWidget(holder);
        auto* hl = new QVBoxLayout(holder);
        // The pane sits two levels below the window, so entering full screen has to deal with a
        // window that is not its direct parent. paneDirectlyInWindow covers the shorter case.
        pane = new FullScreenWidget(holder);
        hl->addWidget(pane);
        window.setGeometry(50, 50, 300, 200);
    }
};

// The flags without the decoration hints Qt adds to every top level.
int ownFlags(const QWidget* w)
{
    // Which of these hints are present depends on Qt and the platform rather than on the pane, so
    // they are masked out before flags are compared with fixed numbers.
    const Qt::WindowFlags decorations = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                        | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint;
    return int(w->windowFlags() & ~decorations);
}

// The grab includes child widgets, so this is the colour a user would see in the middle. The
// widget must have a size, or the pixel lies outside the image.
QColor centreColour(QWidget* w)
{
    return QColor(w->grab().toImage().pixel(w->width() / 2, w->height() / 2));
}
} // namespace

class TestFullScreenWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        const QMetaObject* mo = &FullScreenWidget::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        // The signal comes first because moc lists signals before slots, whatever their order in
        // the class.
        QCOMPARE(got, (QStringList{QStringLiteral("SignalScreenChanged()"), QStringLiteral("OnChangeScreen()")}));
    }

    void enterAndLeave()
    {
        // The expected signal count runs on through this test, so inserting a step shifts the
        // later numbers.
        PaneInWindow p;
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        QSignalSpy spy(p.pane, &FullScreenWidget::SignalScreenChanged);

        p.pane->EnterFullScreen();
        QVERIFY(p.pane->IsFullScreen());
        // Compared as a whole value, so a flag too many fails just as one too few does.
        QCOMPARE(ownFlags(p.pane), 0x40813);
        QVERIFY(p.pane->isWindow());
        QCOMPARE(p.pane->geometry(), p.window.screen()->geometry());
        // The window that held the pane is hidden meanwhile, and must come back when the pane
        // leaves.
        QVERIFY(!p.window.isVisible());
        QVERIFY(p.pane->isVisible());
        QCOMPARE(spy.count(), 1);

        p.pane->EnterFullScreen(); // twice: no change
        QCOMPARE(ownFlags(p.pane), 0x40813);
        // The signal follows the call, not a change of state: the second entry alters nothing and
        // is still announced.
        QCOMPARE(spy.count(), 2);

        QTest::keyClick(p.pane, Qt::Key_Escape);
        QVERIFY(!p.pane->IsFullScreen());
        // The flags must return to the embedded state, otherwise the pane would stay a separate
        // window instead of going back into its layout.
        QCOMPARE(ownFlags(p.pane), 0x800);
        QVERIFY(!p.pane->isWindow());
        QVERIFY(p.window.isVisible());
        QVERIFY(p.pane->isVisible());
        QCOMPARE(spy.count(), 3);

        // Leaving when normal, and Esc when normal: a signal, nothing else.
        p.pane->ExitFullScreen();
        QTest::keyClick(p.pane, Qt::Key_Escape);
        // Three signals so far, plus one for ExitFullScreen() and one for Esc, make 5.
        QCOMPARE(spy.count(), 5);
        QCOMPARE(ownFlags(p.pane), 0x800);

        // Esc with a modifier is not ours.
        p.pane->OnChangeScreen();
        QVERIFY(p.pane->IsFullScreen());
        QTest::keyClick(p.pane, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(p.pane->IsFullScreen());
        p.pane->OnChangeScreen();
        QVERIFY(!p.pane->IsFullScreen());
    }

    // The pane's parent is the window itself (a central widget).
    void paneDirectlyInWindow()
    {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* pane = new FullScreenWidget(&window);
        l->addWidget(pane);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pane->EnterFullScreen();
        QVERIFY(pane->IsFullScreen());
        QTest::keyClick(pane, Qt::Key_Escape);
        QVERIFY(!pane->IsFullScreen());
        QVERIFY(window.isVisible());
        QVERIFY(pane->isVisible());
        // The pane must end up with the same parent as before, so that the layout and the
        // ownership by the window still hold.
        QCOMPARE(pane->parentWidget(), &window);
    }

    void parentlessPane()
    {
        FullScreenWidget pane;
        pane.resize(200, 100);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Taken after the window is exposed, so what showing it adds is already included. The full
        // value is compared, without ownFlags(), as this pane is a top level before and after.
        const Qt::WindowFlags flags = pane.windowFlags();
        QSignalSpy spy(&pane, &FullScreenWidget::SignalScreenChanged);
        pane.EnterFullScreen();
        QTest::keyClick(&pane, Qt::Key_Escape);
        QCOMPARE(pane.windowFlags(), flags);
        QVERIFY(!pane.IsFullScreen());
        QCOMPARE(spy.count(), 2);

        // A full screen other code set is left by Esc.
        morvu::WidgetSizeFactory().ShowFullScreen(&pane);
        // The state was not reached through EnterFullScreen(), so IsFullScreen() has to recognise
        // it without that call, and leaving must still restore the flags.
        QVERIFY(pane.IsFullScreen());
        QTest::keyClick(&pane, Qt::Key_Escape);
        QVERIFY(!pane.IsFullScreen());
        QCOMPARE(pane.windowFlags(), flags);
    }

    void dockGrid()
    {
        QWidget host;
        auto* grid = new QGridLayout(&host);
        // Two different spacings, so that copying one into the other's place would show.
        grid->setHorizontalSpacing(3);
        grid->setVerticalSpacing(4);
        QWidget* cells[2][2];
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                cells[r][c] = new QWidget(&host);
                grid->addWidget(cells[r][c], r, c);
            }
        // Created without a parent; the dock takes it over as its widget, so it is not deleted
        // here.
        auto* panel = new QWidget;
        // Declared after host and thus destroyed first, while the widgets it arranged still exist.
        DockableWindow dockable(nullptr);
        dockable.SetDockWidget(&host, panel, Qt::RightDockWidgetArea, nullptr, QString());

        auto* window = host.findChild<QMainWindow*>();
        QVERIFY(window);
        // The cells now live in a grid inside the inserted main window, with the same positions
        // and spacing as in the host.
        auto* inner = qobject_cast<QGridLayout*>(window->centralWidget()->layout());
        QVERIFY(inner);
        QCOMPARE(inner->horizontalSpacing(), 3);
        QCOMPARE(inner->verticalSpacing(), 4);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(inner->itemAtPosition(r, c)->widget(), cells[r][c]);
        auto* dock = window->findChild<DockWidget*>();
        QVERIFY(dock);
        QCOMPARE(dock->widget(), panel);
        QCOMPARE(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        // Asking for one side also allows the opposite one: right gives left and right, and top
        // gives top and bottom in the second call.
        QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // No close feature: a user can move or float the dock but not close it.
        QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        // The host keeps its own grid, whose first cell now holds a stacked widget in place of the
        // original content.
        QCOMPARE(qobject_cast<QGridLayout*>(host.layout())->itemAtPosition(0, 0)->widget(),
                 host.findChild<QStackedWidget*>());

        // A second call nests a further window and reuses the dock.
        dockable.SetDockWidget(&host, panel, Qt::TopDockWidgetArea, nullptr, QString());
        // Read through the pointer found after the first call, which works because the same dock
        // object is used again.
        QCOMPARE(dock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        QCOMPARE(host.findChildren<QMainWindow*>().size(), 2);
        dockable.SetAllowedAreas(Qt::AllDockWidgetAreas);
        QCOMPARE(dock->allowedAreas(), Qt::AllDockWidgetAreas);
        host.resize(400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The cells have been moved twice by now; a widget lost on the way or left hidden would
        // fail here.
        for (auto& row : cells)
            for (QWidget* w : row)
                QVERIFY(w->isVisible());
        BrenquilTest::saveGrab(&host, QStringLiteral("dockable"));
    }

    void dockRefusals()
    {
        QWidget box;
        // A layout that is not a grid, so the helper must refuse this host. The next two calls
        // leave out the host and then the panel.
        new QHBoxLayout(&box);
        QWidget panel;
        DockableWindow dockable(nullptr);
        dockable.SetDockWidget(&box, &panel, Qt::LeftDockWidgetArea, nullptr, QString());
        dockable.SetDockWidget(nullptr, &panel, Qt::LeftDockWidgetArea, nullptr, QString());
        dockable.SetDockWidget(&box, nullptr, Qt::LeftDockWidgetArea, nullptr, QString());
        // No dock exists yet, so this call has to do nothing.
        dockable.SetAllowedAreas(Qt::AllDockWidgetAreas);
        // No main window was inserted and the panel was not adopted, so the refused calls left the
        // host untouched.
        QVERIFY(box.findChildren<QWidget*>().isEmpty());

        // A deleted host takes the dock with it; the next call makes a new one.
        auto* host = new QWidget;
        new QGridLayout(host);
        auto* content = new QWidget;
        dockable.SetDockWidget(host, content, Qt::LeftDockWidgetArea, nullptr, QString());
        // Deleting the main window deletes the dock inside it and the content the dock holds. The
        // helper must not use its old dock afterwards.
        delete host->findChild<QMainWindow*>();
        delete host;
        auto* host2 = new QWidget;
        new QGridLayout(host2);
        auto* content2 = new QWidget;
        dockable.SetDockWidget(host2, content2, Qt::LeftDockWidgetArea, nullptr, QString());
        QVERIFY(host2->findChild<DockWidget*>());
        delete host2;
    }

    void dockTitleToggles()
    {
        DockWidget dock;
        // Declared after the dock, so it is destroyed first. Should the dock have become its
        // parent, it removes itself from there and is not deleted twice.
        QWidget title;
        title.show();
        dock.SetTitleWidget(&title, QStringLiteral("Panel"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Panel"));
        // Handing the title over hides it, although it was shown just before.
        QVERIFY(title.isHidden());
        // Sent by hand in place of a real change of the native window. sendEvent() runs the
        // handler at once, so the result can be checked on the next line: hidden after the first
        // event, shown after the second, hidden after the fourth.
        QEvent e(QEvent::WinIdChange);
        QCoreApplication::sendEvent(&dock, &e);
        QVERIFY(title.isHidden());
        QCoreApplication::sendEvent(&dock, &e);
        QVERIFY(!title.isHidden());
        QCoreApplication::sendEvent(&dock, &e);
        QCoreApplication::sendEvent(&dock, &e);
        QVERIFY(title.isHidden());
    }

    void cover()
    {
        QWidget window;
        window.resize(200, 100);
        // The style is set on the window and reaches the inner widget by object name, so a
        // different name would leave the cover uncoloured.
        window.setStyleSheet(QStringLiteral("#m_cover { background: rgb(0, 0, 255); }"));
        auto* cover = new CoverWidget(&window);
        cover->resize(200, 100);
        // The cover itself is translucent, so the blue found below comes from its one child, which
        // must fill it for the centre pixel (100, 50) to match.
        QVERIFY(cover->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(cover->findChildren<QWidget*>().size(), 1);
        QCOMPARE(cover->findChild<QWidget*>()->objectName(), QStringLiteral("m_cover"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(centreColour(&window), QColor(0, 0, 255));
    }

    void displayScale_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("-5") << -5.0f << QSize();
        // A default QSize is -1 by -1 and therefore invalid, which marks the rows where nothing
        // may be painted: zero, negative and non-finite percentages.
        QTest::newRow("0") << 0.0f << QSize();
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << QSize();
        QTest::newRow("inf") << std::numeric_limits<float>::infinity() << QSize();
        QTest::newRow("50") << 50.0f << QSize(200, 150);
        QTest::newRow("100") << 100.0f << QSize(400, 300);
        QTest::newRow("200") << 200.0f << QSize(800, 600);
        // A huge but finite percentage must still give a picture.
        QTest::newRow("1e9") << 1e9f << QSize(400, 300);
    }
    void displayScale()
    {
        QFETCH(float, percent);
        QFETCH(QSize, scaled);
        QImage img(400, 300, QImage::Format_ARGB32);
        img.fill(Qt::red);
        DisplayWidget w(img, percent);
        w.resize(100, 80);
        // What the widget holds shows in its paint: nothing, or red stretched.
        const QImage shot = w.grab().toImage();
        // Both sides are yes or no: red in the centre exactly when the row expects a picture.
        QCOMPARE(QColor(shot.pixel(50, 40)) == QColor(Qt::red), scaled.isValid());
        // The widget paints the image itself and does not use an inner label.
        QCOMPARE(w.findChildren<QWidget*>().size(), 0);
        Q_UNUSED(scaled)
    }

    // Every source format reaches the screen in its own colour, also through
    // both reductions (the detail, then the widget's size).
    void displayFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("percent");
        for (const float percent : {50.0f, 100.0f}) {
            // Added to the row names, as in "RGB888 50", so that the two passes over the formats
            // stay distinct.
            const QByteArray p = QByteArray::number(double(percent));
            QTest::newRow("ARGB32 " + p) << int(QImage::Format_ARGB32) << percent;
            QTest::newRow("ARGB32_Premultiplied " + p) << int(QImage::Format_ARGB32_Premultiplied) << percent;
            QTest::newRow("RGB32 " + p) << int(QImage::Format_RGB32) << percent;
            QTest::newRow("RGB888 " + p) << int(QImage::Format_RGB888) << percent;
            QTest::newRow("Grayscale8 " + p) << int(QImage::Format_Grayscale8) << percent;
        }
    }
    void displayFormats()
    {
        QFETCH(int, format);
        QFETCH(float, percent);
        // Grayscale8 cannot store a hue. A colour with equal parts survives the conversion
        // unchanged, whereas (200, 40, 90) would come back as some grey and fail.
        const bool grey = format == QImage::Format_Grayscale8;
        const QColor colour = grey ? QColor(90, 90, 90) : QColor(200, 40, 90);
        QImage img(400, 300, QImage::Format(format));
        img.fill(colour);
        DisplayWidget w(img, percent);
        w.resize(150, 90);
        QCOMPARE(QColor(w.grab().toImage().pixel(75, 45)), colour);
        w.resize(400, 300); // the source's own size at 100 %
        // The last pixel of the last row, so the picture has to reach the far corner without a
        // gap.
        QCOMPARE(QColor(w.grab().toImage().pixel(399, 299)), colour);

        // The next frames replace the picture, also across formats and into
        // full transparency (the window's background shows, not the frame before).
        QImage opaque(400, 300, QImage::Format_ARGB32);
        opaque.fill(QColor(20, 160, 60));
        w.setImage(opaque);
        QCOMPARE(QColor(w.grab().toImage().pixel(200, 150)), QColor(20, 160, 60));
        QImage clear(400, 300, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        w.setImage(clear);
        // Transparent pixels must show the window colour; if the old frame were kept underneath,
        // the green would remain.
        QCOMPARE(QColor(w.grab().toImage().pixel(200, 150)), w.palette().window().color());
        w.setImage(img);
        QCOMPARE(QColor(w.grab().toImage().pixel(200, 150)), colour);
    }

    void displayDetail()
    {
        // Stripes one pixel wide: at 1 % they vanish into one colour.
        QImage img(400, 300, QImage::Format_ARGB32);
        // Even columns are white and odd ones black, so pixels 0 and 1 differ unless the detail
        // was reduced.
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 300; ++y)
                img.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        QWidget holder;
        auto* d = new DisplayWidget(&holder);
        d->resize(400, 300);
        d->setImage(img);
        QImage shot = d->grab().toImage();
        // No scale has been set yet, so this checks the default the constructor chose.
        QCOMPARE(shot.pixel(0, 0), shot.pixel(1, 0));
        // No new image is given. The stripes can return only if the widget kept the full source
        // and scales from that, not from the reduced picture.
        d->setScale(100);
        shot = d->grab().toImage();
        QVERIFY(shot.pixel(0, 0) != shot.pixel(1, 0));
        d->setScale(50);
        d->resize(200, 150);
        BrenquilTest::saveGrab(d, QStringLiteral("display50"));
        // A null image clears the display; painting must cope with having no picture.
        d->setImage(QImage());
        QVERIFY(!d->grab().isNull());
    }
};

BRENQUIL_TEST_MAIN(TestFullScreenWidget)
#include "tst_fullscreenwidget.moc"
