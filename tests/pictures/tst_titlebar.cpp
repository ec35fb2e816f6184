/*
 * Checks a title bar widget: its exact signal and slot list, its layout, the buttons added per
 * role, the look of its expand button and the signals for mouse events. The number given to the
 * constructor returns as an argument of the role-click and double-click signals, which is how a
 * receiver tells bars apart. Buttons are told apart by object name, and the expand button changes
 * its name with its state so that style sheets can select on it.
 */
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "pictures/TitleBar_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>

using namespace morvu;

namespace {
// The same button goes by one of two names depending on its state, so both are tried.
PushButton* expandButton(TitleBar& bar)
{
    auto* b = bar.findChild<PushButton*>(QStringLiteral("m_pExpandButton"));
    return b ? b : bar.findChild<PushButton*>(QStringLiteral("m_pFoldButton"));
}

// The role buttons, in layout order.
QList<PushButton*> roleButtonsOf(TitleBar& bar)
{
    // Role buttons carry no object name, while the information and expand buttons do, which is
    // what separates them here. Layout items without a widget, such as the spacer, give null and
    // are skipped.
    QList<PushButton*> out;
    QLayout* layout = bar.layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* b = qobject_cast<PushButton*>(layout->itemAt(i)->widget());
        if (b && b->objectName().isEmpty())
            out << b;
    }
    return out;
}
} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceAndForm()
    {
        const QMetaObject* mo = &TitleBar::staticMetaObject;
        QCOMPARE(QByteArray(mo->className()), QByteArray("morvu::TitleBar"));
        QStringList got;
        // Starting at methodOffset leaves out the methods inherited from QWidget. The comparison
        // depends on order, so reordering the signals in the class fails it as surely as renaming
        // one.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, QStringList({"SignalBtnClicked(int,uint)", "SignalDbClicked(uint)", "SignalEnter()",
                                   "SignalLeave()", "SignalExpandBtnClicked()", "SignalShowExInfo()",
                                   "SignalHideExInfo()", "OnBtnClicked()"}));
        // Offset 7 is the eighth entry of the list above, OnBtnClicked.
        QCOMPARE(mo->method(mo->methodOffset() + 7).access(), QMetaMethod::Private);

        TitleBar bar(QStringLiteral("Gate 3"), 7, nullptr);
        QCOMPARE(bar.objectName(), QStringLiteral("CTitleBar"));
        auto* label = bar.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Gate 3"));
        QCOMPARE(label->toolTip(), QStringLiteral("Gate 3"));
        auto* info = bar.findChild<PushButton*>(QStringLiteral("m_pExInfoButton"));
        QVERIFY(info);
        // isHidden is true only for a widget hidden explicitly; a child that merely waits for its
        // parent to be shown would give false.
        QVERIFY(info->isHidden());
        QCOMPARE(info->minimumSize(), QSize(24, 24));
        QCOMPARE(info->maximumSize(), QSize(24, 24));
        PushButton* expand = bar.findChild<PushButton*>(QStringLiteral("m_pExpandButton"));
        QVERIFY(expand);
        QCOMPARE(expand->size(), QSize(22, 22));
        QCOMPARE(expand->toolTip(), QStringLiteral("Shrink"));

        auto* layout = qobject_cast<QHBoxLayout*>(bar.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 3);
        QCOMPARE(layout->contentsMargins(), QMargins(6, 0, 6, 0));
        // The new button goes between the spacer and the expand button, so it takes index 3 and
        // pushes the expand button to 4.
        bar.AddButton(1, QStringLiteral("A"), QString(), QIcon());
        // Information button, title, spacer, role buttons, expand button.
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(0)->widget(), info);
        QCOMPARE(layout->itemAt(1)->widget(), label);
        QVERIFY(layout->itemAt(2)->spacerItem());
        QCOMPARE(layout->itemAt(4)->widget(), expand);
    }

    // Role buttons: order, texts, clicks, a role added twice, an empty one,
    // enabling of a known and an unknown role.
    void roleButtons_data()
    {
        QTest::addColumn<int>("clickIndex");
        QTest::addColumn<int>("expectedRole");
        // Added: role 10 "Play", role 20 (empty, null icon), role 10 again "Save".
        QTest::newRow("first") << 0 << 0; // the replaced role-10 button reports 0
        QTest::newRow("empty") << 1 << 20;
        QTest::newRow("second for role") << 2 << 10;
    }
    // The rows click one of three buttons, two of which were added for role 10. The later one
    // takes over the role, while the earlier stays in the layout and can still be clicked. Index 2
    // therefore reports 10, and index 0 no longer does.
    void roleButtons()
    {
        QFETCH(int, clickIndex);
        QFETCH(int, expectedRole);
        TitleBar bar(QStringLiteral("G"), 42, nullptr);
        bar.AddButton(10, QStringLiteral("Play"), QStringLiteral("Play all"), QIcon());
        bar.AddButton(20, QString(), QString(), QIcon());
        bar.AddButton(10, QStringLiteral("Save"), QString(), QIcon());
        bar.resize(400, 28);
        bar.show();
        const QList<PushButton*> buttons = roleButtonsOf(bar);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("Play"));
        QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("Play all"));
        QCOMPARE(buttons.at(1)->text(), QString());
        // A button without text or icon still gets a size, so it can be seen and clicked.
        QCOMPARE(buttons.at(1)->size(), QSize(32, 24));
        QCOMPARE(buttons.at(2)->text(), QStringLiteral("Save"));

        QSignalSpy spy(&bar, &TitleBar::SignalBtnClicked);
        // The click comes before the enabling checks, because a disabled button would not emit.
        QTest::mouseClick(buttons.at(clickIndex), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), expectedRole);
        QCOMPARE(spy.at(0).at(1).toUInt(), 42u);

        // Reaches only the button that now holds role 10, the one at index 2; the earlier one
        // stays enabled.
        bar.SetBtnEnabled(10, false);
        QVERIFY(!buttons.at(2)->isEnabled());
        QVERIFY(buttons.at(0)->isEnabled());
        // An unknown role is ignored and leaves the other buttons as they were.
        bar.SetBtnEnabled(99, false);
        QVERIFY(buttons.at(1)->isEnabled());
        bar.SetBtnEnabled(10, true);
        QVERIFY(buttons.at(2)->isEnabled());
    }

    void expandStateRepolishes()
    {
        TitleBar bar(QStringLiteral("Lobby"), 1, nullptr);
        // Each name gets its own colour, so a single pixel tells which rule is in force.
        bar.setStyleSheet(QStringLiteral("#m_pExpandButton { background: rgb(0,0,255); border: none; }"
                                         "#m_pFoldButton { background: rgb(255,0,0); border: none; }"));
        bar.resize(300, 28);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Fetched once and kept: later checks through this pointer show that the state change
        // renames the button and does not replace it.
        PushButton* button = expandButton(bar);
        QSignalSpy spy(&bar, &TitleBar::SignalExpandBtnClicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // Renders the button afresh at each call and reads the middle of its 22 x 22 pixels.
        auto centre = [&] { return button->grab().toImage().pixelColor(11, 11); };
        // Still the first colour after the click: a click only sends the signal, and the look
        // changes when SetExpandState is called.
        QCOMPARE(centre(), QColor(0, 0, 255));

        bar.SetExpandState(false);
        QCOMPARE(button->objectName(), QStringLiteral("m_pFoldButton"));
        QCOMPARE(button->toolTip(), QStringLiteral("Expand"));
        // The shown button takes the style of its new name at once.
        QCOMPARE(centre(), QColor(255, 0, 0));
        BrenquilTest::saveGrab(&bar, QStringLiteral("titlebar_folded"));

        bar.SetExpandState(true);
        QCOMPARE(button->objectName(), QStringLiteral("m_pExpandButton"));
        QCOMPARE(button->toolTip(), QStringLiteral("Shrink"));
        QCOMPARE(centre(), QColor(0, 0, 255));

        // A bar not yet shown gets the right look when first shown.
        TitleBar hidden(QStringLiteral("Hidden"), 2, nullptr);
        hidden.setStyleSheet(bar.styleSheet());
        // The name changes before the style has been applied for the first time, so showing the
        // bar must pick the rule for the new name.
        hidden.SetExpandState(false);
        hidden.resize(300, 28);
        hidden.show();
        QCOMPARE(expandButton(hidden)->grab().toImage().pixelColor(11, 11), QColor(255, 0, 0));
    }

    void mouseSignals()
    {
        TitleBar bar(QStringLiteral("Yard"), 9, nullptr);
        bar.resize(300, 28);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy db(&bar, &TitleBar::SignalDbClicked);
        QSignalSpy enter(&bar, &TitleBar::SignalEnter);
        QSignalSpy leave(&bar, &TitleBar::SignalLeave);
        QSignalSpy show(&bar, &TitleBar::SignalShowExInfo);
        QSignalSpy hide(&bar, &TitleBar::SignalHideExInfo);

        // Sent to the bar itself, whichever child lies at that point. The whole double click must
        // give one signal, carrying the number 9 from the constructor.
        QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(150, 14));
        QCOMPARE(db.count(), 1);
        QCOMPARE(db.at(0).at(0).toUInt(), 9u);

        // sendEvent delivers at once and does not take ownership, so events on the stack can be
        // used again for the button below.
        QEvent in(QEvent::Enter);
        QEvent out(QEvent::Leave);
        QCoreApplication::sendEvent(&bar, &in);
        QCoreApplication::sendEvent(&bar, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);

        auto* info = bar.findChild<PushButton*>(QStringLiteral("m_pExInfoButton"));
        // The bar reports entering and leaving this button as signals of its own. The button is
        // hidden by default, but an event sent directly reaches it all the same.
        QCoreApplication::sendEvent(info, &in);
        QCOMPARE(show.count(), 1);
        QCoreApplication::sendEvent(info, &out);
        QCOMPARE(hide.count(), 1);
        BrenquilTest::saveGrab(&bar, QStringLiteral("titlebar"));
    }
};

BRENQUIL_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
