// What the paged picture list costs against Qt's own views.
//
// Page switching: a 1055 x 430 list of 100 x 80 tiles (50 a page) over 10,000
// pixmaps, 100 ShowPage + grab() along a fixed page sequence, against a
// QListView in icon mode scrolled to the same first item + grab(); resident set
// after the 5th and the 100th switch. Full add: AddPics of the 10,000 pixmaps
// on the shown list + ShowPage(1) + grab(), against appendRow into the shown
// view's model + grab(). Walks and look-ups: the serial-number walk, IsContain
// of every number and AddPic of every present path, against a QList with QHash
// indexes, at 1,000, 10,000 and 20,000 pictures.
#include "../tests/pictures/PictureTestSupport.h"
#include "TestFixture.h"

#include "pictures/PicLabelList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QListView>
#include <QStandardItemModel>
#include <QTemporaryDir>

using morvu::PicLabelList;

namespace {
// At 50 tiles a page this makes 200 pages, the bound that pageSequence() draws its page numbers
// from, so the two must change together.
const int kPictures = 10000;

// Builds the pixmaps on the first call and keeps them for the whole run. Later calls return the
// same implicitly shared list, so both sides of a comparison draw the same pixels without copying
// them.
QList<QPixmap> thumbnails()
{
    static QList<QPixmap> list;
    if (list.isEmpty()) {
        for (int i = 0; i < kPictures; ++i) {
            QPixmap pix(100, 80);
            // The product wraps at 32 bits and the shift keeps its upper 24 as the colour under an
            // opaque alpha byte. Picture 0 is black, picture 1 is 0x9e3779, so neighbouring tiles
            // differ clearly.
            pix.fill(QColor::fromRgb(quint32(0xff000000u | (i * 2654435761u >> 8))));
            list << pix;
        }
    }
    return list;
}

// A fixed seed gives both views the same 1-based pages on each run. The low 8 bits of x are
// dropped because they repeat with a short period in such a generator; the first x, 3554416254,
// gives 13884438 after the shift, remainder 38, so page 39.
QList<uint> pageSequence()
{
    QList<uint> pages;
    quint32 x = 12345;
    for (int i = 0; i < 100; ++i) {
        x = x * 1103515245u + 12345u;
        pages << 1 + (x >> 8) % 200;
    }
    return pages;
}

// Finds the line starting with key, colon included, and takes the first word after it. The kernel
// gives kB, so "VmRSS: 204800 kB" returns 200. An absent file or key returns 0, which is then
// printed as a figure instead of failing the run.
double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong() / 1024.0;
    return 0;
}

// The timed loops don't return to the event loop, so objects released with deleteLater() would
// pile up and swell the memory figures. Only deferred deletions are delivered here; other posted
// events stay queued.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The caller owns the view, and the view does not own the model. Callers declare the model first,
// so that the scoped view is destroyed before it.
QListView* referenceView(QStandardItemModel* model)
{
    auto* view = new QListView;
    view->setViewMode(QListView::IconMode);
    view->setMovement(QListView::Static);
    view->setGridSize(QSize(105, 85));
    view->setIconSize(QSize(100, 80));
    view->setUniformItemSizes(true);
    view->setModel(model);
    view->resize(1055, 430);
    view->show();
    return view;
}
} // namespace

