// The overflow strip against a QToolBar and the flow layout against a
// fixed-column grid, on resizes.
#include "TestFixture.h"

#include "Layout/BuggyLayout.h"
#include "Layout/FlowLayout.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

namespace {
// The button is returned without a parent, so whatever strip or bar it is added to has to take it
// over. The fixed size gives both sides of a comparison the same item width.
QToolButton* button()
{
    auto* b = new QToolButton;
    b->setFixedSize(24, 24);
    return b;
}

// Counts the heightForWidth calls the scroll area makes.
class CountingFlow : public morvu::FlowLayout
{
public:
    using FlowLayout::FlowLayout;
    int heightForWidth(int w) const override
    {
        ++calls;
        return FlowLayout::heightForWidth(w);
    }
    // Mutable because heightForWidth is const. flowSweep clears it once the first layout is done,
    // so the printed ratio covers the sweep alone.
    mutable int calls = 0;
};
} // namespace

class BenchLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addSpreadWidget()
    {
        // The strip is built and destroyed inside the timed body, so each iteration starts empty.
        // 300 buttons of 24 px need 7,200 px, so a strip 2,000 px wide cannot show them all at
        // once.
        QBENCHMARK {
            morvu::BuggyLayout strip;
            strip.resize(2000, 26);
            strip.show();
            for (int i = 0; i < 300; ++i)
                strip.addSpreadWidget(button());
        }
    }

    void stripResize_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("QToolBar, 300 buttons (reference)") << true;
        QTest::newRow("BuggyLayout, 300 buttons") << false;
    }

    void stripResize()
    {
        QFETCH(bool, reference);
        QToolBar bar;
        morvu::BuggyLayout strip;
        // Both containers exist in either row, but only the chosen one is filled and shown. The
        // cast gives the two arms of the conditional a common type.
        QWidget* w = reference ? static_cast<QWidget*>(&bar) : &strip;
        for (int i = 0; i < 300; ++i) {
            if (reference)
                bar.addWidget(button());
            else
                strip.addSpreadWidget(button());
        }
        w->resize(200, 26);
        w->show();
        // Kept outside QBENCHMARK so that the widths carry on over its iterations: step 0 gives
        // 200 px, step 199 gives 1,991 px, and step 200 starts again at 200.
        int step = 0;
        QBENCHMARK {
            // 200 widths from 200 to 2,000 px, one per iteration.
            w->resize(200 + (step++ % 200) * 9, 26);
            QCoreApplication::processEvents();
        }
    }

    void flowSweep_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<int>("items");
        for (int n : {1250, 2500, 5000}) {
            QTest::addRow("QGridLayout, %d labels (reference)", n) << true << n;
            QTest::addRow("FlowLayout, %d labels", n) << false << n;
        }
    }

    void flowSweep()
    {
        QFETCH(bool, reference);
        QFETCH(int, items);
        QScrollArea area;
        // Without this the content would keep its own size, and resizing the area would not wrap
        // the flow anew.
        area.setWidgetResizable(true);
        auto* content = new QWidget;
        CountingFlow* flow = nullptr;
        QGridLayout* grid = nullptr;
        if (reference)
            grid = new QGridLayout(content);
        else
            flow = new CountingFlow(content, 2, 4, 4);
        // The grid keeps ten columns at every width: label 25 sits in row 2, column 5.
        for (int i = 0; i < items; ++i) {
            auto* label = new QLabel(QStringLiteral("L%1").arg(i));
            label->setFixedSize(40, 16);
            if (grid)
                grid->addWidget(label, i / 10, i % 10);
            else
                flow->addWidget(label);
        }
        area.setWidget(content);
        area.resize(200, 400);
        area.show();
        QCoreApplication::processEvents();
        // Counts 101 widths for each run of the timed body. Both this and the call count add up
        // over all runs, so their quotient stays a mean per step.
        int steps = 0;
        if (flow)
            flow->calls = 0;
        QBENCHMARK {
            for (int width = 200; width <= 1200; width += 10) {
                area.resize(width, 400);
                QCoreApplication::processEvents();
                ++steps;
            }
        }
        if (flow)
            qInfo("heightForWidth calls per step: %.1f", double(flow->calls) / steps);
    }
};

BRENQUIL_TEST_MAIN(BenchLayouts)
#include "bench_layouts.moc"
