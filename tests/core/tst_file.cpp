/*
 * Checks how File reads text, how Dir makes folders, and how GetDragFiles and FileDragFilter treat
 * dragged files. Where a test slot has a partner ending in _data, that slot fills a table, and Qt
 * Test runs the test once per row with QFETCH reading the columns. Files live in one temporary
 * folder whose contents pile up across rows and tests, so a test either overwrites its files or
 * picks names of its own. The umask and the current directory belong to the whole process and are
 * therefore changed briefly and put back. Drag events go to a real widget with the filter
 * installed, and its counters tell a consumed event from one passed on.
 */
#include "TestFixture.h"

#include "core/File.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>
#include <sys/types.h>

using morvu::Dir;
using morvu::File;
using morvu::FileDragFilter;

namespace {

// Sets the process umask for its lifetime: directory modes depend on it.
class ScopedUmask
{
public:
    // umask() returns the mask it replaces, so this one call both sets the new value and saves the
    // old one. Nested objects must end in reverse order, which block scope gives.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// Returns the permission bits with setuid, setgid and sticky, but without the file type that
// st_mode also holds. On failure the result lies outside 0 to 07777, so it cannot match an
// expected mode by chance.
mode_t modeOf(const QString& path)
{
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return mode_t(-1);
    return st.st_mode & 07777;
}

// Opening with WriteOnly truncates, so a row that reuses a name leaves nothing of the previous
// row's bytes. The file is closed when the function returns, so the data is on disk before the
// caller reads it. A failed check marks the test as failed but returns only from this helper, not
// from the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Counts what reaches the widget's own handlers, so a consumed event shows up
// as not counted.
class DropTarget : public QWidget
{
public:
    // Qt offers drag events only to widgets that accept drops. Without this the counters would
    // stay at zero whatever the filter did.
    DropTarget() { setAcceptDrops(true); }
    int enters = 0;
    int moves = 0;
    int drops = 0;
    int leaves = 0;

protected:
    void dragEnterEvent(QDragEnterEvent*) override { ++enters; }
    void dragMoveEvent(QDragMoveEvent*) override { ++moves; }
    void dragLeaveEvent(QDragLeaveEvent*) override { ++leaves; }
    void dropEvent(QDropEvent*) override { ++drops; }
};

// The caller owns the result; the tests hold it in a QScopedPointer that outlives the event
// pointing to it. An empty list yields plain text instead of an empty URL list, which gives a
// payload with no URLs at all.
QMimeData* mimeWithUrls(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    else
        data->setText(QStringLiteral("plain text"));
    return data;
}

} // namespace

class TestFile : public QObject
{
    Q_OBJECT

private:
    // Shared by all slots, and also by the data slots, which need the path to build their rows.
    // The folder is deleted together with the test object.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Runs before the other slots. If the folder could not be made, the failure here stops the
    // rest from running against a useless path.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The length is passed because the constructor taking only a string would stop at the NUL.
        // Of the three bytes A, NUL, B only the part before the NUL is expected back.
        QTest::newRow("cut at NUL") << QByteArray("A\0B", 3) << QStringLiteral("A");
        QTest::newRow("NUL first") << QByteArray("\0AB", 3) << QString();
        // Each byte becomes one character: C3 A9, which is a single letter in UTF-8, must come
        // back as the two characters U+00C3 and U+00E9's byte tail U+00A9.
        QTest::newRow("utf8 read as latin1") << QByteArray("\xC3\xA9") << QStringLiteral("\u00C3\u00A9");
        QTest::newRow("high bytes") << QByteArray("\x80\xFF") << QStringLiteral("\u0080\u00FF");
        // Line ends must arrive byte for byte. Reading in Qt's text mode would turn the CR LF pair
        // into a single LF and break this row.
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r") << QStringLiteral("a\r\nb\r");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void readAll()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("read.bin"));
        writeBytes(file, bytes);
        QCOMPARE(File::ReadAll(file), expected);
    }

