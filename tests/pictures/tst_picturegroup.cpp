/*
 * Tests PictureGroup, a panel that spreads titled groups of pictures over pages, with a title bar
 * for each group and a picture list for each one that is open and not empty. Panel sets the window
 * by the room left for groups and reads the result back from the visible children, sorted from top
 * to bottom. Adding, folding, resizing and turning pages build new bars and lists, while the old
 * ones stay hidden until their deferred delete runs. So the cases fetch widgets again after a
 * change and call flushDeletes() before they count children.
 */
#include "PictureFiles.h"
#include "PictureTestSupport.h"
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "itemviews/PageInfo.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureGroup.h"
#include "pictures/TitleBar_p.h"

#include <QLabel>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>

using namespace morvu;

using BrenquilTest::ChildCounter;

namespace {
// Height of the strip below the group area, added when a window is sized. interfaceOrder() checks
// that the panel reports the same number.
constexpr int kPager = 32;

// 30 distinct 100 x 80 pictures, shared by every case.
QStringList& files()
{
    // Filled once by initTestCase() and read by all cases, so the pictures are not written again
    // for each one.
    static QStringList list;
    return list;
}

// Starts over after 30 files, so pics(63) repeats pictures; the panel treats each entry as a
// picture of its own. files() must be filled first, or the modulo would divide by zero.
QStringList pics(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << files().at(i % files().size());
    return out;
}

// Replaced bars and lists wait for deferred deletion, which an ordinary processEvents() does not
// carry out here. Without this call they still count as children of the group area.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A panel shown with a given usable size (group area less 8 x 16).
struct Panel
{
    PictureGroup g;
    explicit Panel(int usableW, int usableH, uint t = 24, uint pw = 100, uint ph = 80, uint e = 8)
    {
        // Set before the window is sized and shown, so the first paging already uses these values.
        g.Init(t, pw, ph, e);
        // A usable 584 x 200 becomes a window of 592 x 248: 8 and 16 for the borders, 32 for the
        // pager.
        g.resize(usableW + 8, usableH + 16 + kPager);
        g.show();
        (void)QTest::qWaitForWindowExposed(&g);
    }
    // The same sums as in the constructor. The panel is on screen by now, so the resize event
    // pages it within this call.
    void setUsable(int w, int h) { g.resize(w + 8, h + 16 + kPager); }
    QFrame* area() { return g.findChild<QFrame*>(QStringLiteral("m_pGroupBox")); }
    // Visible direct children of one type, topmost first, so index 0 is the first bar or list on
    // the page. Hidden ones are left out because they have been replaced and await deletion.
    template <typename T>
    QList<T*> shown()
    {
        QList<T*> out;
        for (T* w : area()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                out << w;
        // Children are kept in the order they were made, which need not be their order on the
        // page.
        std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->y() < b->y(); });
        return out;
    }
    QList<PicLabelList*> lists() { return shown<PicLabelList>(); }
    QList<TitleBar*> bars() { return shown<TitleBar>(); }
    // Counts what the shown lists hold, so pictures on other pages or in folded groups are not in
    // it.
    int tiles()
    {
        int n = 0;
        for (PicLabelList* l : lists())
            n += l->GetPictureCount();
        return n;
    }
    // Both indexes start at 0 and must exist on the current page. The pointer is good until the
    // next build, so callers use it at once.
    PicBaseLabel* tile(int list, int index)
    {
        QList<PicBaseLabel*> labels;
        lists().at(list)->GetPicLabels(&labels);
        return labels.at(index);
    }
    // The button's name tells the state: m_pExpandButton sits on an open group's bar and
    // m_pFoldButton on a folded one. The button is found either way, and tests read the state from
    // the name.
    PushButton* foldButton(int bar)
    {
        TitleBar* b = bars().at(bar);
        auto* p = b->findChild<PushButton*>(QStringLiteral("m_pExpandButton"));
        return p ? p : b->findChild<PushButton*>(QStringLiteral("m_pFoldButton"));
    }
    PageInfo* pager() { return g.findChild<PageInfo*>(); }
};

// The release goes to the same tile even if a slot has rebuilt the page after the press. That
// relies on replaced tiles living until the deferred deletes run.
void press(PicBaseLabel* tile, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::mousePress(tile, Qt::LeftButton, mods, QPoint(5, 5));
    QTest::mouseRelease(tile, Qt::LeftButton, mods, QPoint(5, 5));
}

