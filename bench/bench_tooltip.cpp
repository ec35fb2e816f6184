// What a tip costs the rest of the application (its application-wide event
// filter) and what showing a text costs (sizing), each against Qt's QToolTip.
#include "TestFixture.h"

#include "controls/ToolTip.h"
#include "controls/ToolTip_p.h"

#include <QGridLayout>
#include <QToolTip>

#include <memory>

using morvu::CToolLabelForStatus;
using morvu::ToolLabel;
using morvu::ToolTip;
using morvu::ToolTipForStatus;

namespace {

// The hidden state is there because a tip that is no longer visible still has its object, and so
// may still cost the application something.
enum class TipState { None, ToolTipVisible, StatusHiddenCurrent, QtToolTipVisible };

void setUpTip(TipState state)
{
    switch (state) {
    case TipState::None:
        break;
    case TipState::ToolTipVisible:
        ToolTip::ShowText(QPoint(20, 20), QStringLiteral("Visible tip"), nullptr);
        break;
    case TipState::StatusHiddenCurrent:
        ToolTipForStatus::ShowText(QPoint(20, 20), QStringLiteral("Status"), nullptr);
        // Hides the tip at once but leaves its instance in place, which is the state that
        // tipStateHolds() looks for.
        ToolTipForStatus::HideTipImmediately();
        break;
    case TipState::QtToolTipVisible:
        QToolTip::showText(QPoint(20, 20), QStringLiteral("Visible tip"));
        break;
    }
}

// Works for any state, since deleting a null pointer does nothing. A later "no tip" row checks
// that both instance pointers are null again.
void tearDownTips()
{
    delete ToolLabel::instance;
    delete CToolLabelForStatus::instance;
    QToolTip::hideText();
    // Deferred deletes normally wait for the event loop. Delivering them here keeps a dying tip
    // from reaching into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asked before and after the measured code, because a tip that went away in between would turn the
// result into one for no tip.
bool tipStateHolds(TipState state)
{
    switch (state) {
    case TipState::None:
        return !ToolLabel::instance && !CToolLabelForStatus::instance && !QToolTip::isVisible();
    case TipState::ToolTipVisible:
        return ToolTip::IsVisible();
    case TipState::StatusHiddenCurrent:
        return CToolLabelForStatus::instance && !ToolTipForStatus::IsVisible();
    case TipState::QtToolTipVisible:
        return QToolTip::isVisible();
    }
    return false;
}

void addTipStates()
{
    QTest::addColumn<TipState>("state");
    QTest::newRow("no tip") << TipState::None;
    QTest::newRow("ToolTip visible") << TipState::ToolTipVisible;
    QTest::newRow("ToolTipForStatus hidden, current") << TipState::StatusHiddenCurrent;
    QTest::newRow("reference: QToolTip visible") << TipState::QtToolTipVisible;
}

// A window of 1,000 small children.
std::unique_ptr<QWidget> manyChildren()
{
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    grid->setSpacing(1);
    for (int i = 0; i < 1000; ++i) {
        auto* child = new QWidget;
        // Makes each child paint a background of its own, so that repainting the window involves
        // all 1,000 of them.
        child->setAutoFillBackground(true);
        child->setFixedSize(12, 12);
        // 40 to a row: child 999 ends up in row 24, column 39.
        grid->addWidget(child, i / 40, i % 40);
    }
    window->show();
    return window;
}

// Takes user events and does next to nothing with them, so that the time measured is that of
// posting and delivery, with any application-wide filter in between.
class Sink : public QObject
{
public:
    int received = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++received;
            return true;
        }
        return QObject::event(e);
    }
};

// The result has exactly size characters, and only the last one differs between two texts of a
// kind. For 1,000 plain characters, 143 words give 1,001, which are cut to 999 before the last
// character is added. A rich text may be cut inside a tag. The size must be at least 1.
QString textOf(bool rich, int size, QChar last)
{
    const QString word = rich ? QStringLiteral("<b>cam</b> ") : QStringLiteral("camera ");
    QString text;
    text.reserve(size + word.size());
    if (rich)
        text = QStringLiteral("<p>");
    while (text.size() < size - 1)
        text += word;
    text.truncate(size - 1);
    text += last;
    return text;
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TipState)

class BenchToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each data row, also after a failed one, so no tip is carried over to
    // the next.
    void cleanup() { tearDownTips(); }

    void filterRepaint_data() { addTipStates(); }

    // 100 synchronous repaints of a window with 1,000 children.
    void filterRepaint()
    {
        QFETCH(TipState, state);
        auto window = manyChildren();
        // Repainting a window that is not on screen yet could do no painting at all.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        setUpTip(state);
        QVERIFY(tipStateHolds(state));
        QBENCHMARK {
            for (int pass = 0; pass < 100; ++pass)
                window->repaint();
        }
        QVERIFY(tipStateHolds(state));
    }

    void filterPostedEvents_data() { addTipStates(); }

    // 100,000 posted events delivered in one go.
    void filterPostedEvents()
    {
        QFETCH(TipState, state);
        setUpTip(state);
        QVERIFY(tipStateHolds(state));
        Sink sink;
        QBENCHMARK {
            for (int i = 0; i < 100000; ++i)
                QCoreApplication::postEvent(&sink, new QEvent(QEvent::User));
            QCoreApplication::sendPostedEvents(&sink, QEvent::User);
        }
        // A full batch must have arrived; there can be more because QBENCHMARK may repeat its
        // body.
        QVERIFY(sink.received >= 100000);
        QVERIFY(tipStateHolds(state));
    }

    void sizing_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<int>("size");
        for (bool rich : {false, true}) {
            for (int size : {1000, 100000, 1000000}) {
                for (bool reference : {false, true}) {
                    const QByteArray name = QByteArray(rich ? "rich " : "plain ") + QByteArray::number(size)
                                            + (reference ? " QToolTip" : " ToolTip");
                    QTest::newRow(name.constData()) << reference << rich << size;
                }
            }
        }
    }

    // Alternates two texts of one kind and size on a visible tip, so every call
    // sets and sizes a new text.
    void sizing()
    {
        QFETCH(bool, reference);
        QFETCH(bool, rich);
        QFETCH(int, size);
        const QString a = textOf(rich, size, QLatin1Char('a'));
        const QString b = textOf(rich, size, QLatin1Char('b'));
        const QPoint pos(40, 40);
        if (reference)
            QToolTip::showText(pos, a);
        else
            ToolTip::ShowText(pos, a, nullptr);
        // The tip starts with a, so showing b and then a changes the text in both calls. One
        // result covers two changes.
        QBENCHMARK {
            if (reference) {
                QToolTip::showText(pos, b);
                QToolTip::showText(pos, a);
            } else {
                ToolTip::ShowText(pos, b, nullptr);
                ToolTip::ShowText(pos, a, nullptr);
            }
        }
        // Each pass ends on a, so this shows that the last call really set its text.
        QCOMPARE(reference ? QToolTip::text() : ToolTip::Text(), a);
    }
};

BRENQUIL_TEST_MAIN(BenchToolTip)
#include "bench_tooltip.moc"
