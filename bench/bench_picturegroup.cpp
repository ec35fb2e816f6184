// What the grouped picture panel costs against building its tiles by hand.
//
// The panel is shown at 1280 x 800 with Init(24, 100, 80, 8); 50 distinct
// 100 x 80 PNGs are reused by every group. Posted and deferred-delete events
// are handled inside every timed step.
//
// B1, paging and folding, at 50, 100 and 200 groups of 50 pictures: (a) every
// page once through OnShowPage(1..N); (b) for every group, its title bar's
// page shown, its fold button clicked, and clicked again.
// B2, resizes, at 50 groups of 40: 100 resizes alternating 1280 x 800 and
// 1024 x 768, then FoldAllPicList and ExpandAllPicList.
//
// The reference does the same steps by deleting the previous page and
// building the same tiles (PicLabel, same files, fixed size, same columns) in
// one plain QGridLayout per shown group part; it pages with the same
// arithmetic. Builds are counted as bars and lists made in the group area per
// bar and list shown.
#include "../tests/pictures/PictureTestSupport.h"
#include "PictureFiles.h"
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "pictures/PicLabel.h"
#include "pictures/PictureGroup.h"
#include "pictures/TitleBar_p.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <vector>

using namespace morvu;

using BrenquilTest::ChildCounter;

