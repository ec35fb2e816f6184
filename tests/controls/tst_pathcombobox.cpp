// The path combo box: the dialog each mode opens, what a choice or a cancel
// leaves, where presses and keys lead, the error look and the tool tip.
#include "TestFixture.h"

#include "controls/MultiStateLineEdit.h"
#include "controls/PathComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using morvu::PathComboBox;

namespace {

// Runs act on the file dialog once it is the active modal window; records
// what the dialog looked like. Nothing runs once context is gone, so a case
// that opens no dialog leaves no timer behind.
struct DialogSeen
{
    // Stays false when no file dialog was the active modal widget, which lets a case prove that
    // none was opened.
    bool opened = false;
    QString caption;
    QString directory;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool dirsOnly = false;
};

// Call this just before the step that opens the dialog. That step blocks in the dialog's own event
// loop, and the zero timer fires inside it. act has to end the dialog, or the blocked call does
// not return. seen is kept as a pointer, so it must outlive the timer.
void whenDialogOpens(QObject* context, DialogSeen* seen, std::function<void(QFileDialog*)> act)
{
    QTimer::singleShot(0, context, [seen, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The dialog's state is copied before act runs, since act may close the dialog or delete
        // the box that opened it.
        seen->opened = true;
        seen->caption = dialog->windowTitle();
        seen->directory = dialog->directory().absolutePath();
        seen->acceptMode = dialog->acceptMode();
        seen->dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        act(dialog);
    });
}

void typeAndAccept(QFileDialog* dialog, const QString& typed)
{
    // Relies on the object name of the name field in Qt's own file dialog, which is why native
    // dialogs are switched off in initTestCase.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own handling of the typed name still runs.
    static_cast<QDialog*>(dialog)->accept();
}

QStringList itemsOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// What a rich-text tool tip shows.
QString shownText(const QString& tip)
{
    // Lets Qt parse the markup and returns just the visible characters, so an escaped path can be
    // compared with the original one.
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Qt's deprecated DirectoryOnly: none of the modes the box knows.
const int kUnknownMode = 4;

void touch(const QString& path)
{
    QFile file(path);
    // A failure here gives just a warning; the cases that choose existing files would then fail
    // later. The destructor closes the file, which stays empty.
    if (!file.open(QIODevice::WriteOnly))
        qWarning("cannot create %s", qPrintable(path));
}

} // namespace

class TestPathComboBox : public QObject
{
    Q_OBJECT

private:
    // One temporary directory shared by the cases and removed together with this object.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void initTestCase()
    {
        // Must be set before the first dialog is made. The helpers look for a QFileDialog with
        // reachable child widgets, which a native dialog does not offer.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(m_dir.isValid());
        // The folder name holds a non-ASCII letter, spaces, a tag and an ampersand, the characters
        // that a path or a rich-text tool tip could garble.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Kamera ü <b>x</b> & co")));
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            touch(path(QString::fromLatin1(name)));
    }

    void construction()
    {
        PathComboBox box;
        QVERIFY(box.isEditable());
        // The combo box must bring its own editor type, not the plain line edit that an editable
        // QComboBox creates.
        auto* edit = qobject_cast<morvu::MultiStateLineEdit*>(box.lineEdit());
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("PathComboBox_LineEdit"));
        QCOMPARE(edit->parent(), &box);
    }

    // No mode is set here, so the case also pins down that choosing a folder is what the box does
    // by default.
    void folderChoice()
    {
        PathComboBox box;
        QSignalSpy bracket(&box, &PathComboBox::signalCloseMenuWidget);
        const QString folder = path(QStringLiteral("Kamera ü <b>x</b> & co"));
        DialogSeen seen;
        whenDialogOpens(&box, &seen, [folder](QFileDialog* d) {
            d->setDirectory(folder);
            static_cast<QDialog*>(d)->accept();
        });
        box.SetDirectory(m_dir.path());
        // Returns once the dialog has closed, so the checks below see the finished result.
        box.showPopup();
        QVERIFY(seen.opened);
        QCOMPARE(seen.caption, QStringLiteral("Select Directory"));
        QVERIFY(seen.dirsOnly);
        QCOMPARE(seen.directory, m_dir.path());
        // Non-ASCII and markup stay as they are; one trailing slash.
        QCOMPARE(itemsOf(&box), QStringList{folder + QLatin1Char('/')});
        QCOMPARE(shownText(box.toolTip()), folder + QLatin1Char('/'));
        // The signal brackets the dialog: first false before it opens, then true after it has
        // closed.
        QCOMPARE(bracket.count(), 2);
        QCOMPARE(bracket.at(0).at(0).toBool(), false);
        QCOMPARE(bracket.at(1).at(0).toBool(), true);

        // The caption stays; the text in the box wins over the start folder.
        box.SetDirectory(QDir::rootPath());
        whenDialogOpens(&box, &seen, [](QFileDialog* d) { d->reject(); });
        box.showPopup();
        QCOMPARE(seen.caption, QStringLiteral("Select Directory"));
        // The box now holds the folder with a trailing slash, while absolutePath reports it
        // without one.
        QCOMPARE(seen.directory, folder);
    }