    // The rows need a regular file to exist, so it is created here, before the test runs. It
    // serves as the false parent folder of the second row.
    void readAllUnopenable_data()
    {
        QTest::addColumn<QString>("file");
        QFile regular(path(QStringLiteral("regular.txt")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("x");
        QTest::newRow("missing") << path(QStringLiteral("missing.txt"));
        // Fails for root too, where permissions would not.
        QTest::newRow("parent is a file") << path(QStringLiteral("regular.txt/child.txt"));
        QTest::newRow("directory") << m_dir.path();
    }
    void readAllUnopenable()
    {
        QFETCH(QString, file);
        // Qt Test fails the function if an announced message never arrives, so this also checks
        // that the failure is logged. The path is escaped because it may hold characters special
        // to a regular expression, and the final part demands some error text after the colon.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^Unable to open %1: .+$").arg(QRegularExpression::escape(file))));
        QCOMPARE(File::ReadAll(file), QString());
    }

    // File a.txt holds AA and b.txt holds B, so the expected string shows both the order and the
    // completeness of the joining: a then b gives AAB, b then a gives BAA.
    void readAllList_data()
    {
        QTest::addColumn<QString>("folderSuffix");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        const QStringList ab{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
        QTest::newRow("no trailing slash") << QString() << ab << QStringLiteral("AAB");
        QTest::newRow("trailing slash") << QStringLiteral("/") << ab << QStringLiteral("AAB");
        QTest::newRow("order kept") << QString() << QStringList{QStringLiteral("b.txt"), QStringLiteral("a.txt")}
                                    << QStringLiteral("BAA");
        QTest::newRow("missing contributes nothing")
            << QString() << QStringList{QStringLiteral("a.txt"), QStringLiteral("none.txt"), QStringLiteral("b.txt")}
            << QStringLiteral("AAB");
        QTest::newRow("no names") << QString() << QStringList() << QString();
    }
    void readAllList()
    {
        QFETCH(QString, folderSuffix);
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("list")));
        const QString folder = path(QStringLiteral("list"));
        writeBytes(folder + QStringLiteral("/a.txt"), "AA");
        writeBytes(folder + QStringLiteral("/b.txt"), "B");
        // Each name must log its full path, and a missing file must log a second message. For a,
        // none and b that makes four messages. The path is built with one slash even when the
        // folder is passed with a trailing one, so a doubled slash would fail the test.
        for (const QString& name : names) {
            const QString full = folder + QLatin1Char('/') + name;
            QTest::ignoreMessage(QtDebugMsg, qPrintable(full));
            if (!QFile::exists(full))
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open ")));
        }
        QCOMPARE(File::ReadAll(names, folder + folderSuffix), expected);
    }

    void mkDirUnderUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expectedMode");
        // Never widened for group or others: the mode mkdir gives stays, the
        // owner's rights are added only when the umask took them.
        QTest::newRow("022") << 022 << 0755;
        QTest::newRow("002") << 002 << 0775;
        QTest::newRow("077") << 077 << 0700;
        // A umask of 0277 leaves 0777 & ~0277 = 0500, without the owner's write bit. Adding the
        // owner's 0700 gives 0700, and nothing is added for group or others.
        QTest::newRow("277 owner restored") << 0277 << 0700;
        QTest::newRow("777 owner restored") << 0777 << 0700;
    }
    void mkDirUnderUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, expectedMode);
        // Each row gets its own folder, because MkDir returns false for one that exists. The row
        // "277 owner restored" uses mk-277_owner_restored.
        const QString dir =
            path(QStringLiteral("mk-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        {
            // The inner block puts the old umask back before the checks, so a mask such as 0777
            // covers the MkDir call and nothing else.
            ScopedUmask umask(static_cast<mode_t>(mask));
            QVERIFY(Dir::MkDir(dir));
        }
        QVERIFY(QFileInfo(dir).isDir());
        QCOMPARE(int(modeOf(dir)), expectedMode);
    }

    // An existing folder makes MkDir return false and must be left alone. Its mode 0740, which
    // differs from the 0755 a new folder would get here, shows that no permissions were changed,
    // and keep.txt shows that the contents stayed.
    void mkDirExisting()
    {
        ScopedUmask umask(022);
        const QString dir = path(QStringLiteral("existing"));
        QVERIFY(QDir().mkdir(dir));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup));
        writeBytes(dir + QStringLiteral("/keep.txt"), "keep");
        QVERIFY(!Dir::MkDir(dir));
        QCOMPARE(int(modeOf(dir)), 0740);
        QCOMPARE(File::ReadAll(dir + QStringLiteral("/keep.txt")), QStringLiteral("keep"));
    }

    void mkDirRelative()
    {
        ScopedUmask umask(022);
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // The result is kept in a variable and checked after the old directory is back. A failing
        // QVERIFY returns at once and would otherwise leave the process in the temporary folder
        // for the tests that follow.
        const bool made = Dir::MkDir(QStringLiteral("relative"));
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(made);
        QVERIFY(QFileInfo(path(QStringLiteral("relative"))).isDir());
    }

    // MkDir creates one level and needs the parent to exist, while MkPath creates the missing
    // parents too. The row p/q/r is the one where the two differ; a regular file in the way
    // defeats both.
    void mkDirAndMkPath_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("mkDir");
        QTest::addColumn<bool>("mkPath");
        QTest::newRow("one level") << QStringLiteral("one") << true << true;
        QTest::newRow("missing parents") << QStringLiteral("p/q/r") << false << true;
        QTest::newRow("parent is a file") << QStringLiteral("plain.txt/sub") << false << false;
        QTest::newRow("is a file") << QStringLiteral("plain.txt") << false << false;
    }
    void mkDirAndMkPath()
    {
        QFETCH(QString, relative);
        QFETCH(bool, mkDir);
        QFETCH(bool, mkPath);
        ScopedUmask umask(022);
        // A fresh folder for each function, each with a regular file in it.
        QTemporaryDir forDir(path(QStringLiteral("dirXXXXXX")));
        QTemporaryDir forPath(path(QStringLiteral("pathXXXXXX")));
        writeBytes(forDir.filePath(QStringLiteral("plain.txt")), "x");
        writeBytes(forPath.filePath(QStringLiteral("plain.txt")), "x");

        QCOMPARE(Dir::MkDir(forDir.filePath(relative)), mkDir);
        QCOMPARE(QFileInfo(forDir.filePath(relative)).isDir(), mkDir);
        QCOMPARE(Dir::MkPath(forPath.filePath(relative)), mkPath);
        QCOMPARE(QFileInfo(forPath.filePath(relative)).isDir(), mkPath);
        // mkpath of a folder that is there already succeeds.
        QCOMPARE(Dir::MkPath(forPath.filePath(relative)), mkPath);
        // Whatever the row tried, the regular file must not have been replaced by a folder.
        QVERIFY(QFileInfo(forDir.filePath(QStringLiteral("plain.txt"))).isFile());
        QVERIFY(QFileInfo(forPath.filePath(QStringLiteral("plain.txt"))).isFile());
    }

    void getDragFiles_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("expected");
        // The test creates none of these files, so the outcome depends on the URLs alone. The name
        // with a blank checks that a plain path comes back and not a percent-encoded one.
        QTest::newRow("local files in order")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/b.png")),
                           QUrl::fromLocalFile(QStringLiteral("/tmp/a b.png"))}
            << QStringList{QStringLiteral("/tmp/b.png"), QStringLiteral("/tmp/a b.png")};
        QTest::newRow("links left out") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/x.png")),
                                                       QUrl::fromLocalFile(QStringLiteral("/tmp/x.png")),
                                                       QUrl(QStringLiteral("ftp://host/y"))}
                                        << QStringList{QStringLiteral("/tmp/x.png")};
        QTest::newRow("only links") << QList<QUrl>{QUrl(QStringLiteral("http://example.com/"))} << QStringList();
        QTest::newRow("no urls") << QList<QUrl>() << QStringList();
    }
    void getDragFiles()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, expected);
        QScopedPointer<QMimeData> data(mimeWithUrls(urls));
        QCOMPARE(morvu::GetDragFiles(data.data()), expected);
        // A null pointer is a valid argument and gives an empty list.
        QCOMPARE(morvu::GetDragFiles(nullptr), QStringList());
    }

    void dragEnter_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("taken");
        QTest::newRow("local file") << QList<QUrl>{QUrl::fromLocalFile(path(QStringLiteral("pic.png")))} << true;
        // One local file is enough for the drag to be taken, even when a link comes before it.
        QTest::newRow("link and local file") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.png")),
                                                            QUrl::fromLocalFile(path(QStringLiteral("pic.png")))}
                                             << true;
        QTest::newRow("link only") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.png"))} << false;
        QTest::newRow("text only") << QList<QUrl>() << false;
    }
    void dragEnter()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, taken);
        DropTarget target;
        FileDragFilter filter;
        target.installEventFilter(&filter);
        target.show();
        QScopedPointer<QMimeData> data(mimeWithUrls(urls));
        // Move is offered beside copy on purpose: the action must come out as copy, both when the
        // filter takes the drag and when it does not.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data.data(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        // Consumed when taken; otherwise the widget handles the drag itself.
        QCOMPARE(target.enters, taken ? 0 : 1);
        if (taken) {
            // Ends the drag so the application forgets its drop target.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(&target, &leave);
            // The leave event is not consumed, so the widget sees it even though it never saw the
            // enter event.
            QCOMPARE(target.leaves, 1);
        }
    }

    void drop_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("expected");
        const QString pic = path(QStringLiteral("pic.png"));
        QTest::newRow("local file") << QList<QUrl>{QUrl::fromLocalFile(pic)} << QStringList{pic};
        // A folder counts as a local path like any file. The link between the two is left out and
        // the order of the rest is kept.
        QTest::newRow("two files and a link")
            << QList<QUrl>{QUrl::fromLocalFile(pic), QUrl(QStringLiteral("https://example.com/")),
                           QUrl::fromLocalFile(m_dir.path())}
            << QStringList{pic, m_dir.path()};
        // Still accepted and reported, with nothing in the list.
        QTest::newRow("no local file") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.png"))}
                                       << QStringList();
    }
    void drop()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, expected);
        DropTarget target;
        FileDragFilter filter;
        target.installEventFilter(&filter);
        target.show();
        QSignalSpy spy(&filter, &FileDragFilter::SignalDragFileList);

        // The enter event has data of its own with a local file, whatever the row holds. It has to
        // be accepted first, because Qt then remembers the widget as the drop target and sends the
        // move and the drop there.
        QScopedPointer<QMimeData> enterData(mimeWithUrls({QUrl::fromLocalFile(path(QStringLiteral("pic.png")))}));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, enterData.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QVERIFY(enter.isAccepted());

        // Moves pass through to the widget.
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, enterData.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &move);
        QCOMPARE(target.moves, 1);
        QCOMPARE(spy.count(), 0);

        QScopedPointer<QMimeData> dropData(mimeWithUrls(urls));
        QDropEvent drop(QPointF(6, 6), Qt::CopyAction, dropData.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &drop);
        QVERIFY(drop.isAccepted());
        // The filter consumes the drop, so the widget's handler is not reached and the signal is
        // the one way the list gets out. It is sent once per drop, also with an empty list.
        QCOMPARE(target.drops, 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), expected);
    }

    void otherEventsPassThrough()
    {
        // Installed on a plain object the filter leaves every other event alone.
        FileDragFilter filter;
        QObject watched;
        QEvent event(QEvent::MouseButtonPress);
        // The filter is called directly, without the application in between; false means that the
        // event goes on to its receiver.
        QVERIFY(!filter.eventFilter(&watched, &event));
        QDragLeaveEvent leave;
        QVERIFY(!filter.eventFilter(&watched, &leave));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header, so its meta-object code must be compiled here.
BRENQUIL_TEST_MAIN(TestFile)
#include "tst_file.moc"
