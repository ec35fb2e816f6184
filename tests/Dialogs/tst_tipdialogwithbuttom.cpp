/*
 * Exercises morvu::TipDialogWithButtom: its form, its two blocking static calls and its rendered
 * look. The static calls return once the box has closed, so a case first queues an action through
 * onModal() and then makes the call; the action runs in the box's own event loop, inspects the box
 * and ends it or deletes its parent. A ModalSafety member is armed before and disarmed after each
 * case. The form and look cases work on a box on the stack and need no queued action.
 */
#include "TestFixture.h"

#include "Dialogs/TipDialogWithButtom.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using morvu::TipDialogWithButtom;

namespace {
const QString icon = QStringLiteral(":/Pelmora/Public/Image/Public/warn.png");

// Call it before the blocking call it serves, because the timer fires inside that call's event
// loop. If no modal widget is active after ms, act is skipped. Callers may capture their locals by
// reference, since they are still waiting in the blocked call when act runs.
void onModal(int ms, std::function<void(QWidget*)> act)
{
    QTimer::singleShot(ms, [act] {
        if (QWidget* w = QApplication::activeModalWidget())
            act(w);
    });
}

QPushButton* button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}
} // namespace

class tst_TipDialogWithButtom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_safety.arm(); }
    void cleanup() { m_safety.disarm(); }

    void form();
    void answers_data();
    void answers();
    void parentDeletedDuringExec_data();
    void parentDeletedDuringExec();
    void look();

private:
    BrenquilTest::ModalSafety m_safety;
};

void tst_TipDialogWithButtom::form()
{
    TipDialogWithButtom dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("TipDialogWithButtom"));
    QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), QStringLiteral("morvu::TipDialogWithButtom"));
    for (const char* name : {"gridLayout_4", "titleLayout", "gridLayout_3", "verticalLayout", "gridLayout_2",
                             "horizontalLayout_2", "gridLayout", "horizontalLayout"})
        QVERIFY2(dlg.findChild<QLayout*>(QString::fromLatin1(name)), name);
    for (const char* name : {"frame", "frame_2", "iconLabel", "textLabel", "bottomFrame", "okBtn", "cancelBtn"})
        QVERIFY2(dlg.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(dlg.minimumSize(), QSize(320, 168));
    QCOMPARE(dlg.maximumSize(), QSize(320, 168));
    // Compares the whole flag set, so one extra flag fails too: 0x80B is Qt::FramelessWindowHint
    // (0x800) plus Qt::Tool (0x00B).
    QCOMPARE(int(dlg.windowFlags()), 0x80B);
    QVERIFY(dlg.styleSheet().startsWith(QStringLiteral("QPushButton{border: none; background: transparent;}")));
    QCOMPARE(button(&dlg, "okBtn")->text(), QStringLiteral("OK"));
    QCOMPARE(button(&dlg, "cancelBtn")->text(), QStringLiteral("Cancel"));

    const QString before = dlg.windowTitle();
    dlg.setTitle(QStringLiteral("ignored"));
    QCOMPARE(dlg.windowTitle(), before);
    dlg.setPixmapIcon(icon);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap(Qt::ReturnByValue).size(),
             QImage(icon).size());
    // The label already got a picture above, so a null pixmap here shows that a path that does not
    // load clears the old one.
    dlg.setIcon(QStringLiteral("/no/such/icon.png"));
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap(Qt::ReturnByValue).isNull());
}

void tst_TipDialogWithButtom::answers_data()
{
    QTest::addColumn<bool>("warnOnly");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    // The results are QDialog's codes: 1 for Accepted, 0 for Rejected.
    QTest::newRow("OK") << false << "okBtn" << 1;
    QTest::newRow("Cancel") << false << "cancelBtn" << 0;
    QTest::newRow("Escape") << false << "escape" << 0;
    QTest::newRow("OK alone: OK") << true << "okBtn" << 1;
    QTest::newRow("OK alone: Escape") << true << "escape" << 0;
}

void tst_TipDialogWithButtom::answers()
{
    QFETCH(bool, warnOnly);
    QFETCH(QString, action);
    QFETCH(int, result);
    bool cancelShown = false;
    QString text;
    onModal(50, [&](QWidget* w) {
        // Visibility has to be read while the box runs, as a widget counts as visible just while
        // its window is shown.
        cancelShown = button(w, "cancelBtn")->isVisible();
        text = w->findChild<QLabel*>(QStringLiteral("textLabel"))->text();
        if (action == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else
            QTest::mouseClick(button(w, action.toLatin1().constData()), Qt::LeftButton);
    });
    const QString question = QStringLiteral("Delete the recording?");
    const int got = warnOnly ? TipDialogWithButtom::showWarnMessageInfo(icon, question, nullptr)
                             : TipDialogWithButtom::showMessageInfo(icon, question, nullptr);
    QCOMPARE(got, result);
    QCOMPARE(cancelShown, !warnOnly);
    QCOMPARE(text, question);
}

void tst_TipDialogWithButtom::parentDeletedDuringExec_data()
{
    QTest::addColumn<bool>("warnOnly");
    QTest::newRow("OK and Cancel") << false;
    QTest::newRow("OK alone") << true;
}

void tst_TipDialogWithButtom::parentDeletedDuringExec()
{
    QFETCH(bool, warnOnly);
    auto* parent = new QWidget;
    parent->show();
    QPointer<QWidget> guard(parent);
    // The queued action destroys the parent while the static call is still waiting in its event
    // loop. The call must notice that its box went with the parent, return 0 and leave no modal
    // widget behind.
    onModal(50, [parent](QWidget*) { delete parent; });
    const int got = warnOnly ? TipDialogWithButtom::showWarnMessageInfo(icon, QStringLiteral("x"), parent)
                             : TipDialogWithButtom::showMessageInfo(icon, QStringLiteral("x"), parent);
    QCOMPARE(got, 0);
    QVERIFY(!guard);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TipDialogWithButtom::look()
{
    TipDialogWithButtom dlg;
    dlg.setIcon(icon);
    const QString longText =
        QStringLiteral("The selected channels are still recording. Stopping them now loses the last minutes of video.");
    dlg.setText(longText);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.size(), QSize(320, 168));
    const QImage shot = dlg.grab().toImage();
    BrenquilTest::saveGrab(&dlg, QStringLiteral("tipdialogwithbuttom"));

    QPushButton* ok = button(&dlg, "okBtn");
    // The image is addressed in device pixels and mapTo() gives logical ones, so both name the
    // same spot at a pixel ratio of 1. The sample is taken 30 pixels left of the centre, away from
    // the centred caption.
    const QPoint okCentre = ok->mapTo(&dlg, ok->rect().center());
    QCOMPARE(shot.pixelColor(okCentre.x() - 30, okCentre.y()).name(), QStringLiteral("#fa3239"));
    QPushButton* cancel = button(&dlg, "cancelBtn");
    const QPoint cancelCorner = cancel->mapTo(&dlg, QPoint(5, 5));
    QCOMPARE(shot.pixelColor(cancelCorner).name(), QStringLiteral("#ffffff"));

    // The long text wraps inside its label.
    auto* label = dlg.findChild<QLabel*>(QStringLiteral("textLabel"));
    QVERIFY(label->height() > 2 * label->fontMetrics().height());
    // A tall label alone would not prove a wrap. This shows that the text is too wide for one line
    // of the label.
    QVERIFY(label->fontMetrics().horizontalAdvance(longText) > label->width());
}

BRENQUIL_TEST_MAIN(tst_TipDialogWithButtom)
#include "tst_tipdialogwithbuttom.moc"