    void cancelKeepsItems_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save") << int(QFileDialog::AnyFile);
        QTest::newRow("open") << int(QFileDialog::ExistingFile);
        QTest::newRow("folder") << int(QFileDialog::Directory);
        QTest::newRow("several") << int(QFileDialog::ExistingFiles);
        QTest::newRow("unknown mode") << kUnknownMode;
    }

    void cancelKeepsItems()
    {
        QFETCH(int, mode);
        PathComboBox box;
        box.addItem(m_dir.path());
        box.SetFileMode(static_cast<QFileDialog::FileMode>(mode));
        QSignalSpy bracket(&box, &PathComboBox::signalCloseMenuWidget);
        DialogSeen seen;
        whenDialogOpens(&box, &seen, [](QFileDialog* d) { d->reject(); });
        box.showPopup();
        // An unknown mode opens no dialog, yet the two signals below are still expected, so a
        // listener gets its closing true in that case as well.
        QCOMPARE(seen.opened, mode != kUnknownMode);
        QCOMPARE(itemsOf(&box), QStringList{m_dir.path()});
        QCOMPARE(bracket.count(), 2);
        QCOMPARE(bracket.at(0).at(0).toBool(), false);
        QCOMPARE(bracket.at(1).at(0).toBool(), true);
        // No list pop-up of the base class either.
        QVERIFY(!QApplication::activePopupWidget());
    }

    void fileChoices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("tipFollows");
        QTest::addColumn<int>("acceptMode");
        const QString dir = m_dir.path() + QLatin1Char('/');
        // For saving, the typed name need not exist; the rows for opening use files created in
        // initTestCase.
        QTest::newRow("save") << int(QFileDialog::AnyFile) << "new.mp4" << QStringList{dir + "new.mp4"} << true
                              << int(QFileDialog::AcceptSave);
        QTest::newRow("open") << int(QFileDialog::ExistingFile) << "b.txt" << QStringList{dir + "b.txt"} << true
                              << int(QFileDialog::AcceptOpen);
        // Qt's dialog splits quoted names separated by spaces into several files. The expected
        // list must be in sorted order, because the result is sorted before it is compared.
        QTest::newRow("several") << int(QFileDialog::ExistingFiles) << "\"a.txt\" \"b.txt\" \"c.txt\""
                                 << QStringList{dir + "a.txt", dir + "b.txt", dir + "c.txt"} << false
                                 << int(QFileDialog::AcceptOpen);
    }

    void fileChoices()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, items);
        QFETCH(bool, tipFollows);
        QFETCH(int, acceptMode);
        PathComboBox box;
        // Gives the check at the end something to detect: after one choice this tip must be
        // replaced, after several it must be empty.
        box.setToolTip(QStringLiteral("old tip"));
        box.SetFileMode(static_cast<QFileDialog::FileMode>(mode));
        box.SetTitle(QStringLiteral("Pick"));
        box.SetDirectory(m_dir.path());
        DialogSeen seen;
        whenDialogOpens(&box, &seen, [typed](QFileDialog* d) { typeAndAccept(d, typed); });
        box.showPopup();
        QCOMPARE(seen.caption, QStringLiteral("Pick"));
        QCOMPARE(int(seen.acceptMode), acceptMode);
        QStringList got = itemsOf(&box);
        // The order in which the dialog returns several files is not part of the test.
        got.sort();
        QCOMPARE(got, items);
        QCOMPARE(box.toolTip(), tipFollows ? items.first() : QString());
    }

    void toolTipShowsTheTextLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("escaped");
        QTest::newRow("plain path") << "/srv/recordings/front door" << false;
        QTest::newRow("ampersand") << " & " << false;
        QTest::newRow("tag") << "<b>x</b>" << true;
        QTest::newRow("entity") << "&lt;" << true;
    }

    void toolTipShowsTheTextLiterally()
    {
        QFETCH(QString, text);
        QFETCH(bool, escaped);
        PathComboBox box;
        box.setEditText(text);
        box.SetFileMode(QFileDialog::Directory);
        if (escaped) {
            // Text that Qt could take for markup is escaped and wrapped, with white space kept.
            // For example "&lt;" turns into "&amp;lt;" inside the span, which is shown as "&lt;"
            // again.
            QCOMPARE(box.toolTip(), QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped()
                                        + QStringLiteral("</span>"));
            QCOMPARE(shownText(box.toolTip()), text);
        } else {
            QCOMPARE(box.toolTip(), text);
        }
    }

    void pressesAndKeys()
    {
        PathComboBox box;
        box.resize(240, 26);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QSignalSpy bracket(&box, &PathComboBox::signalCloseMenuWidget);
        DialogSeen seen;
        const auto reject = [](QFileDialog* d) { d->reject(); };

        // The text part, by the edit or the box's own frame, opens nothing.
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        // At width 240 this is the point (216, 1), on the top edge and still left of the arrow.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.width() - 24, 1));
        QTest::keyClick(&box, Qt::Key_Space);
        // The signal comes even when no dialog opens, so a count of 0 shows that none of the three
        // inputs reached the opening code.
        QCOMPARE(bracket.count(), 0);

        whenDialogOpens(&box, &seen, reject);
        // The point (230, 13) lies on the arrow. The press blocks until the dialog is rejected,
        // and the release follows afterwards.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.width() - 10, box.height() / 2));
        QVERIFY(seen.opened);
        QCOMPARE(bracket.count(), 2);

        // Reset, so that the next check on opened cannot pass because of the earlier dialog.
        seen = DialogSeen();
        whenDialogOpens(&box, &seen, reject);
        QTest::keyClick(&box, Qt::Key_F4);
        QVERIFY(seen.opened);
        BrenquilTest::saveGrab(&box, QStringLiteral("pathcombobox"));
    }

    void errorState()
    {
        QWidget window;
        // The rule matches by object name, so the error look depends on the box changing its name
        // and having its style applied again.
        window.setStyleSheet(QStringLiteral("QComboBox#pathComboBoxError { border: 1px solid rgb(220, 0, 0); }"));
        auto* box = new PathComboBox(&window);
        box->setEditText(m_dir.path());
        box->resize(240, 26);
        window.resize(260, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = box->grab().toImage();
        box->setErrorState(true);
        QCOMPARE(box->objectName(), QStringLiteral("pathComboBoxError"));
        // With a height of 26, the point (0, 13) is halfway down the left border.
        QCOMPARE(box->grab().toImage().pixelColor(0, 13), QColor(220, 0, 0));
        BrenquilTest::saveGrab(box, QStringLiteral("pathcombobox_error"));
        box->setErrorState(false);
        QCOMPARE(box->objectName(), QString());
        // Equality with the earlier grab proves that the red border is gone and that the rest of
        // the look came back unchanged.
        QCOMPARE(box->grab().toImage(), before);
    }

    void deletedWhileTheDialogRuns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save") << int(QFileDialog::AnyFile);
        QTest::newRow("folder") << int(QFileDialog::Directory);
        QTest::newRow("several") << int(QFileDialog::ExistingFiles);
    }

    // The box is deleted from inside the dialog it opened. When the nested event loop returns, the
    // box's code must not touch its own members or emit again.
    void deletedWhileTheDialogRuns()
    {
        QFETCH(int, mode);
        auto* box = new PathComboBox;
        box->resize(240, 26);
        box->SetFileMode(static_cast<QFileDialog::FileMode>(mode));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Turns null by itself when the box is destroyed, so it can be tested afterwards, unlike
        // the raw pointer.
        QPointer<PathComboBox> alive(box);
        QSignalSpy bracket(box, &PathComboBox::signalCloseMenuWidget);
        DialogSeen seen;
        // The test object is the context here, because the box is destroyed while the callback is
        // running.
        whenDialogOpens(this, &seen, [box](QFileDialog*) { delete box; });
        // A press only: the release would go to the deleted box.
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 10, box->height() / 2));
        QVERIFY(seen.opened);
        QVERIFY(!alive);
        // Just the opening signal was sent; the closing one has no sender any more.
        QCOMPARE(bracket.count(), 1);
        // Deleting the box must also take the dialog down, or the application would stay blocked
        // by a modal window.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

BRENQUIL_TEST_MAIN(TestPathComboBox)
#include "tst_pathcombobox.moc"
