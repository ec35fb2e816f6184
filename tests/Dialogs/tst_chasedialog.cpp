/*
 * Puts two wait dialogs, one playing a movie and one turning a picture, through the same cases.
 * makeChase() builds either dialog and hides the difference behind a Chase, so a bool column in a
 * data table selects the class. The tests then send stop requests or progress values through it
 * and read the outcome from exec(), the signal counts and the labels inside the dialog. A stop
 * request made before the dialog is shown has to wait, so several cases depend on whether the
 * request comes before or during exec().
 */
#include "PictureFiles.h"
#include "TestFixture.h"

#include "Dialogs/ChaseDialog.h"
#include "Dialogs/ChaseLabels_p.h"
#include "windows/BaseTitle.h"

#include <QElapsedTimer>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using morvu::ChaseDialog;
using morvu::ChaseImageDialog;
using morvu::CircleLabel;
using morvu::MovieLabel;

namespace {
const QString spinPicture = QStringLiteral(":/Pelmora/Image/Pelmor/common_close_sm.png");

// One interface over both dialogs, so tables can run each case on both.
struct Chase
{
    // Owns the dialog. The functions below hold a plain pointer to it, so they must not be called
    // once dlg is reset. Moving a Chase is fine, because the dialog itself stays at the same
    // address.
    std::unique_ptr<morvu::BaseDialog> dlg;
    std::function<void()> accept, reject, immediately;
    std::function<void(int)> progress;
};

// The parameters do not reach both classes alike: title is used for the image dialog alone, and a
// null file is replaced by spinPicture there but handed unchanged to the movie dialog.
Chase makeChase(bool image, const QString& file = QString(), bool cancel = false, bool title = false)
{
    Chase c;
    if (image) {
        auto* d =
            new ChaseImageDialog(nullptr, file.isNull() ? spinPicture : file, QStringLiteral("Wait"), cancel, title);
        c.dlg.reset(d);
        c.accept = [d] { d->OnStopChaseByAccept(); };
        c.reject = [d] { d->OnStopChaseByReject(); };
        c.immediately = [d] { d->OnImmediatelyStopChase(); };
        c.progress = [d](int v) { d->OnSetProgressValue(v); };
    } else {
        auto* d = new ChaseDialog(nullptr, file, QStringLiteral("Wait"), cancel);
        c.dlg.reset(d);
        c.accept = [d] { d->OnStopChaseByAccept(); };
        c.reject = [d] { d->OnStopChaseByReject(); };
        c.immediately = [d] { d->OnImmediatelyStopChase(); };
        c.progress = [d](int v) { d->OnSetProgressValue(v); };
    }
    return c;
}

// The movie dialog draws its progress as overlay text on a MovieLabel, while the image dialog uses
// the text of its CircleLabel. The label found tells which dialog this is, so dlg must contain one
// of the two.
QString shownProgress(morvu::BaseDialog* dlg)
{
    if (auto* movie = dlg->findChild<MovieLabel*>())
        return movie->overlayText();
    return dlg->findChild<CircleLabel*>()->text();
}
} // namespace

class tst_ChaseDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each row of a data table, so the guard is armed
    // afresh for every row and not once per function.
    void init() { m_safety.arm(); }
    void cleanup() { m_safety.disarm(); }

    void frame_data();
    void frame();
    void stopRequests_data();
    void stopRequests();
    void lastRequestWins_data();
    void lastRequestWins();
    void progressValues_data();
    void progressValues();
    void stopButtonActsOnPress();
    void movie();
    void missingFiles_data();
    void missingFiles();
    void spin();
    void look();

private:
    BrenquilTest::ModalSafety m_safety;
};

void tst_ChaseDialog::frame_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("movie") << false << false << false << QSize(280, 190);
    QTest::newRow("movie with Cancel") << false << true << false << QSize(280, 190);
    QTest::newRow("image") << true << false << false << QSize(115, 115);
    QTest::newRow("image with Cancel and title") << true << true << true << QSize(115, 115);
}

void tst_ChaseDialog::frame()
{
    QFETCH(bool, image);
    QFETCH(bool, cancel);
    QFETCH(bool, title);
    QFETCH(QSize, size);
    Chase c = makeChase(image, QString(), cancel, title);
    c.dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.dlg.get()));
    QCOMPARE(c.dlg->size(), size);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(c.dlg->minimumSize(), size);
    QCOMPARE(c.dlg->maximumSize(), size);
    // Compared as one number, so an additional flag fails the check just as a missing one does.
    QCOMPARE(int(c.dlg->windowFlags()), 0x803);
    QCOMPARE(c.dlg->windowTitle(), QStringLiteral("Wait"));
    // A child reports itself visible only when its window is shown too, so these checks have to
    // follow show().
    QCOMPARE(c.dlg->getBottomWidget()->isVisible(), cancel);
    QVERIFY(!c.dlg->getConfirmButtom()->isVisible());
    QVERIFY(!c.dlg->getConfirmButtom()->isEnabled());
    QCOMPARE(c.dlg->getCancelButtom()->isEnabled(), cancel);
    if (image) {
        // Left out for the movie rows, since makeChase() does not pass title on to that dialog.
        QCOMPARE(c.dlg->baseTitle()->isVisible(), title);
        QVERIFY(c.dlg->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(c.dlg->findChild<CircleLabel*>()->size(), QSize(70, 70));
    }
}

