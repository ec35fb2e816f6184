/*
 * Tests the snapshot dialog, which lists a picture path in a combo box and previews the picture in
 * a label. Each test and each data row gets a fresh, exposed dialog from init(), which cleanup()
 * destroys again. A path goes in through SetSnapFile() or a simulated drop; the combo box changes
 * at once, while the preview follows on a later turn of the event loop and reports itself with
 * SignalPreviewChanged. The tests therefore spy on that signal and wait for it before they look at
 * the label.
 */
#include "PictureFiles.h"
#include "TestFixture.h"

#include "Dialogs/SnapShotDialog.h"
#include "controls/PathComboBox.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

using morvu::PathComboBox;
using morvu::SnapShotDialog;
using namespace BrenquilTest;

namespace {
// Looks the label up by its object name, so a renamed widget gives null here.
QLabel* preview(QWidget* dlg)
{
    return dlg->findChild<QLabel*>(QStringLiteral("m_pImageLabel"));
}

PathComboBox* combo(QWidget* dlg)
{
    return dlg->findChild<PathComboBox*>(QStringLiteral("m_pPathComboBox"));
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Sends the drag-enter first and then the drop, as a real drag would. sendEvent() delivers
// synchronously and takes no ownership, so the events and their mime data can live on the stack.
void drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropEvent);
}
} // namespace

class tst_SnapShotDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        m_dlg.reset(new SnapShotDialog);
        m_dlg->show();
        // The label has its final size once the dialog is laid out and shown, and pictures()
        // computes its expected sizes from it.
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    }
    void cleanup() { m_dlg.reset(); }

    void form();
    void fileDialog();
    void pictures_data();
    void pictures();
    void drops_data();
    void drops();
    void deletedWithPreviewQueued();
    void look();

private:
    QString file(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<SnapShotDialog> m_dlg;
};

void tst_SnapShotDialog::form()
{
    QWidget* centre = m_dlg->getSetupUiWidget();
    QCOMPARE(centre->objectName(), QStringLiteral("SnapshotDialogUi"));
    QVERIFY(centre->findChild<QGridLayout*>(QStringLiteral("gridLayout")));
    QVERIFY(combo(m_dlg.get()));
    QCOMPARE(combo(m_dlg.get())->maximumHeight(), 20);
    QVERIFY(preview(m_dlg.get())->acceptDrops());
    QCOMPARE(preview(m_dlg.get())->alignment(), Qt::AlignCenter);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Snapshot"));
    QCOMPARE(m_dlg->size(), QSize(800, 600));
}

void tst_SnapShotDialog::fileDialog()
{
    // Starts as a mode other than the expected one, so the comparison can't pass on an untouched
    // value.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    QStringList filters;
    QString title;
    bool seen = false;
    // Set before the click, so that it still fires if the click doesn't return until the modal
    // file dialog closes. It copies out what is compared later, then rejects the dialog to let the
    // test go on.
    QTimer::singleShot(300, [&] {
        if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            mode = fd->fileMode();
            filters = fd->nameFilters();
            title = fd->windowTitle();
            fd->reject();
        }
    });
    PathComboBox* box = combo(m_dlg.get());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 5, box->height() / 2));
    QTRY_VERIFY(seen);
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(filters, QStringList{QStringLiteral("Image Files(*.png *.jpg *jpeg *.bmp)")});
    QCOMPARE(title, QStringLiteral("Select File"));
}

void tst_SnapShotDialog::pictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("shown");
    QTest::newRow("small: unscaled") << "png" << QSize(400, 300) << true;
    QTest::newRow("wide: squeezed across only") << "png" << QSize(2000, 100) << true;
    QTest::newRow("tall: squeezed down only") << "png" << QSize(100, 2000) << true;
    QTest::newRow("large: both sides") << "jpeg" << QSize(3000, 2000) << true;
    // The same kind of damage has opposite results: a cut JPEG still gives a picture of its full
    // size, a cut PNG gives none.
    QTest::newRow("truncated jpeg, completed") << "truncated jpeg" << QSize(300, 200) << true;
    QTest::newRow("truncated png") << "truncated png" << QSize(300, 200) << false;
    QTest::newRow("header claims 100000 x 100000") << "huge" << QSize() << false;
    QTest::newRow("text named .png") << "text" << QSize() << false;
    QTest::newRow("missing") << "missing" << QSize() << false;
    QTest::newRow("folder") << "folder" << QSize() << false;
    QTest::newRow("empty path") << "empty" << QSize() << false;
}

