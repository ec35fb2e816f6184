/*
 * Checks a pie chart item view by probing which row lies at a given angle, by rubber band
 * selection and by reading pixels of grabbed images. The expectations rest on one fixed geometry:
 * a frameless 400 x 200 view whose pie is centred at (100, 100). A fixture builds the model,
 * chooses all rows and shows the view, and the tests then change the values, the chosen rows or
 * the model itself. One helper walks the pie in 36 steps and another builds the expected 36 rows
 * from a list of sectors, so a whole layout is compared in one go.
 */
#include "TestFixture.h"

#include "pictures/PieChartView.h"
#include "pictures/PieChartView_p.h"

#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

#include <cmath>
#include <limits>

using morvu::PieChartView;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
const QStringList kColors{QStringLiteral("#c03030"), QStringLiteral("#30a030"), QStringLiteral("#3050c0"),
                          QStringLiteral("#c0a020"), QStringLiteral("#9040b0"), QStringLiteral("#20a0a0")};

// One value column; row i is coloured kColors[i] and labelled "Row i".
QStandardItemModel* makeModel(const QList<double>& values, QObject* parent = nullptr)
{
    auto* model = new QStandardItemModel(values.size(), 1, parent);
    for (int i = 0; i < values.size(); ++i) {
        model->setData(model->index(i, 0), values.at(i));
        // The palette holds six colours, so a seventh value takes kColors[0] again. The colour
        // sits in Qt::UserRole + 1, the role staleIndexes() reads back to compare with the painted
        // pixels.
        model->setData(model->index(i, 0), kColors.at(i % kColors.size()), Qt::UserRole + 1);
        model->setHeaderData(i, Qt::Vertical, QStringLiteral("Row %1").arg(i));
    }
    return model;
}

QList<QModelIndex> allRows(QAbstractItemModel* model)
{
    QList<QModelIndex> list;
    for (int i = 0; i < model->rowCount(); ++i)
        list << model->index(i, 0);
    return list;
}

// The view is 400 x 200 without frame: the pie's centre is (100, 100), radius 90.
QPoint atAngle(double degrees, double radius = 60)
{
    const double a = degrees * M_PI / 180;
    // Angles run counter-clockwise from three o'clock, while widget y grows downwards, hence the
    // minus: 90 degrees at radius 60 gives (100, 40).
    return QPoint(qRound(100 + radius * std::cos(a)), qRound(100 - radius * std::sin(a)));
}

// Rows hit at the middle of each 10-degree step, -1 for none.
QList<int> hitsAround(const PieChartView& view)
{
    QList<int> hits;
    // Starting at 5 keeps the probes off sector borders that fall on multiples of 10, where
    // rounding to whole pixels could tip the result either way.
    for (int a = 5; a < 360; a += 10) {
        const QModelIndex index = view.indexAt(atAngle(a));
        hits << (index.isValid() ? index.row() : -1);
    }
    return hits;
}

// Builds the list hitsAround() should return. Sweeps must be multiples of 10 to stay in step with
// its probes: {0, 90} gives nine entries for 5 to 85 degrees, and the next sector starts at 90.
QList<int> hitsFor(const QList<QPair<int, int>>& sectors)
{
    // sectors: (row, degrees) in drawing order.
    QList<int> hits;
    int start = 0;
    for (const auto& s : sectors) {
        for (int a = start + 5; a < start + s.second; a += 10)
            hits << s.first;
        start += s.second;
    }
    // Sectors that do not fill the circle leave the rest empty, so an empty list yields 36 times
    // -1.
    while (hits.size() < 36)
        hits << -1;
    return hits;
}

struct PieFixture
{
    PieChartView view;
    // Owned by the view, its parent. It is declared after the view because its initialiser passes
    // the view's address as that parent. A test may delete it early, since a QObject takes itself
    // off its parent's list of children; the pointer must not be used after that.
    QStandardItemModel* model;

    explicit PieFixture(const QList<double>& values) : model(makeModel(values, &view))
    {
        // Without a frame the viewport fills the view, so positions in the viewport and pixels in
        // a grab of the view share the same coordinates.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(400, 200);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setModel(model);
        view.reDrawChart(allRows(model), true);
        // Resizes reach a hidden view only when it is shown.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    QList<int> selectedRowsAfterBand(const QPoint& from, const QPoint& to)
    {
        // Clearing first makes the result depend on this band alone. The selection model may be
        // gone once the item model has been deleted, so it is checked here and again after the
        // drag.
        if (view.selectionModel())
            view.selectionModel()->clearSelection();
        QWidget* vp = view.viewport();
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonPress, vp->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton);
        // A move event reports no button of its own; the held left button goes into the set of
        // pressed buttons, which is what makes this a drag.
        BrenquilTest::sendMouse(vp, QEvent::MouseMove, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton);
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonRelease, vp->mapToGlobal(to), Qt::LeftButton, Qt::NoButton);
        QList<int> rows;
        if (!view.selectionModel())
            return rows;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            rows << index.row();
        // The order of selectedIndexes() is not defined, so rows are sorted before callers compare
        // them with a list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

} // namespace

