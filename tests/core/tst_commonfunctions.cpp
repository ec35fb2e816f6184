/*
 * Checks free helper functions for paths, texts, pixmaps, regions, screen placement, window
 * lookup, waiting, UTC offset and item models against worked-out values. Most tests are tables: a
 * slot ending in _data fills the rows, and Qt Test runs the slot of the same name once for each
 * row. The screen tests change the application's own screen list through scope objects, and their
 * numbers hold only for one 800 x 600 screen, so they first ask onPlainOffscreen() and skip
 * otherwise. Tests that change the screens or the default locale restore them before they end,
 * because later tests rely on both.
 */
#include "TestFixture.h"

#include "core/CommonFunctions.h"
#include "core/LocalUtcOffset_p.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

using namespace morvu;

namespace {

// A screen the test adds to the offscreen platform, so that layouts of several
// screens (and none at all) can be set up in-process.
class FakeScreen : public QPlatformScreen
{
public:
    // Both rectangles are in desktop coordinates. They differ when part of the screen is taken by
    // a task bar.
    FakeScreen(const QRect& geometry, const QRect& available) : m_geometry(geometry), m_available(available) {}
    QRect geometry() const override { return m_geometry; }
    QRect availableGeometry() const override { return m_available; }
    // QPlatformScreen leaves depth() and format() pure virtual, so both need a body even though no
    // test here looks at their values.
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }

private:
    QRect m_geometry;
    QRect m_available;
};

// The offscreen platform's own screen.
const QRect screenA(0, 0, 800, 600);
// A second screen right of it, lower by 100, with a 40-pixel task bar at its bottom.
const QRect screenB(800, 100, 1024, 768);
// The last usable row is 100 + 728 - 1 = 827, while the screen itself ends at row 867. Tests tell
// from this which of the two rectangles a function went by.
const QRect availableB(800, 100, 1024, 728);

// The expected coordinates in the screen tests are written out for screen A alone, so on any other
// set-up they would fail for no good reason.
bool onPlainOffscreen()
{
    // The count comes before primaryScreen(), which is null when there are no screens; the short
    // circuit keeps it from being dereferenced.
    return QGuiApplication::platformName() == QLatin1String("offscreen") && QGuiApplication::screens().size() == 1
           && QGuiApplication::primaryScreen()->geometry() == screenA;
}

// Adds screen B for its lifetime.
class ScopedSecondScreen
{
public:
    ScopedSecondScreen() : m_screen(new FakeScreen(screenB, availableB))
    {
        // From here Qt has a QScreen for it, and QGuiApplication::screens() lists it after the
        // platform's own screen.
        QWindowSystemInterface::handleScreenAdded(m_screen);
    }
    // handleScreenRemoved() also deletes the platform screen, so there is no delete here and
    // m_screen must not be used afterwards.
    ~ScopedSecondScreen() { QWindowSystemInterface::handleScreenRemoved(m_screen); }
    // A copy would hold the same pointer and remove the screen a second time, after it had been
    // deleted.
    ScopedSecondScreen(const ScopedSecondScreen&) = delete;
    ScopedSecondScreen& operator=(const ScopedSecondScreen&) = delete;

private:
    FakeScreen* m_screen;
};

// Set when the platform's own screen had to be replaced; removed at the end.
FakeScreen* replacementScreen = nullptr;

// Removes every screen for its lifetime, then puts a screen like A back.
class ScopedNoScreens
{
public:
    ScopedNoScreens()
    {
        // The loop runs over its own list, since each removal changes the one the application
        // keeps.
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens)
            QWindowSystemInterface::handleScreenRemoved(screen->handle());
        // If an earlier use had put a replacement in, the loop has just deleted it. Clearing the
        // pointer keeps cleanupTestCase() from removing it again.
        replacementScreen = nullptr;
    }
    ~ScopedNoScreens()
    {
        // The platform's own screen was deleted with the rest, so a FakeScreen of the same
        // geometry takes its place. It has to outlive this object, which is why the pointer is
        // kept outside the class.
        replacementScreen = new FakeScreen(screenA, screenA);
        // The second argument makes it the primary screen. onPlainOffscreen() compares the primary
        // screen's geometry with screen A, so later screen tests can still run.
        QWindowSystemInterface::handleScreenAdded(replacementScreen, true);
    }
    ScopedNoScreens(const ScopedNoScreens&) = delete;
    ScopedNoScreens& operator=(const ScopedNoScreens&) = delete;
};

// A pop-up whose layout fixes its size to w x h once it is activated.
class LayoutPopup : public QWidget
{
public:
    // The size is not set on the pop-up itself: until the layout is activated the widget still has
    // its default size, so a caller that reads the size too early gets a wrong one.
    LayoutPopup(int w, int h) : QWidget(nullptr, Qt::Popup)
    {
        auto* layout = new QVBoxLayout(this);
        // Without this the style's margins would be added and the pop-up would come out larger
        // than w x h.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* content = new QWidget(this);
        content->setFixedSize(w, h);
        layout->addWidget(content);
    }
};

// A cell outside the model gives an invalid index, whose data reads as an empty string, so a
// missing cell shows up as a failed comparison and not as a crash.
QString text(const QStandardItemModel& model, int row, int column, const QModelIndex& parent = QModelIndex())
{
    return model.index(row, column, parent).data().toString();
}

// Lists one level only, in row order. Deeper levels are read by passing a child's index as parent.
QStringList columnTexts(const QStandardItemModel& model, int column = 0, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(parent); ++r)
        texts << text(model, r, column, parent);
    return texts;
}

// A negative state leaves the item without any check state, which is not the same as Qt::Unchecked
// (0). Likewise an invalid user value leaves Qt::UserRole unset. The caller owns the item until it
// is put into a model or under another item.
QStandardItem* checkedItem(const QString& name, int state, const QVariant& user = QVariant())
{
    auto* item = new QStandardItem(name);
    if (state >= 0)
        item->setCheckState(static_cast<Qt::CheckState>(state));
    if (user.isValid())
        item->setData(user, Qt::UserRole);
    return item;
}

// Source rows for the copy tests:
//   a0 [a0.0 [a0.0.0], a0.1] | a1 [x] | a2
//   b0                       | -      | b2
void fillCopySource(QStandardItemModel& source)
{
    // The first column goes two levels deep, so a copy that stops after the direct children loses
    // a0.0.0 and is noticed.
    auto* a0 = new QStandardItem(QStringLiteral("a0"));
    auto* a00 = new QStandardItem(QStringLiteral("a0.0"));
    a00->appendRow(new QStandardItem(QStringLiteral("a0.0.0")));
    a0->appendRow(a00);
    a0->appendRow(new QStandardItem(QStringLiteral("a0.1")));
    auto* a1 = new QStandardItem(QStringLiteral("a1"));
    // A child outside the first column: verifyCopiedA() expects the copy of a1 to have none.
    a1->appendRow(new QStandardItem(QStringLiteral("x")));
    // Fewer flags than a new QStandardItem has, so that a copy which takes over the texts but not
    // the flags is told apart.
    a1->setFlags(Qt::ItemIsEnabled);
    source.appendRow({a0, a1, new QStandardItem(QStringLiteral("a2"))});
    // The null pointer leaves a hole at column 1: the cell has a valid index, but item(1, 1)
    // returns null.
    source.appendRow({new QStandardItem(QStringLiteral("b0")), nullptr, new QStandardItem(QStringLiteral("b2"))});
}

