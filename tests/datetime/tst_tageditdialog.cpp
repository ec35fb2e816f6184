/*
 * Drives the tag dialog with mouse and key events and judges it by what a user or caller sees: its
 * texts, visibility, result code and two signals. The fixture opens a dialog that already holds a
 * time and a name; tests then retype the name and confirm, cancel or close. A save signal is
 * expected for a confirmed name that differs from the given one once trimmed, while leaving the
 * dialog by any tested way gives one closed signal. A blank name keeps it open, and names are held
 * to 40 bytes in the GUI codec.
 */
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "controls/ToolTip.h"
#include "core/GuiTextCodec.h"
#include "datetime/TagEditDialog.h"
#include "windows/BaseTitle.h"

#include <QGridLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QTextCodec>
#include <QToolButton>
#include <QTranslator>

using morvu::LineEdit;
using morvu::TagEditDialog;

namespace {

// Members are built in declaration order, so both spies are listening before the constructor body
// fills and shows the dialog. They are destroyed before the dialog they watch.
struct Dialog
{
    Dialog()
    {
        dialog.move(120, 90);
        dialog.SetTagTime(QStringLiteral("2024-05-14 10:20:30"));
        dialog.SetInputText(QStringLiteral("Front door"));
        dialog.show();
        // A timeout is only logged, because a QVERIFY here would return from this constructor and
        // not from the test using it.
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("dialog not exposed");
    }
    QList<LineEdit*> edits() const { return dialog.findChildren<LineEdit*>(); }
    // The read-only flag is what tells the two edits apart; the result is null if no edit has it.
    LineEdit* timeEdit() const
    {
        for (LineEdit* e : edits())
            if (e->isReadOnly())
                return e;
        return nullptr;
    }
    LineEdit* nameEdit() const
    {
        for (LineEdit* e : edits())
            if (!e->isReadOnly())
                return e;
        return nullptr;
    }
    void confirm() { QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton); }
    void cancel() { QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton); }
    // Selecting all and deleting first makes the new name replace "Front door" instead of joining
    // it. Key events then pass through the edit's own input handling, which setting the text
    // directly would skip.
    void typeName(const QString& name)
    {
        nameEdit()->selectAll();
        QTest::keyClick(nameEdit(), Qt::Key_Delete);
        // One key event per character, as a keyboard with an input method sends them.
        for (const QChar ch : name)
            QTest::sendKeyEvent(QTest::Click, nameEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    TagEditDialog dialog{nullptr};
    QSignalSpy save{&dialog, &TagEditDialog::SignalSaveInput};
    QSignalSpy closed{&dialog, &TagEditDialog::SignalClosed};
};

// Answers for one context only, in upper case.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const char* context) : m_context(context) {}
    // With no file loaded the base class would report itself empty, and Qt then announces no
    // language change on installation.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no answer, so lookup goes on and ends at
        // the source text.
        return m_context == context ? QString::fromLatin1(source).toUpper() : QString();
    }

private:
    QByteArray m_context;
};

} // namespace

class TestTagEditDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        // Starting at methodOffset() leaves out inherited methods, so the list holds what the
        // class declares itself. Adding, renaming or reordering a signal or slot fails the
        // comparison.
        const QMetaObject* mo = &TagEditDialog::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalSaveInput(QString,QString)", "SignalClosed()", "done(int)"}));

        Dialog d;
        QCOMPARE(d.dialog.size(), QSize(280, 210));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(d.dialog.minimumSize(), d.dialog.maximumSize());
        QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Edit Tag"));
        QVERIFY(d.dialog.baseTitle()->closeButtonShow());
        QCOMPARE(d.edits().size(), 2);
        QCOMPARE(d.timeEdit()->text(), QStringLiteral("2024-05-14 10:20:30"));
        QCOMPARE(d.nameEdit()->text(), QStringLiteral("Front door"));
        QCOMPARE(d.nameEdit()->size(), QSize(160, 28));
        QCOMPARE(QApplication::focusWidget(), d.nameEdit());

        auto* grid = qobject_cast<QGridLayout*>(d.dialog.getSetupUiWidget()->layout());
        QVERIFY(grid);
        QCOMPARE(grid->horizontalSpacing(), 6);
        QCOMPARE(grid->verticalSpacing(), 8);
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), d.timeEdit());
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), d.nameEdit());
        auto* timeLabel = qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget());
        auto* nameLabel = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
        QCOMPARE(timeLabel->text(), QStringLiteral("Tag Time:"));
        QCOMPARE(nameLabel->text(), QStringLiteral("Tag Name:"));
        QCOMPARE(timeLabel->size(), QSize(80, 28));
        BrenquilTest::saveGrab(&d.dialog, QStringLiteral("tageditdialog"));
    }

    void translationContext()
    {
        ContextTranslator translator("TagEditDialog");
        // Installed before the dialog is built, so texts set during construction already pass
        // through it. If a check returns early, the translator's destructor still removes it from
        // the application.
        QCoreApplication::installTranslator(&translator);
        TagEditDialog d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("EDIT TAG"));
        QVERIFY(d.findChild<QLabel*>() != nullptr);
        QStringList labels;
        for (QLabel* l : d.getSetupUiWidget()->findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("TAG NAME:")));
        QCoreApplication::removeTranslator(&translator);
    }

    void confirmAndClose_data()
    {
        // An empty "saved" stands for no save signal at all, not for saving an empty name.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("how"); // 0 Confirm, 1 Cancel, 2 the title's close button
        QTest::addColumn<QString>("saved");
        QTest::newRow("renamed") << "Back door" << 0 << "Back door";
        QTest::newRow("blanks trimmed") << " Garage " << 0 << "Garage";
        // Typing the same name again is still an accepted close with result 1, but there is
        // nothing to save.
        QTest::newRow("unchanged") << "Front door" << 0 << "";
        QTest::newRow("cancel after typing") << "Back door" << 1 << "";
        QTest::newRow("close after typing") << "Back door" << 2 << "";
    }
    void confirmAndClose()
    {
        QFETCH(QString, typed);
        QFETCH(int, how);
        QFETCH(QString, saved);
        Dialog d;
        d.typeName(typed);
        if (how == 0)
            d.confirm();
        else if (how == 1)
            d.cancel();
        else
            QTest::mouseClick(d.dialog.baseTitle()->findChild<QToolButton*>(QStringLiteral("btnClose")),
                              Qt::LeftButton);
        QVERIFY(!d.dialog.isVisible());
        // 1 and 0 are QDialog's Accepted and Rejected; the title's close button counts as a
        // rejection.
        QCOMPARE(d.dialog.result(), how == 0 ? 1 : 0);
        QCOMPARE(d.closed.count(), 1);
        QCOMPARE(d.save.count(), saved.isEmpty() ? 0 : 1);
        if (!saved.isEmpty()) {
            QCOMPARE(d.save.at(0).at(0).toString(), QStringLiteral("2024-05-14 10:20:30"));
            QCOMPARE(d.save.at(0).at(1).toString(), saved);
        }
    }

    void blankNameRefused()
    {
        Dialog d;
        d.typeName(QStringLiteral("   "));
        d.confirm();
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.closed.count(), 0);
        QCOMPARE(d.save.count(), 0);
        QCOMPARE(QApplication::focusWidget(), d.nameEdit());
        QVERIFY(morvu::ToolTip::IsVisible());
        QCOMPARE(morvu::ToolTip::Text(), QStringLiteral("Tag name cannot be empty."));
        QLabel* tip = morvu::ToolLabel::instance;
        QVERIFY(tip);
        QCOMPARE(tip->objectName(), QStringLiteral("ctooltip_label"));
        // At the edit itself, not at its position mapped through the dialog.
        QCOMPARE(tip->pos(), d.nameEdit()->mapToGlobal(QPoint(0, 0)) + QPoint(2, 16));
        // The tip is reached through static functions and so outlives this dialog's scope; hiding
        // it keeps it out of later tests.
        morvu::ToolTip::HideTipImmediately();
    }

    // A host name longer than the edit takes: the edit holds it cut, and an
    // untouched Confirm is no rename.
    void overLongHostName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("60 bytes") << QString(60, QLatin1Char('n'));
        QTest::newRow("10,000 characters") << QString(10000, QChar(0x4E2D));
    }
    void overLongHostName()
    {
        QFETCH(QString, name);
        Dialog d;
        d.dialog.SetInputText(name);
        QVERIFY(d.nameEdit()->text().size() < name.size());
        // Checks a byte bound and not a character count, since how many characters fit in 40 bytes
        // depends on the codec in use.
        QVERIFY(morvu::GetGuiTextCodec()->fromUnicode(d.nameEdit()->text()).size() <= 40);
        d.confirm();
        QCOMPARE(d.save.count(), 0);
        QCOMPARE(d.closed.count(), 1);
    }

    void byteLimit_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("41st byte refused") << QByteArray("UTF-8") << QString(41, QLatin1Char('x')) << 40;
        // Each of these characters takes two bytes in GBK, so 20 fill the 40 bytes and the
        // remaining 5 of 25 are refused. The ASCII row reaches 40 with one byte each.
        QTest::newRow("GBK: 20 two-byte characters") << QByteArray("GBK") << QString(25, QChar(0x4E2D)) << 20;
    }
    void byteLimit()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QTextCodec* c = QTextCodec::codecForName(codec);
        QVERIFY(c);
        // Declared before the dialog so that the codec is in place while the dialog is built and
        // until after it is destroyed.
        BrenquilTest::ScopedGuiCodec scoped(c);
        Dialog d;
        d.typeName(typed);
        QCOMPARE(d.nameEdit()->text().size(), kept);
        QCOMPARE(d.nameEdit()->text(), typed.left(kept));
    }
};

BRENQUIL_TEST_MAIN(TestTagEditDialog)
#include "tst_tageditdialog.moc"