void tst_ChaseDialog::stopRequests_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("slot"); // 0 accept, 1 reject, 2 immediately
    QTest::addColumn<bool>("beforeExec");
    QTest::addColumn<int>("result");
    // Two classes, two moments and three requests give 12 rows. The expected result is what exec()
    // returns: 1 for accept and for an immediate stop, 0 for reject.
    for (bool image : {false, true}) {
        const char* cls = image ? "image" : "movie";
        for (bool before : {true, false}) {
            const char* when = before ? "before exec" : "during exec";
            QTest::addRow("%s, accept %s", cls, when) << image << 0 << before << 1;
            QTest::addRow("%s, reject %s", cls, when) << image << 1 << before << 0;
            QTest::addRow("%s, immediately %s", cls, when) << image << 2 << before << 1;
        }
    }
}

void tst_ChaseDialog::stopRequests()
{
    QFETCH(bool, image);
    QFETCH(int, slot);
    QFETCH(bool, beforeExec);
    QFETCH(int, result);
    Chase c = makeChase(image);
    // The string form looks the signal up at run time in the object's real class, so one line
    // serves both dialogs through the BaseDialog pointer.
    QSignalSpy cancelled(c.dlg.get(), SIGNAL(SignalCancel()));
    QSignalSpy accepted(c.dlg.get(), &QDialog::accepted);
    const std::function<void()> request = slot == 0 ? c.accept : slot == 1 ? c.reject : c.immediately;
    if (beforeExec) {
        request();
        // Ticks pass while hidden: the request waits for the show.
        QTest::qWait(700);
        QCOMPARE(accepted.count() + cancelled.count(), 0);
    } else {
        // exec() blocks, so the request has to come from a timer that fires inside its event loop.
        QTimer::singleShot(100, request);
    }
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(c.dlg->exec(), result);
    // At the first tick after the show (at once for an immediate stop during exec).
    QVERIFY2(clock.elapsed() < 1000, QByteArray::number(clock.elapsed()));
    // The result also gives the signal counts: a result of 1 needs one accepted() and no
    // SignalCancel(), a result of 0 the reverse.
    QCOMPARE(cancelled.count(), result == 0 ? 1 : 0);
    QCOMPARE(accepted.count(), result);

    // The request is used up: a second run waits for a new one.
    QTimer::singleShot(700, c.dlg.get(), &QDialog::reject);
    // The timer's reject() ends this run with 0. An accept left over from the first run would end
    // it with 1 instead.
    QCOMPARE(c.dlg->exec(), 0);
}

void tst_ChaseDialog::lastRequestWins_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("movie") << false;
    QTest::newRow("image") << true;
}

// Both orders run on the same dialog, so a fixed preference for accept or for reject would fail
// one of the two halves.
void tst_ChaseDialog::lastRequestWins()
{
    QFETCH(bool, image);
    Chase c = makeChase(image);
    c.accept();
    c.reject();
    QCOMPARE(c.dlg->exec(), 0);
    c.reject();
    c.accept();
    QCOMPARE(c.dlg->exec(), 1);

    // Destroyed with a request pending.
    Chase pending = makeChase(image);
    pending.reject();
    pending.dlg->show();
    pending.dlg.reset();
    // Gives a timer or queued call that outlived the dialog time to fire while the test still
    // runs.
    QTest::qWait(600);
}

void tst_ChaseDialog::progressValues_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    for (bool image : {false, true}) {
        const char* cls = image ? "image" : "movie";
        QTest::addRow("%s 0", cls) << image << 0 << "0%";
        QTest::addRow("%s 42", cls) << image << 42 << "42%";
        QTest::addRow("%s 100", cls) << image << 100 << "100%";
        // progressValues() sets 7 before the value under test, so an ignored value leaves "7%" on
        // show. The limits 0 and 100 themselves are accepted.
        QTest::addRow("%s 101 ignored", cls) << image << 101 << "7%";
        QTest::addRow("%s -1 ignored", cls) << image << -1 << "7%";
    }
}

void tst_ChaseDialog::progressValues()
{
    QFETCH(bool, image);
    QFETCH(int, value);
    QFETCH(QString, shown);
    Chase c = makeChase(image);
    c.progress(7);
    c.progress(value);
    QCOMPARE(shownProgress(c.dlg.get()), shown);
}

