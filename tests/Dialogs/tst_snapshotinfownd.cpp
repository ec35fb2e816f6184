/*
 * Tests the small notice that appears at the bottom right of the screen for a picture path, with
 * its picture, its link to the folder, its timed closing and the preview dialog that a double
 * click opens. show() hands the path and m_anchor to the static entry point, and notice() and
 * previewDialog() then find the results below m_window, which owns them. init() builds that
 * window, diverts opened URLs to m_catcher and parks the pointer; cleanup() undoes this. Helpers
 * work out the expected text and picture independently, and the closing tests run in real time
 * with the real pointer position.
 */
#include "PictureFiles.h"
#include "TestFixture.h"

#include "Dialogs/InformationDlg.h"
#include "Dialogs/SnapShotDialog.h"
#include "Dialogs/SnapshotInfoWnd.h"
#include "controls/PathComboBox.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

using morvu::InformationDlg;
using morvu::SnapShotDialog;
using morvu::SnapshotInfoWnd;
using namespace BrenquilTest;

namespace {
// Lies to the right of the test window, which spans x from 20 to 319, and far from the bottom
// right corner. A pointer resting on the notice would keep it open past its timeout.
const QPoint pointerAway(400, 20);
const QString placeholder = QStringLiteral(":images/Import/importStream.png");

// Stands in for the desktop: links that would open a file manager or web browser are recorded
// here. QDesktopServices calls the handler by its name "open", so it must stay a slot of that name
// taking a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

QTextBrowser* browser(QWidget* notice)
{
    return notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
}

QLabel* pictureLabel(QWidget* notice)
{
    return notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
}

// Expects exactly one timer as a direct child of the notice and returns null otherwise, so a
// second timer added there would break the tests that use this one.
QTimer* closeTimer(QWidget* notice)
{
    const QList<QTimer*> timers = notice->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

// The anchor's target, or an empty string when the text holds none.
QString hrefOf(QWidget* notice)
{
    // An empty document still counts one character, its closing paragraph mark. At position 1,
    // charFormat() describes the character before the cursor, which is the first one of the text.
    QTextDocument* doc = browser(notice)->document();
    if (doc->characterCount() < 3)
        return QString();
    QTextCursor c(doc);
    c.setPosition(1);
    return c.charFormat().isAnchor() ? c.charFormat().anchorHref() : QString();
}

// Position 1 lies just after the first character, so the click lands at the start of the link. It
// goes to the viewport because that is the widget in a text browser that receives the mouse.
void clickLink(QWidget* notice)
{
    QTextBrowser* b = browser(notice);
    QTextCursor c(b->document());
    c.setPosition(1);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(c).center());
}

// What the notice shows of a path: elided in the middle to its text area.
QString shownText(QWidget* notice, const QString& path)
{
    // The margin of 8 pixels, the font and the mnemonic flag must match what the notice uses;
    // otherwise the two texts would be cut at different places and the exact comparisons would
    // fail.
    return QFontMetrics(notice->font())
        .elidedText(path, Qt::ElideMiddle, browser(notice)->contentsRect().width() - 8, Qt::TextShowMnemonic);
}

bool samePicture(const QPixmap& shown, const QImage& expected)
{
    // Both sides are brought to one format without alpha, so that only the colours of the pixels
    // count and not how a pixmap stores them.
    return shown.toImage().convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
}
} // namespace

class tst_SnapshotInfoWnd : public QObject
{
    Q_OBJECT

private:
    QWidget* m_window = nullptr;
    QWidget* m_anchor = nullptr;
    UrlCatcher m_catcher;
    QTemporaryDir m_dir;

    // Both lookups search below m_window, so they return null once the notice has moved to another
    // window.
    SnapshotInfoWnd* notice() const { return m_window ? m_window->findChild<SnapshotInfoWnd*>() : nullptr; }
    SnapShotDialog* previewDialog() const { return m_window ? m_window->findChild<SnapShotDialog*>() : nullptr; }
    void show(const QString& path) { SnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, m_anchor); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The three schemes cover local folders and web links, so a click in a test doesn't start
        // a real program.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
        m_catcher.urls.clear();
        QCursor::setPos(pointerAway);
        m_window = new QWidget;
        m_window->setGeometry(20, 20, 300, 200);
        m_anchor = new QWidget(m_window);
        m_window->show();
    }

    void cleanup()
    {
        delete m_window; // takes the notice and its preview along
        m_window = nullptr;
        // Carries out pending deleteLater() requests now, so that no object of this test lives on
        // into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void frameAndPlace();
    void pictures_data();
    void pictures();
    void links_data();
    void links();
    void longAndEmptyPaths();
    void shownFlag();
    void doubleClick();
    void parentDeleted();
    void look();
};

