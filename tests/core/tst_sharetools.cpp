/*
 * Exercises the ShareTools helpers for layouts, styles, list widgets, addresses, text encoding,
 * files, geometry, paths and Caps Lock, largely through data tables whose rows spell out the edge
 * cases. Some tests change state that belongs to the whole process: the file-size limit, the
 * locale codec, the message handler and the Caps Lock override. The first two are put back by
 * scoped guards, which also work when a failed check returns early, and the override is cleared in
 * cleanup(). The file tests share one temporary folder and keep apart by using different names in
 * it.
 */
#include "TestFixture.h"

#include "core/ShareTools.h"
#include "platform/platform_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QVBoxLayout>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Lowers the file-size limit for its lifetime, with SIGXFSZ ignored, so a write
// fails with EFBIG even for root (which ignores permissions).
class ScopedFileSizeLimit
{
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process at the first write past the limit. The old action and limit are saved on
    // the way for the destructor.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore
        {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &m_previousAction);
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // Starting from a copy keeps rlim_max as it was. Only the soft limit drops, so even an
        // unprivileged process may raise it again in the destructor.
        struct rlimit lowered = m_previousLimit;
        lowered.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Undoes the constructor in reverse: the limit goes back up first, so SIGXFSZ is still ignored
    // for as long as the low limit applies.
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
    // A copy would restore the saved state a second time, at the end of its own lifetime.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    // False when setrlimit refused the new limit. The caller must check it, since writes would
    // then succeed and the test would prove nothing.
    bool ok() const { return m_ok; }

private:
    struct sigaction m_previousAction
    {};
    struct rlimit m_previousLimit
    {};
    bool m_ok = false;
};

// Restores the locale codec the test replaced.
class ScopedLocaleCodec
{
public:
    // The initializer reads the current codec before the body replaces it, so m_previous holds the
    // one to go back to.
    explicit ScopedLocaleCodec(QTextCodec* codec) : m_previous(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(codec);
    }
    ~ScopedLocaleCodec() { QTextCodec::setCodecForLocale(m_previous); }
    ScopedLocaleCodec(const ScopedLocaleCodec&) = delete;
    ScopedLocaleCodec& operator=(const ScopedLocaleCodec&) = delete;

private:
    // Not owned: Qt manages the lifetime of its codecs, so the destructor only hands the pointer
    // back.
    QTextCodec* m_previous;
};

// The checks return from this helper alone. A failure marks the running test as failed, but the
// caller carries on with its next line. The file is flushed and closed when the function ends, so
// it can be read right after the call.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The marker text keeps a file that cannot be opened apart from an empty one, which the "emptied"
// row of saveFileContent expects as a valid result.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Selects, in the paths() table, which of the four path functions a row calls.
enum PathFunction { First, Last, RemoveFirst, RemoveLast };

} // namespace

// Lets the enum travel through addColumn and QFETCH, which store values as QVariant. The macro
// specializes a Qt template and therefore has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PathFunction)

