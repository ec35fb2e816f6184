/*
 * Tests the title bar widgets through Qt Test: their signals and slots, the window buttons,
 * maximise and restore, custom buttons and the painted title. Window cases build a TitledWindow,
 * drive the bar by mouse, key or direct call, and compare signal counts, object names and
 * geometry. A click on the maximise button takes effect through the event loop, so its result is
 * awaited, while a double click or a direct slot call is checked at once. Painting cases grab a
 * widget into an image and look for dark pixels with inkSpan. The test class has no fields, so
 * cases share no widgets.
 */
#include "TestFixture.h"

#include "Layout/HBoxLayout.h"
#include "windows/WindowTitle.h"

#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using morvu::TitleLabel;
using morvu::TitleWidget;
using morvu::WindowTitle;

namespace {
// A window with a title bar on top, as a main window has it.
struct TitledWindow
{
    QWidget window;
    // Owned by window through the Qt parent link, so it must not be deleted here and is valid only
    // as long as window.
    WindowTitle* title;
    TitledWindow()
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        title = new WindowTitle(&window);
        column->addWidget(title);
        column->addStretch();
        window.setGeometry(100, 100, 500, 300);
    }
    // Values outside the enum give null, as form() checks, so callers that use the result
    // unchecked must pass a real button.
    QAbstractButton* button(WindowTitle::WindowTitleButton b) const { return title->windowTitleButton(b); }
};

// Leftmost and rightmost column holding a pixel darker than the background.
QPair<int, int> inkSpan(const QImage& img)
{
    // Stays -1 when no column has ink, so a blank image gives {-1, -1}; callers test the first
    // value for that.
    int left = -1, right = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                // Only the first inked column sets left, while each later one overwrites right:
                // ink in columns 3, 4 and 9 gives {3, 9}.
                if (left < 0)
                    left = x;
                right = x;
                // One dark pixel settles the column, so the remaining rows are skipped.
                break;
            }
    return {left, right};
}
} // namespace

class TestWindowTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the order of signals and slots, because moc numbers methods with signals first and then
    // slots, each in declaration order. Adding, removing or reordering one in WindowTitle fails
    // here.
    void interfaceOrder()
    {
        const QMetaObject* mo = &WindowTitle::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        const QStringList expected{QStringLiteral("signalCloseApp()"),      QStringLiteral("signalSystemMenu()"),
                                   QStringLiteral("signalMinBtnClicked()"), QStringLiteral("signalMaxBtnClicked()"),
                                   QStringLiteral("minimizeWindow()"),      QStringLiteral("maxOrRestoreWindow()"),
                                   QStringLiteral("closeWindow()"),         QStringLiteral("displaySystemMenu()")};
        QCOMPARE(got, expected);
        // An equal count and offset means the class declares no signals, slots or invokable
        // methods of its own.
        QCOMPARE(TitleWidget::staticMetaObject.methodCount(), TitleWidget::staticMetaObject.methodOffset());
        QCOMPARE(TitleLabel::staticMetaObject.methodCount(), TitleLabel::staticMetaObject.methodOffset());
    }

    void form()
    {
        TitledWindow tw;
        QCOMPARE(tw.title->height(), 35);
        QCOMPARE(tw.title->minimumHeight(), 35);
        for (const char* name :
             {"m_labelTitle", "m_btnIcon", "m_btnSystemMenu", "m_btnMinimize", "m_btnMaximize", "m_btnClose"})
            QVERIFY2(tw.title->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(tw.button(WindowTitle::SystemMenuBtn)->objectName(), QStringLiteral("m_btnSystemMenu"));
        QCOMPARE(tw.button(WindowTitle::IconBtn)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(tw.button(WindowTitle::CloseBtn)->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(tw.button(WindowTitle::CloseBtn)->size(), QSize(24, 24));
        // 7 and -1 lie outside the enum on either side; both must give null rather than some
        // button.
        QVERIFY(!tw.title->windowTitleButton(WindowTitle::WindowTitleButton(7)));
        QVERIFY(!tw.title->windowTitleButton(WindowTitle::WindowTitleButton(-1)));
        // property() returns an invalid QVariant for an unknown name, so this checks that each
        // property exists as well as that it starts out true.
        for (const char* p : {"minBtnBehavior", "maxBtnBehavior", "closeBtnBehavior"})
            QCOMPARE(tw.title->property(p), QVariant(true));
        tw.title->setCloseBtnBehavior(false);
        QVERIFY(!tw.title->closeBtnBehavior());

        // One call has to reach both the window's own title and the label inside the bar.
        tw.title->setAppTitle(QStringLiteral("Client"));
        QCOMPARE(tw.window.windowTitle(), QStringLiteral("Client"));
        QCOMPARE(tw.title->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->text(), QStringLiteral("Client"));
    }

    void maximiseAndRestore()
    {
        TitledWindow tw;
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        // Taken only after the window is exposed, so that the later restore is compared with the
        // geometry the window really got.
        const QRect normal = tw.window.geometry();
        QSignalSpy maxSpy(tw.title, &WindowTitle::signalMaxBtnClicked);
        QAbstractButton* max = tw.button(WindowTitle::MaximizeBtn);

        QTest::mouseClick(max, Qt::LeftButton);
        // Queued: nothing before the event loop runs.
        QCOMPARE(max->objectName(), QStringLiteral("m_btnMaximize"));
        // Spins the event loop until the queued click is handled; the name and geometry checks
        // below rely on that having happened.
        QTRY_COMPARE(maxSpy.count(), 1);
        QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));
        // pos() includes a window manager's frame and size() does not, so this pairs the outer
        // corner with the inner size.
        QCOMPARE(QRect(tw.window.pos(), tw.window.size()), tw.window.screen()->availableGeometry());

        // Maximised: a drag moves nothing and the press is not a click.
        QSignalSpy clicked(tw.title, &WindowTitle::SignalClicked);
        const QPoint from = tw.title->mapToGlobal(QPoint(200, 10));
        BrenquilTest::drag(tw.title, from, from + QPoint(60, 40));
        QCOMPARE(QRect(tw.window.pos(), tw.window.size()), tw.window.screen()->availableGeometry());
        QCOMPARE(clicked.count(), 0);

        QTest::mouseClick(max, Qt::LeftButton);
        QTRY_COMPARE(maxSpy.count(), 2);
        QCOMPARE(max->objectName(), QStringLiteral("m_btnMaximize"));
        QCOMPARE(tw.window.geometry(), normal);

        // The double click acts at once.
        QTest::mouseDClick(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        // A plain compare with no event loop in between: queueing the double click's action would
        // fail here.
        QCOMPARE(maxSpy.count(), 3);
        QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));
        // Only the left button toggles, so the count stays at 3.
        QTest::mouseDClick(tw.title, Qt::RightButton, Qt::NoModifier, QPoint(200, 10));
        QCOMPARE(maxSpy.count(), 3);
    }

    // Other code changes the state behind the title bar's back.
    void nameFollowsRealState()
    {
        TitledWindow tw;
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        QAbstractButton* max = tw.button(WindowTitle::MaximizeBtn);
        morvu::WidgetSizeFactory other;

        // Maximises without going through the title bar, so the bar gets no click or slot call
        // from which to update its button.
        other.ShowMaximized(&tw.window);
        // A plain press and release on the bar is enough for the button name to catch up with the
        // window's real state.
        QTest::mousePress(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        QTest::mouseRelease(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
        QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));

        // Back to normal, again without the bar being told; its button still carries the name for
        // the maximised state.
        other.ShowNormal(&tw.window, QSize(-1, -1));
        tw.title->maxOrRestoreWindow();
        // It was normal, so this maximises again rather than "restoring".
        QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));
        // Asked through the other factory, although the title bar did this maximise, so the state
        // must be readable from outside the bar.
        QVERIFY(other.IsMaximized(&tw.window));
    }

    // With the behaviour on, the slot acts on the window and then reports; off, it only reports
    // and leaves the window alone. With the behaviour on but no window to act on, it does neither,
    // which is the one row expecting 0.
    void behaviours_data()
    {
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<bool>("behaviour");
        QTest::addColumn<int>("emitted");
        QTest::newRow("on, window") << true << true << 1;
        QTest::newRow("off, window") << true << false << 1;
        QTest::newRow("on, no window") << false << true << 0;
        QTest::newRow("off, no window") << false << false << 1;
    }
    void behaviours()
    {
        QFETCH(bool, inWindow);
        QFETCH(bool, behaviour);
        QFETCH(int, emitted);
        TitledWindow tw;
        // Has no parent and so no host window. The shown window stays beside it to prove that
        // nothing else is resized or minimised.
        WindowTitle lone(nullptr);
        WindowTitle* t = inWindow ? tw.title : &lone;
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        const QRect before = tw.window.geometry();
        t->setMinBtnBehavior(behaviour);
        t->setMaxBtnBehavior(behaviour);
        QSignalSpy minSpy(t, &WindowTitle::signalMinBtnClicked);
        QSignalSpy maxSpy(t, &WindowTitle::signalMaxBtnClicked);

        // Runs before minimizeWindow() so that the geometry is compared while the window is still
        // on screen.
        t->maxOrRestoreWindow();
        QCOMPARE(maxSpy.count(), emitted);
        QCOMPARE(tw.window.geometry() != before, inWindow && behaviour);
        t->minimizeWindow();
        QCOMPARE(minSpy.count(), emitted);
        QCOMPARE(tw.window.isMinimized(), inWindow && behaviour);
    }

    void closeAndSystemMenuOnlyReport()
    {
        TitledWindow tw;
        tw.window.show();
        // Waits for activation and not just exposure, since the next step is keyboard input.
        QVERIFY(QTest::qWaitForWindowActive(&tw.window));
        QSignalSpy close(tw.title, &WindowTitle::signalCloseApp);
        QSignalSpy menu(tw.title, &WindowTitle::signalSystemMenu);
        // The key goes to the window, not the bar, yet the bar has to report it as a close
        // request.
        QTest::keyClick(&tw.window, Qt::Key_F4, Qt::AltModifier);
        QTRY_COMPARE(close.count(), 1);
        QTest::mouseClick(tw.button(WindowTitle::SystemMenuBtn), Qt::LeftButton);
        QCOMPARE(menu.count(), 1);
        // Neither request closes the window; that is left to whoever listens to the signals.
        QVERIFY(tw.window.isVisible());
    }

    void customButtons_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("added") << "added";
        QTest::newRow("never added") << "stranger";
        QTest::newRow("own button") << "own";
        QTest::newRow("null") << "null";
    }
    void customButtons()
    {
        QFETCH(QString, which);
        TitledWindow tw;
        auto* added = new QPushButton(QStringLiteral("A"));
        tw.title->addCustomButton(added);
        // A repeated button, a null and one of the bar's own buttons must all be ignored, leaving
        // one entry in the list and one in the layout.
        tw.title->addCustomButton(added);
        tw.title->addCustomButton(nullptr);
        tw.title->addCustomButton(tw.button(WindowTitle::CloseBtn));
        QCOMPARE(tw.title->customButtons(), QList<QAbstractButton*>{added});
        QCOMPARE(tw.title->customLayout()->count(), 1);

        // Turns null by itself once the button is destroyed, which is how deletion is detected
        // below. In the "null" row it is never set.
        QPointer<QAbstractButton> target;
        if (which == QLatin1String("added"))
            target = added;
        else if (which == QLatin1String("stranger"))
            target = new QPushButton(QStringLiteral("B"));
        else if (which == QLatin1String("own"))
            target = tw.button(WindowTitle::CloseBtn);
        tw.title->removeCustomButton(target);
        // Carries out pending deleteLater() calls now; without it a button scheduled for deletion
        // would still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (which == QLatin1String("own")) {
            // The bar's own close button must survive the removal and still be wired to its
            // signal.
            QVERIFY(target);
            QSignalSpy close(tw.title, &WindowTitle::signalCloseApp);
            QTest::mouseClick(target, Qt::LeftButton);
            QCOMPARE(close.count(), 1);
        } else if (which != QLatin1String("null")) {
            // Removal also deletes the button, even one that was never added, so a caller must not
            // use or delete it afterwards.
            QVERIFY(!target);
        }
        const bool addedGone = which == QLatin1String("added");
        QCOMPARE(tw.title->customButtons().size(), addedGone ? 0 : 1);
        QCOMPARE(tw.title->customLayout()->count(), addedGone ? 0 : 1);
    }

    void customButtonLifetimes()
    {
        TitledWindow tw;
        // Deleted by the host: forgotten, not deleted again.
        auto* gone = new QPushButton;
        tw.title->addCustomButton(gone);
        delete gone;
        QVERIFY(tw.title->customButtons().isEmpty());

        // Removed from its own clicked().
        auto* self = new QPushButton;
        QPointer<QPushButton> watch(self);
        tw.title->addCustomButton(self);
        // The button is removed while it is still emitting clicked(), so it must not be destroyed
        // until that call has returned. Hence the wait for watch to become null. Capturing self by
        // reference works because the click happens inside this function.
        connect(self, &QPushButton::clicked, tw.title, [&] { tw.title->removeCustomButton(self); });
        tw.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tw.window));
        QTest::mouseClick(self, Qt::LeftButton);
        QTRY_VERIFY(!watch);

        tw.title->addCustomButton(new QPushButton);
        tw.title->addCustomButton(new QPushButton);
        tw.title->clearCustomButtons();
        QVERIFY(tw.title->customButtons().isEmpty());
        QCOMPARE(tw.title->customLayout()->count(), 0);
        BrenquilTest::saveGrab(&tw.window, QStringLiteral("windowtitle"));
    }

    // The title's ink is centred on its bar, also with a margin and a frame.
    void titleLabelCentres_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("frame");
        QTest::newRow("plain") << 0 << false;
        QTest::newRow("margin") << 6 << false;
        QTest::newRow("frame") << 0 << true;
        QTest::newRow("margin and frame") << 6 << true;
    }
    // The label covers x 40 to 400 of a 400 pixel bar, so its own centre is 220 while the bar's is
    // 200. Text centred merely on the label would be 20 pixels off and fail.
    void titleLabelCentres()
    {
        QFETCH(int, margin);
        QFETCH(bool, frame);
        QWidget bar;
        bar.setFixedSize(400, 30);
        bar.setAutoFillBackground(true);
        bar.setPalette(QPalette(Qt::white));
        auto* label = new TitleLabel(&bar);
        label->setGeometry(40, 0, 360, 30);
        label->setMargin(margin);
        if (frame) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(2);
        }
        // Black on white keeps the text clearly on the dark side of inkSpan's threshold, whatever
        // the system theme.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
        label->SetTitleText(QStringLiteral("IIIIII"));
        // Rows through the text, columns inside the frame's sides.
        const QImage img = bar.grab().toImage().copy(45, 10, 350, 10);
        const QPair<int, int> span = inkSpan(img);
        // Rejects both a blank strip (-1) and ink touching the crop's left edge (0), where the
        // text might be cut off.
        QVERIFY(span.first > 0);
        // Adding 1 turns the inclusive last column into a right edge, and 45 maps back to bar
        // coordinates: a span of 140 to 169 gives 45 + 310 / 2 = 200.
        const double centre = 45 + (span.first + span.second + 1) / 2.0;
        QVERIFY2(qAbs(centre - 200.0) <= 1.0, qPrintable(QString::number(centre)));
    }

    void titleLabelEmptyPaintsNothing()
    {
        QWidget bar;
        bar.resize(200, 30);
        bar.setAutoFillBackground(true);
        bar.setPalette(QPalette(Qt::white));
        auto* label = new TitleLabel(&bar);
        label->setGeometry(0, 0, 200, 30);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A frame style is set, so this shows that an empty title suppresses the frame as well as
        // the text.
        QCOMPARE(inkSpan(bar.grab().toImage()).first, -1);
        label->SetTitleText(QStringLiteral("Title"));
        QCOMPARE(label->toolTip(), QStringLiteral("Title"));
        QVERIFY(inkSpan(bar.grab().toImage()).first >= 0);
    }

    void titleWidget()
    {
        TitleWidget tw;
        auto* icon = tw.findChild<QLabel*>(QStringLiteral("pIconLabel"));
        auto* title = tw.findChild<TitleLabel*>(QStringLiteral("pTitleLabel"));
        QVERIFY(icon && title);
        // isHidden() is used because the widget is never shown, so isVisible() would be false in
        // any case.
        QVERIFY(icon->isHidden());
        QCOMPARE(title->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(title->sizePolicy().horizontalStretch(), 1);
        QPixmap pm(16, 16);
        pm.fill(Qt::red);
        tw.SetTitleIcon(pm);
        QVERIFY(!icon->isHidden());
        // A null pixmap hides the icon again instead of leaving an empty gap.
        tw.SetTitleIcon(QPixmap());
        QVERIFY(icon->isHidden());
        tw.SetTitle(QStringLiteral("Recordings"));
        QCOMPARE(tw.GetTitle(), QStringLiteral("Recordings"));
        auto* extra = new QPushButton(QStringLiteral("X"));
        tw.AddWidget(extra);
        // Index 2 means the added widget comes third, after two items already in the layout.
        QCOMPARE(tw.layout()->indexOf(extra), 2);
        tw.resize(300, 30);
        BrenquilTest::saveGrab(&tw, QStringLiteral("titlewidget"));
    }
};

BRENQUIL_TEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"