// Sends a press without a release during exec(). The run ending with 0 and one SignalCancel()
// shows that the button does not wait for a full click.
void tst_ChaseDialog::stopButtonActsOnPress()
{
    ChaseImageDialog dlg(nullptr, spinPicture);
    dlg.setStopBtnVisible(true);
    QSignalSpy cancelled(&dlg, &ChaseImageDialog::SignalCancel);
    QPushButton* stop = nullptr;
    // The button is recognised by its size and by the picture named in its style sheet.
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->size() == QSize(32, 32) && b->styleSheet().contains(QLatin1String("common_close_sm")))
            stop = b;
    QVERIFY(stop);
    // isHidden() reads the button's own state. isVisible() would be false here in any case,
    // because the dialog is not shown yet.
    QVERIFY(!stop->isHidden());
    QTimer::singleShot(100, stop, [stop] { QTest::mousePress(stop, Qt::LeftButton); });
    QCOMPARE(dlg.exec(), 0);
    QCOMPARE(cancelled.count(), 1);
    // Completes the press, so the button is not left down for the checks that follow.
    QTest::mouseRelease(stop, Qt::LeftButton);
    dlg.setStopBtnVisible(false);
    QVERIFY(stop->isHidden());
}

void tst_ChaseDialog::movie()
{
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("wait.gif"));
    QVERIFY(BrenquilTest::writeBytes(gif, BrenquilTest::gifBytes(40, 30, {QColor(220, 40, 40), QColor(40, 40, 220)})));
    ChaseDialog dlg(nullptr, gif, QStringLiteral("Loading"), false);
    auto* label = dlg.findChild<MovieLabel*>();
    QVERIFY(label);
    QMovie* movie = label->movie();
    QVERIFY(movie && movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movie->frameCount(), 2);
    dlg.OnSetProgressValue(30);
    QSignalSpy frames(movie, &QMovie::frameChanged);
    // The file has two frames. A movie still running after two or more frame changes has not
    // stopped at its last frame, and the progress text must survive those changes.
    QTRY_VERIFY(frames.count() >= 2);
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(label->overlayText(), QStringLiteral("30%"));
}

void tst_ChaseDialog::missingFiles_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("movie") << false;
    QTest::newRow("image") << true;
}

// A file that cannot be read leaves the label empty, yet the dialog must still show, paint and
// accept a stop request.
void tst_ChaseDialog::missingFiles()
{
    QFETCH(bool, image);
    Chase c = makeChase(image, QStringLiteral("/no/such/file.gif"));
    if (image)
        QVERIFY(c.dlg->findChild<CircleLabel*>()->image().isNull());
    else
        QVERIFY(c.dlg->findChild<MovieLabel*>()->pixmap(Qt::ReturnByValue).isNull());
    c.dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.dlg.get()));
    c.dlg->grab(); // paints without a picture
    c.accept();
    QCOMPARE(c.dlg->exec(), 1);
}

void tst_ChaseDialog::spin()
{
    // Every paint turns the picture further; a full turn wraps the counter.
    CircleLabel label;
    label.resize(70, 70);
    label.setImage(QImage(spinPicture));
    // The first PaintsPerTurn grabs bring the counter back to 0 and the three extra ones leave it
    // at 3.
    for (int i = 0; i < CircleLabel::PaintsPerTurn + 3; ++i)
        label.grab();
    QCOMPARE(label.paintCount(), 3);

    // The dialog's spin timer repaints while shown.
    ChaseImageDialog dlg(nullptr, spinPicture);
    auto* circle = dlg.findChild<CircleLabel*>();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const int before = circle->paintCount();
    // Tests for a difference and not for an increase, since the counter may wrap to 0 between the
    // two readings.
    QTRY_VERIFY(circle->paintCount() != before);
}

void tst_ChaseDialog::look()
{
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("wait.gif"));
    QVERIFY(BrenquilTest::writeBytes(gif, BrenquilTest::gifBytes(60, 40, {QColor(220, 40, 40), QColor(40, 40, 220)})));
    ChaseDialog movie(nullptr, gif, QStringLiteral("Loading..."), true);
    movie.OnSetProgressValue(42);
    movie.show();
    QVERIFY(QTest::qWaitForWindowExposed(&movie));
    BrenquilTest::saveGrab(&movie, QStringLiteral("chasedialog"));

    ChaseImageDialog spinner(nullptr, spinPicture);
    spinner.OnSetProgressValue(42);
    spinner.setStopBtnVisible(true);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    const QImage shot = spinner.grab().toImage();
    BrenquilTest::saveGrab(&spinner, QStringLiteral("chaseimagedialog"));
    // Translucent around the content.
    QCOMPARE(shot.pixelColor(1, shot.height() - 2).alpha(), 0);
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included below.
BRENQUIL_TEST_MAIN(tst_ChaseDialog)
#include "tst_chasedialog.moc"
