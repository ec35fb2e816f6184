#include "TestFixture.h"

#include "pictures/BarWidget.h"

#include <QToolTip>

#include <cmath>
#include <limits>

using morvu::BarWidget;

namespace {

// Reaches the hover records and the Y maximum the last paint left.
class ProbeBar : public BarWidget
{
public:
    using BarWidget::m_dMaxYValue;
    using BarWidget::m_listTooltipData;
};

BarWidget::BarDataStruct bar(const QString& name, const QList<double>& values)
{
    BarWidget::BarDataStruct b;
    b.name = name;
    b.width = 20;
    b.leftSpace = 10;
    b.rightSpace = 10;
    const QColor colors[] = {Qt::darkBlue, Qt::darkGreen, Qt::darkYellow};
    int i = 0;
    for (double v : values) {
        BarWidget::ValueData item;
        item.value = v;
        item.color = colors[i++ % 3];
        b.items << item;
    }
    return b;
}

// Rows of the strip x0..x1 that hold drawn pixels, counted as runs of rows.
int runsOfRows(const QImage& image, int x0, int x1, bool (*inked)(QRgb))
{
    int runs = 0;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = x0; x <= x1 && !any; ++x)
            any = inked(image.pixel(x, y));
        if (any && !previous)
            ++runs;
        previous = any;
    }
    return runs;
}

