// DockableWindow::SetDockWidget on a shown host whose grid holds n x n
// panes, against the same moves into a new grid without winId and find;
// also how many widgets have a native window afterwards.
#include "TestFixture.h"

#include "windows/FullScreenWidget.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QMap>

#include <memory>

namespace {
// A shown host with an n x n grid of panes.
std::unique_ptr<QWidget> gridHost(int n)
{
    std::unique_ptr<QWidget> host(new QWidget);
    auto* grid = new QGridLayout(host.get());
    grid->setSpacing(1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid->addWidget(new QWidget(host.get()), r, c);
    host->setGeometry(0, 0, 640, 480);
    host->show();
    return host;
}

int nativeWidgets(const QWidget* root)
{
    int count = root->internalWinId() != 0 ? 1 : 0;
    const auto all = root->findChildren<QWidget*>();
    for (const QWidget* w : all)
        count += w->internalWinId() != 0 ? 1 : 0;
    return count;
}

// The reference: the moves alone.
void moveIntoNewGrid(QWidget* host)
{
    auto* hostGrid = static_cast<QGridLayout*>(host->layout());
    auto* central = new QWidget(host);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < hostGrid->rowCount(); ++r)
        for (int c = 0; c < hostGrid->columnCount(); ++c)
            if (QLayoutItem* item = hostGrid->itemAtPosition(r, c))
                if (item->widget())
                    grid->addWidget(item->widget(), r, c);
    hostGrid->addWidget(central, 0, 0);
}
} // namespace

class BenchDockableWindow : public QObject
{
    Q_OBJECT

    // Microseconds per call, by reference and grid side, for the summary.
    QMap<bool, QMap<int, double>> m_call;
    QMap<bool, QMap<int, double>> m_settled;

private Q_SLOTS:
    void setDockWidget_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("reference");
        for (bool reference : {false, true})
            for (int side : {4, 8, 16})
                QTest::addRow("%dx%d %s", side, side, reference ? "new QGridLayout" : "SetDockWidget")
                    << side << reference;
    }

    void setDockWidget()
    {
        QFETCH(int, side);
        QFETCH(bool, reference);
        const int rounds = 50;
        qint64 ns = 0;
        qint64 settledNs = 0;
        int native = 0;
        int widgets = 0;
        QBENCHMARK_ONCE {
            for (int i = 0; i < rounds; ++i) {
                std::unique_ptr<QWidget> host = gridHost(side);
                QCoreApplication::processEvents();
                auto* content = new QWidget;
                morvu::DockableWindow dockable(nullptr);
                QElapsedTimer clock;
                clock.start();
                if (reference)
                    moveIntoNewGrid(host.get());
                else
                    dockable.SetDockWidget(host.get(), content, Qt::RightDockWidgetArea, nullptr, QString());
                ns += clock.nsecsElapsed();
                // What the call leaves to the event loop: showing the moved panes.
                QCoreApplication::processEvents();
                settledNs += clock.nsecsElapsed();
                native = nativeWidgets(host.get());
                widgets = host->findChildren<QWidget*>().size() + 1;
                if (reference)
                    delete content; // else the dock holds it, and the host all the rest
            }
        }
        const double perCall = double(ns) / rounds / 1000.0;
        const double settled = double(settledNs) / rounds / 1000.0;
        m_call[reference][side] = perCall;
        m_settled[reference][side] = settled;
        qInfo("%dx%d %s: %.1f us per call, %.1f us with the events it leaves; %d of %d widgets native afterwards", side,
              side, reference ? "new QGridLayout" : "SetDockWidget", perCall, settled, native, widgets);
    }

    // Linear growth: the cost of a further pane stays the same from one grid
    // to the next (4x4 to 8x8 adds 48 panes, 8x8 to 16x16 adds 192).
    void cleanupTestCase()
    {
        for (bool reference : {false, true}) {
            for (const bool settled : {false, true}) {
                const QMap<int, double>& t = (settled ? m_settled : m_call).value(reference);
                if (t.size() != 3)
                    continue;
                const double low = (t.value(8) - t.value(4)) / 48.0;
                const double high = (t.value(16) - t.value(8)) / 192.0;
                qInfo("%s%s: %.2f us per further pane from 4x4 to 8x8, %.2f from 8x8 to 16x16 (%.2fx)",
                      reference ? "new QGridLayout" : "SetDockWidget", settled ? " with events" : "", low, high,
                      low > 0 ? high / low : 0.0);
                if (!reference && m_call.value(true).value(16) > 0 && m_settled.value(true).value(16) > 0)
                    qInfo("SetDockWidget%s at 16x16: %.2fx the reference", settled ? " with events" : "",
                          t.value(16) / (settled ? m_settled : m_call).value(true).value(16));
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchDockableWindow)
#include "bench_dockablewindow.moc"
