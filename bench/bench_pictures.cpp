// Bar chart paint and hover, pie band selection and hit tests, and QR painting,
// each against a plain loop doing the same drawing or geometry.
#include "TestFixture.h"

#include "pictures/BarWidget.h"
#include "pictures/PieChartView.h"
#include "pictures/QRWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>

#include <cmath>

using morvu::BarWidget;
using morvu::PieChartView;
using morvu::QRWidget;

namespace {

// Each bar takes 0.1 + 0.5 + 0.1 = 0.7 units and stacks eight values between 1 and 5. Bar 0 holds
// 1, 2, 3, 4, 5, 1, 2, 3, a sum of 21; no bar exceeds 27, which stays below the reference's axis
// maximum of 50.
QList<BarWidget::BarDataStruct> bars(int count)
{
    QList<BarWidget::BarDataStruct> list;
    for (int i = 0; i < count; ++i) {
        BarWidget::BarDataStruct bar;
        bar.name = QStringLiteral("C%1").arg(i);
        bar.width = 0.5;
        bar.leftSpace = 0.1;
        bar.rightSpace = 0.1;
        for (int k = 0; k < 8; ++k) {
            BarWidget::ValueData item;
            item.value = 1 + (i + k) % 5;
            item.color = QColor::fromHsv(k * 40, 200, 200);
            bar.items << item;
        }
        list << bar;
    }
    return list;
}

// The parent owns the model. Values run from 1 to 7 in the default role, and the slice colour goes
// in as a name string under Qt::UserRole + 1.
QStandardItemModel* pieModel(int rows, QObject* parent)
{
    auto* model = new QStandardItemModel(rows, 1, parent);
    for (int i = 0; i < rows; ++i) {
        model->setData(model->index(i, 0), 1 + i % 7);
        // The remainder keeps the hue within 0 to 359 for the larger row counts; row 52 would
        // otherwise ask for 364 and gets 4.
        model->setData(model->index(i, 0), QColor::fromHsv(i * 7 % 360, 200, 200).name(), Qt::UserRole + 1);
    }
    return model;
}

} // namespace