bool reddish(QRgb c)
{
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

bool dark(QRgb c)
{
    return qGray(c) < 120;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestBarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maximumAndItems_data()
    {
        // The default axes on 620 x 330 leave the chart (120, 0, 500, 300).
        QTest::addColumn<bool>("hasBar");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("itemRecords");
        QTest::newRow("no bars") << false << QList<double>{} << 2.0 << 10.0 << 0;
        QTest::newRow("no bars, minimum 0") << false << QList<double>{} << 0.0 << 10.0 << 0;
        QTest::newRow("no items") << true << QList<double>{} << 2.0 << 10.0 << 0;
        QTest::newRow("zero total") << true << QList<double>{0, 0} << 2.0 << 10.0 << 0;
        QTest::newRow("2") << true << QList<double>{2} << 2.0 << 10.0 << 1;
        QTest::newRow("57") << true << QList<double>{50, 7} << 2.0 << 60.0 << 2;
        QTest::newRow("100") << true << QList<double>{100} << 2.0 << 110.0 << 1;
        QTest::newRow("999") << true << QList<double>{999} << 2.0 << 1000.0 << 1;
        QTest::newRow("1234") << true << QList<double>{1234} << 2.0 << 1300.0 << 1;
        QTest::newRow("123456") << true << QList<double>{123456} << 2.0 << 130000.0 << 1;
        QTest::newRow("1e6") << true << QList<double>{1e6} << 2.0 << 1e6 << 1;
        QTest::newRow("3e9") << true << QList<double>{3e9} << 2.0 << 3e9 << 1;
        QTest::newRow("1e300") << true << QList<double>{1e300, 1e300} << 2.0 << 2e300 << 2;
        QTest::newRow("inf") << true << QList<double>{kInf} << 2.0 << 10.0 << 0;
        QTest::newRow("nan") << true << QList<double>{1, kNan} << 2.0 << 10.0 << 0;
        QTest::newRow("inf - inf") << true << QList<double>{kInf, -kInf} << 2.0 << 10.0 << 0;
        QTest::newRow("negative total") << true << QList<double>{-5} << 2.0 << 10.0 << 1;
        QTest::newRow("NaN minimum") << true << QList<double>{5} << kNan << kNan << 0;
        QTest::newRow("negative minimum") << false << QList<double>{} << -50.0 << 10.0 << 0;
    }
    void maximumAndItems()
    {
        QFETCH(bool, hasBar);
        QFETCH(QList<double>, values);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, itemRecords);
        ProbeBar w;
        w.resize(620, 330);
        w.setMinYAxisValue(minimum);
        QList<BarWidget::BarDataStruct> data;
        if (hasBar)
            data << bar(QStringLiteral("Cam1"), values);
        w.setData(data);
        w.grab();
        QCOMPARE(w.m_dMaxYValue, maximum);
        // Item records first, then the one label record of the named bar.
        QCOMPARE(w.m_listTooltipData.size(), itemRecords + (hasBar ? 1 : 0));
        double bottom = 300;
        double total = 0;
        for (double v : values)
            total += v;
        for (int i = 0; i < itemRecords; ++i) {
            const BarWidget::TooltipData& record = w.m_listTooltipData.at(i);
            const double height = values.at(i) / maximum * 300;
            bottom -= height;
            QCOMPARE(record.rect, QRectF(130, bottom, 20, height));
            QCOMPARE(record.value, total);
            QCOMPARE(record.text, QStringLiteral("Cam1"));
        }
    }

    void labelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");
        // Origin (140, 300 + 1.5 cw); cw = 12 pt x UTF-8 bytes per character.
        QTest::newRow("one line") << QStringLiteral("Cam1") << QRectF(76, 308, 48, 24);
        QTest::newRow("two lines") << QStringLiteral("ABCDEFGHIJK") << QRectF(40, 296, 120, 48);
        QTest::newRow("three-byte characters")
            << QString::fromUtf8("\xe6\xb1\x89\xe5\xad\x97") << QRectF(64, 320, 72, 72);
    }
    void labelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        ProbeBar w;
        w.resize(620, 330);
        w.setData({bar(name, {30})});
        w.grab();
        QCOMPARE(w.m_listTooltipData.size(), 2);
        QCOMPARE(w.m_listTooltipData.at(1).rect, rect);
        QCOMPARE(w.m_listTooltipData.at(1).text, name);
        QCOMPARE(w.m_listTooltipData.at(1).value, 30.0);
    }

    void emptyNamesHaveNoLabel()
    {
        ProbeBar w;
        w.resize(620, 330);
        w.setData({bar(QString(), {4}), bar(QStringLiteral("B"), {5}), bar(QString(), {6})});
        w.grab();
        QCOMPARE(w.m_listTooltipData.size(), 4);
        QCOMPARE(w.m_listTooltipData.at(3).text, QStringLiteral("B"));
        QCOMPARE(w.m_listTooltipData.at(3).rect.center().x(), 120 + 40 + 20.0 - 40);
    }

    void intervalCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("gridLines");
        QTest::newRow("-1") << -1 << 0 << 0;
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("5") << 5 << 6 << 5;
    }
    void intervalCount()
    {
        QFETCH(int, count);
        QFETCH(int, labels);
        QFETCH(int, gridLines);
        BarWidget w;
        w.resize(620, 330);
        w.setYAxisValue(true, 500.0, count);
        w.setData({});
        const QImage image = w.grab().toImage();
        QCOMPARE(runsOfRows(image, 300, 600, reddish), gridLines);
        // The labels stand right-aligned at the Y strip's right edge, clear of its title.
        QCOMPARE(runsOfRows(image, 70, 116, dark), labels);
    }

    void hugeAndOddBarsPaint()
    {
        ProbeBar w;
        w.resize(620, 330);
        BarWidget::BarDataStruct wide = bar(QStringLiteral("wide"), {1, 2});
        wide.width = 1e12;
        wide.leftSpace = 1e15;
        BarWidget::BarDataStruct thin = bar(QStringLiteral("thin"), {});
        thin.width = 0;
        thin.leftSpace = 0;
        thin.rightSpace = 0;
        w.setData({wide, thin, bar(QStringLiteral("neg"), {-3, 1})});
        w.grab();
        QCOMPARE(w.m_dMaxYValue, 10.0);
        QCOMPARE(w.m_listTooltipData.size(), 2 + 2 + 3);
    }

    void hoverShowsTotalAndName()
    {
        BarWidget w;
        w.resize(620, 330);
        w.setData({bar(QStringLiteral("Door"), {20, 12.5})});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab();
        BrenquilTest::saveGrab(&w, QStringLiteral("barwidget_hover"));
        // (140, 290) lies in the lower item, (5, 5) on nothing.
        BrenquilTest::sendMouse(&w, QEvent::MouseMove, w.mapToGlobal(QPoint(140, 290)), Qt::NoButton, Qt::NoButton);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("32.50\nDoor"));
        BrenquilTest::sendMouse(&w, QEvent::MouseMove, w.mapToGlobal(QPoint(500, 5)), Qt::NoButton, Qt::NoButton);
        QTRY_VERIFY(!QToolTip::isVisible());

        w.enableTooltip(false);
        BrenquilTest::sendMouse(&w, QEvent::MouseMove, w.mapToGlobal(QPoint(140, 290)), Qt::NoButton, Qt::NoButton);
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
    }

    void stackedLook()
    {
        BarWidget w;
        w.resize(620, 330);
        QList<BarWidget::BarDataStruct> data;
        for (int i = 0; i < 8; ++i)
            data << bar(QStringLiteral("Cam%1").arg(i + 1), {double(10 + 7 * i), double(5 + i), double(3 * i)});
        w.setData(data);
        const QImage image = w.grab().toImage();
        BrenquilTest::saveGrab(&w, QStringLiteral("barwidget_stacked"));
        // Bottom item of the first bar in its own colour.
        QCOMPARE(QColor(image.pixel(140, 295)), QColor(Qt::darkBlue));
    }
};

BRENQUIL_TEST_MAIN(TestBarWidget)
#include "tst_barwidget.moc"
