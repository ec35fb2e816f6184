// Alone in its process: the drop shadow is taken off once per process and
// that cannot be undone between tests.
#include "TestFixture.h"

#include "controls/Menu.h"
#include "platform/platform_p.h"

using morvu::PlaneMenu;

class TestPlaneMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shadowRemovedOncePerProcess()
    {
        QCOMPARE(morvu::platform::popupDropShadowCalls(), 0);
        PlaneMenu first;
        first.addAction(QStringLiteral("One"));
        first.winId();
        QCOMPARE(morvu::platform::popupDropShadowCalls(), 1);

        PlaneMenu second;
        second.addAction(QStringLiteral("Two"));
        second.popup(QPoint(30, 30));
        QTRY_VERIFY(second.isVisible());
        second.hide();
        delete new PlaneMenu(&second); // a sub-menu of its own
        QCOMPARE(morvu::platform::popupDropShadowCalls(), 1);
    }
};

BRENQUIL_TEST_MAIN(TestPlaneMenu)
#include "tst_planemenu.moc"