// Checks one copied "a" row at row under parent of target.
void verifyCopiedA(const QStandardItemModel& target, int row, const QModelIndex& parent)
{
    // QCOMPARE returns from the function it stands in. A mismatch here marks the running test as
    // failed and ends this helper, but the calling test goes on with its next line.
    const QModelIndex a0 = target.index(row, 0, parent);
    QCOMPARE(a0.data().toString(), QStringLiteral("a0"));
    QCOMPARE(columnTexts(target, 0, a0), QStringList({"a0.0", "a0.1"}));
    QCOMPARE(columnTexts(target, 0, target.index(0, 0, a0)), QStringList({"a0.0.0"}));
    const QModelIndex a1 = target.index(row, 1, parent);
    QCOMPARE(a1.data().toString(), QStringLiteral("a1"));
    QCOMPARE(a1.flags(), Qt::ItemIsEnabled);
    // Only the first column's children are copied.
    QCOMPARE(target.rowCount(a1), 0);
    QCOMPARE(text(target, row, 2, parent), QStringLiteral("a2"));
}

// A rule string for TZ: zero-based day of the year (leap days counted) and time,
// both of the given wall-clock time.
QByteArray ruleAt(const QDateTime& wall)
{
    // dayOfYear() starts at 1 and the TZ form without a letter starts at 0. For 1 March of a leap
    // year at 14:30, dayOfYear() is 61 and the rule reads 60/14:30:00.
    return QByteArray::number(wall.date().dayOfYear() - 1) + '/'
           + wall.time().toString(QStringLiteral("hh:mm:ss")).toLatin1();
}

using Shape = QRegion (*)(const QRect&, int);

} // namespace

// Lets addColumn() and QFETCH carry the function pointer in a QVariant. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shape)

class TestCommonFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase()
    {
        // The pointer is set only if ScopedNoScreens has run. Qt Test calls this slot after the
        // last test, while the application still exists.
        if (replacementScreen)
            QWindowSystemInterface::handleScreenRemoved(replacementScreen);
        replacementScreen = nullptr;
    }

    // --- Paths, pixmaps and texts ---

    void targetPathFile_data()
    {
        // Absolute and resource paths come back unchanged, whether or not the resource exists. A
        // relative path gets the application's folder in front with no clean-up, so "./" stays in
        // the middle. An empty path gives the folder with its closing slash.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        QTest::newRow("absolute") << "/etc/hosts"
                                  << "/etc/hosts";
        QTest::newRow("resource") << ":/morvu/LineEdit/Images/LineEdit/EditClear.png"
                                  << ":/morvu/LineEdit/Images/LineEdit/EditClear.png";
        QTest::newRow("missing resource") << ":/nothing/here.png"
                                          << ":/nothing/here.png";
        QTest::newRow("relative") << "a/b.xml" << dir + "a/b.xml";
        QTest::newRow("dot") << "./WidgetLayout/x.xml" << dir + "./WidgetLayout/x.xml";
        QTest::newRow("empty") << "" << dir;
    }
    void targetPathFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(GetTargetPathFile(path), expected);
        QCOMPARE(GetTargetPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(GetResources(), GetTargetPath());
        // Checked for each row above: ParsePathName() hands back its argument as it is, even for
        // relative and empty paths.
        QCOMPARE(ParsePathName(path), path);
    }

    void parseUrl_data()
    {
        // The result stands between double quotes, with each exact &quot; inside turned into a
        // quote that is not escaped: a&quot;b becomes "a"b". Other letter case or a missing
        // semicolon leaves the text alone.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank") << "C:/x y"
                               << "\"C:/x y\"";
        QTest::newRow("entity inside") << "a&quot;b"
                                       << "\"a\"b\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
        // Markers such as %1 have to come through untouched; further arg() calls on a string that
        // already holds the text would replace them.
        QTest::newRow("place markers stay") << "%1 %2"
                                            << "\"%1 %2\"";
        QTest::newRow("case-sensitive") << "&QUOT;"
                                        << "\"&QUOT;\"";
        QTest::newRow("half entity") << "x&quot"
                                     << "\"x&quot\"";
        QTest::newRow("entity across the quote") << "quot;"
                                                 << "\"quot;\"";
    }
    void parseUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(ParseUrl(url), expected);
    }

    void replaceString()
    {
        // The numbers are a start position and a length: from index 1 two characters, "bc", give
        // way to "XYZ".
        QCOMPARE(ReplaceString(QStringLiteral("abcdef"), 1, 2, QStringLiteral("XYZ")), QStringLiteral("aXYZdef"));
        // A start equal to the length with nothing to remove is allowed and appends.
        QCOMPARE(ReplaceString(QStringLiteral("abc"), 3, 0, QStringLiteral("d")), QStringLiteral("abcd"));
    }

    void fileSize_data()
    {
        // The commas and points in the expected texts come from the default locale;
        // fileSizeFollowsDefaultLocale() covers another one.
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero stays zero") << Q_UINT64_C(0) << "MB" << 2 << "0.00 MB";
        // A size above zero is not shown as zero: it is raised to the smallest step the precision
        // can show, 0.01 with two decimals and 1 with none. Only a true zero reads 0.00.
        QTest::newRow("one byte shows") << Q_UINT64_C(1) << "TB" << 2 << "0.01 TB";
        QTest::newRow("one byte, no decimals") << Q_UINT64_C(1) << "KB" << 0 << "1 KB";
        QTest::newRow("auto KB") << Q_UINT64_C(1536) << "" << 1 << "1.5 KB";
        // A unit that is not recognised is treated like an empty one, and the unit is chosen by
        // size: 1023 is still below 1024, so it stays in bytes. Bytes are whole, so the precision
        // of 2 adds no decimals.
        QTest::newRow("auto bytes") << Q_UINT64_C(1023) << "whatever" << 2 << "1,023 bytes";
        QTest::newRow("unit is case-sensitive") << Q_UINT64_C(1023) << "kb" << 2 << "1,023 bytes";
        QTest::newRow("bytes unit") << Q_UINT64_C(1) << "bytes" << 2 << "1 bytes";
        // 12345678 / 1048576 is 11.7737..., rounded to three decimals.
        QTest::newRow("auto MB") << Q_UINT64_C(12345678) << "" << 3 << "11.774 MB";
        QTest::newRow("auto GB") << Q_UINT64_C(5) * (Q_UINT64_C(1) << 30) << "" << 2 << "5.00 GB";
        // 3 * 2^39 is 1.5 * 2^40, one and a half TB.
        QTest::newRow("auto TB") << (Q_UINT64_C(3) << 39) << "" << 1 << "1.5 TB";
        QTest::newRow("group separator") << (Q_UINT64_C(1) << 20) << "KB" << 0 << "1,024 KB";
        // 2047 / 1024 is just under 2 and is rounded, not cut off to 1.
        QTest::newRow("rounds") << Q_UINT64_C(2047) << "KB" << 0 << "2 KB";
        // A unit that is recognised is kept even where a larger one would fit: 2^40 bytes are
        // 1,024 GB and not 1 TB.
        QTest::newRow("forced small unit") << (Q_UINT64_C(1) << 40) << "GB" << 0 << "1,024 GB";
    }
    void fileSize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, unit);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        QCOMPARE(GetFileSize(bytes, unit, precision), expected);
    }

    void fileSizeFollowsDefaultLocale()
    {
        // A default-constructed QLocale is the current default, so this remembers what to go back
        // to.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString kb = GetFileSize(1536, QString(), 1);
        const QString bytes = GetFileSize(1023, QString(), 1);
        // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the
        // German locale to the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(kb, QStringLiteral("1,5 KB"));
        QCOMPARE(bytes, QStringLiteral("1.023 bytes"));
    }

    void eventName_data()
    {
        // The type travels as a plain int so that numbers without a name can be tested too. Those
        // come back as decimal text: 130, one past the last named value here, gives "130".
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("None") << 0 << "None";
        QTest::newRow("Timer") << int(QEvent::Timer) << "Timer";
        QTest::newRow("gap 15") << 15 << "15";
        QTest::newRow("HideToParent") << 27 << "HideToParent";
        QTest::newRow("DragResponse") << 64 << "DragResponse";
        QTest::newRow("UpdateRequest") << 77 << "UpdateRequest";
        QTest::newRow("HoverMove") << 129 << "HoverMove";
        QTest::newRow("after the table") << 130 << "130";
        QTest::newRow("toolkit event") << 1000 << "1000";
    }
    void eventName()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        QCOMPARE(GetEventName(static_cast<QEvent::Type>(type)), expected);
    }

    void pixmapCache()
    {
        // Starts from an empty cache, so that the entry found below was put there by this call.
        QPixmapCache::clear();
        const QString resource = QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png");
        const QPixmap loaded = QStringCovertPixmap(resource);
        QVERIFY(!loaded.isNull());
        QVERIFY(loaded.hasAlphaChannel());
        QPixmap cached;
        QVERIFY(QPixmapCache::find(resource, &cached));
        // Equal cache keys mean both pixmaps share the same data: what was returned is what was
        // stored under the path.
        QCOMPARE(cached.cacheKey(), loaded.cacheKey());

        const QString missing = QStringLiteral("/no/such/picture.png");
        QVERIFY(QStringCovertPixmap(missing).isNull());
        // A failed load leaves no entry. Otherwise the null pixmap would be found under that path
        // even after the file had appeared.
        QVERIFY(!QPixmapCache::find(missing, &cached));

        // The cache answers by path: a changed file is seen only once Qt drops the entry.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("p.png"));
        // The two pictures differ in size as well as colour, so the size alone tells which of them
        // was returned.
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(file));
        QCOMPARE(QStringCovertPixmap(file).toImage().pixelColor(0, 0), QColor(Qt::red));
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(file));
        // The file now holds the 8 x 8 blue picture, but the path is still in the cache, so the
        // red 4 x 4 one is returned. Code that rewrites a picture must clear its entry to see the
        // change.
        QCOMPARE(QStringCovertPixmap(file).size(), QSize(4, 4));
        QPixmapCache::clear();
        QCOMPARE(QStringCovertPixmap(file).toImage().pixelColor(0, 0), QColor(Qt::blue));

        // Unreadable content gives a null pixmap, no crash.
        QFile junk(dir.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The text opens with the PNG signature, so Qt picks its PNG reader, and the failure comes
        // from libpng and not from an unknown format.
        junk.write("\x89PNG\r\n\x1a\n garbage");
        junk.close();
        // Has to be set up before the load. It also makes the test fail if no such warning
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^libpng")));
        QVERIFY(QStringCovertPixmap(junk.fileName()).isNull());
    }

    // --- Shapes ---

    void roundedRegions_data()
    {
        // The casts turn each function name into the common pointer type, so that one test body
        // serves all four shapes.
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QString>("rounded"); // corners cut: l(eft)/r(ight) t(op)/b(ottom)
        QTest::newRow("all") << Shape(RoundedRect) << "tl tr bl br";
        QTest::newRow("left") << Shape(RoundedLeftRect) << "tl bl";
        QTest::newRow("right") << Shape(RoundedRightRect) << "tr br";
        QTest::newRow("top") << Shape(RoundedTopRect) << "tl tr";
    }
    void roundedRegions()
    {
        QFETCH(Shape, shape);
        QFETCH(QString, rounded);
        const QRect rect(10, 20, 100, 60);

        // With a radius of 0 nothing is cut: the result equals the plain rectangle, corners
        // included.
        QCOMPARE(shape(rect, 0), QRegion(rect));

        const QRegion region = shape(rect, 8);
        QCOMPARE(region.boundingRect(), rect);
        // QRect's corners are the last pixels inside it, so bottomRight() is (109, 79) and not
        // (110, 80). That makes each of them a pixel the uncut region contains.
        const QList<QPair<QString, QPoint>> corners = {{"tl", rect.topLeft()},
                                                       {"tr", rect.topRight()},
                                                       {"bl", rect.bottomLeft()},
                                                       {"br", rect.bottomRight()}};
        // The corner pixel must be in the region exactly when its name is not listed. For "tl bl"
        // the pixel at tl has to be missing and the one at tr present, so cutting too many corners
        // fails as well.
        for (const auto& corner : corners)
            QVERIFY2(region.contains(corner.second) != rounded.contains(corner.first), qPrintable(corner.first));
        // Edges and centre stay covered; a point a little inside a rounded corner too.
        QVERIFY(region.contains(rect.center()));
        QVERIFY(region.contains(QPoint(rect.center().x(), rect.top())));
        QVERIFY(region.contains(QPoint(rect.left(), rect.center().y())));
        // (14, 24) lies about 5.7 pixels from the arc's centre near (18, 28), within the radius of
        // 8, so rounding must not remove it.
        QVERIFY(region.contains(rect.topLeft() + QPoint(4, 4)));
    }

    // --- Screens: the offscreen platform's one screen (A, 800 x 600) ---

    void availablePoint_data()
    {
        // Each coordinate is held to the range of valid pixels on its own: x to 0..799 and y to
        // 0..599. The limit is the last pixel, so 800 already counts as outside.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QPoint(100, 200) << QPoint(100, 200);
        QTest::newRow("bottom-right pixel") << QPoint(799, 599) << QPoint(799, 599);
        QTest::newRow("left of the screen") << QPoint(-50, 100) << QPoint(0, 100);
        QTest::newRow("above-left") << QPoint(-50, -70) << QPoint(0, 0);
        QTest::newRow("far below-right") << QPoint(5000, 5000) << QPoint(799, 599);
        QTest::newRow("just right") << QPoint(800, 300) << QPoint(799, 300);
    }
    void availablePoint()
    {
        if (!onPlainOffscreen())
            QSKIP("needs the offscreen platform's single 800 x 600 screen");
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QCOMPARE(GetAvailablePoint(point), expected);
    }

    void availableGeometry_data()
    {
        // The rectangle is moved and keeps its size in each row.
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("withWidget");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside") << QRect(100, 100, 200, 100) << true << QRect(100, 100, 200, 100);
        // The edge test keeps one pixel off the screen's last column and row.
        QTest::newRow("ends on the last column") << QRect(600, 100, 200, 100) << true << QRect(599, 100, 200, 100);
        QTest::newRow("ends on the last row") << QRect(100, 500, 200, 100) << true << QRect(100, 499, 200, 100);
        QTest::newRow("passes right and bottom") << QRect(700, 550, 200, 100) << true << QRect(599, 499, 200, 100);
        QTest::newRow("starts off screen") << QRect(-100, -100, 50, 50) << true << QRect(0, 0, 50, 50);
        // The shift for the right and bottom edges has the last word: 800 - 1000 - 1 = -201 and
        // 600 - 700 - 1 = -101. The top left corner is not pulled back onto the screen afterwards.
        QTest::newRow("larger than the screen") << QRect(0, 0, 1000, 700) << true << QRect(-201, -101, 1000, 700);
        QTest::newRow("null widget: primary screen") << QRect(700, 100, 200, 100) << false << QRect(599, 100, 200, 100);
    }
    void availableGeometry()
    {
        if (!onPlainOffscreen())
            QSKIP("needs the offscreen platform's single 800 x 600 screen");
        QFETCH(QRect, rect);
        QFETCH(bool, withWidget);
        QFETCH(QRect, expected);
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        // Declared after its parent, so it is destroyed first and detaches itself; the parent then
        // has nothing left to delete that lives on the stack.
        QWidget child(&window);
        child.setGeometry(10, 10, 50, 20);
        QCOMPARE(GetAvailableGeometry(rect, withWidget ? &child : nullptr), expected);
    }

    void borderAvailableGeometry_data()
    {
        // The pop-up goes at the anchor's left edge and on its last row, bottom() = 100 + 20 - 1 =
        // 119, so the two overlap by one row.
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QString>("popup"); // "layout", "plain" or "null"
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QSize s(200, 100);
        QTest::newRow("below") << QRect(100, 100, 150, 20) << "layout" << s << QRect(100, 119, 200, 100);
        // Below, it would start at 569 and need 100 rows, past the screen's 600. It goes above
        // instead and ends where the anchor starts: 550 - 100 = 450.
        QTest::newRow("bottom: above") << QRect(100, 550, 150, 20) << "layout" << s << QRect(100, 450, 200, 100);
        // Below does not fit (569 + 100) and neither does above (50 - 100 = -50). In that case it
        // stays below, running off the screen.
        QTest::newRow("no room either way: below")
            << QRect(100, 50, 150, 520) << "layout" << s << QRect(100, 569, 200, 100);
        QTest::newRow("right edge: moved left")
            << QRect(700, 100, 80, 20) << "layout" << s << QRect(599, 119, 200, 100);
        QTest::newRow("left of the screen") << QRect(-50, 100, 80, 20) << "layout" << s << QRect(0, 119, 200, 100);
        // Here the left edge wins: a pop-up that is too wide starts at x = 0.
        // GetAvailableGeometry() lets an oversized rectangle go negative instead.
        QTest::newRow("wider than the screen")
            << QRect(100, 100, 80, 20) << "layout" << QSize(900, 100) << QRect(0, 119, 900, 100);
        // The child of 100 x 50 sits at (10, 10), and the fitted size has the same margin on the
        // far sides: 100 + 2 * 10 by 50 + 2 * 10, which is 120 x 70.
        QTest::newRow("no layout: adjusted size")
            << QRect(100, 100, 150, 20) << "plain" << QSize(100, 50) << QRect(100, 119, 120, 70);
        QTest::newRow("null popup") << QRect(100, 100, 150, 20) << "null" << QSize() << QRect(100, 119, 0, 0);
    }
    void borderAvailableGeometry()
    {
        if (!onPlainOffscreen())
            QSKIP("needs the offscreen platform's single 800 x 600 screen");
        QFETCH(QRect, anchor);
        QFETCH(QString, popup);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        // Stays null for the "null" row, which asks for the position with an empty size.
        QScopedPointer<QWidget> widget;
        if (popup == QLatin1String("layout")) {
            widget.reset(new LayoutPopup(size.width(), size.height()));
        } else if (popup == QLatin1String("plain")) {
            // No layout: adjustSize() fits it to its child at (10, 10).
            widget.reset(new QWidget(nullptr, Qt::Popup));
            // Unlike the expected 120 x 70, so a function that takes the current size without
            // adjusting it fails the row.
            widget->resize(400, 300);
            auto* child = new QWidget(widget.data());
            child->setGeometry(QRect(QPoint(10, 10), size));
        }
        QCOMPARE(GetBorderAvailableGeometry(anchor, widget.data()), expected);
    }

    void moveToScreenCenter_data()
    {
        // Half of the space left over, with integer division cutting toward zero. (800 - 201) / 2
        // gives 299, and for a window larger than the screen (800 - 1001) / 2 gives -100, not
        // -101.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("even") << QSize(200, 100) << QPoint(300, 250);
        QTest::newRow("odd: truncated") << QSize(201, 101) << QPoint(299, 249);
        QTest::newRow("larger: toward zero") << QSize(1001, 701) << QPoint(-100, -50);
    }
    void moveToScreenCenter()
    {
        if (!onPlainOffscreen())
            QSKIP("needs the offscreen platform's single 800 x 600 screen");
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QWidget window;
        window.resize(size);
        // Starts away from each expected position, so a call that does nothing is noticed.
        window.move(10, 10);
        MoveToScreenCenter(&window);
        QCOMPARE(window.pos(), expected);
        // A null window has to be accepted; coming back without a crash is the whole check.
        MoveToScreenCenter(nullptr);
    }

    // --- Screens: A with B (800,100 1024 x 768, task bar at its bottom) beside it ---

    void twoScreensPoint_data()
    {
        // A point on neither screen goes to the nearest usable pixel of the two. (900, 50) is 50
        // rows above B but 101 columns right of A, so it lands on B.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on B") << QPoint(1500, 500) << QPoint(1500, 500);
        QTest::newRow("gap above B") << QPoint(900, 50) << QPoint(900, 100);
        QTest::newRow("left of A") << QPoint(-100, 300) << QPoint(0, 300);
        // B's last column is 800 + 1024 - 1 = 1823.
        QTest::newRow("right of B") << QPoint(2000, 400) << QPoint(1823, 400);
        // The point is on B but below its usable area, so it moves up to row 827.
        QTest::newRow("on B's task bar") << QPoint(900, 850) << QPoint(900, 827);
        // A close call: B is 100 columns away, while A's last row, 599, is 101 rows away.
        QTest::newRow("below A, nearer B") << QPoint(700, 700) << QPoint(800, 700);
        QTest::newRow("below A, nearer A") << QPoint(600, 650) << QPoint(600, 599);
    }
    void twoScreensPoint()
    {
        if (!onPlainOffscreen())
            QSKIP("screens are added to the offscreen platform only");
        // Lives until the function returns, also when a check fails and returns early, so B does
        // not leak into the next row or test.
        ScopedSecondScreen second;
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QCOMPARE(GetAvailablePoint(point), expected);
    }

    void twoScreensGeometry_data()
    {
        // The function takes the right and bottom edges from the widget's screen, and the start
        // point is first brought onto a usable pixel as in GetAvailablePoint().
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("widgetPos");
        QTest::addColumn<QRect>("expected");
        const QPoint onA(100, 100);
        const QPoint onB(1000, 300);
        // B ends before column 1824, so the left edge becomes 1824 - 200 - 1 = 1623.
        QTest::newRow("right edge of B") << QRect(1700, 300, 200, 100) << onB << QRect(1623, 300, 200, 100);
        // The widget's screen, not the rectangle's, gives the right edge.
        QTest::newRow("widget on A") << QRect(1700, 300, 200, 100) << onA << QRect(599, 300, 200, 100);
        QTest::newRow("start in the gap") << QRect(900, 50, 100, 100) << onB << QRect(900, 100, 100, 100);
        // The bottom test uses the whole screen, task bar included.
        QTest::newRow("bottom of B") << QRect(1000, 800, 100, 100) << onB << QRect(1000, 767, 100, 100);
    }
    void twoScreensGeometry()
    {
        if (!onPlainOffscreen())
            QSKIP("screens are added to the offscreen platform only");
        ScopedSecondScreen second;
        QFETCH(QRect, rect);
        QFETCH(QPoint, widgetPos);
        QFETCH(QRect, expected);
        QWidget window;
        window.setGeometry(QRect(widgetPos, QSize(300, 200)));
        // The child's own position, (5, 5), would point to screen A. The rows with the window on B
        // pass only if the screen is found through the window.
        QWidget child(&window);
        child.setGeometry(5, 5, 40, 20);
        QCOMPARE(GetAvailableGeometry(rect, &child), expected);
    }

    void twoScreensBorder_data()
    {
        // The screen is chosen by the anchor's centre, and the pop-up is kept on that screen even
        // when the anchor reaches over to the other one.
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("below on B") << QRect(1000, 300, 150, 20) << QRect(1000, 319, 200, 100);
        QTest::newRow("bottom of B: above") << QRect(1000, 800, 150, 20) << QRect(1000, 700, 200, 100);
        QTest::newRow("right edge of B") << QRect(1700, 300, 100, 20) << QRect(1623, 319, 200, 100);
        // The centre's x is 829, on B, so the left edge is pulled from 780 to B's first column.
        QTest::newRow("centre on B, starts on A") << QRect(780, 300, 100, 20) << QRect(800, 319, 200, 100);
        // The centre's x is 774, on A, so the pop-up ends before A's right edge: 800 - 200 - 1 =
        // 599.
        QTest::newRow("centre on A, ends on B") << QRect(700, 300, 150, 20) << QRect(599, 319, 200, 100);
        // Above would start at 120 - 100 = 20, over B's top row of 100, and below does not fit
        // either, so it stays below at 120 + 700 - 1 = 819.
        QTest::newRow("top of B, no room") << QRect(1000, 120, 150, 700) << QRect(1000, 819, 200, 100);
    }
    void twoScreensBorder()
    {
        if (!onPlainOffscreen())
            QSKIP("screens are added to the offscreen platform only");
        ScopedSecondScreen second;
        QFETCH(QRect, anchor);
        QFETCH(QRect, expected);
        LayoutPopup popup(200, 100);
        QCOMPARE(GetBorderAvailableGeometry(anchor, &popup), expected);
    }

    void twoScreensCenter()
    {
        if (!onPlainOffscreen())
            QSKIP("screens are added to the offscreen platform only");
        ScopedSecondScreen second;
        QWidget window;
        window.setGeometry(1000, 300, 200, 100);
        MoveToScreenCenter(&window);
        // The whole height of 768 counts, task bar included: 100 + 334 = 434. The usable height of
        // 728 would give 414.
        QCOMPARE(window.pos(), QPoint(800 + (1024 - 200) / 2, 100 + (768 - 100) / 2));
        // Now the window is on A, and the next call has to centre it there: the screen is taken
        // anew from where the window is.
        window.move(50, 50);
        MoveToScreenCenter(&window);
        QCOMPARE(window.pos(), QPoint(300, 250));
    }

    void noScreens()
    {
        if (!onPlainOffscreen())
            QSKIP("screens are removed from the offscreen platform only");
        // The widgets are made while there still is a screen; only the calls under test run
        // without one.
        LayoutPopup popup(200, 100);
        QWidget window;
        window.setGeometry(5000, 4000, 300, 200);
        {
            ScopedNoScreens none;
            QVERIFY(QGuiApplication::screens().isEmpty());
            // With no screen to go by, points and rectangles come back unchanged, however far out
            // they are.
            QCOMPARE(GetAvailablePoint(QPoint(-5, 9000)), QPoint(-5, 9000));
            QCOMPARE(GetAvailableGeometry(QRect(-5, 9000, 2000, 30), &window), QRect(-5, 9000, 2000, 30));
            QCOMPARE(GetAvailableGeometry(QRect(1, 2, 3, 4), nullptr), QRect(1, 2, 3, 4));
            // The pop-up is still placed below the anchor, at 5000 + 20 - 1 = 5019, with its own
            // size; just the corrections for the screen's edges fall away.
            QCOMPARE(GetBorderAvailableGeometry(QRect(100, 5000, 150, 20), &popup), QRect(100, 5019, 200, 100));
            QCOMPARE(GetBorderAvailableGeometry(QRect(100, 5000, 150, 20), nullptr), QRect(100, 5019, 0, 0));
            MoveToScreenCenter(&window);
            QCOMPARE(window.pos(), QPoint(5000, 4000));
        }
        // The replacement has to look like the platform's screen, or the screen tests that run
        // later would be skipped.
        QCOMPARE(QGuiApplication::screens().size(), 1);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screenA);
    }

    // --- Windows ---

    void independentWindow_data()
    {
        // The widget and the expected result are given by object name, with "" for null. A null
        // className means that no class is skipped.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("expected");
        const QByteArray none;
        QTest::newRow("null widget") << "" << none << "";
        QTest::newRow("parentless window") << "main" << none << "";
        QTest::newRow("child of main") << "child" << none << "main";
        QTest::newRow("dialog: never itself") << "dialog" << none << "main";
        QTest::newRow("child of dialog") << "dialogChild" << none << "dialog";
        QTest::newRow("skip dialogs") << "dialogChild" << QByteArray("QDialog") << "main";
        QTest::newRow("dialog skipped itself") << "dialog" << QByteArray("QDialog") << "main";
        // With a class name given, the starting widget itself may be the answer. Without one, the
        // "main" row above gives null for the same widget.
        QTest::newRow("window not of the class") << "main" << QByteArray("QDialog") << "main";
        // main is a QWidget itself, so nothing is left to return.
        QTest::newRow("every window skipped") << "child" << QByteArray("QWidget") << "";
    }
    void independentWindow()
    {
        QFETCH(QString, widget);
        QFETCH(QByteArray, className);
        QFETCH(QString, expected);
        // Builds the chain main > child > dialog > dialogChild. The dialog has a parent and still
        // is a window of its own. main deletes the others, which are on the heap.
        QWidget main;
        main.setObjectName(QStringLiteral("main"));
        auto* child = new QWidget(&main);
        child->setObjectName(QStringLiteral("child"));
        auto* dialog = new QDialog(child);
        dialog->setObjectName(QStringLiteral("dialog"));
        auto* dialogChild = new QWidget(dialog);
        dialogChild->setObjectName(QStringLiteral("dialogChild"));

        // findChild() looks at descendants only, so main has to be set by hand.
        QWidget* from = widget.isEmpty() ? nullptr : main.findChild<QWidget*>(widget);
        if (widget == QLatin1String("main"))
            from = &main;
        // constData() of a null QByteArray points to an empty string, not to nothing, so the null
        // case is passed on as a null pointer explicitly.
        QWidget* result = GetIndependentWindow(from, className.isNull() ? nullptr : className.constData());
        QCOMPARE(result ? result->objectName() : QString(), expected);
    }

    void parentWindow_data()
    {
        // The search starts with the object itself and goes up through the parents, passing over
        // pop-ups, tools, tool tips and splash screens. A plain child is returned as it is,
        // although it is not a window.
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("plain child") << int(Qt::Widget) << false;
        QTest::newRow("window") << int(Qt::Window) << false;
        QTest::newRow("dialog") << int(Qt::Dialog) << false;
        QTest::newRow("sheet") << int(Qt::Sheet) << false;
        QTest::newRow("popup") << int(Qt::Popup) << true;
        QTest::newRow("tool") << int(Qt::Tool) << true;
        QTest::newRow("tool tip") << int(Qt::ToolTip) << true;
        QTest::newRow("splash") << int(Qt::SplashScreen) << true;
    }
    void parentWindow()
    {
        QFETCH(int, flags);
        QFETCH(bool, skipped);
        QWidget main;
        // Declared from parent to child: locals are destroyed in reverse, so each one leaves its
        // parent before the parent would delete it.
        QWidget middle(&main, static_cast<Qt::WindowFlags>(flags));
        QObject helper(&middle);
        QCOMPARE(GetParentWindow(&middle), skipped ? &main : &middle);
        // Objects that are not widgets are passed over.
        QCOMPARE(GetParentWindow(&helper), skipped ? &main : &middle);
    }

    void parentWindowEnds()
    {
        // Three ways to run out of parents, each giving null: no object at all, a chain without
        // widgets, and a chain in which each widget is a pop-up.
        QCOMPARE(GetParentWindow(nullptr), static_cast<QWidget*>(nullptr));
        QObject lone;
        QObject loneChild(&lone);
        QCOMPARE(GetParentWindow(&loneChild), static_cast<QWidget*>(nullptr));
        QWidget popup(nullptr, Qt::Popup);
        QWidget inner(&popup, Qt::Popup);
        QCOMPARE(GetParentWindow(&inner), static_cast<QWidget*>(nullptr));
    }

    // --- Event loop ---

    void waitProcessesEvents()
    {
        // Even a wait of 0 runs the events that are due and takes at least 10 ms, so the zero
        // timer fires once inside it.
        int calls = 0;
        QTimer::singleShot(0, this, [&calls] { ++calls; });
        QElapsedTimer clock;
        clock.start();
        qWait(0);
        QCOMPARE(calls, 1);
        QVERIFY(clock.elapsed() >= 10);

        QTimer ticker;
        QSignalSpy ticks(&ticker, &QTimer::timeout);
        ticker.start(5);
        clock.restart();
        qWait(60);
        QVERIFY(clock.elapsed() >= 60);
        // A 5 ms timer could tick about 12 times in 60 ms, but a busy machine drops ticks, so just
        // one is asked for.
        QVERIFY(ticks.count() >= 1);
    }

    void waitReentersEventLoop()
    {
        // What the caller holds may be deleted while it waits.
        auto* held = new QObject;
        // QPointer turns null when its object is deleted, which shows that the deletion happened
        // inside qWait(). Callers should hold on to objects in the same way across a wait.
        QPointer<QObject> guard(held);
        QTimer::singleShot(0, this, [held] { delete held; });
        qWait(0);
        QVERIFY(guard.isNull());
    }

    void sleepProcessesNothing()
    {
        // Counterpart of waitProcessesEvents(): the zero timer is due at once, yet must not fire
        // while the thread sleeps.
        int calls = 0;
        QTimer::singleShot(0, this, [&calls] { ++calls; });
        QElapsedTimer clock;
        clock.start();
        qSleep(20);
        QVERIFY(clock.elapsed() >= 20);
        QCOMPARE(calls, 0);
        // Runs the event loop until the timer fires: the sleep has delayed the event, not lost it.
        QTRY_COMPARE(calls, 1);
        CheckGUIThread(this);
    }

    // --- Time zone ---

    void localUtcOffsetFixed_data()
    {
        // A TZ string counts the hours west of Greenwich, so its sign is the reverse of the
        // result: <+01>-1 is UTC+1, or 3600 seconds. The odd offsets are 5.5 * 3600 = 19800 and
        // 5.75 * 3600 = 20700.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("expected");
        QTest::newRow("UTC") << QByteArray("UTC") << 0;
        QTest::newRow("UTC+1, no summer time") << QByteArray("<+01>-1") << 3600;
        QTest::newRow("UTC-5, no summer time") << QByteArray("<-05>5") << -18000;
        QTest::newRow("half hour") << QByteArray("Asia/Kolkata") << 19800;
        QTest::newRow("quarter hour") << QByteArray("Asia/Kathmandu") << 20700;
    }
    void localUtcOffsetFixed()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, expected);
        BrenquilTest::ScopedTimeZone tz(zone);
        QCOMPARE(GetLocalUtcOffset(), expected);
    }

    void localUtcOffsetNamedZones_data()
    {
        // The column holds the winter value. Which offset applies depends on the day the test
        // runs: Berlin gives 3600 or 7200.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("standard");
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << 3600;
        QTest::newRow("America/New_York") << QByteArray("America/New_York") << -18000;
        QTest::newRow("Australia/Sydney") << QByteArray("Australia/Sydney") << 36000;
    }
    void localUtcOffsetNamedZones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, standard);
        BrenquilTest::ScopedTimeZone tz(zone);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Looked up by name in the time zone database, so the expected value does not come through
        // the function under test.
        const QTimeZone database(zone);
        QVERIFY(database.isValid());
        const int expected = database.offsetFromUtc(now);
        // Checks the expected value itself first, so that a wrong database entry is not mistaken
        // for a fault in the function.
        QVERIFY(expected == standard || expected == standard + 3600);
        QCOMPARE(GetLocalUtcOffset(), expected);
    }

    // Zones at UTC+10 whose summer time (UTC+11) begins or ends two hours from
    // now, so both sides of a change are seen whatever the date is.
    void localUtcOffsetAroundChange_data()
    {
        // The expected offsets are 11 * 3600 = 39600 in summer time and 10 * 3600 = 36000 outside
        // it.
        QTest::addColumn<int>("changeInHours"); // negative: already happened
        QTest::addColumn<bool>("begins");
        QTest::addColumn<int>("expected");
        QTest::newRow("summer time began") << -2 << true << 39600;
        QTest::newRow("summer time ended") << -2 << false << 36000;
        QTest::newRow("summer time begins soon") << 2 << true << 36000;
        QTest::newRow("summer time ends soon") << 2 << false << 39600;
    }
    void localUtcOffsetAroundChange()
    {
        QFETCH(int, changeInHours);
        QFETCH(bool, begins);
        QFETCH(int, expected);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDate today = now.date();
        // A rule names a day but no year, so a change shifted across New Year would land at the
        // other end of the same year.
        if ((today.month() == 12 && today.day() >= 30) || (today.month() == 1 && today.day() <= 2))
            QSKIP("the rules of a TZ string are evaluated per year; too close to the turn of the year");
        // Rule times are wall-clock times: standard time for the start, summer time for the end.
        QByteArray rule;
        if (begins) {
            // The sum is a UTC value whose date and time fields read as the zone's clock. At 12:00
            // UTC with the change in 2 hours, 12 + 10 + 2 gives 00:00 of the next day.
            const QDateTime start = now.addSecs((10 + changeInHours) * 3600);
            // The opposite change is put 60 days off, so only the one near now can affect the
            // result.
            rule = ruleAt(start) + ',' + ruleAt(start.addDays(60));
        } else {
            // Until the end the clock shows UTC+11. At 03:00 UTC with a change 2 hours ago, 3 + 11
            // - 2 gives 12:00.
            const QDateTime end = now.addSecs((11 + changeInHours) * 3600);
            rule = ruleAt(end.addDays(-60)) + ',' + ruleAt(end);
        }
        // The start rule comes first and the end rule second. Summer time has no offset of its own
        // here, which by the TZ format means one hour ahead of standard time.
        BrenquilTest::ScopedTimeZone tz("<+10>-10<+11>," + rule);
        QCOMPARE(GetLocalUtcOffset(), expected);
    }

    // --- Item models ---

    void checkCount_data()
    {
        // Rows are counted if they are checked or partly checked, and an unchecked row hides
        // everything below it. The six are A, A1, A1a, A3, C and C1; A2a and B1 are checked but
        // sit under unchecked rows, and D has no check state.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        const QVariant none;
        const int user = Qt::UserRole;
        QTest::newRow("every checked row under checked ancestors") << "" << -1 << none << 6;
        QTest::newRow("role -1 with a value counts nothing") << "" << -1 << QVariant("x") << 0;
        // A, A1 and C1. C itself has no value, yet the search still goes on below it.
        QTest::newRow("matching x") << "" << user << QVariant("x") << 3;
        QTest::newRow("matching y (partial counts)") << "" << user << QVariant("y") << 2;
        // C is checked and its user value is invalid too, but two invalid values do not count as a
        // match.
        QTest::newRow("invalid value never matches") << "" << user << none << 0;
        QTest::newRow("below A") << "A" << -1 << none << 3;
        // The given parent's own state is not looked at: B is unchecked, and B1 below it is still
        // counted.
        QTest::newRow("below an unchecked parent") << "B" << -1 << none << 1;
        QTest::newRow("leaf") << "A1a" << -1 << none << 0;
    }
    void checkCount()
    {
        QFETCH(QString, parent);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        // A (on, x) [A1 (on, x) [A1a (on, y)], A2 (off, x) [A2a (on, x)], A3 (partial, y)]
        // B (off, x) [B1 (on, x)];  C (partial) [C1 (on, x)];  D (no check state, x)
        QStandardItemModel model;
        QStandardItem* a = checkedItem("A", Qt::Checked, "x");
        QStandardItem* a1 = checkedItem("A1", Qt::Checked, "x");
        a1->appendRow(checkedItem("A1a", Qt::Checked, "y"));
        QStandardItem* a2 = checkedItem("A2", Qt::Unchecked, "x");
        a2->appendRow(checkedItem("A2a", Qt::Checked, "x"));
        a->appendRows({a1, a2, checkedItem("A3", Qt::PartiallyChecked, "y")});
        QStandardItem* b = checkedItem("B", Qt::Unchecked, "x");
        b->appendRow(checkedItem("B1", Qt::Checked, "x"));
        QStandardItem* c = checkedItem("C", Qt::PartiallyChecked);
        c->appendRow(checkedItem("C1", Qt::Checked, "x"));
        model.appendRow(a);
        model.appendRow(b);
        model.appendRow(c);
        model.appendRow(checkedItem("D", -1, "x"));

        QModelIndex parentIndex;
        if (!parent.isEmpty()) {
            // The names are unique in the tree, so asking for one match is enough to find the row.
            const QModelIndexList found =
                model.match(model.index(0, 0), Qt::DisplayRole, parent, 1, Qt::MatchExactly | Qt::MatchRecursive);
            QCOMPARE(found.size(), 1);
            parentIndex = found.first();
        }
        QCOMPARE(GetCheckCount(&model, parentIndex, role, value), expected);
    }

    void checkCountOfNothing()
    {
        // No model counts like an empty one and gives 0.
        QCOMPARE(GetCheckCount(nullptr, QModelIndex(), -1, QVariant()), 0);
        QStandardItemModel empty;
        QCOMPARE(GetCheckCount(&empty, QModelIndex(), -1, QVariant()), 0);
    }

    void copyModelData_data()
    {
        // The row is unsigned, so -1 arrives as 4294967295. It and each row at or past the end
        // mean "append".
        QTest::addColumn<uint>("row");
        QTest::addColumn<QStringList>("expected");
        const QStringList appended = {"t0", "t1", "t2", "a0", "b0"};
        QTest::newRow("append (-1)") << static_cast<uint>(-1) << appended;
        QTest::newRow("row 0") << 0u << QStringList({"a0", "b0", "t0", "t1", "t2"});
        QTest::newRow("row 1") << 1u << QStringList({"t0", "a0", "b0", "t1", "t2"});
        QTest::newRow("row 3 (the end)") << 3u << appended;
        QTest::newRow("row 10") << 10u << appended;
        // As an int this would be -2147483648, and the row after it -2. Both must append like any
        // row that is too large, not be taken for a negative position.
        QTest::newRow("row 2^31") << 0x80000000u << appended;
        QTest::newRow("row 2^32-2") << 0xFFFFFFFEu << appended;
    }
    void copyModelData()
    {
        QFETCH(uint, row);
        QFETCH(QStringList, expected);
        QStandardItemModel source;
        fillCopySource(source);
        QStandardItemModel target;
        for (const char* name : {"t0", "t1", "t2"})
            target.appendRow(new QStandardItem(QString::fromLatin1(name)));

        CopyModelData(&source, QModelIndex(), &target, QModelIndex(), row);

        QCOMPARE(columnTexts(target), expected);
        // The target had one column. It has to grow to hold the copied rows of three.
        QCOMPARE(target.columnCount(), 3);
        const int a = expected.indexOf("a0");
        const int b = expected.indexOf("b0");
        verifyCopiedA(target, a, QModelIndex());
        // The missing item keeps its place: b2 stays in the third column.
        QVERIFY(!target.item(b, 1));
        QCOMPARE(text(target, b, 2), QStringLiteral("b2"));
        QCOMPARE(target.rowCount(target.index(b, 0)), 0);
        // Copies, not the source's items; the source is left as it was.
        QVERIFY(target.item(a, 0) != source.item(0, 0));
        // Reading the hole must not create an item in the source.
        QVERIFY(!source.item(1, 1));
        QCOMPARE(source.rowCount(), 2);
    }

    void copyModelDataUnderItem()
    {
        QStandardItemModel source;
        fillCopySource(source);
        QStandardItemModel target;
        target.appendRow(new QStandardItem(QStringLiteral("t0")));
        auto* t1 = new QStandardItem(QStringLiteral("t1"));
        t1->appendRow(new QStandardItem(QStringLiteral("t1.0")));
        target.appendRow(t1);
        // Set up after the target is filled, so it counts only the insertions made by the copy.
        QSignalSpy inserted(&target, &QAbstractItemModel::rowsInserted);

        CopyModelData(&source, QModelIndex(), &target, t1->index(), 1);

        QCOMPARE(columnTexts(target), QStringList({"t0", "t1"}));
        QCOMPARE(columnTexts(target, 0, t1->index()), QStringList({"t1.0", "a0", "b0"}));
        verifyCopiedA(target, 1, t1->index());
        QCOMPARE(text(target, 2, 2, t1->index()), QStringLiteral("b2"));
        // One insertion per copied row: 2 rows, 2 children, 1 grandchild.
        QCOMPARE(inserted.count(), 5);

        // From a subtree of the source: the children of a0, appended at the top.
        CopyModelData(&source, source.index(0, 0), &target, QModelIndex(), static_cast<uint>(-1));
        QCOMPARE(columnTexts(target), QStringList({"t0", "t1", "a0.0", "a0.1"}));
        QCOMPARE(columnTexts(target, 0, target.index(2, 0)), QStringList({"a0.0.0"}));
    }

    // A subtree copied into itself, or beside itself, is copied once: the
    // rows read are those the source had before the copy began.
    void copyModelDataIntoItself_data()
    {
        // Source and target are one model, so the copy adds rows to the tree it reads. Reading
        // them live would meet the new a0 below the old one and copy it again without end.
        QTest::addColumn<QString>("targetPath");
        QTest::addColumn<uint>("row");
        QTest::addColumn<QStringList>("expected");
        // Paths are row numbers from the top, "" the root.
        QTest::newRow("root into a0") << "0" << static_cast<uint>(-1) << QStringList({"a0.0", "a0.1", "a0", "b0"});
        QTest::newRow("root into a0.0.0") << "0.0.0" << static_cast<uint>(-1) << QStringList({"a0", "b0"});
        QTest::newRow("root into the root, row 0") << "" << 0u << QStringList({"a0", "b0", "a0", "b0"});
        QTest::newRow("root into the root, appended")
            << "" << static_cast<uint>(-1) << QStringList({"a0", "b0", "a0", "b0"});
    }
    void copyModelDataIntoItself()
    {
        QFETCH(QString, targetPath);
        QFETCH(uint, row);
        QFETCH(QStringList, expected);
        QStandardItemModel model;
        fillCopySource(model);
        QModelIndex target;
        // For "0.0.0" this walks down three levels. Skipping empty parts matters for "": otherwise
        // it would give one empty step, read as row 0, and not the root.
        for (const QString& step : targetPath.split(QLatin1Char('.'), Qt::SkipEmptyParts))
            target = model.index(step.toInt(), 0, target);

        CopyModelData(&model, QModelIndex(), &model, target, row);

        // The target index is still right after the copy, because rows were inserted below it and
        // none before it.
        QCOMPARE(columnTexts(model, 0, target), expected);
        // The copied a0 has a0's rows once, not the copy's.
        verifyCopiedA(model, row == 0 ? 0 : expected.lastIndexOf("a0"), target);
    }

    void copyModelDataKeepsItemType()
    {
        // A type of its own makes visible whether the copy goes through clone(): an item made as a
        // plain QStandardItem would keep the text but report type 0.
        class TaggedItem : public QStandardItem
        {
        public:
            using QStandardItem::QStandardItem;
            int type() const override { return UserType + 7; }
            QStandardItem* clone() const override { return new TaggedItem(*this); }
        };
        QStandardItemModel source;
        source.appendRow(new TaggedItem(QStringLiteral("tagged")));
        QStandardItemModel target;
        CopyModelData(&source, QModelIndex(), &target, QModelIndex(), 0);
        QVERIFY(target.item(0, 0));
        QCOMPARE(target.item(0, 0)->type(), int(QStandardItem::UserType + 7));
        QCOMPARE(target.item(0, 0)->text(), QStringLiteral("tagged"));
    }

    void copyModelDataEdges()
    {
        QStandardItemModel source;
        QStandardItemModel target;
        target.appendRow(new QStandardItem(QStringLiteral("t0")));
        // Nothing to copy, no models, indexes of another model: nothing happens.
        CopyModelData(&source, QModelIndex(), &target, QModelIndex(), 0);
        CopyModelData(nullptr, QModelIndex(), &target, QModelIndex(), 0);
        // From here on the source has rows, so an unchanged target shows that the later calls were
        // turned down and did not merely find nothing to copy.
        fillCopySource(source);
        CopyModelData(&source, QModelIndex(), nullptr, QModelIndex(), 0);
        // The target parent belongs to the source model. It must not be taken for row 0 of the
        // target, hence the check below that t0 has no children.
        CopyModelData(&source, QModelIndex(), &target, source.index(0, 0), 0);
        QCOMPARE(columnTexts(target), QStringList({"t0"}));
        QCOMPARE(target.rowCount(target.index(0, 0)), 0);
    }

    void sortIndexByRow()
    {
        QStandardItemModel model(4, 2);
        // Mixed columns, with the rows out of order, show that only the row decides.
        QModelIndexList list = {model.index(3, 0), model.index(0, 1), model.index(2, 0), model.index(1, 1)};
        std::sort(list.begin(), list.end(), SortIndexByRow);
        QCOMPARE(list.at(0).row(), 0);
        QCOMPARE(list.at(1).row(), 1);
        QCOMPARE(list.at(2).row(), 2);
        QCOMPARE(list.at(3).row(), 3);
        // Two indexes in one row are equal, so neither comes before the other. std::sort needs
        // this: a comparison that says "less" for equal elements breaks its rules.
        QVERIFY(!SortIndexByRow(model.index(1, 0), model.index(1, 1)));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it,
// where the class is already known.
BRENQUIL_TEST_MAIN(TestCommonFunctions)
#include "tst_commonfunctions.moc"
