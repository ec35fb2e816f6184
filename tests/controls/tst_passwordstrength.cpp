/*
 * Checks a bar that paints a password strength as coloured segments. The main case renders the bar
 * at a given width, strength and mode, reduces the image to one colour per column, and compares
 * that with a list built from runs of colours. The remaining cases cover the default values and
 * the style sheet background, the change signals, and the use of the enums through queued string
 * connections and properties. Enum values are cast from plain integers, so combinations outside
 * the usual ones can be passed too.
 */
#include "TestFixture.h"

#include "controls/PasswordStrengtrhWidget.h"

#include <QMetaMethod>

using morvu::PasswordStrengtrhWidget;
using Strength = PasswordStrengtrhWidget::PasswordStrength;
using Mode = PasswordStrengtrhWidget::DisplayMode;

// Needed so that a list of colours can be a test data column and be fetched again; it has to stand
// before such use.
Q_DECLARE_METATYPE(QList<QColor>)

namespace {
// Four opaque colours that differ from each other, so a column's colour tells which segment it
// belongs to.
const QColor kLow(10, 10, 10), kWeak(200, 0, 0), kMedium(200, 200, 0), kStrong(0, 200, 0);

// The colour of every pixel column of the bar's middle row.
QList<QColor> columns(PasswordStrengtrhWidget& w)
{
    // grab renders the widget without showing it. With a height of 6 the sampled row is row 3,
    // away from the top and bottom edges.
    const QImage image = w.grab().toImage();
    QList<QColor> out;
    for (int x = 0; x < image.width(); ++x)
        out << image.pixelColor(x, image.height() / 2);
    return out;
}

// Runs of colours: n columns of each.
QList<QColor> runs(std::initializer_list<std::pair<int, QColor>> parts)
{
    // For example {60, kMedium}, {30, kLow} becomes 90 entries. The counts of a data row have to
    // add up to its width, or the lists differ in length and the comparison fails.
    QList<QColor> out;
    for (const auto& p : parts)
        for (int i = 0; i < p.first; ++i)
            out << p.second;
    return out;
}
} // namespace

