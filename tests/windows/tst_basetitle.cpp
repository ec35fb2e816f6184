/*
 * Checks the title bar's outward contract: the order of its signals and slots, its child widgets
 * and sizes, which signals its buttons and setters emit, who owns added buttons, and how a style
 * sheet paints it. Each case builds its own title bar, so none depends on another having run.
 * Children are reached by object name, which makes those names part of what is tested. Cases that
 * check visibility or positions wait for the window to be exposed first, because isVisible is
 * false while an ancestor is hidden.
 */
#include "TestFixture.h"

#include "windows/BaseTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QToolButton>

using morvu::BaseTitle;

namespace {
// Searches all descendants and returns null when no tool button has that name. form() checks for
// null; the other cases use the result directly.
QToolButton* button(BaseTitle* t, const char* name)
{
    return t->findChild<QToolButton*>(QString::fromLatin1(name));
}

// Counts the emissions of every signal of the title bar.
QMap<QByteArray, int> countAll(BaseTitle* t, QList<QSignalSpy*>& spies)
{
    Q_UNUSED(t)
    QMap<QByteArray, int> counts;
    // The keys are signatures without the leading "2" used to create the spies. Counts are totals
    // since each spy was made, not since the previous call.
    for (QSignalSpy* spy : spies)
        counts[spy->signal()] = spy->count();
    return counts;
}
} // namespace

class TestBaseTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        // Other code addresses these signals by index.
        const QMetaObject* mo = &BaseTitle::staticMetaObject;
        // moc numbers signals before slots and keeps declaration order within each, so moving a
        // declaration in the header changes this list. The first three entries come from the base
        // class FancyTitle, the rest from BaseTitle.
        const QStringList expected{QStringLiteral("SignalWndSizeStatusChanged()"),
                                   QStringLiteral("SignalClicked()"),
                                   QStringLiteral("OnImitateDoubleClick()"),
                                   QStringLiteral("signalAppButtonShowChanged(bool)"),
                                   QStringLiteral("signalOptionButtonShowChanged(bool)"),
                                   QStringLiteral("signalMinButtonShowChanged(bool)"),
                                   QStringLiteral("signalMaxButtonShowChanged(bool)"),
                                   QStringLiteral("signalCloseButtonShowChanged(bool)"),
                                   QStringLiteral("signalTitleChanged(QString)"),
                                   QStringLiteral("signalAppButtonClicked()"),
                                   QStringLiteral("signalOptionButtonClicked()"),
                                   QStringLiteral("signalMinButtonClicked()"),
                                   QStringLiteral("signalMaxButtonClicked()"),
                                   QStringLiteral("signalCloseButtonClicked()"),
                                   QStringLiteral("setAppButtonShow(bool)"),
                                   QStringLiteral("setOptionButtonShow(bool)"),
                                   QStringLiteral("setMinButtonShow(bool)"),
                                   QStringLiteral("setMaxButtonShow(bool)"),
                                   QStringLiteral("setCloseButtonShow(bool)"),
                                   QStringLiteral("addCustomButton(QAbstractButton*)"),
                                   QStringLiteral("setTitle(QString)"),
                                   QStringLiteral("setTitleIcon(QIcon)")};
        QStringList got;
        // Starting after QFrame's methods leaves out everything inherited from Qt, so the list
        // holds only what the toolkit classes add.
        const int first = QFrame::staticMetaObject.methodCount();
        for (int i = first; i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, expected);
        // Signals 4 and 5 of the title bar's own.
        const int own = morvu::FancyTitle::staticMetaObject.methodCount();
        // FancyTitle adds three methods, so own + 4 is entry 7 of the list above, counted from
        // zero, and own + 5 is entry 8.
        QCOMPARE(mo->method(own + 4).name(), QByteArray("signalCloseButtonShowChanged"));
        QCOMPARE(mo->method(own + 5).name(), QByteArray("signalTitleChanged"));
    }

    void form()
    {
        BaseTitle t;
        QCOMPARE(t.objectName(), QStringLiteral("BaseTitle"));
        // Read before any show or layout pass, so this is the size the constructor sets.
        QCOMPARE(t.size(), QSize(428, 32));
        QCOMPARE(t.minimumSize(), QSize(0, 32));
        for (const char* name : {"btnApp", "btnOption", "btnMin", "btnMax", "btnClose"}) {
            QToolButton* b = button(&t, name);
            QVERIFY2(b, name);
            QCOMPARE(b->minimumSize(), QSize(24, 24));
            QVERIFY(b->text().isEmpty());
        }
        QVERIFY(t.findChild<QLabel*>(QStringLiteral("labelTitle")));
        auto* row = t.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_3"));
        QVERIFY(row);
        QCOMPARE(row->spacing(), 3);
        QCOMPARE(row->contentsMargins(), QMargins(12, 3, 3, 3));
        QVERIFY(t.findChild<QHBoxLayout*>(QStringLiteral("m_hlayoutCustomButtons")));
        QCOMPARE(t.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))->spacing(), 3);
        QCOMPARE(t.windowTitle(), QStringLiteral("BaseTitle"));

        // An explicit null parent must give the same default object name as no argument.
        BaseTitle named(nullptr);
        BaseTitle preset(false);
        preset.setObjectName(QStringLiteral("kept"));
        QCOMPARE(named.objectName(), QStringLiteral("BaseTitle"));
    }

    void flagsAndClicks()
    {
        QWidget window;
        // The flags stand for app, option, min, max and close, in that order, as the checks below
        // show. The first two are off, so those buttons must be both hidden and disabled.
        auto* t = new BaseTitle(false, false, true, true, true, &window);
        window.resize(428, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!button(t, "btnApp")->isVisible() && !button(t, "btnApp")->isEnabled());
        QVERIFY(!button(t, "btnOption")->isVisible() && !button(t, "btnOption")->isEnabled());
        QVERIFY(!t->appButtonShow() && !t->optionButtonShow());
        QVERIFY(t->minButtonShow() && t->maxButtonShow() && t->closeButtonShow());

        QList<QSignalSpy*> spies;
        const QMetaObject* mo = t->metaObject();
        // methodOffset skips inherited methods, so only signals declared by BaseTitle itself are
        // watched.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            // QSignalSpy expects the form the SIGNAL() macro yields, which is the signature with
            // "2" in front.
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                spies << new QSignalSpy(t, QByteArray("2") + mo->method(i).methodSignature());
        }
        QTest::mouseClick(button(t, "btnMin"), Qt::LeftButton);
        QMap<QByteArray, int> counts = countAll(t, spies);
        // One click must emit exactly one signal: the minimise one counts 1 and all the others
        // stay at 0.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(it.value(), it.key() == QByteArray("signalMinButtonClicked()") ? 1 : 0);
        QTest::mouseClick(button(t, "btnMax"), Qt::LeftButton);
        QTest::mouseClick(button(t, "btnClose"), Qt::LeftButton);
        counts = countAll(t, spies);
        // The spies still hold the earlier click, but these two signals had counted 0 then, so 1
        // means one emission each.
        QCOMPARE(counts[QByteArray("signalMaxButtonClicked()")], 1);
        QCOMPARE(counts[QByteArray("signalCloseButtonClicked()")], 1);
        qDeleteAll(spies);
    }

    void showSettersAlwaysSignal()
    {
        QWidget window;
        auto* t = new BaseTitle(&window);
        QSignalSpy close(t, &BaseTitle::signalCloseButtonShowChanged);
        QSignalSpy title(t, &BaseTitle::signalTitleChanged);
        // Before the window is shown the getters read false.
        QVERIFY(!t->closeButtonShow());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(t->closeButtonShow());
        t->setCloseButtonShow(false);
        // The repeat changes nothing yet must still emit, hence two emissions, both carrying
        // false.
        t->setCloseButtonShow(false);
        QCOMPARE(close.count(), 2);
        QCOMPARE(close.at(1).at(0).toBool(), false);
        QVERIFY(!button(t, "btnClose")->isVisible() && !button(t, "btnClose")->isEnabled());
        // Writing through the property must reach the same setter, so it shows the button again
        // and adds the third emission.
        t->setProperty("closeButtonShow", true);
        QVERIFY(t->closeButtonShow());
        QCOMPARE(close.count(), 3);

        t->setTitle(QStringLiteral("Recorder"));
        // The same holds for an unchanged title: setting it twice gives two emissions.
        t->setTitle(QStringLiteral("Recorder"));
        QCOMPARE(title.count(), 2);
        QCOMPARE(title.at(0).at(0).toString(), QStringLiteral("Recorder"));
        QCOMPARE(t->title(), QStringLiteral("Recorder"));
        QCOMPARE(t->property("title").toString(), QStringLiteral("Recorder"));
    }

    void customButtons()
    {
        // Created on the heap without a parent because the case deletes it itself to see what
        // happens to the buttons.
        auto* t = new BaseTitle;
        auto* first = new QToolButton;
        auto* second = new QToolButton;
        t->addCustomButton(first);
        t->addCustomButton(second);
        // Has to precede the call that logs. Qt Test fails the case if the expected message never
        // arrives.
        QTest::ignoreMessage(QtDebugMsg, "BaseTitle::addCustomButton: null button ignored");
        t->addCustomButton(nullptr);
        QCOMPARE(first->parentWidget(), t);
        auto* row = t->findChild<QHBoxLayout*>(QStringLiteral("m_hlayoutCustomButtons"));
        // Still two, so the null button left no empty item in the row.
        QCOMPARE(row->count(), 2);
        QCOMPARE(row->itemAt(0)->widget(), first);
        QCOMPARE(row->itemAt(1)->widget(), second);
        t->resize(500, 32);
        t->show();
        // Positions are compared only after this wait, since the layout places the children when
        // the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(t));
        // Right of the title and the spacer, left of the option button.
        QVERIFY(first->x() < second->x());
        QVERIFY(second->x() < button(t, "btnOption")->x());
        QVERIFY(first->x() > t->findChild<QLabel*>(QStringLiteral("labelTitle"))->x());
        // QPointer turns null when its object is destroyed, which proves that the title bar
        // deletes the buttons handed to it.
        QPointer<QToolButton> watch(first);
        delete t;
        QVERIFY(!watch);
    }

    void looksRight()
    {
        QWidget window;
        // Style sheets write the namespace separator :: as --, so this selects morvu::BaseTitle.
        window.setStyleSheet(QStringLiteral("morvu--BaseTitle { background: #2b3a4a; }"
                                            "#labelTitle { color: white; }"
                                            "#btnClose { image: url(:/Pelmora/Image/Pelmor/common_close_sm.png); }"));
        auto* layout = new QVBoxLayout(&window);
        // Without margins the title bar starts at the window's top left corner, which the pixel
        // check below relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* t = new BaseTitle;
        t->setTitle(QStringLiteral("Camera settings"));
        t->setTitleIcon(QIcon(QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png")));
        layout->addWidget(t);
        layout->addStretch(1);
        window.resize(428, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BrenquilTest::saveGrab(&window, QStringLiteral("basetitle"));
        // The bar's own layout has a top margin of 3, so at y = 2 no child covers the background
        // and the pixel must be exactly the style sheet's #2b3a4a.
        QCOMPARE(window.grab().toImage().pixelColor(200, 2), QColor(0x2b, 0x3a, 0x4a));
    }
};

// Expands to main(), which prepares the environment, builds the application, pins it and runs the
// class. The moc output is included after it because the Q_OBJECT class is defined in this source
// file.
BRENQUIL_TEST_MAIN(TestBaseTitle)
#include "tst_basetitle.moc"