void tst_SnapshotInfoWnd::frameAndPlace()
{
    const QString path = m_dir.filePath(QStringLiteral("place.png"));
    QVERIFY(writePicture(path, 40, 30, "PNG"));
    show(path);
    SnapshotInfoWnd* dlg = notice();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QVERIFY(dlg->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dlg->windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const QRect area = m_anchor->screen()->availableGeometry();
    // QRect::right() is the last column inside the area: with an area 1920 wide starting at 0 it
    // is 1919, so a notice 300 wide starts at 1619 and ends one column short of the edge. The
    // bottom works the same way.
    QCOMPARE(dlg->pos(), QPoint(area.right() - dlg->width(), area.bottom() - dlg->height()));
    QVERIFY(pictureLabel(dlg)->isVisible());
    QVERIFY(!dlg->findChild<QWidget*>(QStringLiteral("widget"))->isVisible());
    QVERIFY(!dlg->findChild<QWidget*>(QStringLiteral("m_pChkPSWTipHide"))->isVisible());
    // The close timer starts once control is back in the event loop.
    QTRY_VERIFY(closeTimer(dlg)->isActive());

    // Kept, not rebuilt, for the same window; its own instance, apart from
    // InformationDlg's.
    QSignalSpy destroyed(dlg, &QObject::destroyed);
    show(path);
    QCOMPARE(notice(), dlg);
    QVERIFY(!InformationDlg::IsShown());
    // A request from an anchor in another window moves the existing notice over to that window
    // instead of creating a second one.
    auto* other = new QWidget;
    auto* otherAnchor = new QWidget(other);
    other->show();
    SnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, otherAnchor);
    QCOMPARE(dlg->parentWidget(), other);
    QVERIFY(dlg->isVisible());
    QCOMPARE(destroyed.count(), 0);
    // Taken back before the other window is deleted, which would destroy the notice as its child.
    // The flags are passed along because setParent() without them would turn the notice into an
    // embedded widget.
    dlg->setParent(m_window, dlg->windowFlags());
    delete other;
}

void tst_SnapshotInfoWnd::pictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shows"); // "picture", "placeholder" or "none"
    QTest::newRow("png") << "png"
                         << "picture";
    QTest::newRow("jpeg") << "jpeg"
                          << "picture";
    QTest::newRow("truncated jpeg, completed") << "truncated jpeg"
                                               << "picture";
    // The placeholder is for a path with nothing behind it. Something that exists but can't be
    // read as a picture leaves the label empty, as the rows below expect.
    QTest::newRow("missing") << "missing"
                             << "placeholder";
    QTest::newRow("truncated png") << "truncated png"
                                   << "none";
    QTest::newRow("header claims 100000 x 100000") << "huge"
                                                   << "none";
    QTest::newRow("text named .png") << "text"
                                     << "none";
    QTest::newRow("folder") << "folder"
                            << "none";
}

void tst_SnapshotInfoWnd::pictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, shows);
    QString path = m_dir.filePath(kind + QStringLiteral(".png"));
    if (kind == QLatin1String("png"))
        QVERIFY(writePicture(path, 64, 48, "PNG"));
    else if (kind == QLatin1String("jpeg"))
        QVERIFY(writePicture(path = m_dir.filePath(QStringLiteral("j.jpg")), 64, 48, "JPEG"));
    else if (kind == QLatin1String("truncated jpeg"))
        QVERIFY(writeTruncated(path = m_dir.filePath(QStringLiteral("t.jpg")), 200, 100, "JPEG"));
    else if (kind == QLatin1String("truncated png"))
        QVERIFY(writeTruncated(path, 200, 100, "PNG"));
    else if (kind == QLatin1String("huge"))
        QVERIFY(writePngHeaderOnly(path, 100000, 100000));
    else if (kind == QLatin1String("text"))
        QVERIFY(writeBytes(path, "text"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));

    show(path);
    const QPixmap shown = pictureLabel(notice())->pixmap(Qt::ReturnByValue);
    if (shows == QLatin1String("picture"))
        QVERIFY(samePicture(shown, QImage(path)));
    else if (shows == QLatin1String("placeholder"))
        QVERIFY(samePicture(shown, QImage(placeholder)));
    else
        QVERIFY(shown.isNull());
    QCOMPARE(browser(notice())->toPlainText(), shownText(notice(), path));
}