class TestShareTools : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test are still there for later
    // ones. The folder is removed with its content at the end.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each test and data row, so a state set by capsOn() cannot leak into the tests
    // that ask the real platform.
    void cleanup() { morvu::platform::clearCapsLockStateOverride(); }

    // Clearing empties a layout and deletes its nested layouts, but leaves the widgets alive as
    // children of the host. The QPointers turn null when their object is deleted, which is how the
    // test tells the two outcomes apart.
    void clearLayout()
    {
        QWidget host;
        auto* outer = new QVBoxLayout(&host);
        QPointer<QPushButton> a = new QPushButton(QStringLiteral("a"));
        QPointer<QPushButton> b = new QPushButton(QStringLiteral("b"));
        QPointer<QPushButton> inner = new QPushButton(QStringLiteral("inner"));
        QPointer<QHBoxLayout> nested = new QHBoxLayout;
        outer->addWidget(a);
        nested->addWidget(inner);
        nested->addStretch();
        // Only here does inner become a child of host: nested had no parent widget when inner was
        // added to it, and a layout hands its widgets over once it is attached.
        outer->addLayout(nested);
        outer->addWidget(b);
        outer->addSpacing(10);

        ShareTools::clearLayout(outer);
        // Zero covers the two buttons, the nested layout and the spacing item alike.
        QCOMPARE(outer->count(), 0);
        QVERIFY(nested.isNull());
        for (const QPointer<QPushButton>& button : {a, b, inner}) {
            QVERIFY(!button.isNull());
            QCOMPARE(button->parentWidget(), &host);
        }
        // The cleared layout itself stays installed and can be filled again.
        QCOMPARE(host.layout(), outer);
        // A null layout has to be accepted without effect; the test passes by getting past this
        // call.
        ShareTools::clearLayout(nullptr);
    }

    // The form without arguments returns an object that clears each layout streamed into it. The
    // null in the middle must not stop the chain, so second is checked after it.
    void clearLayoutChained()
    {
        QWidget host;
        auto* first = new QVBoxLayout(&host);
        auto* second = new QHBoxLayout;
        QPointer<QLabel> label = new QLabel(&host);
        first->addWidget(new QLabel);
        first->addStretch();
        second->addWidget(label);
        second->addWidget(new QLabel);

        ShareTools::clearLayout() << first << nullptr << second;
        QCOMPARE(first->count(), 0);
        QCOMPARE(second->count(), 0);
        QVERIFY(!label.isNull());
        // second was never installed on a widget, so no parent deletes it, unlike first, which
        // goes with host.
        delete second;
    }

    // A style sheet selector on a dynamic property is evaluated when the widget is polished, not
    // when the property changes. The test changes the property on both labels but reloads one, to
    // show that the reload takes effect and stays limited to the widget passed.
    void reloadStyle()
    {
        QWidget host;
        host.setStyleSheet(QStringLiteral("QLabel { color: #000000; } QLabel[state=\"Error\"] { color: #ff0000; }"));
        auto* one = new QLabel(QStringLiteral("one"), &host);
        auto* two = new QLabel(QStringLiteral("two"), &host);
        // Showing the host polishes the labels, so that their palettes carry the style sheet's
        // colour before the first comparison.
        host.show();
        const QColor black(0, 0, 0);
        const QColor red(255, 0, 0);
        for (QLabel* label : {one, two}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), black);
            label->setProperty("state", QStringLiteral("Error"));
            // A plain property write does not restyle.
            QCOMPARE(label->palette().color(QPalette::WindowText), black);
        }
        ShareTools::reloadStyle(one);
        QCOMPARE(one->palette().color(QPalette::WindowText), red);
        QCOMPARE(two->palette().color(QPalette::WindowText), black);

        one->setProperty("state", QStringLiteral("Normal"));
        // Both labels are restyled from their current property: one has left the "Error" selector
        // and turns black again, while two, still marked since the loop, turns red only now. The
        // null between them is skipped.
        ShareTools::reloadStyle() << one << nullptr << two;
        QCOMPARE(one->palette().color(QPalette::WindowText), black);
        QCOMPARE(two->palette().color(QPalette::WindowText), red);
        ShareTools::reloadStyle(nullptr);
    }

    void debugChannelIsSilent()
    {
        // Static because the handler must be a plain function pointer, so the lambda cannot
        // capture a local. It is reset on the next line, as a static keeps its value between runs.
        static int messages;
        messages = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
        ShareTools::debugMessage() << QStringLiteral("one") << QStringLiteral("two");
        ShareTools::debugMessage(QStringLiteral("three"));
        // The file functions report their failures to the same channel.
        ShareTools::getFileContent(m_dir.filePath(QStringLiteral("nothing-here")));
        // The path does not exist, and saving does not create files, so this call fails as the
        // read above does. Neither failure may produce a message.
        ShareTools::saveFileContent(m_dir.filePath(QStringLiteral("nothing-here")), "x");
        // The old handler returns before the comparison, so a failed check cannot leave the
        // counting one installed.
        qInstallMessageHandler(previous);
        QCOMPARE(messages, 0);
    }

    void listWidgetRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("searched"); // row whose widget is looked for; -1: a widget not in the list
        QTest::newRow("first row") << 3 << 0;
        QTest::newRow("middle row") << 3 << 1;
        QTest::newRow("last row") << 3 << 2;
        QTest::newRow("not in list") << 3 << -1;
        QTest::newRow("empty list") << 0 << -1;
    }
    // Fills a list through addWidgetToListWidget, then looks up one widget in it. The lookup
    // reports success by its return value and hands the item back through an optional out pointer.
    void listWidgetRows()
    {
        QFETCH(int, rows);
        QFETCH(int, searched);
        QListWidget list;
        QList<QWidget*> widgets;
        QList<QListWidgetItem*> items;
        for (int i = 0; i < rows; ++i) {
            auto* widget = new QLabel(QString::number(i));
            auto* item = new QListWidgetItem;
            ShareTools::addWidgetToListWidget(&list, widget, item);
            widgets << widget;
            items << item;
        }
        QCOMPARE(list.count(), rows);
        // Row order must follow the order of the calls, and each item must carry the widget it was
        // added with.
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(list.item(i), items.at(i));
            QCOMPARE(list.itemWidget(items.at(i)), widgets.at(i));
        }

        QLabel stranger;
        QWidget* wanted = searched >= 0 ? widgets.at(searched) : &stranger;
        // Its address serves as a start value for out that is neither null nor an item of the
        // list. A failed lookup must overwrite it with null, which a start value of null could not
        // show.
        QListWidgetItem unrelated;
        QListWidgetItem* const dummy = &unrelated;
        QListWidgetItem* out = dummy;
        const bool found = ShareTools::getListItemFromWidget(&list, wanted, &out);
        QCOMPARE(found, searched >= 0);
        QCOMPARE(out, searched >= 0 ? items.at(searched) : nullptr);
        // Without a place for the item only the answer comes back.
        QCOMPARE(ShareTools::getListItemFromWidget(&list, wanted, nullptr), searched >= 0);
        // Set again before each failing call, since the previous lookup has already changed out.
        out = dummy;
        QVERIFY(!ShareTools::getListItemFromWidget(&list, nullptr, &out));
        QCOMPARE(out, nullptr);
        out = dummy;
        QVERIFY(!ShareTools::getListItemFromWidget(nullptr, wanted, &out));
        QCOMPARE(out, nullptr);
    }

    void getIPAdress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "10.0.0.1" << 3 << "10.0.0.4";
        QTest::newRow("up to 255") << "10.0.0.250" << 5 << "10.0.0.255";
        QTest::newRow("carry") << "192.168.1.250" << 10 << "192.168.2.4";
        QTest::newRow("carry several") << "10.0.1.0" << 1000 << "10.0.4.232";
        // The carry stops at the third part. Here 255 + 1 no longer fits, so both last parts are
        // set to 255 and the second part stays as it is.
        QTest::newRow("third overflows") << "192.168.255.250" << 10 << "192.168.255.255";
        // A negative sum is written out as it is: 1 - 5 gives -4, and nothing is borrowed from the
        // third part.
        QTest::newRow("negative n, no borrow") << "10.0.0.1" << -5 << "10.0.0.-4";
        QTest::newRow("trimmed") << "  10.0.0.1\n" << 1 << "10.0.0.2";
        QTest::newRow("parts after fourth dropped") << "1.2.3.4.5.6" << 1 << "1.2.3.5";
        // A part that is no number counts as 0 when it is computed with, and keeps its text
        // otherwise. So c survives without a carry, but in the next row 300 = 256 + 44 turns it
        // into 0 + 1.
        QTest::newRow("not numbers") << "a.b.c.d" << 7 << "a.b.c.7";
        QTest::newRow("not numbers, carry") << "a.b.c.d" << 300 << "a.b.1.44";
        QTest::newRow("empty parts") << "..." << 1 << "...1";
        // Computed without int overflow.
        QTest::newRow("huge last part") << "1.1.1.2147483647" << 2147483647 << "1.1.255.255";
        // The sum is twice -2147483648, beyond a 32-bit int. The n is written as a subtraction
        // because 2147483648 itself is no int literal there.
        QTest::newRow("huge negative") << "1.1.1.-2147483648" << -2147483647 - 1 << "1.1.1.-4294967296";
        QTest::newRow("huge third, carry") << "1.1.-2147483648.255" << 1 << "1.1.-2147483647.0";
        // Fewer than four parts: nothing to step, the address comes back as given.
        QTest::newRow("three parts") << " 10.0.1 " << 1 << " 10.0.1 ";
        QTest::newRow("one part") << "abc" << 1 << "abc";
        QTest::newRow("empty") << "" << 1 << "";
        // A part is put in verbatim, never read as a placeholder.
        QTest::newRow("percent placeholders") << "%2.%3.%1.%4" << 1 << "%2.%3.%1.1";
        // 300 + 0 leaves 44 and carries 1 into "%1", which is no number and so becomes 1, while
        // "%4" in front stays untouched.
        QTest::newRow("percent in third, carry") << "%4.x.%1.300" << 0 << "%4.x.1.44";
    }
    void getIPAdress()
    {
        QFETCH(QString, address);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(ShareTools::getIPAdress(address, n), expected);
    }

    void pointerAddress()
    {
        int value = 0;
        QCOMPARE(ShareTools::getPointerAddress(&value), static_cast<unsigned long>(reinterpret_cast<quintptr>(&value)));
        QCOMPARE(ShareTools::getPointerAddress(nullptr), 0UL);
    }

    void systemEncoding_data()
    {
        QTest::addColumn<QByteArray>("localeCodec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8") << QByteArray("UTF-8") << QStringLiteral("Kamera \u00e9\u20ac\u4e2d")
                               << QByteArray("Kamera \xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD");
        // The same letter takes two bytes in the UTF-8 row and one here, so the rows differ by
        // codec and a helper with a fixed encoding would fail one of them.
        QTest::newRow("latin-1") << QByteArray("ISO-8859-1") << QStringLiteral("Kamera \u00e9")
                                 << QByteArray("Kamera \xE9");
        QTest::newRow("gbk") << QByteArray("GBK") << QStringLiteral("\u4e2d\u6587") << QByteArray("\xD6\xD0\xCE\xC4");
        QTest::newRow("empty") << QByteArray("UTF-8") << QString() << QByteArray();
    }
    void systemEncoding()
    {
        QFETCH(QByteArray, localeCodec);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTextCodec* codec = QTextCodec::codecForName(localeCodec);
        // Checked before the codec is installed, because codecForName gives null for a name Qt
        // does not know, and a null locale codec would mean a reset to the default.
        QVERIFY(codec);
        // Without a codec named "System" (only Windows has one) the locale's
        // codec is the system encoding.
        ScopedLocaleCodec scoped(codec);
        QCOMPARE(ShareTools::encodeToSytemCodec(text), bytes);
        QCOMPARE(ShareTools::decodeFromSytemEncode(bytes), text);
    }

    void systemEncodingUnderUtf8Locale()
    {
        // The process's own locale codec, as CTest runs us (LANG=C.UTF-8).
        if (QTextCodec::codecForLocale()->name() != "UTF-8")
            QSKIP("runs under a UTF-8 locale");
        // The last character lies beyond U+FFFF, so it is a surrogate pair in the QString and four
        // bytes in UTF-8. It must survive the round trip as one character.
        const QString text = QStringLiteral("\u00e9\u20ac\u4e2d\U0001F4F7");
        const QByteArray bytes = ShareTools::encodeToSytemCodec(text);
        QCOMPARE(bytes, text.toUtf8());
        QCOMPARE(ShareTools::decodeFromSytemEncode(bytes), text);
    }

    void getFileContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // Reading converts line ends but saving does not (see the "binary" row of
        // saveFileContent), so content that is read and saved again loses its CRs.
        QTest::newRow("CR LF to LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\nb\n");
        QTest::newRow("LF kept") << QByteArray("a\nb") << QByteArray("a\nb");
        // The explicit length is needed because QByteArray would otherwise stop at the NUL.
        QTest::newRow("NUL kept") << QByteArray("x\0y", 3) << QByteArray("x\0y", 3);
        QTest::newRow("binary") << QByteArray("\xFF\xFE\x80") << QByteArray("\xFF\xFE\x80");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void getFileContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        const QString file = m_dir.filePath(QStringLiteral("content.txt"));
        writeBytes(file, bytes);
        QCOMPARE(ShareTools::getFileContent(file), expected);
    }

    // A missing file, a path below a plain file, a folder and an empty path all give an empty
    // array. That is also the result for an empty file, so a caller cannot tell the cases apart by
    // the content.
    void getFileContentUnreadable()
    {
        const QString plain = m_dir.filePath(QStringLiteral("plain.txt"));
        writeBytes(plain, "x");
        QCOMPARE(ShareTools::getFileContent(m_dir.filePath(QStringLiteral("missing.txt"))), QByteArray());
        QCOMPARE(ShareTools::getFileContent(plain + QStringLiteral("/child")), QByteArray());
        QCOMPARE(ShareTools::getFileContent(m_dir.path()), QByteArray());
        QCOMPARE(ShareTools::getFileContent(QString()), QByteArray());
    }

    void saveFileContent_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("shorter") << QByteArray("old old old") << QByteArray("new");
        QTest::newRow("longer") << QByteArray("old") << QByteArray(100000, 'x');
        QTest::newRow("binary, no line-end conversion") << QByteArray("old") << QByteArray("a\nb\r\n\0c", 7);
        QTest::newRow("emptied") << QByteArray("old") << QByteArray();
    }
    // Saving replaces the whole content of an existing file, whether the new data is shorter,
    // longer or empty.
    void saveFileContent()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, data);
        const QString file = m_dir.filePath(QStringLiteral("save.txt"));
        writeBytes(file, before);
        // Sets mode 0640 before the save, so that the check at the end has a known value to
        // compare with.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(ShareTools::saveFileContent(file, data));
        QCOMPARE(readBytes(file), data);
        // The replacement keeps the old file's permissions.
        struct stat st
        {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask drops the file-type bits that st_mode also carries and keeps the permission
        // bits.
        QCOMPARE(int(st.st_mode & 07777), 0640);
    }

    // Only an existing plain file may be rewritten. The refusals must also leave no trace: the
    // missing file is not created, the parent in the way keeps its content and the folder stays a
    // folder.
    void saveFileContentRefused()
    {
        const QString plain = m_dir.filePath(QStringLiteral("refuse.txt"));
        writeBytes(plain, "x");
        const QString missing = m_dir.filePath(QStringLiteral("not-there.txt"));
        QVERIFY(!ShareTools::saveFileContent(missing, "data"));
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!ShareTools::saveFileContent(plain + QStringLiteral("/child"), "data"));
        QCOMPARE(readBytes(plain), QByteArray("x"));
        QVERIFY(!ShareTools::saveFileContent(QString(), "data"));
        // A folder exists but is no file to rewrite.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
        QVERIFY(!ShareTools::saveFileContent(m_dir.filePath(QStringLiteral("folder")), "data"));
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("folder"))).isDir());
    }

    void saveFileContentFailedWriteKeepsOld()
    {
        // A folder of its own, so that the listing below can expect exactly one entry, whatever
        // other tests have left in m_dir.
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("limitXXXXXX")));
        const QString file = dir.filePath(QStringLiteral("keep.txt"));
        const QByteArray before("the old content must survive");
        writeBytes(file, before);
        // Starts as true so that the check after the block can pass only if the save itself
        // reported failure.
        bool saved = true;
        {
            // 64 KiB cannot fit under 1024 bytes, so the write breaks off. The limit holds for the
            // whole process, so the block ends right after the save and the remaining checks run
            // without it.
            ScopedFileSizeLimit limit(1024);
            QVERIFY(limit.ok());
            saved = ShareTools::saveFileContent(file, QByteArray(64 * 1024, 'n'));
        }
        QVERIFY(!saved);
        QCOMPARE(readBytes(file), before);
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.txt")});
        // The limit is gone again.
        QVERIFY(ShareTools::saveFileContent(file, QByteArray(64 * 1024, 'n')));
    }

    // Points on the edge count as inside, and so do points slightly beyond it. The rows place the
    // tolerance between 0.00009, still accepted, and 0.001, refused.
    void rectIn_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << QPointF(5, 5) << true;
        QTest::newRow("corner") << QPointF(10, 10) << true;
        QTest::newRow("origin") << QPointF(0, 0) << true;
        QTest::newRow("right, within tolerance") << QPointF(10.00005, 0) << true;
        QTest::newRow("left, within tolerance") << QPointF(-0.00005, 3) << true;
        QTest::newRow("bottom, within tolerance") << QPointF(3, 10.00009) << true;
        QTest::newRow("right, outside") << QPointF(10.001, 0) << false;
        QTest::newRow("left, outside") << QPointF(-0.001, 0) << false;
        QTest::newRow("top, outside") << QPointF(5, -0.001) << false;
        QTest::newRow("bottom, outside") << QPointF(5, 10.001) << false;
    }
    void rectIn()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QCOMPARE(ShareTools::rectIn(QRectF(0, 0, 10, 10), point), inside);
    }

    // The result is the crossing of the infinite lines through the given points. In the second row
    // a is y = 2x + 1 and b is y = -x + 4, which meet at (1, 3), although b's own points lie at x
    // = 10 and 12. Vertical lines have no slope and get rows for either position.
    void getLinearFocus_data()
    {
        QTest::addColumn<QLineF>("a");
        QTest::addColumn<QLineF>("b");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("crossing diagonals") << QLineF(0, 0, 10, 10) << QLineF(0, 10, 10, 0) << QPointF(5, 5);
        QTest::newRow("lines, not segments") << QLineF(0, 1, 2, 5) << QLineF(10, -6, 12, -8) << QPointF(1, 3);
        QTest::newRow("a vertical") << QLineF(3, 0, 3, 5) << QLineF(0, 1, 4, 3) << QPointF(3, 2.5);
        QTest::newRow("b vertical") << QLineF(0, 0, 4, 8) << QLineF(2, -1, 2, 1) << QPointF(2, 4);
        QTest::newRow("horizontal and vertical") << QLineF(-1, 7, 1, 7) << QLineF(4, 0, 4, 1) << QPointF(4, 7);
    }
    void getLinearFocus()
    {
        QFETCH(QLineF, a);
        QFETCH(QLineF, b);
        QFETCH(QPointF, expected);
        const QPointF p = ShareTools::getLinearFocus(a, b);
        // Compared with a small absolute margin, because the slopes are computed in floating
        // point. QVERIFY2 prints the actual point on failure.
        QVERIFY2(std::fabs(p.x() - expected.x()) < 1e-9 && std::fabs(p.y() - expected.y()) < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }

    void getLinearFocusParallel_data()
    {
        QTest::addColumn<QLineF>("a");
        QTest::addColumn<QLineF>("b");
        QTest::newRow("parallel") << QLineF(0, 0, 1, 1) << QLineF(0, 1, 1, 2);
        QTest::newRow("both vertical") << QLineF(1, 0, 1, 1) << QLineF(2, 0, 2, 1);
    }
    void getLinearFocusParallel()
    {
        QFETCH(QLineF, a);
        QFETCH(QLineF, b);
        // No crossing: the division by zero shows in the coordinates.
        const QPointF p = ShareTools::getLinearFocus(a, b);
        // One non-finite coordinate is enough; the test does not fix which one it is or whether it
        // is infinite or NaN.
        QVERIFY(!std::isfinite(p.x()) || !std::isfinite(p.y()));
    }

    // Paths are split at both kinds of separator, and what remains is joined with "/", so C:\a\b
    // without its last part is C:/a. The first flag decides what a path without a separator gives:
    // the path itself or an empty string. The second drops one trailing slash before the split.
    void paths_data()
    {
        QTest::addColumn<PathFunction>("function");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("keepSingle");
        QTest::addColumn<bool>("dropTrailingSlash");
        QTest::addColumn<QString>("expected");
        const QString win = QStringLiteral("C:\\a\\b");
        QTest::newRow("first of windows path") << First << win << false << false << "C:";
        QTest::newRow("last of windows path") << Last << win << false << false << "b";
        QTest::newRow("remove first of windows path") << RemoveFirst << win << false << false << "a/b";
        QTest::newRow("remove last of windows path") << RemoveLast << win << false << false << "C:/a";
        QTest::newRow("last, trailing slash dropped") << Last << "a/b/" << false << true << "b";
        QTest::newRow("last, trailing slash kept") << Last << "a/b/" << false << false << "";
        // Dropping one slash leaves "a/b/", whose last part is empty.
        QTest::newRow("only one slash dropped") << Last << "a/b//" << false << true << "";
        QTest::newRow("single kept") << Last << "abc" << true << false << "abc";
        QTest::newRow("single dropped") << Last << "abc" << false << false << "";
        // The slash goes first, which leaves "abc" without a separator, and only then does the
        // first flag apply.
        QTest::newRow("single after dropping slash") << First << "abc/" << true << true << "abc";
        QTest::newRow("remove last") << RemoveLast << "a/b/c" << false << false << "a/b";
        QTest::newRow("remove first") << RemoveFirst << "a/b/c" << false << false << "b/c";
        // A leading slash makes an empty first part. The first flag has no effect here, as the
        // path does contain a separator.
        QTest::newRow("absolute, first empty") << First << "/a/b" << true << false << "";
        QTest::newRow("absolute, remove first") << RemoveFirst << "/a/b" << true << false << "a/b";
        QTest::newRow("mixed separators") << RemoveLast << "a\\b/c\\d" << false << false << "a/b/c";
        QTest::newRow("empty kept") << Last << "" << true << true << "";
        QTest::newRow("root") << Last << "/" << true << false << "";
    }
    void paths()
    {
        QFETCH(PathFunction, function);
        QFETCH(QString, path);
        QFETCH(bool, keepSingle);
        QFETCH(bool, dropTrailingSlash);
        QFETCH(QString, expected);
        QString result;
        switch (function) {
        case First:
            result = ShareTools::getFirstPath(path, keepSingle, dropTrailingSlash);
            break;
        case Last:
            result = ShareTools::getLastPath(path, keepSingle, dropTrailingSlash);
            break;
        case RemoveFirst:
            result = ShareTools::removeFirstPath(path, keepSingle, dropTrailingSlash);
            break;
        case RemoveLast:
            result = ShareTools::removeLastPath(path, keepSingle, dropTrailingSlash);
            break;
        }
        QCOMPARE(result, expected);
    }

    // Caps Lock counts as on only when it is toggled and the key is not held down at that moment.
    void capsOn_data()
    {
        QTest::addColumn<bool>("toggled");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("expected");
        QTest::newRow("off") << false << false << false;
        QTest::newRow("on") << true << false << true;
        QTest::newRow("on, key held") << true << true << false;
        QTest::newRow("off, key held") << false << true << false;
    }
    void capsOn()
    {
        QFETCH(bool, toggled);
        QFETCH(bool, held);
        QFETCH(bool, expected);
        morvu::platform::CapsLockState state;
        state.toggled = toggled;
        state.held = held;
        morvu::platform::setCapsLockStateOverride(state);
        QCOMPARE(ShareTools::capsOn(), expected);
    }

    // Relies on cleanup() having removed any override, so that the call reaches the platform's own
    // query.
    void capsOnWithoutKeyboard()
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("has a keyboard: see capsOnX11");
        // Offscreen there is no keyboard to ask: Caps Lock counts as off.
        QCOMPARE(ShareTools::capsOn(), false);
    }

    void capsOnX11()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X11 display");
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("needs xdotool");
        // Sends one action for the Caps Lock key through xdotool and reports whether it exited
        // with 0. It returns a bool so that the QVERIFY around each call ends the test itself.
        auto key = [&](const char* action) {
            return QProcess::execute(xdotool, {QString::fromLatin1(action), QStringLiteral("Caps_Lock")}) == 0;
        };
        morvu::platform::CapsLockState state = morvu::platform::capsLockState();
        if (state.toggled) { // leave a server that was left locked in a known state
            QVERIFY(key("key"));
            state = morvu::platform::capsLockState();
        }
        QVERIFY(!state.toggled);
        QVERIFY(!state.held);
        QVERIFY(!ShareTools::capsOn());

        // Xkb locks on the first press, while the key is still down.
        QVERIFY(key("keydown"));
        // The key state changes in the X server, at another process's request, so the test polls
        // for it. Once held is seen, toggled can be checked directly.
        QTRY_VERIFY(morvu::platform::capsLockState().held);
        QVERIFY(morvu::platform::capsLockState().toggled);
        QVERIFY(!ShareTools::capsOn());

        QVERIFY(key("keyup"));
        // capsOn() becomes true only when the lock is set and the key is up, so this wait also
        // covers the release.
        QTRY_VERIFY(ShareTools::capsOn());

        // Pressed again: still on while held, so false.
        QVERIFY(key("keydown"));
        QTRY_VERIFY(morvu::platform::capsLockState().held);
        QVERIFY(morvu::platform::capsLockState().toggled);
        QVERIFY(!ShareTools::capsOn());

        // Released: unlocked.
        QVERIFY(key("keyup"));
        // Waits for the lock to go, not just for the key: until the release is processed, toggled
        // is still set.
        QTRY_VERIFY(!morvu::platform::capsLockState().toggled);
        QVERIFY(!ShareTools::capsOn());
    }
};

BRENQUIL_TEST_MAIN(TestShareTools)
#include "tst_sharetools.moc"