namespace {
// The title height and the indent also go to the panel's Init. Tiles are 2 px larger each way than
// the 100 x 80 pictures. The reference pages with these numbers, so a change on one side alone
// makes the page numbers differ.
const int kTitle = 24;
const int kTileW = 102;
const int kTileH = 82;
const int kIndent = 8;
const int kPager = 32;

// Posted events go first, because handling them may queue deletions. Deferred deletes are asked
// for by type, since a plain sendPostedEvents can leave them queued when no event loop is running.
void flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One stretch of a group on one page: either its title with the first pictures, or a continuation
// without a title. Pages count from 1, while first is an index into the group's pictures.
struct Part
{
    int page = 0;
    bool title = false;
    int group = 0; // index
    int first = 0;
    int count = 0;
};

// The panel's paging, for the reference.
std::vector<Part> pageParts(int groups, int pictures, const QSet<int>& folded, QSize panel)
{
    const qint64 areaW = panel.width();
    // At 1280 x 800 this leaves 752 px, and the two lines below give 11 columns, from 1272 / 107,
    // and rows of 87 px. At 1024 x 768 there are 9 columns.
    const qint64 H = panel.height() - kPager - 16;
    const qint64 c = (areaW - kIndent) / (kTileW + 5);
    const qint64 row = kTileH + 5;
    std::vector<Part> parts;
    qint64 p = 1, r = H;
    for (int g = 0; g < groups; ++g) {
        // A title needs room for itself and one row of tiles, 111 px together. With less left, the
        // group starts on a new page.
        if (r < row + kTitle) {
            ++p;
            r = H;
        }
        r -= 5 + kTitle;
        Part title{int(p), true, g, 0, 0};
        // A folded group takes up only its title, 29 px with the spacing, and has a count of 0.
        if (folded.contains(g)) {
            parts.push_back(title);
            continue;
        }
        qint64 n = pictures, k = 0;
        // With 50 pictures and 11 columns, a first group has 723 px below its title and takes 5
        // rows, leaving 288 px. The second title leaves 259 px, enough for 2 rows or 22 pictures.
        while (n > 0 && r >= row) {
            r -= row;
            n = std::max<qint64>(0, n - c);
            ++k;
        }
        // The last row may be partly filled, so rows times columns can exceed the number of
        // pictures.
        title.count = int(std::min<qint64>(k * c, pictures));
        parts.push_back(title);
        int used = title.count;
        // The rest goes to following pages without a title: the second group's other 28 pictures
        // take 3 rows on page 2. What is left of r then serves the next group. A fresh page must
        // hold at least one row and one column, or n would never reach 0.
        while (n > 0) {
            ++p;
            r = H - 8;
            k = 0;
            while (n > 0 && r >= row) {
                r -= row;
                n = std::max<qint64>(0, n - c);
                ++k;
            }
            const int take = int(std::min<qint64>(k * c, pictures - used));
            parts.push_back(Part{int(p), false, g, used, take});
            used += take;
        }
    }
    return parts;
}

// The reference: the tiles of a page in one grid per part.
class Reference
{
public:
    Reference(const QStringList& files, int groups, int pictures)
        : m_files(files),
          m_groups(groups),
          m_pictures(pictures)
    {
        m_window.resize(1280, 800);
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        // Paging reads the window's size, so the window is resized first. No tiles are made until
        // build() is called.
        repage();
    }
    // Parts are stored in page order, so the last one has the highest page number.
    int pageCount() const { return m_parts.empty() ? 0 : m_parts.back().page; }
    // Each group has exactly one title part, also when folded. Pages start at 1, so 0 means there
    // is no such group.
    int titlePage(int g) const
    {
        for (const Part& part : m_parts)
            if (part.title && part.group == g)
                return part.page;
        return 0;
    }
    void resize(QSize size)
    {
        m_window.resize(size);
        repage();
        build(m_page);
    }
    void toggle(int g)
    {
        // remove() returns true if the group was folded, which unfolds it. Otherwise the group is
        // added and so folded.
        if (!m_folded.remove(g))
            m_folded.insert(g);
        repage();
        build(m_page);
    }
    void foldAll(bool fold)
    {
        m_folded.clear();
        if (fold)
            for (int g = 0; g < m_groups; ++g)
                m_folded.insert(g);
        repage();
        build(m_page);
    }
    void build(int page)
    {
        // Deletes the old page with all its tiles right away, so the time of a build includes
        // tearing down the previous one. On the first call the pointer is null and nothing
        // happens.
        delete m_pPage;
        m_pPage = new QWidget(&m_window);
        m_pPage->setGeometry(0, 0, m_window.width(), m_window.height() - kPager);
        m_page = page;
        // Must stay the same formula as the column count in pageParts, or the parts would not fill
        // whole rows.
        const int columns = (m_window.width() - kIndent) / (kTileW + 5);
        for (const Part& part : m_parts) {
            // A folded group's part has no tiles and gets no grid.
            if (part.page != page || part.count == 0)
                continue;
            auto* box = new QWidget(m_pPage);
            auto* grid = new QGridLayout(box);
            grid->setSpacing(5);
            for (int i = 0; i < part.count; ++i) {
                auto* tile = new PicLabel(box);
                // The index wraps over the files just as the panel's path lists do, so both sides
                // load the same picture at the same position.
                tile->PutPicture(uint(i + 1), m_files.at((part.first + i) % m_files.size()));
                tile->setFixedSize(kTileW, kTileH);
                grid->addWidget(tile, i / columns, i % columns);
            }
            box->setGeometry(kIndent - 3, 0, m_window.width() - kIndent, 600);
        }
        // A child added to a window that is already visible stays hidden until it is shown.
        m_pPage->show();
    }

private:
    void repage()
    {
        m_parts = pageParts(m_groups, m_pictures, m_folded, m_window.size());
        // Folding or a larger window can reduce the pages, so the current one is held to the new
        // last page before it is built.
        m_page = std::min(m_page, pageCount());
    }
    QStringList m_files;
    int m_groups;
    int m_pictures;
    QSet<int> m_folded;
    std::vector<Part> m_parts;
    QWidget m_window;
    QWidget* m_pPage = nullptr;
    int m_page = 1;
};

// The counter is declared after the group widget and so is destroyed first. Qt drops a destroyed
// event filter by itself.
struct Panel
{
    PictureGroup g;
    ChildCounter counter;
    QFrame* area = nullptr;
    Panel(const QStringList& files, int groups, int pictures)
    {
        g.Init(kTitle, 100, 80, kIndent);
        g.resize(1280, 800);
        // Hidden, the group area is too small to page: the groups are paged
        // once, when the panel is shown.
        for (int i = 0; i < groups; ++i) {
            QStringList paths;
            for (int k = 0; k < pictures; ++k)
                paths << files.at(k % files.size());
            g.AddPicGroup(QStringLiteral("Group %1").arg(i + 1), paths);
        }
        g.show();
        (void)QTest::qWaitForWindowExposed(&g);
        // The first page is finished before the counter is installed, so builds() does not count
        // the widgets of the initial show.
        flush();
        area = g.findChild<QFrame*>(QStringLiteral("m_pGroupBox"));
        area->installEventFilter(&counter);
    }
    // Builds since the last call: widgets made per widget shown.
    double builds()
    {
        // Call this after flush(), when deleted widgets are really gone. 6 widgets added with 3
        // present give 2.0, while 1.0 means that each was made once. The counter restarts for the
        // next step.
        const int shown = area->children().size();
        const double b = shown ? double(counter.added) / shown : 0;
        counter.added = 0;
        return b;
    }
    // Finds the bar by its exact title among the visible direct children of the group area, so the
    // page with that title must be showing. Returns null if it is not.
    PushButton* foldButton(int group)
    {
        const QString title = QStringLiteral("Group %1").arg(group + 1);
        for (TitleBar* bar : area->findChildren<TitleBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (bar->isHidden() || bar->findChild<QLabel*>(QStringLiteral("label"))->text() != title)
                continue;
            auto* b = bar->findChild<PushButton*>(QStringLiteral("m_pExpandButton"));
            return b ? b : bar->findChild<PushButton*>(QStringLiteral("m_pFoldButton"));
        }
        return nullptr;
    }
};

// Sums over a whole run. The two means return 0 when no step was taken.
struct Timing
{
    double ms = 0;
    int steps = 0;
    double builds = 0;
    double perStep() const { return steps ? ms / steps : 0; }
    double buildsPerStep() const { return steps ? builds / steps : 0; }
};
} // namespace

