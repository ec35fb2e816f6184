/*
 * Checks morvu::WarningDialog: the form, the picture path for each kind, the closing timer, the
 * close button, the static calls that block until the box ends, and the error marks they put on an
 * edit and a label. Cases that need to touch a running box queue timers first and then make the
 * blocking call, so the timers fire in the box's event loop. Six call forms are numbered 0 to 5 as
 * "shape", with the same numbers in statics() and parentDeletedDuringExec(). After each case
 * cleanup() disarms the safety timer and flushes pending deferred deletions.
 */
#include "TestFixture.h"

#include "Dialogs/WarningDialog.h"
#include "controls/MultiStateLineEdit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using morvu::MultiStateLineEdit;
using morvu::WarningDialog;

namespace {
const QString errorPic = QStringLiteral(":/Pelmora/Public/Image/Public/error.png");
const QString warnPic = QStringLiteral(":/Pelmora/Public/Image/Public/warn.png");
const QString otherPic = QStringLiteral(":/Pelmora/Image/Pelmor/common_close_sm.png");

// Acts on the modal box once it runs.
void onModal(int ms, std::function<void(QWidget*)> act)
{
    QTimer::singleShot(ms, [act] {
        if (QWidget* w = QApplication::activeModalWidget())
            act(w);
    });
}

// Both sides are brought to ARGB32 so that a differing storage format does not count as a
// difference. The scaling must stay nearest-neighbour and ignore the aspect ratio: a smooth
// transformation blends neighbouring pixels and would no longer match the dialog's result exactly.
bool samePixels(const QPixmap& shown, const QString& path, const QSize& size)
{
    return shown.toImage().convertToFormat(QImage::Format_ARGB32)
           == QImage(path)
                  .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_ARGB32);
}

// The using-declaration gives getWarningDialog public access here, so look() can get a configured
// box without running it modally.
class WarningProbe : public WarningDialog
{
public:
    using WarningDialog::getWarningDialog;
};
} // namespace

class tst_WarningDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rejects whatever is still modal late in a case, so no case can hang; a
    // case that ends in time stops it.
    void init() { m_safety.arm(); }
    // deleteLater() leaves an object alive until its event is delivered. Sending those events here
    // ends such boxes with their own case instead of letting them reach into the next one.
    void cleanup()
    {
        m_safety.disarm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void form();
    void pictureTypes();
    void paths();
    void timerCloses_data();
    void timerCloses();
    void closeButton();
    void statics_data();
    void statics();
    void marking_data();
    void marking();
    void parentDeletedDuringExec_data();
    void parentDeletedDuringExec();
    void look();

private:
    BrenquilTest::ModalSafety m_safety;
};

void tst_WarningDialog::form()
{
    WarningDialog dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("WarningDialog"));
    for (const char* name :
         {"verticalLayout", "verticalLayout_2", "horizontalLayout_3", "horizontalLayout_4", "horizontalLayout"})
        QVERIFY2(dlg.findChild<QLayout*>(QString::fromLatin1(name)), name);
    for (const char* name : {"m_borderWidget", "m_btnClose", "m_labelWarnPicture", "m_labelWarnText"})
        QVERIFY2(dlg.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dlg.size(), QSize(310, 120));
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("m_btnClose"))->size(), QSize(32, 32));
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("m_labelWarnText"))->wordWrap());
}

void tst_WarningDialog::pictureTypes()
{
    const QMetaEnum e = QMetaEnum::fromType<WarningDialog::PictureType>();
    QCOMPARE(e.keyCount(), 3);
    // The numbers matter beyond the enum: a path list is matched to the kinds by index, and the
    // data rows below pass kinds as plain ints.
    QCOMPARE(int(WarningDialog::Other), 0);
    QCOMPARE(int(WarningDialog::Warning), 1);
    QCOMPARE(int(WarningDialog::Error), 2);
}

