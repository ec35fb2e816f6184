// The graphics-scene tab strip against QTabBar: adding tabs, resizing, and a
// full paint with large close pixmaps against pre-scaled ones.
#include "TestFixture.h"

#include "controls/TabScene.h"
#include "controls/TabView.h"

#include <QImage>
#include <QPainter>
#include <QTabBar>

namespace {
// Zero-padding to five digits gives every label the same length: i = 7 becomes "Camera channel
// 00007", 15 characters of prefix plus 5 digits.
QString tabText(int i)
{
    return QStringLiteral("Camera channel %1").arg(i, 5, 10, QLatin1Char('0')); // 20 characters
}
} // namespace

class BenchTabScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addTabs_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("QTabBar::addTab x1000 (reference)") << true;
        QTest::newRow("TabScene::AddTab x1000") << false;
    }

    void addTabs()
    {
        QFETCH(bool, reference);
        // Each pass also builds, shows and destroys its bar or scene, so a result is the whole
        // life of a strip with 1,000 tabs and not the adds alone.
        QBENCHMARK {
            if (reference) {
                QTabBar bar;
                bar.resize(1000, 40);
                bar.show();
                for (int i = 0; i < 1000; ++i)
                    bar.addTab(tabText(i));
            } else {
                // The scene is declared before the view that points to it, so the view is
                // destroyed first.
                morvu::TabScene scene;
                morvu::TabView view(&scene, nullptr);
                view.resize(1000, 51);
                view.show();
                for (int i = 0; i < 1000; ++i)
                    scene.AddTab(tabText(i));
            }
        }
    }

    void resize_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("QTabBar resize, 1000 tabs (reference)") << true;
        QTest::newRow("TabView resize, 1000 tabs") << false;
    }

    void resize()
    {
        QFETCH(bool, reference);
        QTabBar bar;
        morvu::TabScene scene;
        morvu::TabView view(&scene, nullptr);
        QWidget* w = reference ? static_cast<QWidget*>(&bar) : &view;
        w->resize(1000, 51);
        w->show();
        for (int i = 0; i < 1000; ++i) {
            if (reference)
                bar.addTab(tabText(i));
            else
                scene.AddTab(tabText(i));
        }
        // Counts on across passes so that the width changes each time: 1200, 600, 1200 and so on.
        // Resizing to the current size would send no resize event and measure nothing.
        int n = 0;
        QBENCHMARK {
            w->resize(n++ % 2 ? 600 : 1200, 51);
            QCoreApplication::processEvents();
        }
    }

    void paint_data()
    {
        QTest::addColumn<int>("closeSize");
        QTest::newRow("200 tabs, 12 x 12 close pixmaps (reference)") << 12;
        QTest::newRow("200 tabs, 256 x 256 close pixmaps") << 256;
    }

    void paint()
    {
        QFETCH(int, closeSize);
        morvu::TabScene scene;
        morvu::TabView view(&scene, nullptr);
        QPixmap close(closeSize, closeSize);
        close.fill(Qt::red);
        QPixmap hover(closeSize, closeSize);
        hover.fill(Qt::yellow);
        QPixmap sel(8, 8);
        sel.fill(Qt::blue);
        view.SetClosePixmap(close);
        view.SetCloseHoverPixmap(hover);
        view.SetSelPixmap(sel);
        view.SetUnSelPixmap(sel);
        // 200 tabs at 40 pixels plus 40 spare make 8,040 pixels, wide enough for the check below
        // that all tabs are shown at once.
        view.resize(200 * 40 + 40, 51);
        view.show();
        for (int i = 0; i < 200; ++i)
            scene.AddTab(QString());
        // With fewer tabs shown, the two close sizes would still be compared, but over less
        // painting than the row names say.
        QCOMPARE(scene.CurrentShowTabNum(), 200);
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            for (int i = 0; i < 100; ++i) {
                // A new current tab before each render changes what is painted. The index runs
                // from 0 to 99, and one result covers 100 renders.
                scene.SetCurrentIndex(i % 200);
                QPainter p(&image);
                scene.render(&p);
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchTabScene)
#include "bench_tabscene.moc"