class BenchPictureGroup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;

private Q_SLOTS:
    void initTestCase()
    {
        BrenquilTest::ensureDefaultPicture();
        for (int i = 0; i < 50; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("%1.png").arg(i));
            // Hues run from 0 to 343 in steps of 7, so no two files have the same colour.
            QVERIFY(BrenquilTest::testPicture(100, 80, QColor::fromHsv(i * 7, 180, 210)).save(path));
            m_files << path;
        }
    }

    void pagingAndFolding_data()
    {
        QTest::addColumn<int>("groups");
        QTest::newRow("50 groups") << 50;
        QTest::newRow("100 groups") << 100;
        QTest::newRow("200 groups") << 200;
    }
    void pagingAndFolding()
    {
        QFETCH(int, groups);
        const int pictures = 50;
        Timing pages, folds, refPages, refFolds;
        QElapsedTimer timer;
        // Timed per step, not by QBENCHMARK: its warm-up pass would run the
        // whole sequence twice.
        {
            Panel panel(m_files, groups, pictures);
            Reference ref(m_files, groups, pictures);
            // The page count comes from the reference's arithmetic and also drives the panel. The
            // check after the loop fails if the panel cannot reach that page.
            const uint count = uint(ref.pageCount());
            for (uint p = 1; p <= count; ++p) {
                timer.start();
                panel.g.OnShowPage(p);
                flush();
                pages.ms += timer.nsecsElapsed() / 1e6;
                pages.builds += panel.builds();
                ++pages.steps;
            }
            QCOMPARE(panel.g.GetPageNO(), count);
            for (int g = 0; g < groups; ++g) {
                const uint page = uint(ref.titlePage(g));
                timer.start();
                panel.g.OnShowPage(page);
                flush();
                folds.ms += timer.nsecsElapsed() / 1e6;
                folds.builds += panel.builds();
                // The first click folds the group and the second unfolds it, so the layout is as
                // before when the next group's title page is looked up.
                for (int k = 0; k < 2; ++k) {
                    // Looked up again for each click, because the first click can replace the bar
                    // and its button.
                    PushButton* button = panel.foldButton(g);
                    QVERIFY(button);
                    timer.start();
                    QTest::mouseClick(button, Qt::LeftButton);
                    flush();
                    folds.ms += timer.nsecsElapsed() / 1e6;
                    folds.builds += panel.builds();
                }
                // Three steps per group: showing the page, folding and unfolding.
                folds.steps += 3;
            }
            // Folding and unfolding must leave the panel on the page where the last group has its
            // title.
            QCOMPARE(panel.g.GetPageNO(), uint(ref.titlePage(groups - 1)));

            for (int p = 1; p <= int(count); ++p) {
                timer.start();
                ref.build(p);
                flush();
                refPages.ms += timer.nsecsElapsed() / 1e6;
                ++refPages.steps;
            }
            for (int g = 0; g < groups; ++g) {
                timer.start();
                // Mirrors the three steps above. titlePage() always sees every group unfolded
                // here, as the two toggles cancel out.
                ref.build(ref.titlePage(g));
                flush();
                ref.toggle(g);
                flush();
                ref.toggle(g);
                flush();
                refFolds.ms += timer.nsecsElapsed() / 1e6;
                refFolds.steps += 3;
            }
        }
        qInfo("B1 %d groups x %d: pages %u; (a) %.2f ms per page (reference %.2f, ratio %.2f), %.2f builds per "
              "step; (b) %.2f ms per step (reference %.2f, ratio %.2f), %.2f builds per step; total %.0f ms "
              "(reference %.0f, ratio %.2f)",
              groups, pictures, uint(pages.steps), pages.perStep(), refPages.perStep(),
              pages.perStep() / refPages.perStep(), pages.buildsPerStep(), folds.perStep(), refFolds.perStep(),
              folds.perStep() / refFolds.perStep(), folds.buildsPerStep(), pages.ms + folds.ms,
              refPages.ms + refFolds.ms, (pages.ms + folds.ms) / (refPages.ms + refFolds.ms));
    }

    void resizes()
    {
        const int groups = 50;
        const int pictures = 40;
        Timing ours, theirs;
        QElapsedTimer timer;
        // Timed per step, not by QBENCHMARK: its warm-up pass would run the
        // whole sequence twice.
        {
            Panel panel(m_files, groups, pictures);
            Reference ref(m_files, groups, pictures);
            for (int i = 0; i < 100; ++i) {
                // Both sides start at 1280 x 800 and the first step goes to 1024 x 768, so each of
                // the 100 steps is a real change of size. The last one restores the larger size
                // for the folding below.
                const QSize size = i % 2 ? QSize(1280, 800) : QSize(1024, 768);
                timer.start();
                panel.g.resize(size);
                flush();
                ours.ms += timer.nsecsElapsed() / 1e6;
                ours.builds += panel.builds();
                ++ours.steps;
                timer.start();
                ref.resize(size);
                flush();
                theirs.ms += timer.nsecsElapsed() / 1e6;
                ++theirs.steps;
            }
            timer.start();
            panel.g.FoldAllPicList();
            flush();
            // Read between the two calls because the figure is relative to the widgets present
            // now, and expanding changes their number.
            ours.builds += panel.builds();
            panel.g.ExpandAllPicList();
            flush();
            ours.ms += timer.nsecsElapsed() / 1e6;
            ours.builds += panel.builds();
            // One timer reading covers both folding and expanding, so it counts as two steps, as
            // it does for the reference.
            ours.steps += 2;
            timer.start();
            ref.foldAll(true);
            flush();
            ref.foldAll(false);
            flush();
            theirs.ms += timer.nsecsElapsed() / 1e6;
            theirs.steps += 2;
        }
        qInfo("B2 %d groups x %d: %d steps, %.2f ms per step (reference %.2f, ratio %.2f), %.2f builds per step",
              groups, pictures, ours.steps, ours.perStep(), theirs.perStep(), ours.perStep() / theirs.perStep(),
              ours.buildsPerStep());
    }
};

BRENQUIL_TEST_MAIN(BenchPictureGroup)
#include "bench_picturegroup.moc"