// Each slot builds its own widget and data before QBENCHMARK, which repeats only its body, so
// setup stays out of the figures. A slot and its Reference partner use the same counts and values
// and are compared by reading their results side by side.
class BenchPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barPaint()
    {
        BarWidget w;
        w.resize(1600, 600);
        w.setData(bars(2000));
        QBENCHMARK {
            w.grab();
        }
    }

    void barPaintReference()
    {
        // The same rectangles filled and the same label paths stroked.
        const QList<BarWidget::BarDataStruct> data = bars(2000);
        // The 2000 bars span 2000 * 0.7 = 1400 px from x = 120 and end at 1520, inside the 1600 px
        // image.
        const QRectF chart(120, 0, 1480, 570);
        const QFont font(QStringLiteral("SimSun"), 12);
        QImage image(1600, 600, QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.setPen(Qt::NoPen);
            double offset = 0;
            double maxY = 50;
            for (const auto& bar : data) {
                const double total = bar.GetBarValueSum();
                double bottom = chart.bottom();
                for (const auto& item : bar.items) {
                    // A value of 5 becomes 5 / 50 * 570 = 57 px. Since y grows downwards, bottom
                    // is reduced before drawing and then serves as the rectangle's top edge.
                    const double h = item.value / maxY * chart.height();
                    bottom -= h;
                    p.setBrush(item.color);
                    p.drawRect(QRectF(chart.left() + offset + bar.leftSpace, bottom, bar.width, h));
                }
                Q_UNUSED(total)
                offset += bar.leftSpace + bar.width + bar.rightSpace;
            }
            offset = 0;
            p.setBrush(Qt::NoBrush);
            p.setPen(Qt::black);
            for (const auto& bar : data) {
                // Without the save and restore pair each translate() would add to the one before,
                // and the labels would drift off the image.
                p.save();
                p.translate(chart.left() + offset + bar.leftSpace + 0.5 * bar.width, 588);
                QPainterPath path;
                path.addText(QPointF(-64, 3), font, bar.name);
                p.drawPath(path);
                p.restore();
                offset += bar.leftSpace + bar.width + bar.rightSpace;
            }
        }
    }

    void barHover_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("500") << 500;
        QTest::newRow("1000") << 1000;
        QTest::newRow("2000") << 2000;
    }
    void barHover()
    {
        QFETCH(int, count);
        BarWidget w;
        w.resize(1600, 600);
        w.setData(bars(count));
        w.show();
        // The window must be up and painted once before the timing, so that first-paint work
        // doesn't count as hover cost.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab();
        // Over the last bar's top item, so every record before it is passed.
        const QPoint at(int(120 + (count - 1) * 0.7 + 0.35), 560);
        QBENCHMARK {
            BrenquilTest::sendMouse(&w, QEvent::MouseMove, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton);
        }
    }

    void pieBand_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("100") << 100;
        QTest::newRow("250") << 250;
        QTest::newRow("500") << 500;
    }
    // One iteration is a whole selection: press at (1, 1), 50 moves, release at (351, 351), then
    // 1000 hit tests spread over a 400 x 400 square. Pressing and releasing inside the body starts
    // each iteration with a new band.
    void pieBand()
    {
        QFETCH(int, rows);
        PieChartView view;
        view.setFrameShape(QFrame::NoFrame);
        view.resize(600, 400);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // setModel() takes no ownership, so the view is made the model's parent and deletes it.
        QStandardItemModel* model = pieModel(rows, &view);
        view.setModel(model);
        QList<QModelIndex> chosen;
        for (int i = 0; i < rows; ++i)
            chosen << model->index(i, 0);
        view.reDrawChart(chosen, true);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget* vp = view.viewport();
        QBENCHMARK {
            BrenquilTest::sendMouse(vp, QEvent::MouseButtonPress, vp->mapToGlobal(QPoint(1, 1)), Qt::LeftButton,
                                    Qt::LeftButton);
            for (int step = 1; step <= 50; ++step) {
                const QPoint to(1 + step * 7, 1 + step * 7);
                // A move event names no button of its own; the left button is passed as held,
                // which is what marks the move as a drag.
                BrenquilTest::sendMouse(vp, QEvent::MouseMove, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton);
            }
            BrenquilTest::sendMouse(vp, QEvent::MouseButtonRelease, vp->mapToGlobal(QPoint(351, 351)), Qt::LeftButton,
                                    Qt::NoButton);
            for (int i = 0; i < 1000; ++i)
                view.indexAt(QPoint(i % 400, (i * 7) % 400));
        }
    }

    // Sharing the rows gives both benchmarks the same tags, so their results pair up.
    void pieBandReference_data() { pieBand_data(); }
    void pieBandReference()
    {
        QFETCH(int, rows);
        QList<double> sweeps;
        double total = 0;
        for (int i = 0; i < rows; ++i)
            total += 1 + i % 7;
        // The sweeps add up to 360 degrees. With 100 rows the values total 395, so a value of 1
        // gets about 0.91 degrees.
        for (int i = 0; i < rows; ++i)
            sweeps << (1 + i % 7) / total * 360;
        int hits = 0;
        QBENCHMARK {
            for (int step = 1; step <= 50; ++step) {
                // Both corners are inclusive, so step 1 gives an 8 x 8 px band from (1, 1) to (8,
                // 8). The corners match the pointer positions in pieBand().
                const QRect band = QRect(QPoint(1, 1), QPoint(1 + step * 7, 1 + step * 7)).normalized();
                double start = 0;
                for (double sweep : sweeps) {
                    QPainterPath path;
                    path.moveTo(200, 200);
                    // The current point is the pie's centre, so arcTo() first draws a line from
                    // there to the start of the arc, and closing the path gives the wedge. Angles
                    // are in degrees, counter-clockwise from three o'clock.
                    path.arcTo(QRectF(10, 10, 380, 380), start, sweep);
                    path.closeSubpath();
                    hits += !QRegion(path.toFillPolygon().toPolygon()).intersected(band).isEmpty();
                    start += sweep;
                }
            }
        }
        // Uses the count, so the compiler can't drop the geometry, and shows that the band did
        // reach the pie.
        QVERIFY(hits > 0);
    }

    void qrPaint()
    {
        QRWidget w;
        w.resize(1000, 1000);
        w.setText(QString(2900, QLatin1Char('q')));
        // 177 modules a side is the largest QR symbol. Checking it here guards the fixed 177 in
        // qrPaintReference(), which would no longer match if the text gave a smaller code.
        QCOMPARE(w.QRWidth(), 177);
        QBENCHMARK {
            w.grab();
        }
    }

    void qrPaintReference()
    {
        QRWidget w;
        w.setText(QString(2900, QLatin1Char('q')));
        // The dark modules, read back from the encoder's own image.
        const QImage modules = w.QRCode(177);
        // Collected before the timing, so the reference pays only for drawing. The image is read
        // at one pixel per module, and each dark one becomes a square of 1000 / 177, about 5.65
        // px.
        QVector<QRectF> rects;
        const double m = 1000.0 / 177;
        for (int y = 0; y < 177; ++y)
            for (int x = 0; x < 177; ++x)
                if (qGray(modules.pixel(x, y)) < 128)
                    rects << QRectF(x * m, y * m, m, m);
        QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            QPainter p(&image);
            p.fillRect(image.rect(), Qt::white);
            p.setBrush(Qt::black);
            p.drawRects(rects);
        }
    }
};

BRENQUIL_TEST_MAIN(BenchPictures)
#include "bench_pictures.moc"
