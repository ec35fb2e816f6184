/*
 * Checks the signals that a widget base class emits for mouse, enter, leave and zero-size events,
 * and that subclasses of it and of its frame counterpart are drawn with their style sheet. Order
 * matters as much as presence: a logging subclass writes signals and virtual handlers into one
 * list, which shows the signal coming first. Some events go through QTest, others are built by
 * hand and passed to sendEvent(), which returns only after they are handled, so results can be
 * read at once.
 */
#include "TestFixture.h"

#include "controls/Widget.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QVBoxLayout>

namespace {
// Records the order in which signals and its own handlers run.
class Probe : public morvu::Widget
{
public:
    // The log belongs to the caller and must outlive the probe; the tests declare it first for
    // that reason. The connections are direct, so each entry is written at the moment of emission.
    explicit Probe(QStringList* log) : m_log(log)
    {
        connect(this, &Widget::signalMouseClicked, this, [this] { *m_log << QStringLiteral("clicked"); });
        connect(this, &Widget::signalDoubleClicked, this, [this] { *m_log << QStringLiteral("double"); });
        connect(this, &Widget::signalMouseEnter, this, [this] { *m_log << QStringLiteral("enter"); });
        connect(this, &Widget::signalMouseLeave, this, [this] { *m_log << QStringLiteral("leave"); });
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        *m_log << QStringLiteral("pressEvent");
        // The base class is called after logging. A signal emitted from inside the base handler
        // would therefore land behind "pressEvent" and fail the order checks. The other three
        // handlers follow the same pattern.
        morvu::Widget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        *m_log << QStringLiteral("doubleEvent");
        morvu::Widget::mouseDoubleClickEvent(e);
    }
    void enterEvent(QEvent* e) override
    {
        *m_log << QStringLiteral("enterEvent");
        morvu::Widget::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        *m_log << QStringLiteral("leaveEvent");
        morvu::Widget::leaveEvent(e);
    }

private:
    QStringList* m_log;
};

// A subclass with no paintEvent of its own, for the style-sheet test.
class Panel : public morvu::Widget
{
    Q_OBJECT
};

// Grabs the widget itself, so x and y count from its own corner, not from the window's.
QColor pixel(QWidget* w, int x, int y)
{
    return w->grab().toImage().pixelColor(x, y);
}
} // namespace

class TestWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsComeBeforeHandlers()
    {
        QStringList log;
        Probe w(&log);
        w.resize(100, 60);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The list holds just two entries after press and release: the click signal belongs to the
        // press, and the release adds nothing.
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(log, (QStringList{QStringLiteral("clicked"), QStringLiteral("pressEvent")}));

        log.clear();
        // Neither the button nor the modifiers matter; a right click with Ctrl held reports the
        // same as a plain left click.
        QTest::mouseClick(&w, Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
        QCOMPARE(log, (QStringList{QStringLiteral("clicked"), QStringLiteral("pressEvent")}));

        log.clear();
        // Enter and leave are sent by hand, so the result does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&w, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&w, &leave);
        QCOMPARE(log, (QStringList{QStringLiteral("enter"), QStringLiteral("enterEvent"), QStringLiteral("leave"),
                                   QStringLiteral("leaveEvent")}));
    }

    void doubleClickGivesClickThenDouble()
    {
        QStringList log;
        Probe w(&log);
        w.resize(100, 60);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy clicked(&w, &morvu::Widget::signalMouseClicked);
        QSignalSpy doubled(&w, &morvu::Widget::signalDoubleClicked);
        // What a real double click delivers: press, release, double-click, release.
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // QWidget's default double-click handler calls mousePressEvent(), so a click signal tied
        // to that handler could be counted twice. One is expected here.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubled.count(), 1);
        // Requires the signal directly before its handler. If both were missing, 0 would be
        // compared with -1, so the check cannot pass on an empty log.
        QCOMPARE(log.indexOf(QStringLiteral("double")) + 1, log.indexOf(QStringLiteral("doubleEvent")));
    }

    // Qt passes a mouse event the child ignores on to its parent, so a press at (5, 5) on the
    // label reaches the widget as (15, 15) and must count as a click on it.
    void pressIgnoredByChildReachesWidget()
    {
        morvu::Widget w;
        w.resize(120, 80);
        auto* child = new QLabel(QStringLiteral("child"), &w); // labels ignore presses
        child->setGeometry(10, 10, 60, 30);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy clicked(&w, &morvu::Widget::signalMouseClicked);
        QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
    }

    void collapseSignals_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("expected");
        // The lists are compared in order, so with both sides at zero the height signal has to
        // come before the width signal.
        QTest::newRow("both zero") << QSize(0, 0) << QStringList{QStringLiteral("height"), QStringLiteral("width")};
        QTest::newRow("width zero") << QSize(0, 10) << QStringList{QStringLiteral("width")};
        QTest::newRow("height zero") << QSize(10, 0) << QStringList{QStringLiteral("height")};
        QTest::newRow("neither") << QSize(10, 10) << QStringList{};
    }

    void collapseSignals()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, expected);
        morvu::Widget w;
        w.resize(50, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList got;
        // Connected only after the window is exposed, so that resize events from showing it are
        // not recorded.
        connect(&w, &morvu::Widget::signalHeightIsZero, this, [&got] { got << QStringLiteral("height"); });
        connect(&w, &morvu::Widget::signalWidthIsZero, this, [&got] { got << QStringLiteral("width"); });
        // Only the event carries the new size; the widget itself stays at 50 by 50. The signals
        // must thus follow the event's size and not the widget's current one.
        QResizeEvent resize(size, QSize(50, 50));
        QCoreApplication::sendEvent(&w, &resize);
        QCOMPARE(got, expected);
        // The old size is not looked at: the same collapse reports again.
        got.clear();
        QCoreApplication::sendEvent(&w, &resize);
        QCOMPARE(got, expected);
    }

    void collapseThroughLayout()
    {
        // A child squeezed to zero height by its parent's resize reports it.
        QWidget parent;
        auto* layout = new QVBoxLayout(&parent);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* w = new morvu::Widget;
        // A larger minimum height would hold back the resize below, and the height would never get
        // to zero.
        w->setMinimumSize(0, 0);
        layout->addWidget(w);
        parent.resize(100, 100);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy zeroHeight(w, &morvu::Widget::signalHeightIsZero);
        // A visible widget receives its resize event within resize(), so the spy can be read on
        // the next line.
        w->resize(100, 0);
        QCOMPARE(zeroHeight.count(), 1);
    }

    // A plain QWidget subclass does not draw a style sheet background by itself, so the colours
    // show that the base class does it for Panel. The selectors match on meta-object class names,
    // with "::" written as "--", which is why Panel needs its own Q_OBJECT.
    void paintsStyleSheetLook()
    {
        QWidget host;
        host.setStyleSheet(QStringLiteral("Panel { background: rgb(10, 200, 30); border: 4px solid rgb(200, 0, 0); }"
                                          "morvu--Frame { background: rgb(0, 0, 220); }"));
        host.resize(200, 100);
        auto* panel = new Panel;
        panel->setParent(&host);
        panel->setGeometry(0, 0, 100, 100);
        auto* frame = new morvu::Frame(&host);
        frame->setGeometry(100, 0, 100, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        BrenquilTest::saveGrab(&host, QStringLiteral("widget-stylesheet"));

        QCOMPARE(pixel(panel, 50, 50), QColor(10, 200, 30));
        // x 1 falls inside the 4 pixel left border, which covers x 0 to 3; the point (50, 50)
        // above is well inside the fill.
        QCOMPARE(pixel(panel, 1, 50), QColor(200, 0, 0));
        QCOMPARE(pixel(frame, 50, 50), QColor(0, 0, 220));
    }

    void signalOrder()
    {
        const QMetaObject* mo = &morvu::Widget::staticMetaObject;
        QStringList got;
        // Starting at methodOffset() leaves out inherited methods. An added, removed or reordered
        // signal, or a new slot, changes this list and fails the test.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{QStringLiteral("signalDoubleClicked()"), QStringLiteral("signalMouseClicked()"),
                                   QStringLiteral("signalMouseEnter()"), QStringLiteral("signalMouseLeave()"),
                                   QStringLiteral("signalHeightIsZero()"), QStringLiteral("signalWidthIsZero()")}));
        // Equal counts mean the frame class adds no signals, slots or invokable methods to QFrame.
        QCOMPARE(morvu::Frame::staticMetaObject.methodCount(), QFrame::staticMetaObject.methodCount());
    }

    void plainWidgetDefaults()
    {
        QWidget parent;
        // Declared after its parent, so it is destroyed first and detaches itself; the other way
        // round the parent would try to delete an object on the stack.
        morvu::Widget w(&parent);
        QVERIFY(!w.isWindow());
        QVERIFY(w.objectName().isEmpty());
        QCOMPARE(w.parentWidget(), &parent);
        morvu::Frame f(&parent);
        QVERIFY(!f.isWindow());
        QCOMPARE(f.frameShape(), QFrame().frameShape());
        QCOMPARE(QString::fromLatin1(f.metaObject()->className()), QStringLiteral("morvu::Frame"));
    }
};

// The .moc include that follows brings in the meta-object code for the Q_OBJECT classes defined in
// this source file; without it the program does not link.
BRENQUIL_TEST_MAIN(TestWidget)
#include "tst_widget.moc"