void tst_SnapshotInfoWnd::links_data()
{
    QTest::addColumn<QString>("folderName"); // empty: a name without a folder
    // These folder names hold characters with a meaning in HTML or in a URL, and must survive both
    // in the text and in the link target.
    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("single quote") << "it's";
    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("ampersand") << "R&D";
    // Unescaped, the hash would start a URL fragment and cut the folder down to "cam".
    QTest::newRow("hash") << "cam#2";
    // Decoded once too often, this name would turn into "A".
    QTest::newRow("percent") << "%41";
    // Two spaces, which HTML would normally collapse into one.
    QTest::newRow("spaces") << "front  door";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Überwachung 监控");
    QTest::newRow("no slash") << "";
}

void tst_SnapshotInfoWnd::links()
{
    QFETCH(QString, folderName);
    // A short base, so most names are shown whole.
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/sXXXXXX"));
    QString folder;
    QString path;
    if (folderName.isEmpty()) {
        // A bare file name has no folder of its own, so the link is expected to lead to the
        // current directory.
        folder = QDir::currentPath();
        path = QStringLiteral("<i>a&'\".png");
    } else {
        folder = base.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("/s.png");
    }
    show(path);
    SnapshotInfoWnd* dlg = notice();
    const QUrl href(hrefOf(dlg));
    QVERIFY(href.isLocalFile());
    // Compared after decoding, so the test asks for the right folder and not for one particular
    // way of escaping it.
    QCOMPARE(href.toLocalFile(), folder);
    QCOMPARE(browser(dlg)->toPlainText(), shownText(dlg, path));
    if (folderName.isEmpty())
        QCOMPARE(browser(dlg)->toPlainText(), path); // short enough to be whole, markup and all

    clickLink(dlg);
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toLocalFile(), folder);

    // The bare name is left out here because its folder is the working directory, which must not
    // be removed. For the others, a click after the folder has gone opens nothing, so the count
    // stays at 1.
    if (!folderName.isEmpty()) {
        QVERIFY(QDir(folder).removeRecursively());
        show(path);
        clickLink(notice());
        QCOMPARE(m_catcher.urls.size(), 1);
    }
}

void tst_SnapshotInfoWnd::longAndEmptyPaths()
{
    const QString path = m_dir.filePath(QStringLiteral("a/very/long/folder/name/that/never/fits/into/the/notice/"
                                                       "where/it/is/shown/snapshot-2024-05-14.png"));
    show(path);
    SnapshotInfoWnd* dlg = notice();
    QTextBrowser* b = browser(dlg);
    const QString text = b->toPlainText();
    QVERIFY(text != path);
    // 0x2026 is the ellipsis character that elidedText() inserts. As the cut is in the middle, the
    // start of the path and the file extension both remain readable.
    QVERIFY(text.contains(QChar(0x2026)));
    QVERIFY(text.startsWith(path.left(3)));
    QVERIFY(text.endsWith(QStringLiteral(".png")));
    QVERIFY(QFontMetrics(dlg->font()).horizontalAdvance(text) <= b->contentsRect().width() - 8);
    // Only the visible text is shortened; the link still carries the whole folder.
    QCOMPARE(QUrl(hrefOf(dlg)).toLocalFile(), QFileInfo(path).absolutePath());

    // Refills the same notice, so dlg and b remain valid and must show nothing of the previous
    // path.
    show(QString());
    QVERIFY(b->toPlainText().isEmpty());
    QVERIFY(hrefOf(dlg).isEmpty());
    QVERIFY(samePicture(pictureLabel(dlg)->pixmap(Qt::ReturnByValue), QImage(placeholder)));
}

