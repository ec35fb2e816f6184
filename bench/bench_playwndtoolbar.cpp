// The play-window tool bar's split at width changes against a QToolBar that
// moves the same buttons into its extension menu.
#include "TestFixture.h"

#include "controls/PlayWndToolBar.h"

#include <QToolBar>
#include <QToolButton>

namespace {
const int buttons = 300;
const int passes = 200;

QList<QWidget*> makeButtons(int n)
{
    QList<QWidget*> out;
    for (int i = 0; i < n; ++i) {
        auto* b = new QToolButton;
        b->setFixedSize(24, 24);
        out << b;
    }
    return out;
}

int widthAt(int pass)
{
    return 200 + (pass * 1801 / passes) % 1801;
}
} // namespace

class BenchPlayWndToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthChanges_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("QToolBar (reference)") << true;
        QTest::newRow("PlayWndToolBar") << false;
    }

    void widthChanges()
    {
        QFETCH(bool, reference);
        // Children, so that a resize reaches them at once.
        QWidget host;
        host.resize(2100, 60);
        auto& toolBar = *new QToolBar(&host);
        auto& bar = *new morvu::PlayWndToolBar(&host);
        (reference ? static_cast<QWidget*>(&bar) : &toolBar)->hide();
        QWidget* target = reference ? static_cast<QWidget*>(&toolBar) : &bar;
        QList<QWidget*> left = makeButtons(buttons / 2);
        QList<QWidget*> right = makeButtons(buttons / 2);
        if (reference) {
            for (QWidget* w : left + right)
                toolBar.addWidget(w);
        } else {
            bar.addWidgets(left, right);
        }
        target->resize(2000, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        QBENCHMARK {
            for (int pass = 0; pass < passes; ++pass) {
                target->resize(widthAt(pass), 40);
                // Moved widgets show on a posted call; both lay their
                // children out on the posted layout request. Painting is
                // left out of the figure.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchPlayWndToolBar)
#include "bench_playwndtoolbar.moc"
