/*
 * Drives a paged picture list through its public calls and through real or synthesised mouse
 * events, then checks the tiles, page data and signals that come out. Pictures get a serial number
 * when added, paging splits them by widget size, and ShowPage turns one page into tiles in a grid,
 * so tests that look at tiles add pictures and show a page first. The helpers at the top supply
 * distinguishable pixmaps and a shown list with known geometry. Later tests change the list from
 * slots of its own signals, where what matters is the lifetime of tiles, layouts and models while
 * their code is still running.
 */
#include "PictureTestSupport.h"
#include "TestFixture.h"

#include "pictures/PicLabelList.h"

#include <QGridLayout>
#include <QMetaMethod>
#include <QPointer>
#include <QVBoxLayout>
#include <climits>
#include <functional>
#include <memory>

using namespace morvu;

namespace {
// The largest 32-bit unsigned value, which the list returns for "no such picture". Real numbers
// start at 1, so a walk with GetNextPicLsh can use it as its end mark.
constexpr uint kNone = 4294967295u;

// Reaches the pages the list computed.
class ProbeList : public PicLabelList
{
public:
    using PicLabelList::PicLabelList;
    // Returned by value, so a test holds a snapshot that a later repaging of the list does not
    // alter.
    QList<tagPicGroupInfo> pages() const { return m_listGroups; }
};

// One flat colour makes two pixmaps equal as images exactly when size and colour match, and lets a
// single pixel tell which one was drawn.
QPixmap solid(const QColor& c, int w = 20, int h = 16)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// Steps of 37 degrees share no factor with 360, so hues do not repeat within 360 pictures: picture
// 9 has hue 333 and picture 10 has 370 % 360 = 10. A test can therefore tell a wrongly placed
// picture from the right one.
QList<QPixmap> pixmaps(int n)
{
    QList<QPixmap> list;
    for (int i = 0; i < n; ++i)
        list << solid(QColor::fromHsv((i * 37) % 360, 200, 200));
    return list;
}

// Gives access to the calls that PicBaseLabel lacks. The cast yields null when the number has no
// tile on the shown page, so callers must show the right page before they use the result.
PicLabel* tile(PicLabelList& list, uint lsh)
{
    return qobject_cast<PicLabel*>(list.GetPicLabel(lsh));
}

// A list of 330 x 200 with tiles 100 x 80 (3 x 2 a page), shown on screen.
struct ShownList
{
    ProbeList list{100, 80, nullptr};
    // The list is sized and exposed before pictures arrive, so paging works from the final size.
    // The layout is activated by hand because a new grid otherwise places its tiles only when a
    // posted event is handled, and at() would read stale geometry.
    explicit ShownList(int pictures)
    {
        list.resize(330, 200);
        list.show();
        (void)QTest::qWaitForWindowExposed(&list);
        list.AddPics(pixmaps(pictures));
        list.ShowPage(1);
        if (list.layout())
            list.layout()->activate();
    }
    // Centre of a tile in the list's coordinates. The tile must be on the shown page, since the
    // pointer is used unchecked.
    QPoint at(uint lsh) { return list.GetPicLabel(lsh)->geometry().center(); }
    QPoint global(const QPoint& p) { return list.mapToGlobal(p); }
};

// Despite the name, the modifiers are the caller's: Qt::NoModifier makes this a plain click. The
// tile is looked up once and gets both events, so it must outlive the press. Do not use this where
// a slot rebuilds the page in between.
void ctrlClick(PicLabelList& list, uint lsh, Qt::KeyboardModifiers mods)
{
    PicBaseLabel* t = list.GetPicLabel(lsh);
    QTest::mousePress(t, Qt::LeftButton, mods, QPoint(5, 5));
    QTest::mouseRelease(t, Qt::LeftButton, mods, QPoint(5, 5));
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". As the class with Q_OBJECT is declared in a .cpp file, its moc output has to be
// included at the end of that file.
class TestPicLabelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { BrenquilTest::ensureDefaultPicture(); }
    // Qt Test calls init before each test function and each data row. rubberBand leaves Ctrl in
    // the application's modifiers on purpose, and that kind of state would turn a later plain
    // click or drag into a toggling one.
    void init() { BrenquilTest::clearStickyModifiers(); }

    void interfaceOrder()
    {
        // Starting at methodOffset leaves out what is inherited from QWidget and QObject. The
        // comparison covers order as well as signatures, so adding, removing or moving a signal or
        // slot in the class fails here, even if callers would still compile.
        const QMetaObject* mo = &PicLabelList::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalLabelDbClicked(uint)", "SignalLabelClicked()", "SignalSetPageInfo(uint,uint)",
                                   "SignalPicSelectChanged()", "SignalPicLabelClickedWithLsh(uint)",
                                   "SignalPicCheckStateChanged()", "OnShowPage(uint)"}));
        QVERIFY(mo->indexOfProperty("m_colorBoxSel") >= 0);
        PicLabelList list;
        // The object name differs from the class name, and host code or style sheets that look the
        // widget up by name depend on it.
        QCOMPARE(list.objectName(), QStringLiteral("CPicLabelList"));
    }

    // The rows around 110 and 109 pin a border: 109 / (100 + 5) is still 1, yet no column is
    // expected until the width reaches 110. The rows with a zero sum guard divisions: tile 5 with
    // gap -5 gives a step of 0 across, tile 5 high with gap -5 a step of 0 down. For the tile near
    // 2^32, 4294967290 + 10 wraps to 4 in 32 bits, which would look like 75 columns in a width of
    // 300.
    void paging_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<uint>("pw");
        QTest::addColumn<uint>("ph");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("pages"); // -1: no paging, no signal
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("3 pages of 6, 6, 2")
            << 330 << 200 << 100u << 80u << 5 << 0 << 14 << 3 << 3 << 2 << QList<int>{6, 6, 2};
        QTest::newRow("width 110: 1 column")
            << 110 << 200 << 100u << 80u << 5 << 0 << 3 << 2 << 1 << 2 << QList<int>{2, 1};
        QTest::newRow("width 210: 2 columns")
            << 210 << 200 << 100u << 80u << 5 << 0 << 3 << 1 << 2 << 2 << QList<int>{3};
        QTest::newRow("width 109: nothing") << 109 << 200 << 100u << 80u << 5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("too low") << 330 << 84 << 100u << 80u << 5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("0 x 0 list") << 0 << 0 << 100u << 80u << 5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("zero tile and gap") << 300 << 200 << 0u << 0u << 0 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("tile plus gap zero across")
            << 300 << 200 << 5u << 10u << -5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("negative gap, no column")
            << 92 << 200 << 100u << 80u << -5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("height sum zero") << 300 << 200 << 50u << 5u << -5 << 0 << 3 << -1 << 0 << 0 << QList<int>{};
        QTest::newRow("tile near 2^32") << 300 << 200 << 4294967290u << 80u << 10 << 0 << 3 << -1 << 0 << 0
                                        << QList<int>{};
        QTest::newRow("mode 1, one page") << 220 << 50 << 50u << 50u << 5 << 1 << 20 << 1 << 4 << 5 << QList<int>{20};
    }
    // Mode, gap and size are set before the spy exists and before any picture is added, so the spy
    // counts just the paging that AddPics causes. The list stays hidden throughout, so paging must
    // work without a shown widget.
    void paging()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(uint, pw);
        QFETCH(uint, ph);
        QFETCH(int, gap);
        QFETCH(int, mode);
        QFETCH(int, pictures);
        QFETCH(int, pages);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        ProbeList list(pw, ph, nullptr);
        list.SetShowMode(PicLabelList::ShowMode(mode));
        list.SetPicLabelGap(gap);
        list.resize(W, H);
        QSignalSpy spy(&list, &PicLabelList::SignalSetPageInfo);
        list.AddPics(pixmaps(pictures));
        const QList<PicLabelList::tagPicGroupInfo> got = list.pages();
        QList<int> counts;
        // The number of pages is checked through the length of this list: a row without paging
        // expects it to be empty.
        for (const auto& page : got)
            counts << page.nPicCount;
        QCOMPARE(counts, perPage);
        // Two different reasons for silence: with pages of -1 there was no room to page at all,
        // while mode 1 does compute its single page but announces nothing, having no other page to
        // switch to.
        if (pages < 0 || mode == 1) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toUInt(), uint(pages));
            // The current page is reported as 1 although ShowPage has not been called yet.
            QCOMPARE(spy.at(0).at(1).toUInt(), 1u);
        }
        if (!got.isEmpty()) {
            QCOMPARE(got.first().nColumns, columns);
            QCOMPARE(got.first().nRows, rows);
        }
        // The list grows to fit its content here: 220 / 55 gives 4 columns, 20 pictures need 5
        // rows, and the height goes from 50 to 275.
        if (mode == 1)
            QCOMPARE(list.height(), 275); // (50 + 5) * 5 rows
    }

    // On a visible widget a height change delivers a resize event at once, so paging that sets the
    // height is entered again from inside itself. The result must still be one page with 20
    // pictures, not a second one appended. No gap is set, so the height of 275 also fixes the
    // default gap at 5.
    void showModeOnePagesOnceWhenShown()
    {
        ProbeList list(50, 50, nullptr);
        list.SetShowMode(PicLabelList::ShowAllInOnePage);
        list.resize(220, 50);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.AddPics(pixmaps(20));
        QCOMPARE(list.height(), 275);
        QCOMPARE(list.pages().size(), 1);
        QCOMPARE(list.pages().first().nPicCount, 20);
        QVERIFY(list.ShowPage(1));
        QCOMPARE(list.GetPictureCount(), 20);
        // A product beyond any widget height is capped.
        ProbeList tall(50, 2000000000u, nullptr);
        tall.SetShowMode(PicLabelList::ShowAllInOnePage);
        tall.resize(220, 50);
        // Five rows of 2000000000 + 5 come to 10000000025, which does not fit in 32 bits, so the
        // height has to be limited before it reaches the widget.
        tall.AddPics(pixmaps(20));
        QCOMPARE(tall.maximumHeight(), QWIDGETSIZE_MAX);
    }

    // Numbers identify a record for as long as it exists, while indexes follow display order and
    // shift on insert and delete. IsContain turns a number or a path into an index, or -1 when
    // there is none.
    void serialNumbers()
    {
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        QCOMPARE(list.GetFirstPicLsh(), kNone);
        QCOMPARE(list.AddPic("a.png"), 1u);
        // A single add with a path already in the list returns the existing number. The list form
        // below does not look for duplicates, and empty paths are not merged either, hence 4 and
        // 5.
        QCOMPARE(list.AddPic("a.png"), 1u);
        QCOMPARE(list.AddPics(QList<QString>{"b.png", "b.png"}), (QList<uint>{2, 3}));
        QCOMPARE(list.AddPic(QString()), 4u);
        QCOMPARE(list.AddPic(QString()), 5u);
        QCOMPARE(list.InsertPic(-1, "c.png"), kNone);
        QCOMPARE(list.InsertPic(0, "a.png"), 1u); // the record at that index
        QCOMPARE(list.InsertPic(1, "a.png"), 6u); // not at that index: a new one
        // An index past the end appends, whereas a negative one is refused.
        QCOMPARE(list.InsertPic(INT_MAX, "z.png"), 7u);
        QCOMPARE(list.IsContain(6u), 1);
        // With two records for the same path the first in display order wins: the order is now 1,
        // 6, 2, 3, 4, 5, 7, which puts number 2 at index 2.
        QCOMPARE(list.IsContain(QStringLiteral("b.png")), 2);
        QCOMPARE(list.IsContain(QStringLiteral("nope")), -1);
        QList<uint> walk;
        for (uint l = list.GetFirstPicLsh(); l != kNone; l = list.GetNextPicLsh(l))
            walk << l;
        QCOMPARE(walk, (QList<uint>{1, 6, 2, 3, 4, 5, 7}));
        QCOMPARE(list.GetNextPicLsh(99), kNone);
        QVERIFY(list.DelPics(6u));
        QCOMPARE(list.AddPic("d.png"), 8u); // numbers are not reused
        // With 6 deleted the order is 1, 2, 3, 4, 5, 7, so the new record lands at index 6
        // although its number is 8.
        QCOMPARE(list.IsContain(QStringLiteral("d.png")), 6);
        QVERIFY(list.DelAllPics());
        // Emptying the list restarts the count at 1, unlike a single delete. A host that keeps old
        // numbers across DelAllPics would address new pictures with them.
        QCOMPARE(list.AddPic("a.png"), 1u);

        // Two lists count on their own.
        PicLabelList other;
        QCOMPARE(other.AddPic("x.png"), 1u);
    }

    void absentNumbers_data()
    {
        QTest::addColumn<uint>("lsh");
        QTest::newRow("5") << 5u;
        QTest::newRow("0") << 0u;
        QTest::newRow("max") << kNone;
    }
    void absentNumbers()
    {
        QFETCH(uint, lsh);
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        list.AddPics(pixmaps(2));
        QVERIFY(list.ShowPage(1));
        // The text must match exactly, including the two spaces. Four messages are expected, one
        // for each of the four calls below that get the absent number; Qt Test fails the test if
        // one of them does not arrive.
        const QByteArray line = "PicLsh  " + QByteArray::number(lsh) + " is not existed.";
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtDebugMsg, line.constData());
        QVERIFY(!list.UpdatePic(lsh, "x.png"));
        QVERIFY(!list.DelPics(lsh));
        list.SetPicText(lsh, "t");
        // The list form skips an unknown number and goes on to delete 2, and still reports
        // success. The form for one number returns false instead.
        QVERIFY(list.DelPics(QList<uint>{lsh, 2}));
        QCOMPARE(list.IsContain(1u), 0);
        QCOMPARE(list.IsContain(2u), -1);
        QVERIFY(list.DelPics(QList<uint>{}));
    }

    // Pixmaps handed in by the host have no file to load them from again, so the record has to
    // keep them while tiles come and go with the page.
    void pixmapsSurvivePages()
    {
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        const QList<QPixmap> given = pixmaps(14);
        const QList<uint> lsh = list.AddPics(given);
        // A failing QCOMPARE returns from the lambda and not from the test, so the failure is
        // recorded but the steps after the call still run. Comparing images rather than sizes on
        // screen shows that the tile keeps the pixmap as given, unscaled.
        auto check = [&](int first, int count) {
            QCOMPARE(list.GetPictureCount(), count);
            for (int i = first; i < first + count; ++i)
                QCOMPARE(tile(list, lsh[i])->GetPixmap().toImage(), given[i].toImage());
        };
        QVERIFY(list.ShowPage(1));
        check(0, 6);
        QVERIFY(list.ShowPage(2));
        QVERIFY(list.ShowPage(1));
        check(0, 6);
        list.RefreshCurrentPage();
        check(0, 6);
        QVERIFY(list.DelPics(lsh[13]));
        QCOMPARE(list.GetPictureCount(), 0); // a delete clears the shown page
        QVERIFY(list.ShowPage(1));
        check(0, 6);
        // UpdatePic switches a record to its path.
        QVERIFY(list.UpdatePic(lsh[0], "/no/such.png"));
        QCOMPARE(tile(list, lsh[0])->GetPixmap().toImage(), given[0].toImage()); // not redrawn yet
        QVERIFY(list.ShowPage(1));
        QCOMPARE(tile(list, lsh[0])->GetPicPath(), QString());
        // A path that cannot be loaded leaves the tile's path empty and shows the default picture.
        // The pixel comes from inside the picture, one step off the corner.
        QCOMPARE(QColor(tile(list, lsh[0])->GetPixmap().toImage().pixel(1, 1)), BrenquilTest::defaultPictureColor());
        // A null host pixmap: no resize, nothing drawn, no crash.
        list.AddPics(QList<QPixmap>{QPixmap()});
        // One of 14 records was deleted and one added, so page 3 holds 14 - 12 = 2. The new record
        // has number 15 because 14 was given out before and is not used again.
        QVERIFY(list.ShowPage(3));
        QCOMPARE(list.GetPictureCount(), 2);
        QVERIFY(tile(list, 15)->GetPixmap().isNull());
        QCOMPARE(tile(list, 15)->size(), QSize(100, 80));
        QVERIFY(list.GetPicLabels(nullptr) == false);
        list.grab();
    }

    void pageThatNoLongerExists()
    {
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        list.AddPics(pixmaps(14));
        QVERIFY(list.ShowPage(3));
        QSignalSpy spy(&list, &PicLabelList::SignalSetPageInfo);
        QVERIFY(list.DelAllPics());
        QCOMPARE(spy.count(), 1);
        // Page count 0 and current page 0 tell a pager that there is nothing to show.
        QCOMPARE(spy.at(0), (QList<QVariant>{0u, 0u}));
        // ShowPage checks against the last page count, not the pages that exist. It returns true
        // and shows no tiles, so a true result does not mean that the page has pictures.
        QVERIFY(list.ShowPage(2)); // the page count stays 3
        QCOMPARE(list.GetPictureCount(), 0);
        list.AddPics(pixmaps(14));
        QVERIFY(list.ShowPage(3));
        list.SetPictureSize(400, 80); // too wide now: no pages, the count kept
        QCOMPARE(list.GetPictureCount(), 0);
        QVERIFY(list.ShowPage(3));
        QCOMPARE(list.GetPictureCount(), 0);
        // Pages count from 1, so with a kept count of 3 both 0 and 4 lie outside the range.
        QVERIFY(!list.ShowPage(0));
        QVERIFY(!list.ShowPage(4));
    }

    void showPageBuildsGrid()
    {
        ShownList s(14);
        QSignalSpy info(&s.list, &PicLabelList::SignalSetPageInfo);
        QVERIFY(s.list.ShowPage(3));
        QVERIFY(!s.list.ShowPage(4));
        // The refused ShowPage(4) must leave page 3 as it was: its two tiles are 13 and 14.
        QCOMPARE(s.list.GetPictureCount(), 2);
        QVERIFY(s.list.ShowPage(2));
        s.list.layout()->activate();
        // 3 columns, tiles 100 x 80, gap 5, placed from the top left.
        const QRect first = s.list.GetPicLabel(7)->geometry();
        QCOMPARE(first.size(), QSize(100, 80));
        // Page 2 starts at number 7, so 8 is its right neighbour, 100 + 5 further, and 10 is the
        // first of the second row, 80 + 5 lower.
        QCOMPARE(s.list.GetPicLabel(8)->geometry().left() - first.left(), 105);
        QCOMPARE(s.list.GetPicLabel(10)->geometry().top() - first.top(), 85);
        QList<PicBaseLabel*> tiles;
        QVERIFY(s.list.GetPicLabels(&tiles));
        QCOMPARE(tiles.size(), 6);
        QCOMPARE(tiles.first()->GetPicLsh(), 7u);
        // ShowPage itself does not send paging information. That is what lets a pager call it from
        // the paging signal without looping.
        QCOMPARE(info.count(), 0);
        // A resize pages (and signals) but keeps the tiles.
        s.list.resize(440, 200);
        QCOMPARE(info.count(), 1);
        // 440 / 105 gives 4 columns and still 2 rows, so 14 pictures now make 2 pages of 8 and 6.
        // Nobody answers the signal yet, which is why the six old tiles remain.
        QCOMPARE(info.at(0), (QList<QVariant>{2u, 2u}));
        QCOMPARE(s.list.GetPictureCount(), 6);
        // The pager's answer: ShowPage from the paging signal.
        connect(&s.list, &PicLabelList::SignalSetPageInfo, &s.list, &PicLabelList::OnShowPage);
        s.list.SetPicLabelGap(10); // 4 x 2 a page now, page 2 still current
        // The step across is now 110, which still fits 4 times in 440, and page 2 holds 14 - 8 =
        // 6.
        QCOMPARE(s.list.GetPictureCount(), 6);
        QVERIFY(s.list.ShowPage(1));
        QCOMPARE(s.list.GetPictureCount(), 8);
    }

    void captionsAndTips()
    {
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        const QList<uint> lsh = list.AddPics(pixmaps(3));
        // Set before a page exists, the caption is stored with the record and reaches the tile
        // when the page is built.
        list.SetPicText(lsh[1], "Cam 2");
        QVERIFY(list.ShowPage(1));
        QCOMPARE(tile(list, lsh[1])->toolTip(), QStringLiteral("Cam 2"));
        // Tips go to the shown tiles by position, not by number. An empty list changes nothing,
        // tiles beyond the end of a short list keep the tip they had, and surplus tips are
        // ignored. On tiles already built a tip also replaces a caption.
        list.SetLabelTips({});
        QCOMPARE(tile(list, lsh[0])->toolTip(), QString());
        list.SetLabelTips({"t1", "t2"});
        QCOMPARE(tile(list, lsh[0])->toolTip(), QStringLiteral("t1"));
        QCOMPARE(tile(list, lsh[1])->toolTip(), QStringLiteral("t2"));
        QCOMPARE(tile(list, lsh[2])->toolTip(), QString());
        list.SetLabelTips({"a", "b", "c"});
        QCOMPARE(tile(list, lsh[2])->toolTip(), QStringLiteral("c"));
        list.SetLabelTips({"x", "y", "z", "1", "2", "3", "4", "5"});
        QCOMPARE(tile(list, lsh[2])->toolTip(), QStringLiteral("z"));
        list.SetLabelTips({"only"});
        QCOMPARE(tile(list, lsh[1])->toolTip(), QStringLiteral("y"));
        // A page built again shows the caption over the tip.
        QVERIFY(list.ShowPage(1));
        QCOMPARE(tile(list, lsh[1])->toolTip(), QStringLiteral("Cam 2"));
        QCOMPARE(tile(list, lsh[0])->toolTip(), QStringLiteral("only"));
    }

    // Colours, background and margins are set while no tile exists and must be handed to the tiles
    // ShowPage builds. The null pixmap draws nothing, so the background stays visible in the
    // middle, at x = 50, while x = 4 lies inside the margin of 7.
    void tileLook()
    {
        PicLabelList list(100, 80, nullptr);
        list.resize(330, 200);
        list.SetBoxSelColor(Qt::red);
        QCOMPARE(list.property("m_colorBoxSel").value<QColor>(), QColor(Qt::red));
        list.SetPicLabelBackground(solid(Qt::green));
        list.SetPicLabelBroadColor(Qt::blue);
        list.SetPictureMargin(7, 7, 7, 7);
        list.AddPics(QList<QPixmap>{QPixmap()});
        QVERIFY(list.ShowPage(1));
        PicLabel* t = tile(list, 1);
        QCOMPARE(t->GetSelColor(), QColor(Qt::red));
        QCOMPARE(QColor(t->grab().toImage().pixel(50, 40)), QColor(Qt::green));
        QVERIFY(QColor(t->grab().toImage().pixel(4, 40)) != QColor(Qt::green)); // margins of 7
    }

    // The list makes an item for each picture and registers it in the model under the picture's
    // number, but stays its owner. The model only refers to items, so removing an entry must not
    // free what it points to.
    void dataItemsAreOwned()
    {
        auto* model = new PicDataModel;
        DataItem hostItem;
        DataItem* kept = nullptr;
        {
            PicLabelList list(100, 80, nullptr);
            list.resize(330, 200);
            list.SetModel(model);
            model->AddItem(100, &hostItem);
            const QList<uint> lsh = list.AddPics(pixmaps(3));
            list.InsertPic(0, "a.png");
            // Three items from AddPics, one from InsertPic and the host's own under 100. A path
            // and a pixmap get an item alike.
            QCOMPARE(model->GetItemNum(), 5);
            kept = model->GetItem(lsh[1]);
            QVERIFY(kept);
            QVERIFY(list.DelPics(lsh[1]));
            QCOMPARE(model->GetItem(lsh[1]), nullptr);
            // Deleting a picture takes its item out of the model, yet the object lives on until
            // the list is done with it, so a host that still holds the pointer can use it here.
            // After the scope ends it must not be touched.
            kept->InsertPairData(QVariant(1), QVariant(2)); // still alive
            QVERIFY(list.DelAllPics());
            // Clearing the list empties the whole model, including the host's entry under 100, but
            // does not delete the host's item, which lives on the stack.
            QCOMPARE(model->GetItemNum(), 0);
            // Declared after the list, so it is destroyed before it: the list's destructor runs
            // while its current model is already gone and must not go through it to find its
            // items.
            PicDataModel second;
            list.SetModel(&second);
            list.AddPics(pixmaps(2));
            QCOMPARE(second.GetItemNum(), 2);
            list.SetModel(nullptr);
            list.AddPics(pixmaps(1));
            delete model; // the host's model goes first
            model = nullptr;
            list.SetModel(&second);
        } // LSan: every item the list made is gone, the host's is not touched
        // Reading the host's item after the list is gone shows that it was not destroyed, and key
        // 1 is absent because it was written to the list's item.
        QVERIFY(!hostItem.GetPairData(QVariant(1)).isValid());
    }

    void selectionByMouse()
    {
        ShownList s(6);
        QSignalSpy changed(&s.list, &PicLabelList::SignalPicSelectChanged);
        QSignalSpy withLsh(&s.list, &PicLabelList::SignalPicLabelClickedWithLsh);
        QSignalSpy clicked(&s.list, &PicLabelList::SignalLabelClicked);
        // Leaves the clicked spy alone, so that one adds up over both rounds below.
        auto reset = [&] {
            changed.clear();
            withLsh.clear();
        };
        // A plain click: signals on release, also when already the only one.
        for (int round = 0; round < 2; ++round) {
            reset();
            ctrlClick(s.list, 2, Qt::NoModifier);
            QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{2}));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(withLsh.at(0).at(0).toUInt(), 2u);
        }
        QCOMPARE(clicked.count(), 2);
        // Ctrl adds and removes; the number is the first selected in display order.
        reset();
        ctrlClick(s.list, 5, Qt::ControlModifier);
        ctrlClick(s.list, 1, Qt::ControlModifier);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{1, 2, 5}));
        // Number 5 was clicked before 1, yet 1 is reported: display order counts, not click order.
        // Once 1 is taken out again, 2 is the first.
        QCOMPARE(withLsh.last().at(0).toUInt(), 1u);
        reset();
        ctrlClick(s.list, 1, Qt::ControlModifier);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{2, 5}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(withLsh.last().at(0).toUInt(), 2u);
        // Ctrl+Shift is a plain click.
        ctrlClick(s.list, 4, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{4}));
        QCOMPARE(s.list.GetSelectedPicCount(), 1);
        // SelectAllPics, then a click on one tile.
        s.list.SelectAllPics();
        reset();
        ctrlClick(s.list, 3, Qt::NoModifier);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{3}));
        QCOMPARE(withLsh.last().at(0).toUInt(), 3u);
        // Host calls emit nothing.
        reset();
        s.list.SetPicSelected(6, true);
        // An unknown number is ignored, so hosts need not check first.
        s.list.SetPicSelected(99, true);
        s.list.SetNoSelectedPic();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s.list.GetSelectedPicCount(), 0);
        // A page shown again starts with nothing selected.
        s.list.SelectAllPics();
        s.list.ShowPage(1);
        QCOMPARE(s.list.GetSelectedPics(), QList<uint>{});
    }

    // A press records the start, moves update the selection live, and the release stores it and
    // sends one signal for the whole drag.
    void rubberBand()
    {
        ShownList s(6);
        s.list.SetPicSelected(1, true);
        QSignalSpy changed(&s.list, &PicLabelList::SignalPicSelectChanged);
        // A press on empty space and a release without a move: nothing.
        const QPoint empty(320, 190);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonPress, s.global(empty), Qt::LeftButton, Qt::LeftButton);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonRelease, s.global(empty), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{1}));
        // A drag from empty space selects what the band touches, nothing else.
        const QPoint inThird = s.at(6) - QPoint(0, 0);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonPress, s.global(empty), Qt::LeftButton, Qt::LeftButton);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseMove, s.global(inThird), Qt::NoButton, Qt::LeftButton);
        QVERIFY(s.list.GetPicLabel(6)->IsSelected());
        // Tile 1 was selected before, but a drag without Ctrl replaces the selection, and it does
        // so during the move, before the button is released.
        QVERIFY(!s.list.GetPicLabel(1)->IsSelected());
        const QImage band = s.list.grab().toImage();
        BrenquilTest::saveGrab(&s.list, "piclabellist_band");
        bool yellow = false;
        // The band reaches from the middle of tile 6 to the press point, so its right edge runs
        // near x = 320, and three pixels above the corner it must be yellow. Looking at 319 to 321
        // allows for an edge that is drawn one pixel to either side.
        for (int x = empty.x() - 1; x <= empty.x() + 1; ++x)
            yellow = yellow || QColor(band.pixel(x, empty.y() - 3)) == QColor(Qt::yellow);
        QVERIFY(yellow);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonRelease, s.global(inThird), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{6}));
        QCOMPARE(changed.count(), 1);
        // A drag starting on a tile (propagated from it) across two more.
        BrenquilTest::drag(s.list.GetPicLabel(1), s.global(s.at(1)), s.global(s.at(2)));
        QCOMPARE(s.list.GetSelectedPics(), (QList<uint>{1, 2}));
        // Ctrl+drag toggles what the last release recorded.
        {
            QWidget elsewhere; // leaves Ctrl as the application's modifiers
            QTest::mouseClick(&elsewhere, Qt::LeftButton, Qt::ControlModifier);
        }
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonPress, s.global(empty), Qt::LeftButton, Qt::LeftButton);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseMove, s.global(s.at(2)), Qt::NoButton, Qt::LeftButton);
        // Worked through: the last release recorded 1 and 2. The band from the lower right corner
        // to the middle of tile 2 touches 2, 3, 5 and 6. Each of these is flipped against the
        // record, so 2 goes off and 3, 5 and 6 come on, while 1 stays on and 4 off. Flipping
        // against the current state instead would make tiles flicker with each move.
        QVERIFY(!s.list.GetPicLabel(2)->IsSelected()); // recorded and hit
        QVERIFY(s.list.GetPicLabel(1)->IsSelected());  // recorded, missed
        QVERIFY(s.list.GetPicLabel(5)->IsSelected());  // hit
        QVERIFY(!s.list.GetPicLabel(4)->IsSelected()); // missed
        // The band end stays inside the list.
        BrenquilTest::sendMouse(&s.list, QEvent::MouseMove, s.global(QPoint(-50, 900)), Qt::NoButton, Qt::LeftButton);
        BrenquilTest::sendMouse(&s.list, QEvent::MouseButtonRelease, s.global(QPoint(-50, 900)), Qt::LeftButton,
                                Qt::NoButton);
    }

    void checkBoxes()
    {
        ShownList s(14);
        QSignalSpy relayed(&s.list, &PicLabelList::SignalPicCheckStateChanged);
        QVERIFY(s.list.IsAllChecked() == false);
        s.list.SetCheckBoxVisible(true);
        QVERIFY(s.list.GetPicLabel(1)->GetCheckBoxVisible());
        s.list.SetPicChecked(3, true);
        s.list.SetPicChecked(9, true); // on another page
        s.list.SetPicChecked(999, true);
        // Only the shown page has tiles to check, so 9 on page 2 and the unknown 999 do nothing
        // and send nothing.
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(s.list.GetCheckedPics(), (QList<uint>{3}));
        s.list.SetAllCheckBoxState(true);
        // Tile 3 was already checked and does not signal again, so the other five bring the count
        // from 1 to 6.
        QCOMPARE(relayed.count(), 6);
        QVERIFY(s.list.IsAllChecked());
        QCOMPARE(s.list.GetCheckedPicCount(), 6);
        QTest::mouseClick(s.list.GetPicLabel(2)->findChild<QCheckBox*>(), Qt::LeftButton);
        QCOMPARE(s.list.GetCheckedPics(), (QList<uint>{1, 3, 4, 5, 6}));
        BrenquilTest::saveGrab(&s.list, "piclabellist_checked");
        QVERIFY(s.list.ShowPage(3));
        // Checks and the visibility of the boxes belong to the tiles, not to the records, so they
        // are lost with the page. A host that needs them on the next page has to set them again.
        QCOMPARE(s.list.GetCheckedPics(), QList<uint>{});
        QVERIFY(!s.list.GetPicLabel(13)->GetCheckBoxVisible());
        QVERIFY(!s.list.IsAllChecked());
        s.list.DelAllPics();
        QVERIFY(s.list.IsAllChecked()); // no tiles
    }

    // The optional model argument is an output: it is emptied first, so the foreign entry under 77
    // is gone, and then gets one entry for each number returned.
    void modelArguments()
    {
        ShownList s(4);
        DataItem foreign;
        PicDataModel out;
        out.AddItem(77, &foreign);
        // Without a list model: one null entry per number.
        s.list.SetPicSelected(2, true);
        QCOMPARE(s.list.GetSelectedPics(&out), (QList<uint>{2}));
        QCOMPARE(out.GetItemNum(), 1);
        QCOMPARE(out.GetItem(2), nullptr);

        PicDataModel own;
        // Emptying the list first restarts the numbers at 1, so 2, 3 and 4 below still name tiles,
        // and makes sure that the new pictures get their items in this model.
        s.list.DelAllPics();
        s.list.SetModel(&own);
        s.list.AddPics(pixmaps(4));
        s.list.ShowPage(1);
        s.list.SetPicSelected(2, true);
        s.list.SetPicSelected(4, true);
        s.list.SetPicChecked(3, true);
        QCOMPARE(s.list.GetCheckedPics(&out), (QList<uint>{3}));
        // The output shares the item with the list's model; it is not a copy, so it must not be
        // used after the list has let go of it.
        QCOMPARE(out.GetItem(3), own.GetItem(3));
        QVERIFY(out.GetItem(3));
        // The list's own model: it keeps the items of the selection.
        DataItem* second = own.GetItem(2);
        // Source and output are the same object here. The items have to be looked up before the
        // model is emptied, or the entries would come back null. Of the four items, those of 1 and
        // 3 drop out.
        QCOMPARE(s.list.GetSelectedPics(&own), (QList<uint>{2, 4}));
        QCOMPARE(own.GetItemNum(), 2);
        QCOMPARE(own.GetItem(2), second);
        QVERIFY(own.GetItem(4));
        QCOMPARE(s.list.GetSelectedPics(nullptr), (QList<uint>{2, 4}));
    }

    // Five signals times four calls, 20 rows: each signal is answered with each call that destroys
    // or rebuilds tiles while the list or a tile is still sending.
    void reentrancy_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("call");
        for (const char* sig : {"dbl", "clicked", "check", "select", "withlsh"})
            for (const char* call : {"delall", "del", "show", "refresh"})
                QTest::newRow(QByteArray(sig).append(' ').append(call).constData()) << sig << call;
    }
    void reentrancy()
    {
        QFETCH(QString, signal);
        QFETCH(QString, call);
        ShownList s(14);
        s.list.SetCheckBoxVisible(true);
        int runs = 0;
        // Takes no arguments, so the same function can be connected to signals with and without
        // parameters. The counter shows later that the slot really ran.
        std::function<void()> act = [&] {
            ++runs;
            if (call == "delall")
                s.list.DelAllPics();
            else if (call == "del")
                s.list.DelPics(QList<uint>{1, 2, 3});
            else if (call == "show")
                s.list.ShowPage(2);
            else
                s.list.RefreshCurrentPage();
        };
        if (signal == "dbl")
            connect(&s.list, &PicLabelList::SignalLabelDbClicked, this, act);
        else if (signal == "clicked")
            connect(&s.list, &PicLabelList::SignalLabelClicked, this, act);
        else if (signal == "check")
            connect(&s.list, &PicLabelList::SignalPicCheckStateChanged, this, act);
        else if (signal == "select")
            connect(&s.list, &PicLabelList::SignalPicSelectChanged, this, act);
        else
            connect(&s.list, &PicLabelList::SignalPicLabelClickedWithLsh, this, act);

        PicBaseLabel* t = s.list.GetPicLabel(2);
        // After the click on a box the page is built again, then SetAllCheckBoxState signals from
        // within the list's own pass over the tiles, so the slot removes tiles that the pass has
        // yet to reach.
        if (signal == "check") {
            QTest::mouseClick(t->findChild<QCheckBox*>(), Qt::LeftButton);
            s.list.ShowPage(1);
            s.list.SetAllCheckBoxState(true);
        } else if (signal == "dbl") {
            QTest::mouseDClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else {
            // The press may already have replaced the tile, so t is compared as a pointer and used
            // only if it is still the one shown under number 2. Otherwise the release goes to the
            // list. The move turns the click into a drag, which takes the selection signals
            // through the band as well.
            QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            if (s.list.GetPicLabel(2) == t)
                BrenquilTest::sendMouse(t, QEvent::MouseMove, t->mapToGlobal(QPoint(30, 30)), Qt::NoButton,
                                        Qt::LeftButton);
            QTest::mouseRelease(s.list.GetPicLabel(2) == t ? t : static_cast<QWidget*>(&s.list), Qt::LeftButton,
                                Qt::NoModifier, QPoint(5, 5));
        }
        // Without this a row whose signal never came would pass for nothing. Beyond it the test
        // has no values to compare: it passes if the list can flush its deferred deletions, build
        // a page and paint.
        QVERIFY(runs >= 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.list.ShowPage(1);
        s.list.grab();
    }

    void pagerInsideLayoutActivation_data()
    {
        QTest::addColumn<bool>("inFrame");
        QTest::newRow("list as its own window") << false;
        QTest::newRow("list inside a host frame") << true;
    }
    void pagerInsideLayoutActivation()
    {
        // The list is 315 wide, narrower than its page's grid of 3 columns:
        // activating a grid widens the window, the list pages again from that
        // resize and the pager builds the page again. On a list that is its
        // own window this happens while the old grid is still activating.
        QFETCH(bool, inFrame);
        QFrame host;
        auto* list = new PicLabelList(100, 80, inFrame ? &host : nullptr);
        // Without a parent the list needs an owner here. Inside the frame the host deletes it, and
        // a second owner would delete it twice.
        std::unique_ptr<PicLabelList> own(inFrame ? nullptr : list);
        QWidget* window = list;
        QSize size(315, 200);
        if (inFrame) {
            auto* column = new QVBoxLayout(&host);
            column->addWidget(list);
            window = &host;
            // The frame is enlarged by its layout's margins, so the list gets 315 in both rows of
            // data: just 3 steps of 105, enough for 3 columns when paging but not for the grid
            // with its margins.
            const QMargins m = column->contentsMargins();
            size += QSize(m.left() + m.right(), m.top() + m.bottom());
        }
        window->resize(size);
        int builds = 0;
        connect(list, &PicLabelList::SignalSetPageInfo, this, [&](uint, uint current) {
            ++builds;
            list->ShowPage(current);
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        list->AddPics(pixmaps(14));
        QVERIFY(list->ShowPage(1));
        QCOMPARE(list->width(), 315);
        // A guarded pointer, so that it can be seen later whether the first grid is gone, without
        // reading freed memory.
        QPointer<QLayout> grid = list->layout();
        QVERIFY(grid);
        // Drops the builds caused by showing and adding, so the later check counts those that come
        // from activating the grid when the pending events are handled.
        builds = 0;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(list->width() > 315);
        QVERIFY(builds >= 1);
        QCOMPARE(list->GetPictureCount(), 6);
        QVERIFY(qobject_cast<QGridLayout*>(list->layout()));
        // The page was built again, so a different grid must be in place, with the six tiles
        // inside the widened list.
        QVERIFY(list->layout() != grid);
        for (uint n = 1; n <= 6; ++n)
            QVERIFY(list->rect().contains(list->GetPicLabel(n)->geometry()));
        // The replaced grid goes with the deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grid);
        list->grab();
    }

    void hostReplacesListFromItsSignal()
    {
        // A host frame that, from a tile's own signal, clears the list, drops
        // it (hidden now, deleted later) and shows a new one in its place.
        QFrame host;
        auto* column = new QVBoxLayout(&host);
        host.resize(360, 240);
        // Guarded pointers follow the objects, since the list dies during the test while the
        // variable is still read.
        QPointer<PicLabelList> list = new PicLabelList(100, 80, &host);
        column->addWidget(list);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        list->AddPics(pixmaps(8));
        QVERIFY(list->ShowPage(1));
        QCoreApplication::processEvents();
        QPointer<QLayout> grid = list->layout();
        QPointer<PicLabelList> next;
        // Runs inside the double click of a tile of this list, so the tile and the list are both
        // still on the call stack when the slot clears and replaces them. Deleting the list
        // directly would free it under its own running code, so deleteLater puts that off.
        connect(list, &PicLabelList::SignalLabelDbClicked, this, [&](uint) {
            list->DelAllPics();
            list->hide();
            list->deleteLater();
            next = new PicLabelList(100, 80, &host);
            column->addWidget(next);
            // The inner connection outlives this slot, so it captures a plain pointer by value.
            // With the new list as both sender and context, it ends together with that list.
            PicLabelList* shown = next;
            connect(next, &PicLabelList::SignalSetPageInfo, next,
                    [shown](uint, uint current) { shown->ShowPage(current); });
            next->AddPics(pixmaps(4));
            next->show();
        });
        QTest::mouseDClick(list->GetPicLabel(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(next);
        // Still alive after the slot, because its deletion is merely posted, but DelAllPics has
        // already taken the grid away.
        QVERIFY(list && !list->layout());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list);
        QVERIFY(!grid);
        QCoreApplication::processEvents();
        // The new list was filled before the host's layout had given it its size. The paging that
        // follows its resize has to show the four pictures through the connected slot, as the test
        // never calls ShowPage on it directly.
        QCOMPARE(next->GetPictureCount(), 4);
        host.grab();
    }
};

BRENQUIL_TEST_MAIN(TestPicLabelList)
#include "tst_piclabellist.moc"