void tst_SnapshotInfoWnd::shownFlag()
{
    const QString path = m_dir.filePath(QStringLiteral("flag.png"));
    QVERIFY(writePicture(path, 40, 30, "PNG"));

    // Hovered at its timeout: it stays, and InformationDlg's flag stays clear.
    show(path);
    SnapshotInfoWnd* dlg = notice();
    // QCursor works in screen coordinates, so the centre of the notice has to be mapped first.
    QCursor::setPos(dlg->mapToGlobal(dlg->rect().center()));
    QTRY_VERIFY(closeTimer(dlg)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(closeTimer(dlg)->remainingTime() > 2000 && closeTimer(dlg)->remainingTime() < 2600, 5000);
    QVERIFY(dlg->isVisible());
    QVERIFY(!InformationDlg::IsShown());
    QCursor::setPos(pointerAway);
    // With the pointer gone, a later timeout is free to close the notice.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 5000);
    QVERIFY(!InformationDlg::IsShown());

    // Its timeout during an InformationDlg page leaves that page's flag set.
    show(path);
    // Staggers the two, so that the notice times out first, while the page is still up. The waits
    // below check that order: first the notice goes with the flag still set, then the flag clears.
    QTest::qWait(1200);
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("a page"), m_anchor, false, false, false);
    QVERIFY(InformationDlg::IsShown());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 4000);
    QVERIFY(InformationDlg::IsShown());
    QTRY_VERIFY_WITH_TIMEOUT(!InformationDlg::IsShown(), 4000);
}

void tst_SnapshotInfoWnd::doubleClick()
{
    const QString path = m_dir.filePath(QStringLiteral("double.png"));
    QVERIFY(writePicture(path, 120, 90, "PNG"));
    show(path);
    SnapshotInfoWnd* dlg = notice();
    QTRY_VERIFY(closeTimer(dlg)->isActive());
    // Under the pointer, as a real double click is.
    const QPoint centre = dlg->rect().center();
    QCursor::setPos(dlg->mapToGlobal(centre));
    // Sent to the notice itself, near its corner, and not to the picture or text inside it.
    QTest::mouseDClick(dlg, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(!dlg->isVisible());
    SnapShotDialog* preview = previewDialog();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isModal());
    auto* box = preview->findChild<morvu::PathComboBox*>(QStringLiteral("m_pPathComboBox"));
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), path);
    // Attached only after the preview has opened, yet in time, because the dialog reports a
    // picture on a later turn of the event loop.
    QSignalSpy previews(preview, &SnapShotDialog::SignalPreviewChanged);
    QTRY_COMPARE(previews.count(), 1);

    // Hidden under the pointer is not hovered: the timeout ends it.
    QTRY_VERIFY_WITH_TIMEOUT(!closeTimer(dlg)->isActive(), 5000);
    QVERIFY(!dlg->isVisible());

    // The same preview serves the next double click.
    show(path);
    QTest::mouseDClick(notice(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(previewDialog(), preview);
    // Counts the dialogs as well, since findChild() alone wouldn't reveal a second one.
    QCOMPARE(m_window->findChildren<SnapShotDialog*>().size(), 1);
    QCursor::setPos(pointerAway);
}

void tst_SnapshotInfoWnd::parentDeleted()
{
    const QString path = m_dir.filePath(QStringLiteral("gone.png"));
    QVERIFY(writePicture(path, 40, 30, "PNG"));
    show(path);
    QTest::mouseDClick(notice(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<SnapshotInfoWnd> oldNotice(notice());
    QPointer<SnapShotDialog> oldPreview(previewDialog());
    QVERIFY(oldNotice && oldPreview);
    delete m_window;
    QVERIFY(!oldNotice && !oldPreview);

    // The members get a new window at once, since cleanup() deletes m_window and would otherwise
    // delete the old one twice. The notice and the preview must then be created afresh, not
    // reached through pointers to the destroyed ones.
    m_window = new QWidget;
    m_anchor = new QWidget(m_window);
    m_window->show();
    show(path);
    QVERIFY(notice());
    QVERIFY(notice()->isVisible());
    QTest::mouseDClick(notice(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(previewDialog());
    QVERIFY(previewDialog()->isVisible());
}

void tst_SnapshotInfoWnd::look()
{
    // A style sheet on the window also reaches the notice as its child. Style sheets write the
    // "::" of a C++ namespace as "--".
    m_window->setStyleSheet(QStringLiteral("morvu--SnapshotInfoWnd { background: #1f262d; }"
                                           "morvu--SnapshotInfoWnd #m_pLabelPath { background: transparent; }"));
    const QString path = m_dir.filePath(QStringLiteral("Captures/Entrance/2024-05-14 08.15.02.png"));
    // Creates the folders first, as the picture is written two levels below the temporary
    // directory.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writePicture(path, 320, 180, "PNG"));
    show(path);
    QVERIFY(QTest::qWaitForWindowExposed(notice()));
    saveGrab(notice(), QStringLiteral("snapshotinfownd"));
}

BRENQUIL_TEST_MAIN(tst_SnapshotInfoWnd)
#include "tst_snapshotinfownd.moc"