// The slots time with QElapsedTimer and print through qInfo, because each needs one pass over both
// sides and, in part, memory readings between steps.
class BenchPictureList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other slots, so the cost of making the pixmaps falls into no timed section
    // and their memory is present from the first reading.
    void initTestCase()
    {
        BrenquilTest::ensureDefaultPicture();
        thumbnails();
    }

    void pageSwitching()
    {
        const QList<uint> pages = pageSequence();
        double rss5 = 0, rss100 = 0, refRss5 = 0, refRss100 = 0;
        QElapsedTimer timer;

        PicLabelList list(100, 80, nullptr);
        list.resize(1055, 430);
        list.show();
        list.AddPics(thumbnails());
        // Started after the pictures are in, so only the page switches count; fullAdd() covers the
        // filling.
        timer.start();
        for (int i = 0; i < pages.size(); ++i) {
            list.ShowPage(pages[i]);
            list.grab();
            flush();
            // The fifth switch serves as the baseline. Growth from there to the hundredth shows
            // memory kept for pages already left.
            if (i == 4)
                rss5 = statusMiB("VmRSS:");
        }
        const double ours = timer.nsecsElapsed() / 1e6;
        rss100 = statusMiB("VmRSS:");
        QCOMPARE(list.GetPictureCount() > 0, true);

        QStandardItemModel model;
        for (const QPixmap& pix : thumbnails()) {
            auto* item = new QStandardItem;
            item->setData(pix, Qt::DecorationRole);
            model.appendRow(item);
        }
        QScopedPointer<QListView> view(referenceView(&model));
        timer.restart();
        for (int i = 0; i < pages.size(); ++i) {
            // Page p starts at row (p - 1) * 50, so page 39 scrolls to row 1900.
            view->scrollTo(model.index(int(pages[i] - 1) * 50, 0), QAbstractItemView::PositionAtTop);
            view->grab();
            flush();
            if (i == 4)
                refRss5 = statusMiB("VmRSS:");
        }
        const double ref = timer.nsecsElapsed() / 1e6;
        refRss100 = statusMiB("VmRSS:");
        // VmHWM is the high-water mark of the whole process, so the peak covers both views and any
        // slot that ran earlier.
        qInfo("page switching: %.1f ms per switch (reference %.1f ms, ratio %.2f); RSS after 5th %.0f MiB, after "
              "100th %.0f MiB (reference %.0f / %.0f MiB); peak %.0f MiB",
              ours / 100, ref / 100, ours / ref, rss5, rss100, refRss5, refRss100, statusMiB("VmHWM:"));
    }

    void bigJpegPage()
    {
        QTemporaryDir dir;
        QList<QString> paths;
        const QImage image = QImage(1920, 1080, QImage::Format_RGB32);
        for (int i = 0; i < 50; ++i) {
            QImage copy = image;
            // fill() detaches the copy from the shared image and writes every pixel. The hue ends
            // at 49 * 7 = 343, inside the valid 0 to 359.
            copy.fill(QColor::fromHsv(i * 7, 200, 200));
            const QString path = dir.path() + QStringLiteral("/%1.jpg").arg(i);
            copy.save(path, "JPG");
            paths << path;
        }
        PicLabelList list(100, 80, nullptr);
        list.resize(1055, 430);
        list.show();
        list.AddPics(paths);
        QElapsedTimer timer;
        // Writing the JPEGs and handing over their paths stay outside the figure; showing and
        // grabbing the page are inside.
        timer.start();
        list.ShowPage(1);
        list.grab();
        flush();
        qInfo("one page of 50 tiles from 1920 x 1080 JPEGs: %.1f ms, RSS %.0f MiB", timer.nsecsElapsed() / 1e6,
              statusMiB("VmRSS:"));
    }

    void fullAdd()
    {
        QElapsedTimer timer;
        PicLabelList list(100, 80, nullptr);
        list.resize(1055, 430);
        list.show();
        // The list is already visible here, as the reference view is below, so both figures
        // include what an insertion costs a shown widget.
        timer.start();
        list.AddPics(thumbnails());
        list.ShowPage(1);
        list.grab();
        flush();
        const double ours = timer.nsecsElapsed() / 1e6;

        QStandardItemModel model;
        QScopedPointer<QListView> view(referenceView(&model));
        timer.restart();
        for (const QPixmap& pix : thumbnails()) {
            auto* item = new QStandardItem;
            item->setData(pix, Qt::DecorationRole);
            model.appendRow(item);
        }
        view->grab();
        const double ref = timer.nsecsElapsed() / 1e6;
        qInfo("full add of %d: %.1f ms (reference %.1f ms, ratio %.2f)", kPictures, ours, ref, ours / ref);
    }

    void walks_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1000") << 1000;
        QTest::newRow("10000") << 10000;
        QTest::newRow("20000") << 20000;
    }
    void walks()
    {
        QFETCH(int, count);
        QList<QString> paths;
        for (int i = 0; i < count; ++i)
            paths << QStringLiteral("/pictures/%1.jpg").arg(i);
        PicLabelList list(100, 80, nullptr);
        list.AddPics(paths);
        QElapsedTimer timer;
        timer.start();
        qint64 sum = 0;
        // The largest uint is the end mark of the walk, so it can't serve as a picture's number.
        for (uint l = list.GetFirstPicLsh(); l != 4294967295u; l = list.GetNextPicLsh(l))
            sum += l;
        for (uint l = 1; l <= uint(count); ++l)
            sum += list.IsContain(l);
        for (const QString& path : qAsConst(paths))
            sum += list.AddPic(path);
        const double ours = timer.nsecsElapsed() / 1e6;

        struct Rec
        {
            uint lsh;
            QString path;
        };
        QList<Rec> recs;
        QHash<uint, int> byLsh;
        QHash<QString, int> byPath;
        for (int i = 0; i < count; ++i) {
            recs.append({uint(i + 1), paths[i]});
            byLsh.insert(uint(i + 1), i);
            byPath.insert(paths[i], i);
        }
        timer.restart();
        qint64 refSum = 0;
        // Looks each number up in the hash before stepping on, since GetNextPicLsh() is also
        // handed only a number. first() needs at least one record, so a row with count 0 would
        // break here.
        for (uint l = recs.first().lsh;;) {
            refSum += l;
            const int i = byLsh.value(l, -1);
            if (i < 0 || i + 1 >= recs.size())
                break;
            l = recs.at(i + 1).lsh;
        }
        for (uint l = 1; l <= uint(count); ++l)
            refSum += byLsh.value(l, -1);
        for (const QString& path : qAsConst(paths))
            refSum += recs.at(byPath.value(path)).lsh;
        const double ref = timer.nsecsElapsed() / 1e6;
        // Also keeps the loops' results in use. For 1000 pictures the reference adds 500500 for
        // the walk, 499500 for the zero-based positions and 500500 for the path look-ups, 1500500
        // in total, and the list's answers must add up to the same.
        QCOMPARE(sum, refSum);
        qInfo("walks and look-ups of %d: %.3f ms, %.1f ns per picture (reference %.3f ms, ratio %.2f)", count, ours,
              ours * 1e6 / count, ref, ours / ref);
    }
};

BRENQUIL_TEST_MAIN(BenchPictureList)
#include "bench_picturelist.moc"