void tst_SnapShotDialog::pictures()
{
    QFETCH(QString, kind);
    QFETCH(QSize, picture);
    QFETCH(bool, shown);

    // Most kinds use this name. The JPEG kinds assign a new path inside the call that writes the
    // file, and "missing" matches no branch, so nothing is written for it.
    QString path = file(kind + QStringLiteral(".png"));
    if (kind == QLatin1String("png"))
        QVERIFY(writePicture(path, picture.width(), picture.height(), "PNG"));
    else if (kind == QLatin1String("jpeg"))
        QVERIFY(writePicture(path = file(QStringLiteral("large.jpg")), picture.width(), picture.height(), "JPEG"));
    else if (kind == QLatin1String("truncated jpeg"))
        QVERIFY(writeTruncated(path = file(QStringLiteral("cut.jpg")), picture.width(), picture.height(), "JPEG"));
    else if (kind == QLatin1String("truncated png"))
        QVERIFY(writeTruncated(path, picture.width(), picture.height(), "PNG"));
    else if (kind == QLatin1String("huge"))
        QVERIFY(writePngHeaderOnly(path, 100000, 100000));
    else if (kind == QLatin1String("text"))
        QVERIFY(writeBytes(path, "hello"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkpath(path));
    else if (kind == QLatin1String("empty"))
        path.clear();

    QLabel* label = preview(m_dlg.get());
    // Something shown before, so an empty result is seen to clear it.
    const QString before = file(QStringLiteral("before.png"));
    QVERIFY(writePicture(before, 20, 20, "PNG"));
    QSignalSpy previews(m_dlg.get(), &SnapShotDialog::SignalPreviewChanged);
    m_dlg->SetSnapFile(before);
    QTRY_COMPARE(previews.count(), 1);
    // Drops the signal of the first picture, so the counts below belong to the path under test
    // alone.
    previews.clear();

    m_dlg->SetSnapFile(path);
    // The path is listed at once, even when no picture can be shown for it.
    QCOMPARE(items(combo(m_dlg.get())), QStringList{path});
    QCOMPARE(previews.count(), 0); // one turn of the event loop later
    if (shown) {
        QTRY_COMPARE(previews.count(), 1);
        QCOMPARE(previews.first().first().toString(), path);
        // boundedTo() limits each side on its own, so the aspect ratio isn't kept: in a label of
        // 780 x 500, a picture of 2000 x 100 becomes 780 x 100.
        const QSize expected = picture.boundedTo(label->size());
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), expected);
    } else {
        // A signal that must not come can't be waited for, so the event loop gets 50 ms in which a
        // queued preview would report itself.
        QTest::qWait(50);
        QCOMPARE(previews.count(), 0);
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    }
}

void tst_SnapShotDialog::drops_data()
{
    QTest::addColumn<QStringList>("dropped"); // "dir" a folder, "web" an http URL, else a picture name
    QTest::addColumn<QStringList>("previewed");
    QTest::addColumn<QString>("stays");
    // The files are previewed in the order of the drop, and the last one stays in the combo box.
    QTest::newRow("three files") << QStringList{"a.png", "b.png", "c.png"} << QStringList{"a.png", "b.png", "c.png"}
                                 << "c.png";
    // A folder replaces the listed path but sends no preview signal.
    QTest::newRow("a folder") << QStringList{"dir"} << QStringList() << "dir";
    QTest::newRow("file, folder, file") << QStringList{"a.png", "dir", "b.png"} << QStringList{"a.png", "b.png"}
                                        << "b.png";
    // A URL that isn't a local file changes nothing, so the picture set before the drop stays.
    QTest::newRow("an http URL") << QStringList{"web"} << QStringList() << "start.png";
}

void tst_SnapShotDialog::drops()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, previewed);
    QFETCH(QString, stays);

    auto pathOf = [this](const QString& name) {
        return name == QLatin1String("dir") ? m_dir.path() + QStringLiteral("/folder") : file(name);
    };
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    for (const char* name : {"a.png", "b.png", "c.png", "start.png"})
        QVERIFY(writePicture(file(QString::fromLatin1(name)), 30, 20, "PNG"));
    m_dlg->SetSnapFile(file(QStringLiteral("start.png")));
    QSignalSpy previews(m_dlg.get(), &SnapShotDialog::SignalPreviewChanged);
    // The start picture must have been previewed before the drop, or its late signal would be
    // counted with the dropped ones.
    QTRY_COMPARE(previews.count(), 1);
    previews.clear();

    QList<QUrl> urls;
    for (const QString& name : dropped)
        urls << (name == QLatin1String("web") ? QUrl(QStringLiteral("http://example.com/a.png"))
                                              : QUrl::fromLocalFile(pathOf(name)));
    drop(preview(m_dlg.get()), urls);
    // QTRY_COMPARE stops at the first match, so without this wait an expected count of 0 would
    // pass before a surplus signal could arrive.
    QTest::qWait(50);
    QTRY_COMPARE(previews.count(), previewed.size());
    for (int i = 0; i < previewed.size(); ++i)
        QCOMPARE(previews.at(i).first().toString(), pathOf(previewed.at(i)));
    QCOMPARE(items(combo(m_dlg.get())), QStringList{pathOf(stays)});
    // A folder that stays leaves the preview empty.
    QCOMPARE(preview(m_dlg.get())->pixmap(Qt::ReturnByValue).isNull(), stays == QLatin1String("dir"));
}

// Has no result to compare: it passes if the event loop runs for 20 ms without a call reaching the
// destroyed dialog.
void tst_SnapShotDialog::deletedWithPreviewQueued()
{
    const QString path = file(QStringLiteral("queued.png"));
    QVERIFY(writePicture(path, 50, 50, "PNG"));
    m_dlg->SetSnapFile(path);
    m_dlg.reset(); // Qt drops the queued call
    QTest::qWait(20);
}

void tst_SnapShotDialog::look()
{
    const QString path = file(QStringLiteral("look.png"));
    QVERIFY(writePicture(path, 1600, 900, "PNG"));
    QSignalSpy previews(m_dlg.get(), &SnapShotDialog::SignalPreviewChanged);
    m_dlg->SetSnapFile(path);
    // The grab has to wait for the preview, since the label is filled later than SetSnapFile()
    // returns.
    QTRY_COMPARE(previews.count(), 1);
    saveGrab(m_dlg.get(), QStringLiteral("snapshotdialog"));
}

BRENQUIL_TEST_MAIN(tst_SnapShotDialog)
#include "tst_snapshotdialog.moc"