void tst_WarningDialog::paths()
{
    WarningDialog dlg;
    dlg.setPictureTypeImagePath(WarningDialog::Error, QStringLiteral("kept"));
    // A list shorter than the enum sets just the kinds it reaches: "a" goes to 0 and "b" to 1,
    // while Error (2) keeps the path set one line earlier.
    dlg.setPictureTypeImagePath(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(dlg.getPictureTypeImagePath(WarningDialog::Other), QStringLiteral("a"));
    QCOMPARE(dlg.getPictureTypeImagePath(WarningDialog::Warning), QStringLiteral("b"));
    QCOMPARE(dlg.getPictureTypeImagePath(WarningDialog::Error), QStringLiteral("kept"));
    // A longer list is cut to the three kinds. Error takes the entry at index 2, and asking for
    // kind 3 gives an empty string although the list had a "3".
    dlg.setPictureTypeImagePath(QStringList{"0", "1", "2", "3", "4"});
    QCOMPARE(dlg.getPictureTypeImagePath(WarningDialog::Error), QStringLiteral("2"));
    QCOMPARE(dlg.getPictureTypeImagePath(WarningDialog::PictureType(3)), QString());

    // The picture follows the text only for a kind with a path.
    auto* picture = dlg.findChild<QLabel*>(QStringLiteral("m_labelWarnPicture"));
    dlg.setPictureTypeImagePath(WarningDialog::Error, errorPic);
    dlg.setText(WarningDialog::Error, QStringLiteral("bad"));
    QVERIFY(samePixels(picture->pixmap(Qt::ReturnByValue), errorPic, QSize(32, 32)));
    // A path that does not load gives an empty picture.
    dlg.setPictureTypeImagePath(WarningDialog::Warning, QStringLiteral("/no/such/picture.png"));
    // The label still shows the error picture from the step before, so a null pixmap proves that
    // the old picture is taken away and not left beside the new text.
    dlg.setText(WarningDialog::Warning, QStringLiteral("missing"));
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
    // A new box is needed because the first one has a path for each kind by now. Without a path
    // the text must still be set.
    WarningDialog fresh;
    fresh.setText(WarningDialog::Warning, QStringLiteral("no path"));
    QVERIFY(fresh.findChild<QLabel*>(QStringLiteral("m_labelWarnPicture"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("m_labelWarnText"))->text(), QStringLiteral("no path"));
}

void tst_WarningDialog::timerCloses_data()
{
    QTest::addColumn<int>("msec");
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("latest");
    // -2 is a mark for the test itself and is not handed to the dialog: it selects the overload
    // without a time. -1 is really passed on and must behave like that overload.
    QTest::newRow("default") << -2 << 1850 << 4000;
    // The lower bound sits a little under the nominal time, as Qt's default coarse timers may fire
    // up to five percent early, here at about 475 ms. The upper bound leaves room for a slow
    // machine.
    QTest::newRow("500") << 500 << 450 << 2000;
    QTest::newRow("0: first loop pass") << 0 << 0 << 400;
    QTest::newRow("negative takes the default") << -1 << 1850 << 4000;
}

void tst_WarningDialog::timerCloses()
{
    QFETCH(int, msec);
    QFETCH(int, earliest);
    QFETCH(int, latest);
    QElapsedTimer clock;
    clock.start();
    const int result = msec == -2 ? WarningDialog::showWarningDialog(WarningDialog::Warning, QStringLiteral("x"),
                                                                     nullptr, nullptr, nullptr, QStringList(), QSize())
                                  : WarningDialog::showWarningDialog(msec, WarningDialog::Warning, QStringLiteral("x"),
                                                                     nullptr, nullptr, nullptr, QStringList(), QSize());
    const qint64 took = clock.elapsed();
    // Running out of time counts as a rejection, so the caller gets 0.
    QCOMPARE(result, 0);
    QVERIFY2(took >= earliest && took <= latest, QByteArray::number(took));
}

void tst_WarningDialog::closeButton()
{
    // The constructor's count runs on the box shown later, and repeats.
    WarningDialog dlg(300, nullptr);
    // Stays attached over both timed closings. Its count must remain 0, which keeps the signal
    // apart from the timer and leaves it to the click tested below.
    QSignalSpy closed(&dlg, &WarningDialog::signalWarnClose);
    dlg.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 3000);
    dlg.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 3000);
    QCOMPARE(closed.count(), 0);

    onModal(100, [](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("m_btnClose")), Qt::LeftButton);
    });
    WarningDialog* seen = nullptr;
    // Three timers work in a fixed order: at 50 ms the box is found, at 60 ms the spy is attached,
    // and at 100 ms the button is clicked. A spy attached after the click would miss the signal.
    QTimer::singleShot(50, [&seen] { seen = qobject_cast<WarningDialog*>(QApplication::activeModalWidget()); });
    // Created on the heap because it is made inside a timer but read after the call has returned.
    // It keeps its count when the box is gone, and the case deletes it at the end.
    QSignalSpy* spy = nullptr;
    QTimer::singleShot(60, [&seen, &spy] {
        if (seen)
            spy = new QSignalSpy(seen, &WarningDialog::signalWarnClose);
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(WarningDialog::showWarningDialog(QPoint(40, 40), WarningDialog::Error, QStringLiteral("x"), nullptr,
                                              nullptr, nullptr, QStringList(), QSize()),
             0);
    // The default time runs for at least 1850 ms according to timerCloses(), so a return within
    // 1500 ms means the click ended the box.
    QVERIFY(clock.elapsed() < 1500);
    QVERIFY(spy);
    QCOMPARE(spy->count(), 1);
    delete spy;
}

void tst_WarningDialog::statics_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("escape");
    for (int shape = 0; shape < 6; ++shape) {
        QTest::addRow("shape %d, Escape", shape) << shape << true;
    }
    // Without Escape nothing closes this box from outside. It stays where it was put until its own
    // timer ends it, so statics() sets no time limit for the row.
    QTest::newRow("at a point, where it stands") << 0 << false;
}

