/*
 * Checks that a volume button and its pop-up panel stay in step: sound state, volume range, icons,
 * placement and the mouse handling that opens and closes the panel. The tests reach the panel as a
 * child object of the button, then find its slider and sound button by object name, so renaming
 * those breaks the lookups. Each slot builds its own button and shares no state with the others.
 * The mouse tests wait until the window is exposed before they press, because the panel opens as a
 * window of its own, placed in screen coordinates.
 */
#include "TestFixture.h"

#include "controls/Slider.h"
#include "controls/ToolButton.h"
#include "controls/VolumeButton.h"
#include "controls/VolumeWidget_p.h"
#include "core/CommonFunctions.h"

#include <QGridLayout>
#include <QScreen>

using namespace morvu;

namespace {
QIcon colourIcon(const QColor& c)
{
    QPixmap pix(16, 16);
    pix.fill(c);
    return QIcon(pix);
}

// Samples the middle of a 16 by 16 rendering, the size colourIcon() makes, so one pixel is enough
// to tell the solid icons apart.
QColor iconColour(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// Gives null when the button has no such child. form() is the test that checks for this; the
// others dereference the result at once.
VolumeWidget* popupOf(VolumeButton& b)
{
    return b.findChild<VolumeWidget*>();
}
} // namespace

class TestVolumeButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        VolumeButton b;
        VolumeWidget* popup = popupOf(b);
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("VolumeWidgetUi"));
        // The mask drops the hint flags, so only the window type itself is compared.
        QCOMPARE(popup->windowFlags() & Qt::WindowType_Mask, Qt::Popup);
        QCOMPARE(popup->size(), QSize(27, 128));
        // Equal minimum and maximum sizes mean the pop-up cannot be resized.
        QCOMPARE(popup->minimumSize(), popup->maximumSize());
        QVERIFY(popup->findChild<QGridLayout*>(QStringLiteral("gridLayout")));
        auto* slider = popup->findChild<Slider*>(QStringLiteral("m_pVolumeSlider"));
        auto* sound = popup->findChild<IconToolButton*>(QStringLiteral("m_pVolumnBtn"));
        QVERIFY(slider);
        QVERIFY(sound);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 65535);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(sound->maximumSize(), QSize(22, 22));
        QCOMPARE(sound->iconSize(), QSize(22, 22));
        QVERIFY(!b.IsSoundOpened());
        QVERIFY(b.icon().isNull()); // the pop-up's sound button has none either
    }

    // A click on the pop-up's sound button only emits the wanted state; the host has to answer
    // with OpenSound() or CloseSound(). The running signal count tells the two apart: clicks and
    // real changes both add one, a repeated OpenSound() adds nothing.
    void soundButtonOnlyAsks()
    {
        VolumeButton b;
        VolumeWidget* popup = popupOf(b);
        auto* sound = popup->findChild<IconToolButton*>(QStringLiteral("m_pVolumnBtn"));
        auto* slider = popup->findChild<Slider*>(QStringLiteral("m_pVolumeSlider"));
        QSignalSpy opened(&b, &VolumeButton::SignalSoundOpened);
        QSignalSpy volume(&b, &VolumeButton::SignalVolumeValueChanged);

        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toBool(), true);
        QVERIFY(!b.IsSoundOpened());
        QVERIFY(!slider->isEnabled());

        // The state changes on the first call only, so the count goes from 1 to 2 and not to 3.
        b.OpenSound();
        b.OpenSound();
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toBool(), true);
        QVERIFY(b.IsSoundOpened());
        QVERIFY(slider->isEnabled());

        // With the sound open the click asks for false, yet the button stays open until
        // CloseSound() is called.
        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(opened.count(), 3);
        QCOMPARE(opened.at(2).at(0).toBool(), false);
        QVERIFY(b.IsSoundOpened());
        b.CloseSound();
        QCOMPARE(opened.count(), 4);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(volume.count(), 0);
    }

    void volumeValue()
    {
        VolumeButton b;
        QSignalSpy volume(&b, &VolumeButton::SignalVolumeValueChanged);
        b.SetVolumeValue(30000); // works while the sound is closed
        QCOMPARE(b.GetVolumeValue(), 30000);
        b.SetVolumeValue(30000);
        // 70000 is above the slider's maximum and is cut to 65535. Of the three calls, the
        // repeated 30000 emits nothing, which leaves two signals, and the second carries the cut
        // value, not the one passed in.
        b.SetVolumeValue(70000);
        QCOMPARE(b.GetVolumeValue(), 65535);
        QCOMPARE(volume.count(), 2);
        QCOMPARE(volume.at(1).at(0).toInt(), 65535);
    }

    // The icon is chosen by sound state first, then by owner: the button's own icon for that state
    // wins, and the pop-up's is the fallback. Four different colours make each source
    // recognisable.
    void iconFollowsState()
    {
        VolumeButton b;
        VolumeWidget* popup = popupOf(b);
        // Without icons of its own the button shows the pop-up button's.
        popup->setProperty("m_iconClose", colourIcon(Qt::blue));
        popup->setProperty("m_iconOpen", colourIcon(Qt::yellow));
        // A null icon does not count as an icon of the button's own, so the closed state still
        // shows the pop-up's blue.
        b.SetCloseSoundIcon(QIcon());
        QCOMPARE(iconColour(b.icon()), QColor(Qt::blue));
        b.OpenSound();
        QCOMPARE(iconColour(b.icon()), QColor(Qt::yellow));

        b.setProperty("m_iconOpen", colourIcon(Qt::green));
        QCOMPARE(iconColour(b.icon()), QColor(Qt::green));
        // The sound is open here, so a new closed icon is stored but must not replace the green
        // one until CloseSound().
        b.SetCloseSoundIcon(colourIcon(Qt::red));
        QCOMPARE(iconColour(b.icon()), QColor(Qt::green));
        b.CloseSound();
        QCOMPARE(iconColour(b.icon()), QColor(Qt::red));
        QCOMPARE(iconColour(b.GetOpenSoundIcon()), QColor(Qt::green));
        QCOMPARE(iconColour(b.GetCloseSoundIcon()), QColor(Qt::red));
    }

    void popupPlacement_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("room above") << QPoint(300, 400);
        QTest::newRow("top edge") << QPoint(300, 0);
    }

    // The pop-up is centred over the button with its bottom edge on the button's top, then moved
    // as needed to stay on the screen.
    void popupPlacement()
    {
        QFETCH(QPoint, at);
        QWidget window;
        window.setGeometry(QRect(at, QSize(100, 40)));
        auto* b = new VolumeButton(&window);
        b->setGeometry(10, 5, 40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VolumeWidget* popup = popupOf(*b);
        QTest::mousePress(b, Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());
        // (40 - 27) / 2 is 6 in whole numbers. With the window at (300, 400) and the button at
        // (10, 5) inside it, the wanted corner is (316, 277). With the window at y 0 it would be 5
        // - 128 = -123, above the screen.
        const QRect wanted(b->mapToGlobal(QPoint((40 - 27) / 2, -128)), QSize(27, 128));
        // The offscreen platform puts a frame around pop-ups and places the
        // frame where the widget was moved to.
        const QMargins frame = popup->windowHandle()->frameMargins();
        const QPoint placed = popup->pos() - QPoint(frame.left(), frame.top());
        QCOMPARE(placed, GetAvailableGeometry(wanted, b).topLeft());
        // The expected corner above comes from a helper, so these checks pin it down separately:
        // unchanged where there is room, y 0 at the top edge. The limit of 200 just separates the
        // two data rows.
        if (at.y() > 200)
            QCOMPARE(placed, wanted.topLeft());
        else
            QCOMPARE(placed.y(), 0);
        QCOMPARE(popup->mask(), RoundedRect(popup->rect(), 2));
        BrenquilTest::saveGrab(popup, QStringLiteral("volumewidget"));

        b->hide(); // takes the pop-up with it
        QVERIFY(!popup->isVisible());
    }

    void buttonComesUpWhenPopupCloses()
    {
        QWidget window;
        window.setGeometry(200, 300, 200, 60);
        auto* b = new VolumeButton(&window);
        b->setGeometry(10, 10, 40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VolumeWidget* popup = popupOf(*b);
        // Through the window, as a user would: the release goes to the pop-up.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
        QTRY_VERIFY(popup->isVisible());
        // The point lies within the 27 by 128 pop-up, so this is the release that ends the opening
        // press; it must not close what that press has just opened.
        const QPoint inside(10, 40);
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(popup->isVisible());
        QVERIFY(b->isDown()); // sunken while its pop-up is open
        // (150, 30) is to the right of the button, which ends at x 50, and outside the pop-up. The
        // pop-up gets the event, so the point is translated into its coordinates.
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          popup->mapFromGlobal(window.mapToGlobal(QPoint(150, 30))));
        QVERIFY(!popup->isVisible());
        QVERIFY(!b->isDown());
    }

    void pressOnButtonClosesWithoutReopening()
    {
        QWidget window;
        window.setGeometry(200, 300, 200, 60);
        auto* b = new VolumeButton(&window);
        b->setGeometry(10, 10, 40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VolumeWidget* popup = popupOf(*b);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());

        // The pop-up has the mouse; the press lands on the button's place.
        const QPoint onButton = popup->mapFromGlobal(b->mapToGlobal(b->rect().center()));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
        QVERIFY(!popup->isVisible());
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
        // Runs whatever the closing press left in the event queue; a press replayed to the button
        // would open the pop-up again at this point.
        QCoreApplication::processEvents();
        QVERIFY(!popup->isVisible());
        QVERIFY(!b->isDown());

        // A press elsewhere closes it too, and is replayed to what lies there.
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());
        const QPoint elsewhere = popup->mapFromGlobal(window.mapToGlobal(QPoint(150, 30)));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, elsewhere);
        QVERIFY(!popup->isVisible());
        // With this attribute set, Qt would swallow the closing press. It has to be clear here
        // even though the same pop-up was closed over the button a moment ago.
        QVERIFY(!popup->testAttribute(Qt::WA_NoMouseReplay));
    }
};

BRENQUIL_TEST_MAIN(TestVolumeButton)
#include "tst_volumebutton.moc"