// One flag per shown tile, list after list from the top. Two groups of two pictures give four
// flags, the first group's in front.
QList<bool> selectionOf(Panel& p)
{
    QList<bool> out;
    for (PicLabelList* l : p.lists()) {
        QList<PicBaseLabel*> labels;
        l->GetPicLabels(&labels);
        for (PicBaseLabel* t : labels)
            out << t->IsSelected();
    }
    return out;
}
} // namespace

// The temporary directory belongs to the test object, so the shared pictures stay on disk until
// the last case is done.
class TestPictureGroup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        BrenquilTest::ensureDefaultPicture();
        // A failure in initTestCase() makes Qt Test skip all the cases, which is right here:
        // without files pics() cannot work.
        QVERIFY(m_dir.isValid());
        for (int i = 0; i < 30; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("p%1.png").arg(i));
            // Hues 0 to 348 in steps of 12 keep the 30 pictures distinct without wrapping round.
            QVERIFY(BrenquilTest::testPicture(100, 80, QColor::fromHsv(i * 12, 160, 220)).save(path));
            files() << path;
        }
    }
    // selection() presses with Ctrl, and a modifier left over would turn a later plain click into
    // an added selection.
    void init() { BrenquilTest::clearStickyModifiers(); }

    // Pins names, arguments and order of the signals and slots, which index-based and text-based
    // callers depend on.
    void interfaceOrder()
    {
        const QMetaObject* mo = &PictureGroup::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, QStringList({"SignalPicClicked()", "SignalPicDbClicked(uint)", "SignalTitleBtnClicked(int,uint)",
                                   "SignalTitleBarDbClicked(uint)", "SignalEnterTitleBar()", "SignalLeaveTitleBar()",
                                   "SignalShowTitleExInfo(uint,QPoint,bool)", "OnShowPage(uint)", "OnMoveToNext()",
                                   "OnLabelClicked()", "OnTitleBarDbClicked(uint)", "OnExpandBtnClicked()",
                                   "OnShowTitleExInfo()", "OnHideTitleExInfo()"}));
        // Own method 8, counted from 0 after the seven signals and OnShowPage, is OnMoveToNext,
        // which hosts may call. The next one, OnLabelClicked, is internal.
        QCOMPARE(mo->method(mo->methodOffset() + 8).access(), QMetaMethod::Public);
        QCOMPARE(mo->method(mo->methodOffset() + 9).access(), QMetaMethod::Private);

        PictureGroup g;
        QVERIFY(g.findChild<QFrame*>(QStringLiteral("m_pGroupBox")));
        QCOMPARE(g.GetPageCtrlHeiht(), uint(kPager));
        QCOMPARE(g.GetPageNO(), 1u);
    }

    // Tiles 102 x 82; usable width 584 makes 5 columns, the first bar sits at
    // (5, 10) and its grid at (5, 34); empty and folded groups show bars only.
    void layoutOfOnePage()
    {
        Panel p(584, 600);
        const uint g1 = p.g.AddPicGroup(QStringLiteral("Gate"), pics(7));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("Empty"), {});
        const uint g3 = p.g.AddPicGroup(QStringLiteral("Folded"), pics(3));
        QCOMPARE(QList<uint>({g1, g2, g3}), QList<uint>({1, 2, 3}));
        // Folds the third group, so it keeps its bar but gives up its list.
        p.foldButton(2)->click();
        // Each change above built the page again; the old bars and lists must be gone before the
        // children are counted.
        flushDeletes();
        QCOMPARE(p.area()->children().size(), 4); // 3 bars, 1 list
        QCOMPARE(p.bars().size(), 3);
        QCOMPARE(p.bars().at(0)->geometry(), QRect(5, 10, 584, 24));
        QCOMPARE(p.bars().at(0)->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Gate"));
        QVERIFY(p.bars().at(2)->findChild<PushButton*>(QStringLiteral("m_pFoldButton")));
        QCOMPARE(p.lists().size(), 1);
        PicLabelList* list = p.lists().at(0);
        // Seven pictures in five columns make two rows. A row is 82 + 5 = 87, and 5 more at the
        // end gives 179.
        QCOMPARE(list->geometry(), QRect(5, 34, 592 - 8, 87 * 2 + 5));
        QCOMPARE(list->GetPictureCount(), 7);
        QVERIFY(p.tile(0, 4)->x() > p.tile(0, 3)->x()); // 5 columns, then row 2
        QVERIFY(p.tile(0, 5)->y() > p.tile(0, 4)->y());
        // The second bar follows the first grid.
        QCOMPARE(p.bars().at(1)->y(), 34 + 179);
        BrenquilTest::saveGrab(&p.g, QStringLiteral("picturegroup_page"));

        PicLabelList* out = nullptr;
        QVERIFY(p.g.GetPicListbyLsh(g1, &out));
        QCOMPARE(out, list);
        // An empty group has a bar but no list to hand out, so the call reports false.
        QVERIFY(!p.g.GetPicListbyLsh(g2, &out));

        p.g.ExpandAllPicList();
        // Two lists for three groups, because the empty one gets none even when expanded. Together
        // they hold 7 + 3 pictures.
        QCOMPARE(p.lists().size(), 2);
        p.g.FoldAllPicList();
        QCOMPARE(p.lists().size(), 0);
        QCOMPARE(p.bars().size(), 3);
        p.g.ExpandAllPicList();
        QCOMPARE(p.tiles(), 10);

        // The last group's number is given again, without its fold state.
        p.foldButton(2)->click();
        QVERIFY(p.g.DelPicGroup(g3));
        QCOMPARE(p.g.AddPicGroup(QStringLiteral("Again"), pics(2)), g3);
        // 7 + 2 = 9. Had the old group's fold state stuck to the number, the two new pictures
        // would be missing and this would be 7.
        QCOMPARE(p.tiles(), 9);

        for (uint g : {g1, g2, g3})
            QVERIFY(p.g.DelPicGroup(g));
        // With no group left there is no page 1, and the old page has to be cleared as well, as
        // the empty group area shows.
        QVERIFY(!p.g.ShowGroupPage(1));
        flushDeletes();
        QVERIFY(p.area()->children().isEmpty());
        // The pager itself stays; its controls are hidden.
        for (QWidget* w : p.pager()->findChildren<QWidget*>())
            QVERIFY(w->isHidden());
    }

    // Usable 584 x 200: 12 pictures give 5 on page 1 under the title and 7 on
    // page 2 without one.
    void continuationPages()
    {
        // A title of 24 and two rows of 179 make 203, which is over 200, so page 1 takes one row
        // of five. Page 2 has no title, and 179 fits.
        Panel p(584, 200);
        const uint g = p.g.AddPicGroup(QStringLiteral("Long"), pics(12));
        QCOMPARE(p.tiles(), 5);
        QVERIFY(p.g.ShowGroupPage(1));
        // The result says whether another page follows, so the last page gives false although it
        // is shown.
        QVERIFY(!p.g.ShowGroupPage(2));
        QCOMPARE(p.g.GetPageNO(), 2u);
        QCOMPARE(p.bars().size(), 0);
        // Without a bar the list starts at 8, where on a first page it would start at 34.
        QCOMPARE(p.lists().at(0)->y(), 8);
        QCOMPARE(p.tiles(), 7);
        // Numbers outside 1 to 2 also give false. The page number tells them from the last page:
        // it stays at 2.
        QVERIFY(!p.g.ShowGroupPage(0));
        QVERIFY(!p.g.ShowGroupPage(3));
        QCOMPARE(p.g.GetPageNO(), 2u);

        // Positions count the pictures of earlier pages.
        press(p.tile(0, 1));
        QMap<uint, QList<uint>> map;
        QVERIFY(p.g.GetSelectedPics(&map));
        // The second tile of page 2 follows the five pictures of page 1, so its position, counted
        // from 1, is 5 + 2 = 7.
        QCOMPARE(map.value(g), QList<uint>({7}));
        // The list starts with one entry, so a size of 2 shows that the call adds to it and does
        // not clear it.
        QList<PicBaseLabel*> labels{nullptr};
        QVERIFY(p.g.GetSelectedPics(&labels));
        QCOMPARE(labels.size(), 2); // appended
        // The casts choose the overload; a bare nullptr would fit both.
        QVERIFY(!p.g.GetSelectedPics(static_cast<QList<PicBaseLabel*>*>(nullptr)));
        QVERIFY(!p.g.GetSelectedPics(static_cast<QMap<uint, QList<uint>>*>(nullptr)));

        // A resize keeps the current page.
        p.setUsable(584, 201);
        QCOMPARE(p.g.GetPageNO(), 2u);
        // Seven tiles are the content of page 2; a fall back to page 1 would show five.
        QCOMPARE(p.tiles(), 7);
    }

    // The pager announces a moved page twice; the panel builds it once. A
    // host's own call always builds.
    void onePagerAnnouncementOneBuild()
    {
        Panel p(584, 200);
        p.g.AddPicGroup(QStringLiteral("A"), pics(12));
        p.g.AddPicGroup(QStringLiteral("B"), pics(12));
        // Counts the bars and lists made in the group area: a build makes one
        // per shown bar and list.
        ChildCounter counter;
        // Installed after the groups are added, so their own builds are not counted.
        p.area()->installEventFilter(&counter);
        QSignalSpy announced(p.pager(), &PageInfo::SignalShowPage);

        p.pager()->ShowSelectedPage(2);
        QCOMPARE(announced.count(), 2);
        // One child is added per bar and per list, so this sum is the cost of one build of page 2
        // and the unit for the counts below.
        const int perBuild = p.bars().size() + p.lists().size();
        // Two announcements and one unit: the second announcement of the same page was recognised
        // and passed over.
        QCOMPARE(counter.added, perBuild);

        counter.added = 0;
        // Page 2 is already shown, yet both this slot and ShowGroupPage() build it again, which
        // gives twice the unit.
        p.g.OnShowPage(2);
        QVERIFY(p.g.ShowGroupPage(2));
        QCOMPARE(counter.added, 2 * perBuild);

        // A paging rebuilds the page once.
        counter.added = 0;
        p.setUsable(584, 201);
        // The resize pages the panel and makes the pager announce again; together that must come
        // to one build.
        QCOMPARE(counter.added, p.bars().size() + p.lists().size());
        flushDeletes();
        // Everything the builds above replaced is gone, and the children are exactly the shown
        // bars and lists.
        QCOMPARE(p.area()->children().size(), p.bars().size() + p.lists().size());
    }

    // A change that could not page (the panel is too low) still counts as a
    // change: the pager's next announcement of the shown page builds it.
    void pagerAnnouncementAfterFailedPaging()
    {
        Panel p(584, 300);
        const uint g1 = p.g.AddPicGroup(QStringLiteral("One"), pics(1));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("Two"), pics(1));
        // 50 pixels cannot hold a tile of 82, so paging fails from here on and the widgets of the
        // last good page remain.
        p.setUsable(584, 50);
        // True because the group's data is removed, even though the page cannot follow yet.
        QVERIFY(p.g.DelPicGroup(g2));
        QVERIFY(p.g.ModifyPicGroup(g1, QStringLiteral("Renamed"), pics(1)));
        QCOMPARE(p.bars().size(), 2); // kept: the panel cannot page
        // Page 1 is already shown, so without a pending change this announcement would be passed
        // over as a repeat.
        p.pager()->ShowSelectedPage(1);
        // The build skips the deleted group and takes the new title from the data, so both changes
        // appear together.
        QCOMPARE(p.bars().size(), 1);
        QCOMPARE(p.bars().at(0)->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Renamed"));
    }

    // The fold button of a bar kept from a failed paging, whose group is gone,
    // must not fold the next group that reuses its number.
    void staleBarFoldsNothing()
    {
        Panel p(584, 300);
        p.g.AddPicGroup(QStringLiteral("One"), pics(1));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("Two"), pics(1));
        // Makes the next deletion leave the second bar standing, still carrying the number of a
        // group that no longer exists.
        p.setUsable(584, 50);
        QVERIFY(p.g.DelPicGroup(g2));
        QCOMPARE(p.bars().size(), 2);
        auto* fold = p.bars().at(1)->findChild<QPushButton*>(QStringLiteral("m_pExpandButton"));
        QVERIFY(fold);
        // The click must leave no fold state behind for the number, because the group added below
        // is given that same number.
        QTest::mouseClick(fold, Qt::LeftButton);
        p.setUsable(584, 300);
        QCOMPARE(p.g.AddPicGroup(QStringLiteral("Three"), pics(1)), g2);
        QCOMPARE(p.bars().size(), 2);
        // This is the button of an open group, so the new group did not inherit a fold.
        QVERIFY(p.bars().at(1)->findChild<QPushButton*>(QStringLiteral("m_pExpandButton")));
    }

    // A continuation page that cannot hold a row stops paging and keeps the
    // old page (tiles 82 high: rows need 87, so 94 - 8 is too little).
    void continuationWithoutRoom_data()
    {
        // A bar of 24 and a row of 87 fit in neither height, so the row has to move to a page
        // without a title. At 95 that page has 95 - 8 = 87 left, exactly one row; at 94 it has 86.
        QTest::addColumn<int>("usableHeight");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<bool>("pages");
        QTest::newRow("94") << 94 << false << false;
        QTest::newRow("95") << 95 << false << true;
        // Folded groups consist of bars alone, so no row has to fit and the same height is enough.
        QTest::newRow("94 folded") << 94 << true << true;
    }
    void continuationWithoutRoom()
    {
        QFETCH(int, usableHeight);
        QFETCH(bool, folded);
        QFETCH(bool, pages);
        Panel p(584, 300);
        p.g.AddPicGroup(QStringLiteral("One"), pics(1));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("Two"), pics(1));
        if (folded)
            p.g.FoldAllPicList();
        // Kept as pointers, because it matters whether the same widgets are still there and not
        // just whether the page looks alike.
        const QList<TitleBar*> before = p.bars();
        p.setUsable(584, usableHeight);
        // 0 stands for all groups. The call pages again and reports whether that worked.
        QCOMPARE(p.g.ShowCurGroup(0), pages);
        if (!pages) {
            QCOMPARE(p.bars(), before);
            QCOMPARE(p.g.GetPageNO(), 1u);
            // The kept parts name a group that is gone: building skips them.
            QVERIFY(p.g.DelPicGroup(g2));
            // False because no page follows; the page itself is built, with the bar of the one
            // remaining group.
            QVERIFY(!p.g.ShowGroupPage(1));
            QCOMPARE(p.bars().size(), 1);
        } else {
            // The old bars still wait for deletion, so new ones cannot share their addresses and
            // the comparison is sound.
            QVERIFY(p.bars() != before);
        }
    }

    // Signed sizes and extreme tile sizes: false or a sane page, never a hang.
    void extremeSizes_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<uint>("t");
        QTest::addColumn<uint>("pic");
        QTest::addColumn<uint>("e");
        const QList<QPair<const char*, QSize>> sizes{{"0x0", QSize(0, 0)},
                                                     {"5x5", QSize(5, 5)},
                                                     {"wide low", QSize(1280, 10)},
                                                     {"high narrow", QSize(10, 800)},
                                                     {"usual", QSize(640, 480)}};
        // Each panel size meets four settings, 20 rows in all. UINT_MAX is there because adding to
        // it in 32 bits wraps round to a small number that would seem to fit.
        for (const auto& s : sizes) {
            const QByteArray n(s.first);
            QTest::newRow(n + " zeros") << s.second << 0u << 0u << 0u;
            QTest::newRow(n + " usual") << s.second << 24u << 100u << 8u;
            QTest::newRow(n + " max") << s.second << UINT_MAX << UINT_MAX << UINT_MAX;
            QTest::newRow(n + " tall title") << s.second << UINT_MAX << 100u << 8u;
        }
    }
    void extremeSizes()
    {
        QFETCH(QSize, panel);
        QFETCH(uint, t);
        QFETCH(uint, pic);
        QFETCH(uint, e);
        // Uses the panel directly, since Panel would call Init and set a size before the first
        // group could be added.
        PictureGroup g;
        // Groups added before Init and before any size.
        g.AddPicGroup(QStringLiteral("A"), pics(10));
        g.Init(t, pic, pic, e);
        g.AddPicGroup(QStringLiteral("B"), pics(4));
        g.resize(panel);
        // A 0 x 0 window is never exposed; the resize event comes with show.
        g.show();
        const bool paged = g.ShowCurGroup(0);
        const QFrame* area = g.findChild<QFrame*>(QStringLiteral("m_pGroupBox"));
        // Signed 64-bit sums: a width of 0 gives -8 instead of a huge number, and UINT_MAX plus a
        // few stays large.
        const qint64 usableW = qint64(area->width()) - 8;
        const qint64 usableH = qint64(area->height()) - 16;
        // Room for one tile with its borders decides. With 100 and 8 that is 113 wide and 102
        // high. The title height has no part in it, so a panel with the tallest title is still
        // expected to page.
        const bool fits = usableW >= qint64(e) + 3 + qint64(pic) + 2 && usableH >= qint64(pic) + 2;
        QCOMPARE(paged, fits);
        QVERIFY(g.GetPageNO() >= 1);
        // 14 pictures need far fewer than 40 pages, so this also asks for pages past the end and,
        // where paging failed, for pages that do not exist. Each call has to return.
        for (uint page = 1; page <= 40; ++page)
            g.ShowGroupPage(page);
        flushDeletes();
    }

    // Every part's list makes as many columns as the panel counted, so all
    // pictures of a group show over its pages.
    void allPicturesShown_data()
    {
        // Widths that leave different remainders after the last column, where two ways of counting
        // columns would disagree first. The low heights spread the groups over several pages.
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<uint>("picWidth");
        QTest::addColumn<int>("usableHeight");
        QTest::newRow("1200 x 50") << 1200 << 50u << 400;
        QTest::newRow("1200 x 50 paged") << 1200 << 50u << 120;
        QTest::newRow("592 x 100") << 592 << 100u << 300;
        QTest::newRow("700 x 37") << 700 << 37u << 150;
        QTest::newRow("333 x 20") << 333 << 20u << 100;
        QTest::newRow("1000 x 120") << 1000 << 120u << 200;
    }
    void allPicturesShown()
    {
        QFETCH(int, areaWidth);
        QFETCH(uint, picWidth);
        QFETCH(int, usableHeight);
        // The constructor adds the 8 back, so the group area gets exactly the width named in the
        // row.
        Panel p(areaWidth - 8, usableHeight, 24, picWidth, 40, 8);
        p.g.AddPicGroup(QStringLiteral("A"), pics(63));
        p.g.AddPicGroup(QStringLiteral("B"), pics(17));
        int shown = 0;
        uint page = 1;
        // The limit ends the loop even if ShowGroupPage() kept promising another page; the sum
        // below would then be wrong and fail.
        for (; page <= 200; ++page) {
            const bool more = p.g.ShowGroupPage(page);
            shown += p.tiles();
            for (PicLabelList* l : p.lists()) {
                QSignalSpy spy(l, &PicLabelList::SignalSetPageInfo);
                l->RefreshCurrentPage();
                QCOMPARE(spy.count(), 1);
                // The first argument must be 1, a single page. A list with fewer columns than the
                // panel counted would not hold its rows and would move tiles to a second page.
                QCOMPARE(spy.at(0).at(0).toUInt(), 1u);
            }
            // Checked after the tiles are added, because the last page is shown although the call
            // gives false.
            if (!more)
                break;
        }
        // 63 + 17 = 80, so no picture is lost or shown twice where a group goes on to the next
        // page.
        QCOMPARE(shown, 80);
    }

    // Number 9 belongs to no group. Calls with it, and calls with null pointers, must report
    // failure where they can and leave the page alone.
    void absentGroupsAndNulls()
    {
        Panel p(584, 300);
        const uint g = p.g.AddPicGroup(QStringLiteral("A"), pics(2));
        const QList<PicLabelList*> before = p.lists();
        // An expected message is named before the call that prints it. The text has to match
        // exactly, and the case fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
        p.g.AddPicList(9, pics(3));
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  9 is not existed.");
        QVERIFY(!p.g.ModifyPicGroup(9, QStringLiteral("X"), {}));
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  9 is not existed.");
        QVERIFY(!p.g.DelPicGroup(9));
        PicLabelList* out = nullptr;
        QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
        QVERIFY(!p.g.GetPicListbyLsh(9, &out));
        QVERIFY(!p.g.GetPicListbyLsh(g, nullptr));
        QVERIFY(!p.g.ShowCurGroup(9));
        // These two have no result to check; the unchanged lists below show that they built
        // nothing.
        p.g.UpdateTitleBtn(1, false, 9);
        p.g.AddButtoninTitle(nullptr);
        // The same list objects as before, so none of the calls above rebuilt the page.
        QCOMPARE(p.lists(), before);
        QVERIFY(!out);

        QVERIFY(p.g.ModifyPicGroup(g, QStringLiteral("B"), pics(4)));
        QCOMPARE(p.tiles(), 4);
        QCOMPARE(p.bars().at(0)->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("B"));
        p.g.AddPicList(g, pics(1));
        // One tile and not five: AddPicList replaces the group's pictures.
        QCOMPARE(p.tiles(), 1);
    }

    // Role buttons from the host's descriptions; updates reach later bars
    // only; a host slot deleting the group from the click.
    void titleButtons()
    {
        Panel p(584, 600);
        QList<tagTitleBtnInfo> infos;
        tagTitleBtnInfo play;
        play.iRole = 3;
        play.strText = QStringLiteral("P");
        tagTitleBtnInfo save;
        save.iRole = 5;
        save.strText = QStringLiteral("S");
        save.bEnabled = false;
        infos << play << save;
        // Given before the groups are added, so their bars are made with these buttons.
        p.g.AddButtoninTitle(&infos);
        const uint g1 = p.g.AddPicGroup(QStringLiteral("A"), pics(2));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("B"), pics(2));
        // Role buttons carry no object name, which sets them apart from the bar's own fold and
        // information buttons. The bar is looked up on each call, since builds replace it.
        auto buttons = [&](int bar) {
            QList<PushButton*> out;
            for (PushButton* b : p.bars().at(bar)->findChildren<PushButton*>())
                if (b->objectName().isEmpty())
                    out << b;
            return out;
        };
        QCOMPARE(buttons(0).size(), 2);
        QVERIFY(buttons(0).at(0)->isEnabled());
        QVERIFY(!buttons(0).at(1)->isEnabled());

        // Twice on purpose: disabling is counted for each group and role, as the enables below
        // show.
        p.g.UpdateTitleBtn(3, false, g2);
        p.g.UpdateTitleBtn(3, false, g2);
        // Group 0 addresses all groups, so the save button, disabled in its description, becomes
        // enabled on both bars.
        p.g.UpdateTitleBtn(5, true, 0);
        QVERIFY(buttons(1).at(0)->isEnabled()); // shown bars stay
        p.g.ShowGroupPage(1);
        // A new build applies the stored changes to the bars it makes.
        QVERIFY(!buttons(1).at(0)->isEnabled());
        QVERIFY(buttons(1).at(1)->isEnabled());
        p.g.UpdateTitleBtn(3, true, g2);
        p.g.ShowGroupPage(1);
        QVERIFY(!buttons(1).at(0)->isEnabled()); // two disables need two enables
        p.g.UpdateTitleBtn(3, true, g2);
        p.g.ShowGroupPage(1);
        QVERIFY(buttons(1).at(0)->isEnabled());

        QSignalSpy spy(&p.g, &PictureGroup::SignalTitleBtnClicked);
        // The clicked button belongs to the bar that this deletion removes, so the bar has to
        // outlive its own click. The spy was connected first and has recorded the arguments by
        // then.
        connect(&p.g, &PictureGroup::SignalTitleBtnClicked, &p.g, [&](int, uint g) { QVERIFY(p.g.DelPicGroup(g)); });
        QTest::mouseClick(buttons(0).at(0), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(spy.at(0).at(1).toUInt(), g1);
        flushDeletes();
        QCOMPARE(p.bars().size(), 1);
        // One bar and one list for the remaining group.
        QCOMPARE(p.area()->children().size(), 2);
    }

    // A plain click selects one picture in the whole panel, Ctrl+click adds
    // across groups; a title double click selects the group; move-to-next
    // crosses into the next group.
    void selection()
    {
        Panel p(584, 600);
        p.g.AddPicGroup(QStringLiteral("A"), pics(2));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("B"), pics(2));
        QSignalSpy clicked(&p.g, &PictureGroup::SignalPicClicked);

        p.g.OnMoveToNext(); // nothing selected
        QCOMPARE(selectionOf(p), QList<bool>({false, false, false, false}));
        press(p.tile(0, 1));
        press(p.tile(1, 0));
        // The flags read A1, A2, B1, B2. The press in the second list cleared the one in the
        // first, so the panel treats its lists as a single selection.
        QCOMPARE(selectionOf(p), QList<bool>({false, false, true, false}));
        press(p.tile(0, 0), Qt::ControlModifier);
        QCOMPARE(selectionOf(p), QList<bool>({true, false, true, false}));
        // One signal per press, the one with Ctrl included.
        QCOMPARE(clicked.count(), 3);

        press(p.tile(0, 1));
        // The selected picture is the last of the first list, so the step goes to the first of the
        // second.
        p.g.OnMoveToNext();
        QCOMPARE(selectionOf(p), QList<bool>({false, false, true, false}));
        p.g.OnMoveToNext();
        QCOMPARE(selectionOf(p), QList<bool>({false, false, false, true}));
        p.g.OnMoveToNext(); // last tile of the last list
        QCOMPARE(selectionOf(p), QList<bool>({false, false, false, true}));

        // (200, 12) is half way down the 24 high bar. The first group is added to the selection,
        // and the picture selected in the second stays.
        QTest::mouseDClick(p.bars().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(200, 12));
        QCOMPARE(selectionOf(p), QList<bool>({true, true, false, true}));
        QMap<uint, QList<uint>> map;
        p.g.GetSelectedPics(&map);
        QCOMPARE(map.value(g2), QList<uint>({2}));

        // The double click is relayed queued with the part's own number.
        QSignalSpy db(&p.g, &PictureGroup::SignalPicDbClicked);
        QTest::mouseDClick(p.tile(1, 1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Nothing has arrived yet because the signal is queued; wait() runs the event loop that
        // delivers it.
        QCOMPARE(db.count(), 0);
        QVERIFY(db.wait(2000));
        QCOMPARE(db.at(0).at(0).toUInt(), 2u);

        // A host slot replacing the paths from the click.
        connect(&p.g, &PictureGroup::SignalPicClicked, &p.g, [&] { p.g.AddPicList(g2, pics(3)); });
        // The slot replaces the pictures of the very list that was pressed, while the press is
        // still being handled.
        press(p.tile(1, 0));
        flushDeletes();
        // Two from the first group and the three new ones.
        QCOMPARE(p.tiles(), 5);
    }

    void currentGroupAndInfo()
    {
        Panel p(584, 600);
        const uint g1 = p.g.AddPicGroup(QStringLiteral("A"), pics(2));
        const uint g2 = p.g.AddPicGroup(QStringLiteral("B"), pics(3));
        // Repeating the same group must give true again and must not switch back to all groups.
        QVERIFY(p.g.ShowCurGroup(g2));
        QVERIFY(p.g.ShowCurGroup(g2));
        QCOMPARE(p.bars().size(), 1);
        // The group shown alone moves up to where the first bar of a page sits.
        QCOMPARE(p.bars().at(0)->y(), 10);
        QCOMPARE(p.tiles(), 3);
        // 0 ends the restriction to one group, and all five pictures are back.
        QVERIFY(p.g.ShowCurGroup(0));
        QCOMPARE(p.tiles(), 5);

        QSignalSpy info(&p.g, &PictureGroup::SignalShowTitleExInfo);
        QSignalSpy enter(&p.g, &PictureGroup::SignalEnterTitleBar);
        QSignalSpy leave(&p.g, &PictureGroup::SignalLeaveTitleBar);
        TitleBar* bar = p.bars().at(1);
        QEvent in(QEvent::Enter);
        QEvent out(QEvent::Leave);
        // Sent straight to the widget, so the result does not depend on where the real mouse
        // pointer is.
        QCoreApplication::sendEvent(bar, &in);
        QCoreApplication::sendEvent(bar, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        auto* button = bar->findChild<PushButton*>(QStringLiteral("m_pExInfoButton"));
        // The button is hidden, but an event sent to it directly still arrives.
        QVERIFY(button->isHidden());
        QCoreApplication::sendEvent(button, &in);
        QCoreApplication::sendEvent(button, &out);
        QCOMPARE(info.count(), 2);
        QCOMPARE(info.at(0).at(0).toUInt(), g2);
        // On entering, the position is given in screen coordinates and the flag is true. On
        // leaving, it is the bar's position within its parent and the flag is false.
        QCOMPARE(info.at(0).at(1).toPoint(), p.g.mapToGlobal(bar->pos()));
        QCOMPARE(info.at(0).at(2).toBool(), true);
        QCOMPARE(info.at(1).at(1).toPoint(), bar->pos());
        QCOMPARE(info.at(1).at(2).toBool(), false);
        Q_UNUSED(g1);
    }

    // Missing and undecodable files show as tiles with the default picture.
    void badPictures()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
        QVERIFY(BrenquilTest::writeBytes(broken, QByteArray("not a picture")));
        Panel p(584, 300);
        p.g.AddPicGroup(QStringLiteral("Bad"), {broken, m_dir.filePath(QStringLiteral("none.png")), QString()});
        QCOMPARE(p.tiles(), 3);
    }
};

// Supplies main(). The generated code is included after it because the test class is defined in
// this source file.
BRENQUIL_TEST_MAIN(TestPictureGroup)
#include "tst_picturegroup.moc"