void tst_WarningDialog::statics()
{
    QFETCH(int, shape);
    QFETCH(bool, escape);
    const QPoint pos(123, 77);
    QPoint seenPos;
    QString seenText;
    // The position and the text are copied out while the box is running, since it may be destroyed
    // once the call returns.
    onModal(100, [&](QWidget* w) {
        seenPos = w->pos();
        seenText = w->findChild<QLabel*>(QStringLiteral("m_labelWarnText"))->text();
        if (escape)
            QTest::keyClick(w, Qt::Key_Escape);
    });
    const QString text = QStringLiteral("shape %1").arg(shape);
    const QStringList none;
    int result = -1;
    QElapsedTimer clock;
    clock.start();
    // Each number stands for one overload: 0 to 2 are the normal box at a point, without a point
    // and with a time, 3 and 4 the big box with and without a point, and 5 the form without a path
    // list.
    switch (shape) {
    case 0:
        result =
            WarningDialog::showWarningDialog(pos, WarningDialog::Error, text, nullptr, nullptr, nullptr, none, QSize());
        break;
    case 1:
        result = WarningDialog::showWarningDialog(WarningDialog::Error, text, nullptr, nullptr, nullptr, none, QSize());
        break;
    case 2:
        result = WarningDialog::showWarningDialog(3000, WarningDialog::Error, text, nullptr, nullptr, nullptr, none,
                                                  QSize());
        break;
    case 3:
        result = WarningDialog::showBigWarningDialog(pos, WarningDialog::Error, text, nullptr, nullptr, nullptr, none);
        break;
    case 4:
        result = WarningDialog::showBigWarningDialog(WarningDialog::Error, text, nullptr, nullptr, nullptr, none);
        break;
    case 5:
        WarningDialog::showWarningDialog(pos, WarningDialog::Error, text, nullptr, nullptr, nullptr);
        // This overload's return value is not used, so 0 is filled in to satisfy the shared check
        // below. The row really rests on the text, the position and the elapsed time.
        result = 0;
        break;
    }
    QCOMPARE(result, 0);
    QCOMPARE(seenText, text);
    // Just these three forms take a point. The others choose their own place, which is not
    // checked.
    if (shape == 0 || shape == 3 || shape == 5)
        QCOMPARE(seenPos, pos);
    // 1500 ms lies below the default time and below the 3000 ms of shape 2, so Escape and not the
    // timer must have ended the box.
    if (escape)
        QVERIFY(clock.elapsed() < 1500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_WarningDialog::marking_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withEdit");
    QTest::addColumn<bool>("withLabel");
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("picture"); // empty: none

    const QSize s(20, 14);
    // The list variants treat edit and label as a pair: when either is missing, neither is marked.
    // The built-in variant handles each one by itself, as its "edit only" and "label only" rows
    // show.
    QTest::newRow("list: error") << false << 2 << true << true << s << "Error" << errorPic;
    QTest::newRow("list: warning") << false << 1 << true << true << s << "Tip" << warnPic;
    // Kind 0 has a path in the list, so the label gets a picture, but there is no edit state for
    // it and the edit stays "Normal".
    QTest::newRow("list: kind 0 marks only the label") << false << 0 << true << true << s << "Normal" << otherPic;
    QTest::newRow("list: edit without label") << false << 2 << true << false << s << "Normal" << QString();
    QTest::newRow("list: label without edit") << false << 2 << false << true << s << "Normal" << QString();
    // Scaling to 0 by 0 leaves a null pixmap, yet the edit is still marked, so the label's size
    // does not decide whether marking happens.
    QTest::newRow("list: zero-size label") << false << 2 << true << true << QSize(0, 0) << "Error" << QString();
    QTest::newRow("built-in: error") << true << 2 << true << true << s << "Error" << errorPic;
    QTest::newRow("built-in: warning, edit only") << true << 1 << true << false << s << "Tip" << QString();
    QTest::newRow("built-in: label only") << true << 1 << false << true << s << "Normal" << warnPic;
    QTest::newRow("built-in: kind 0") << true << 0 << true << true << s << "Normal" << QString();
}

void tst_WarningDialog::marking()
{
    QFETCH(bool, builtIn);
    QFETCH(int, type);
    QFETCH(bool, withEdit);
    QFETCH(bool, withLabel);
    QFETCH(QSize, labelSize);
    QFETCH(QString, state);
    QFETCH(QString, picture);

    QWidget form;
    // Both widgets exist in every row, even when the call gets null in their place. An edit that
    // was not passed can then be checked for having stayed "Normal".
    auto* edit = new MultiStateLineEdit(&form);
    auto* label = new QLabel(&form);
    label->resize(labelSize);
    // The order follows the enum: index 0 is Other, 1 is Warning, 2 is Error.
    const QStringList paths{otherPic, warnPic, errorPic};
    bool boxHasPicture = true;
    onModal(50, [&boxHasPicture](QWidget* w) {
        boxHasPicture =
            !w->findChild<QLabel*>(QStringLiteral("m_labelWarnPicture"))->pixmap(Qt::ReturnByValue).isNull();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    const auto t = WarningDialog::PictureType(type);
    // The overload without a path list is the built-in variant. The list call is given 500 by 500
    // as its size, while the label must still follow its own size, 20 by 14 in most rows.
    if (builtIn)
        WarningDialog::showWarningDialog(QPoint(), t, QStringLiteral("x"), nullptr, withEdit ? edit : nullptr,
                                         withLabel ? label : nullptr);
    else
        WarningDialog::showWarningDialog(t, QStringLiteral("x"), nullptr, withEdit ? edit : nullptr,
                                         withLabel ? label : nullptr, paths, QSize(500, 500));

    QCOMPARE(edit->property("state").toString(), state);
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (picture.isEmpty()) {
        QVERIFY(shown.isNull());
    } else {
        QVERIFY(!shown.isNull());
        // The list variants scale to the label, the built-in pictures stay as they are.
        QVERIFY(samePixels(shown, picture, builtIn ? QImage(picture).size() : labelSize));
    }
    // The built-in variant's box itself shows no picture.
    QCOMPARE(boxHasPicture, !builtIn);
}

void tst_WarningDialog::parentDeletedDuringExec_data()
{
    QTest::addColumn<int>("shape");
    for (int shape = 0; shape < 6; ++shape)
        QTest::addRow("shape %d", shape) << shape;
}

void tst_WarningDialog::parentDeletedDuringExec()
{
    QFETCH(int, shape);
    // Allocated on the heap because the queued action deletes it in the middle of the call. The
    // guard turns null then, which proves the deletion took place and the box did not simply time
    // out first.
    auto* parent = new QWidget;
    parent->show();
    QPointer<QWidget> guard(parent);
    // 100 ms is far below each form's closing time, 5000 ms for shape 2, so the parent goes while
    // the box is still running.
    onModal(100, [parent](QWidget*) { delete parent; });
    const QString t = QStringLiteral("x");
    const QStringList none;
    int result = -1;
    switch (shape) {
    case 0:
        result = WarningDialog::showWarningDialog(QPoint(), WarningDialog::Error, t, parent, nullptr, nullptr, none,
                                                  QSize());
        break;
    case 1:
        result = WarningDialog::showWarningDialog(WarningDialog::Error, t, parent, nullptr, nullptr, none, QSize());
        break;
    case 2:
        result =
            WarningDialog::showWarningDialog(5000, WarningDialog::Error, t, parent, nullptr, nullptr, none, QSize());
        break;
    case 3:
        result = WarningDialog::showBigWarningDialog(QPoint(), WarningDialog::Error, t, parent, nullptr, nullptr, none);
        break;
    case 4:
        result = WarningDialog::showBigWarningDialog(WarningDialog::Error, t, parent, nullptr, nullptr, none);
        break;
    case 5:
        WarningDialog::showWarningDialog(QPoint(), WarningDialog::Error, t, parent, nullptr, nullptr);
        // No result is taken from this form. The case checks that the call comes back at all after
        // its parent is gone.
        result = 0;
        break;
    }
    QCOMPARE(result, 0);
    QVERIFY(!guard);
    // Delivers any deletion still queued for the box while this shape is the running case, so that
    // trouble with a box already destroyed shows up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_WarningDialog::look()
{
    // The host is not shown. It lends its style sheet, which a child dialog takes over from its
    // parent.
    QWidget host;
    host.setStyleSheet(QStringLiteral("#m_borderWidget { background: #fff4e5; border: 1px solid #e0a040; "
                                      "border-radius: 6px; } #m_btnClose { border: none; }"));
    // Declared after the host so that it is destroyed before it; the other way round the host
    // would delete its child first and the pointer would delete it again. The 60000 ms keep the
    // timer from closing the box during the grab.
    std::unique_ptr<WarningDialog> dlg(
        WarningProbe::getWarningDialog(60000, WarningDialog::Warning, QStringLiteral("The address is already in use."),
                                       &host, nullptr, nullptr, {otherPic, warnPic, errorPic}, QSize()));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    const QImage shot = dlg->grab().toImage();
    BrenquilTest::saveGrab(dlg.get(), QStringLiteral("warningdialog"));
    // Translucent outside the box's rounded corner, the box's colour inside it.
    QCOMPARE(shot.pixelColor(0, 0).alpha(), 0);
    // Five pixels in is past the 1-pixel border, and 40 pixels down is clear of the 6-pixel corner
    // radius, so the plain background colour is hit.
    QCOMPARE(shot.pixelColor(5, 40).name(), QStringLiteral("#fff4e5"));
}

BRENQUIL_TEST_MAIN(tst_WarningDialog)
#include "tst_warningdialog.moc"