class TestPieChartView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The text is the share of 360 degrees: 359 is 99.7 percent and rounds to 100%, while 1.8 is
    // half a percent and keeps its decimal.
    void percentText_data()
    {
        QTest::addColumn<double>("sweep");
        QTest::addColumn<QString>("text");
        QTest::newRow("360") << 360.0 << QStringLiteral("100%");
        QTest::newRow("359") << 359.0 << QStringLiteral("100%");
        QTest::newRow("180") << 180.0 << QStringLiteral("50%");
        QTest::newRow("120") << 120.0 << QStringLiteral("33%");
        QTest::newRow("1.8") << 1.8 << QStringLiteral("0.5%");
    }
    void percentText()
    {
        QFETCH(double, sweep);
        QFETCH(QString, text);
        QCOMPARE(morvu::pieChartPercentText(sweep), text);
    }

    void slicesByValue_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("hits");
        // The total is 4, so each 1 gets 90 degrees and the 2 gets 180.
        QTest::newRow("quarters") << QList<double>{1, 1, 2} << hitsFor({{0, 90}, {1, 90}, {2, 180}});
        QTest::newRow("one slice") << QList<double>{7} << hitsFor({{0, 360}});
        QTest::newRow("all zeros") << QList<double>{0, 0} << hitsFor({});
        QTest::newRow("negative, zero and non-finite left out")
            << QList<double>{kInf, 1, kNan, 3, -2, 0, -kInf} << hitsFor({{1, 90}, {3, 270}});
        QTest::newRow("1% beside 99%") << QList<double>{1, 99} << QList<int>{1, 1} + hitsFor({{1, 360}}).mid(2);
        // Each value is finite, but their sum exceeds the range of double and becomes infinite, so
        // no slice is expected.
        QTest::newRow("total overflows") << QList<double>{1e308, 1e308} << hitsFor({});
    }
    void slicesByValue()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, hits);
        PieFixture f(values);
        if (values == QList<double>{1, 99}) {
            // 3.6 degrees: the first 10-degree probe lands beside it, a closer one inside.
            QCOMPARE(f.view.indexAt(atAngle(1.8)).row(), 0);
            hits[0] = 1;
        }
        QCOMPARE(hitsAround(f.view), hits);
        f.view.grab();                                        // paints under UBSan with every kind of value
        QVERIFY(!f.view.indexAt(QPoint(100, 100)).isValid()); // the centre
        QVERIFY(!f.view.indexAt(QPoint(100, 5)).isValid());   // outside the circle
        QVERIFY(!f.view.indexAt(QPoint(300, 100)).isValid()); // the legend
    }

    void noChoiceAndTinyView()
    {
        PieFixture f({1, 2});
        f.view.reDrawChart({}, true);
        QVERIFY(!f.view.indexAt(atAngle(45)).isValid());
        const QImage empty = f.view.grab().toImage();
        // With nothing chosen, the pie's centre must show the same background as a spot on the
        // legend's side.
        QCOMPARE(empty.pixel(100, 100), empty.pixel(300, 30));

        // An invalid index in the list must be passed over without costing the valid one its
        // slice.
        f.view.reDrawChart({QModelIndex(), f.model->index(0, 0)}, true);
        QCOMPARE(f.view.indexAt(atAngle(45)).row(), 0);

        f.view.resize(400, 15); // negative pie size
        QTest::qWait(10);
        f.view.reDrawChart(allRows(f.model), true);
        f.view.grab();
        // Walks across the strip where a pie would sit in a view 15 pixels high.
        for (int x = 0; x < 30; ++x)
            QVERIFY(!f.view.indexAt(QPoint(x, 7)).isValid());
    }

    void bandSelectsTheWholeRange()
    {
        PieFixture f({1, 1, 2});
        // Right of the centre: rows 0 (0-90) and 2 (180-360) lie under the band,
        // and the range between them takes row 1 along. Bands start off the pie: a
        // press on a slice makes Qt start the band at its visual rectangle's centre,
        // and every slice's rectangle is the whole viewport.
        QCOMPARE(f.selectedRowsAfterBand(QPoint(195, 45), QPoint(150, 140)), (QList<int>{0, 1, 2}));
        // The upper left quarter holds only the slice from 90 to 180 degrees, which is row 1.
        QCOMPARE(f.selectedRowsAfterBand(QPoint(5, 5), QPoint(60, 60)), (QList<int>{1}));
        QCOMPARE(f.selectedRowsAfterBand(QPoint(250, 30), QPoint(390, 190)), QList<int>{});
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, atAngle(270));
        QCOMPARE(f.view.currentIndex().row(), 2);
    }

    void staleIndexes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("hits");
        // Rows 0-2 chosen with values 1, 1, 2 (total 4) out of four rows.
        QTest::newRow("chosen row removed") << QStringLiteral("removeChosen") << hitsFor({{0, 90}, {1, 180}});
        // Slices keep the sweeps worked out from the old total and close up, leaving a gap at the
        // end.
        QTest::newRow("earlier row removed") << QStringLiteral("removeEarlier") << hitsFor({{0, 90}, {1, 180}});
        // Two new rows at the top shift the chosen rows 0-2 to 2-4; the sweeps stay as they were.
        QTest::newRow("row inserted before") << QStringLiteral("insertBefore") << hitsFor({{2, 90}, {3, 90}, {4, 180}});
        QTest::newRow("reset") << QStringLiteral("reset") << hitsFor({});
        QTest::newRow("other model") << QStringLiteral("setModel") << hitsFor({});
        QTest::newRow("model deleted") << QStringLiteral("delete") << hitsFor({});
    }
    void staleIndexes()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, hits);
        PieFixture f({1, 1, 2, 5});
        QStandardItemModel other;
        if (change == QLatin1String("removeEarlier")) {
            // Rows 1-3 chosen; row 0 goes.
            f.view.reDrawChart({f.model->index(1, 0), f.model->index(2, 0), f.model->index(3, 0)}, true);
            f.model->setData(f.model->index(1, 0), 1.0);
            f.model->setData(f.model->index(2, 0), 2.0);
            f.model->setData(f.model->index(3, 0), 1.0);
            // Slices follow the order of this list, not the row order. Rows 1, 3, 2 with values 1,
            // 1, 2 become rows 0, 2, 1 once row 0 is gone, which gives the expected sectors below.
            f.view.reDrawChart({f.model->index(1, 0), f.model->index(3, 0), f.model->index(2, 0)}, true);
            f.model->removeRow(0);
            hits = hitsFor({{0, 90}, {2, 90}, {1, 180}});
        } else {
            f.view.reDrawChart({f.model->index(0, 0), f.model->index(1, 0), f.model->index(2, 0)}, true);
            if (change == QLatin1String("removeChosen"))
                f.model->removeRow(1);
            else if (change == QLatin1String("insertBefore"))
                f.model->insertRows(0, 2);
            else if (change == QLatin1String("reset"))
                f.model->clear();
            else if (change == QLatin1String("setModel"))
                f.view.setModel(&other);
            else
                delete f.model;
        }
        // Painting comes before the hit tests, so drawing also has to cope with indexes that have
        // just gone stale.
        const QImage image = f.view.grab().toImage();
        QCOMPARE(hitsAround(f.view), hits);
        // Surviving slices keep their model colours.
        for (int i = 0; i < 36; ++i) {
            if (hits.at(i) < 0)
                continue;
            const QModelIndex index = f.view.indexAt(atAngle(i * 10 + 5));
            QCOMPARE(QColor(image.pixel(atAngle(i * 10 + 5))), QColor(index.data(Qt::UserRole + 1).toString()));
        }
        // This band covers much of the pie's left half, from 90 to 270 degrees, where every case
        // that keeps slices has one. It must therefore select nothing exactly when all 36 probes
        // miss.
        const QList<int> band = f.selectedRowsAfterBand(QPoint(5, 5), QPoint(60, 140));
        QCOMPARE(band.isEmpty(), hits.count(-1) == 36);
    }

    void contextMenuTogglesLabels()
    {
        PieFixture f({1, 1, 0, 6});
        const QImage plain = f.view.grab().toImage();
        QStringList seen;
        // Choose the entry at `row` of the menu the next right click opens.
        auto choose = [&](int row) {
            // The timer is armed before the right click, because the open menu holds up the code
            // after it. The callback runs while the menu is open; it takes row by value and adds
            // the texts to seen before it picks an entry.
            QTimer::singleShot(50, [&seen, row] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* a : menu->actions())
                    seen << a->text();
                if (row == 0) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
                } else {
                    // The first Down highlights the first entry and the second moves to the one at
                    // index 1, so this branch serves row 1 only.
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            });
            QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, QPoint(300, 150));
        };
        choose(0);
        QCOMPARE(seen, (QStringList{QStringLiteral("Show Value"), QStringLiteral("Show Percent")}));
        seen.clear();
        // The texts are read before the pick, so each call shows the effect of the one before:
        // here Value already reads Hide, and Percent changes only in the next list.
        choose(1);
        QCOMPARE(seen, (QStringList{QStringLiteral("Hide Value"), QStringLiteral("Show Percent")}));
        seen.clear();
        const QImage labelled = f.view.grab().toImage();
        BrenquilTest::saveGrab(&f.view, QStringLiteral("piechart_labels"));
        QVERIFY(labelled != plain);
        choose(1);
        QCOMPARE(seen, (QStringList{QStringLiteral("Hide Value"), QStringLiteral("Hide Percent")}));
    }
};

BRENQUIL_TEST_MAIN(TestPieChartView)
#include "tst_piechartview.moc"