class TestPasswordStrength : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows show how mode bits act. With 0x100 the lower levels keep their own colours as a
    // ladder; without it one colour runs up to the reached level. With 0x1 the strength is masked
    // before it is matched.
    void segments_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QColor>>("expected");
        // At width 90 a third is 30 columns: weak and medium fill one third each, and the last
        // third stays at the low colour.
        QTest::newRow("medium, ladder") << 90 << 0x10 << 0x100 << runs({{30, kWeak}, {30, kMedium}, {30, kLow}});
        QTest::newRow("medium, plain") << 90 << 0x10 << 0 << runs({{60, kMedium}, {30, kLow}});
        QTest::newRow("weak") << 90 << 0x110 << 0x100 << runs({{30, kWeak}, {60, kLow}});
        // C = 59 (2w - 0.1 truncated): the strong segment ends a column short.
        QTest::newRow("strong, ladder") << 90 << 0x100 << 0x100
                                        << runs({{30, kWeak}, {30, kMedium}, {29, kStrong}, {1, kLow}});
        // In plain mode the strong colour covers 30 + 59 = 89 columns, so it ends at the same
        // column as the ladder and leaves the same single one uncovered.
        QTest::newRow("strong, plain") << 90 << 0x100 << 0x1000 << runs({{89, kStrong}, {1, kLow}});
        // A = 33, B = 33, C = 66: the last column stays background.
        QTest::newRow("width 100") << 100 << 0x100 << 0x100
                                   << runs({{33, kWeak}, {33, kMedium}, {33, kStrong}, {1, kLow}});
        // Without the mask bit the strength 0x111 matches no level, so the whole bar keeps the low
        // colour.
        QTest::newRow("default strength") << 90 << 0x111 << 0x1000 << runs({{90, kLow}});
        // Masking drops the lowest bit, so 0x111 turns into 0x110, which is weak. In the same way
        // 0x11 becomes 0x10 and 0x101 becomes 0x100 in the rows below.
        QTest::newRow("default strength, masked") << 90 << 0x111 << 0x1 << runs({{30, kWeak}, {60, kLow}});
        QTest::newRow("0x11 masked is medium") << 90 << 0x11 << 0x101 << runs({{30, kWeak}, {30, kMedium}, {30, kLow}});
        QTest::newRow("0x101 masked is strong") << 90 << 0x101 << 0x1 << runs({{89, kStrong}, {1, kLow}});
        // Values that match no level are not an error; they paint no segment.
        QTest::newRow("unknown strength") << 90 << 0x7fffffff << 0x100 << runs({{90, kLow}});
        QTest::newRow("negative strength") << 90 << -1 << 0x100 << runs({{90, kLow}});
        // The bits set here include neither the ladder bit nor the mask bit, so the bar is drawn
        // plain.
        QTest::newRow("unknown mode bits") << 90 << 0x10 << int(0xfffe0000) << runs({{60, kMedium}, {30, kLow}});
        QTest::newRow("masked drops other bits") << 90 << 0x7fff0010 << 0x1 << runs({{60, kMedium}, {30, kLow}});
    }

    void segments()
    {
        QFETCH(int, width);
        QFETCH(int, strength);
        QFETCH(int, mode);
        QFETCH(QList<QColor>, expected);
        PasswordStrengtrhWidget w(kLow, kWeak, kMedium, kStrong, Strength(strength), Mode(mode), nullptr);
        w.resize(width, 6);
        // Compares the entire row of columns, so a boundary that is off by one column shows up.
        QCOMPARE(columns(w), expected);
    }

    void defaultsAndLook()
    {
        PasswordStrengtrhWidget w;
        QCOMPARE(w.lowLevelColor(), QColor(Qt::transparent));
        QCOMPARE(w.weakColor(), QColor(Qt::red));
        QCOMPARE(w.mediumColor(), QColor(Qt::yellow));
        QCOMPARE(w.strongColor(), QColor(Qt::green));
        QCOMPARE(int(w.passwordStrength()), 0x111);
        QCOMPARE(int(w.displayMode()), 0x1000);

        // The style-sheet background shows under a transparent low level.
        QWidget frame;
        // Style sheets write the :: of a namespace as two dashes, so this selector matches the bar
        // by its qualified class name.
        frame.setStyleSheet(QStringLiteral("morvu--PasswordStrengtrhWidget { background: rgb(0, 0, 255); }"));
        auto* bar = new PasswordStrengtrhWidget(&frame);
        bar->setGeometry(0, 0, 120, 8);
        frame.resize(120, 8);
        bar->setPasswordStrength(Strength(0x110));
        const QImage image = bar->grab().toImage();
        // The weak segment takes a third of 120, columns 0 to 39. Column 10 is therefore red,
        // while column 100 lies in the transparent part and shows the blue background.
        QCOMPARE(image.pixelColor(10, 4), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 4), QColor(0, 0, 255));
        bar->setDisplayMode(Mode(0x100));
        bar->setPasswordStrength(Strength(0x100));
        BrenquilTest::saveGrab(bar, QStringLiteral("passwordstrength"));
    }

    // The setters emit even when the value does not change. A guard that returns early for an
    // equal value would break the counts below.
    void settersAlwaysEmit()
    {
        PasswordStrengtrhWidget w;
        QSignalSpy strength(&w, &PasswordStrengtrhWidget::passwordStrengthChanged);
        QSignalSpy mode(&w, &PasswordStrengtrhWidget::displayModeChanged);
        QSignalSpy weak(&w, &PasswordStrengtrhWidget::weakColorChanged);
        QSignalSpy low(&w, &PasswordStrengtrhWidget::lowLevelColorChanged);
        QSignalSpy medium(&w, &PasswordStrengtrhWidget::mediumColorChanged);
        QSignalSpy strong(&w, &PasswordStrengtrhWidget::strongColorChanged);
        w.setPasswordStrength(w.passwordStrength());
        w.setPasswordStrength(Strength(0x10));
        w.setDisplayMode(w.displayMode());
        w.setWeakColor(w.weakColor());
        w.setLowLevelColor(Qt::black);
        w.setMediumColor(Qt::blue);
        w.setStrongColor(Qt::white);
        // Two emissions: one for setting the current value again, one for the new value 0x10,
        // whose argument is checked next.
        QCOMPARE(strength.count(), 2);
        QCOMPARE(strength.at(1).at(0).value<Strength>(), Strength(0x10));
        QCOMPARE(mode.count(), 1);
        QCOMPARE(weak.count(), 1);
        QCOMPARE(low.count(), 1);
        QCOMPARE(medium.count(), 1);
        QCOMPARE(strong.count(), 1);
        QCOMPARE(w.lowLevelColor(), QColor(Qt::black));
        QCOMPARE(w.mediumColor(), QColor(Qt::blue));
        QCOMPARE(w.strongColor(), QColor(Qt::white));
    }

    void queuedAndStringConnections()
    {
        PasswordStrengtrhWidget source, target;
        // The enums must be registered under the names without the outer namespace, because the
        // string signatures below use that spelling and a queued connection looks up its argument
        // types by name.
        QCOMPARE(QMetaType::type("PasswordStrengtrhWidget::PasswordStrength"), qMetaTypeId<Strength>());
        QCOMPARE(QMetaType::type("PasswordStrengtrhWidget::DisplayMode"), qMetaTypeId<Mode>());
        QVERIFY(QObject::connect(&source, SIGNAL(passwordStrengthChanged(PasswordStrengtrhWidget::PasswordStrength)),
                                 &target, SLOT(setPasswordStrength(PasswordStrengtrhWidget::PasswordStrength)),
                                 Qt::QueuedConnection));
        QVERIFY(QObject::connect(&source, SIGNAL(displayModeChanged(PasswordStrengtrhWidget::DisplayMode)), &target,
                                 SLOT(setDisplayMode(PasswordStrengtrhWidget::DisplayMode)), Qt::QueuedConnection));
        source.setPasswordStrength(Strength(0x100));
        source.setDisplayMode(Mode(0x101));
        // Still the default: the queued call waits for the event loop, which the QTRY checks then
        // run.
        QCOMPARE(int(target.passwordStrength()), 0x111);
        QTRY_COMPARE(int(target.passwordStrength()), 0x100);
        QTRY_COMPARE(int(target.displayMode()), 0x101);

        // Properties, as style sheets and hosts set them.
        QVERIFY(target.setProperty("passwordStrength", QVariant::fromValue(Strength(0x10))));
        // Setting a property calls the setter directly, so the new value can be read without
        // waiting.
        QCOMPARE(int(target.passwordStrength()), 0x10);
        QVERIFY(target.setProperty("weakColor", QColor(1, 2, 3)));
        QCOMPARE(target.weakColor(), QColor(1, 2, 3));
        const QMetaObject* mo = target.metaObject();
        QCOMPARE(mo->property(mo->indexOfProperty("displayMode")).notifySignal().name(),
                 QByteArray("displayModeChanged"));
    }
};

BRENQUIL_TEST_MAIN(TestPasswordStrength)
#include "tst_passwordstrength.moc"
