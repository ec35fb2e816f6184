/*
 * Drives the custom layout dialog with simulated clicks and key presses and checks the outcome in
 * its widgets, its signals and the XML file behind it. A test that builds a Dialog writes the file
 * through a CustomLayoutFileGuard first, because the layouts are loaded while the Dialog is built.
 * A modal question blocks the call that raised it, so a ModalAnswers has to exist before that call
 * and replies from a timer. The results are then compared as short texts from items(), changes()
 * and fileNames().
 */
#include "CustomLayoutFileGuard.h"
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "controls/ToolTip.h"
#include "core/GenericDS.h"
#include "core/GuiTextCodec.h"
#include "itemviews/ComboBox.h"
#include "itemviews/ListView.h"
#include "layouts/ConfigurableLayoutWidget.h"
#include "layouts/CustomLayoutEdit.h"
#include "layouts/LayoutNameEdit_p.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTextCodec>
#include <QTextDocument>
#include <QTimer>

using namespace morvu;
using Type = struSplitTypeData::SplitType;
using Editor = ConfigurableLayoutWidget;

namespace {

// Builds one layout of side x side unit cells. The name goes in as raw XML, so the caller has to
// escape it, as plainTextNames does.
QByteArray entry(int type, const QByteArray& name, int side)
{
    const QByteArray ones = QByteArray("1,").repeated(side).chopped(1);
    QByteArray cells;
    // Cells run row by row: with a side of 3, cell 5 gets row 5 / 3 = 1 and column 5 % 3 = 2.
    for (int i = 0; i < side * side; ++i)
        cells += "<Element type=\"QWidget\" id=\"" + QByteArray::number(i) + "\" row=\"" + QByteArray::number(i / side)
                 + "\" column=\"" + QByteArray::number(i % side) + "\" rowSpan=\"1\" columnSpan=\"1\"/>";
    return "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>"
           + QByteArray::number(side * side) + "</WndSize><RowStretch>" + ones + "</RowStretch><ColumnStretch>" + ones
           + "</ColumnStretch><ElementItems>" + cells + "</ElementItems></ElementConfig>";
}

// The second layout is 4 x 4, so that a change of selection shows in the combo box too.
QByteArray threeLayouts()
{
    return "<Custom>" + entry(201, "One", 3) + entry(202, "Two", 4) + entry(203, "Three", 3) + "</Custom>";
}

// Types text as key presses (QTest::keyClicks takes only ASCII).
void typeText(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        // The key code is 0 and only the text counts, so characters without a key of their own get
        // through as well.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

// Answers the modal dialogs that come up, in order: "confirm", "cancel" or
// "name:<text>" (typed into the name dialog, then confirmed). A modal that
// comes when no answer is left is closed and counted.
class ModalAnswers : public QObject
{
public:
    // The timer also fires in the nested event loop of a modal dialog, which is how a blocked
    // caller gets its answer.
    explicit ModalAnswers(QStringList answers) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::poll);
        m_timer.start(10);
    }
    int unexpected = 0;
    int answered = 0;
    // True once the last answer is taken, which is before its button is clicked.
    bool done() const { return m_answers.isEmpty(); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog stays active over several polls until its click has run; without the check for
        // m_last it would use up a second answer.
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        if (m_answers.isEmpty()) {
            ++unexpected;
            modal->close();
            return;
        }
        const QString answer = m_answers.takeFirst();
        ++answered;
        if (answer.startsWith(QLatin1String("name:"))) {
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("m_pNameEdit"));
            if (edit)
                typeText(edit, answer.mid(5));
        }
        const char* button = answer == QLatin1String("cancel") ? "btnCancel" : "btnConfirm";
        // The click is queued, so poll() has returned before the dialog closes. With the button as
        // context, the click is dropped if the button is destroyed first.
        if (auto* b = modal->findChild<QPushButton*>(QLatin1String(button)))
            QTimer::singleShot(0, b, &QPushButton::click);
    }
    QStringList m_answers;
    QTimer m_timer;
    // Turns null when the dialog is destroyed, so a later dialog at the same address still counts
    // as new.
    QPointer<QWidget> m_last;
};

// Members are initialised in order of declaration, so dialog has to stay first: the lookups by
// object name and the spy use it.
struct Dialog
{
    CustomLayoutEdit dialog;
    ListWidget* list = dialog.findChild<ListWidget*>(QStringLiteral("m_pLayoutListWidget"));
    LineEdit* name = dialog.findChild<LineEdit*>(QStringLiteral("m_pEdtLayoutName"));
    ComboBox* combo = dialog.findChild<ComboBox*>(QStringLiteral("m_pCboRowColType"));
    Editor* grid = dialog.findChild<Editor*>(QStringLiteral("m_pConfiguarbleLayoutWidget"));
    QPushButton* add = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnAdd"));
    QPushButton* remove = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnRemove"));
    QPushButton* merge = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnMerge"));
    QPushButton* save = dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"));
    // Connected before show(), so a signal sent while the dialog comes up would be recorded too.
    QSignalSpy changed{&dialog, &CustomLayoutEdit::SignalConfigChanged};

    Dialog() { dialog.show(); }
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void clickRow(int row)
    {
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Merges the top left 2 x 2 unit cells of the grid.
    void mergeCorner()
    {
        // The points suit 3 x 3 and 4 x 4 grids. In 676 x 450 pixels a cell is about 225 x 150 or
        // 169 x 112, so (300, 200) lies in row 1, column 1 of both; in a 5 x 5 grid it would reach
        // column 2.
        BrenquilTest::drag(grid, grid->mapToGlobal(QPoint(20, 20)), grid->mapToGlobal(QPoint(300, 200)));
        merge->click();
        QVERIFY(grid->IsChanged());
    }
    // Gives the signals since the last call as "change:type" pairs and empties the spy. In the
    // tests 0 is an added, 1 a saved and 2 a removed layout: "0:204 0:205" means that two were
    // added.
    QString changes()
    {
        QStringList out;
        for (const QList<QVariant>& args : qAsConst(changed))
            out << QString::number(args.at(0).value<CustomLayoutEdit::ConfigChangedType>()) + QLatin1Char(':')
                       + QString::number(int(args.at(1).value<Type>()));
        changed.clear();
        return out.join(QLatin1Char(' '));
    }
};

// Reads the file back as "type name cells" for each layout, such as "201 One 9". A file that can't
// be loaded gives a marker instead, so it can't be mistaken for a document without layouts, which
// gives an empty list.
QStringList fileNames(const CustomLayoutFileGuard& guard)
{
    GenericDS doc;
    QStringList out;
    if (!doc.loadXML(guard.path) || doc.isNodeEmpty())
        return {QStringLiteral("no document")};
    for (int i = 0; i < doc.GetChildrenCount(); ++i) {
        const GenericDS e = doc.GetChild(i);
        out << e.GetChildByName(QStringLiteral("Type")).GetValue() + QLatin1Char(' ')
                   + e.GetChildByName(QStringLiteral("Name")).GetValue() + QLatin1Char(' ')
                   + e.GetChildByName(QStringLiteral("WndSize")).GetValue();
    }
    return out;
}

} // namespace

class tst_CustomLayoutEdit : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void nameDialog_data();
    void nameDialog();
    void selectAndSave();
    void addAndRemove();
    void addWithoutFreeType();
    void baseGrid();
    void leaving_data();
    void leaving();
    void failedWrites_data();
    void failedWrites();
    void plainTextNames();
    void deletedFromSlot();
};

void tst_CustomLayoutEdit::form()
{
    // methodOffset() is the index of the first method the class itself declares, and moc lists
    // signals first, so SignalConfigChanged has to stay the first signal. Normalizing drops the
    // blank after the comma.
    QVERIFY(QMetaObject::normalizedSignature(
                "SignalConfigChanged(CustomLayoutEdit::ConfigChangedType, SplitTypeData::SplitType)")
            == CustomLayoutEdit::staticMetaObject.method(CustomLayoutEdit::staticMetaObject.methodOffset())
                   .methodSignature());
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    QVERIFY(QMetaType::type("CustomLayoutEdit::ConfigChangedType") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("SplitTypeData::SplitType"), qMetaTypeId<Type>());
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Edit Custom Layout"));
    QCOMPARE(d.dialog.size(), QSize(900, 620));
    QCOMPARE(d.save->text(), QStringLiteral("Save"));
    QVERIFY(d.dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isHidden());
    QCOMPARE(d.grid->size(), QSize(676, 450));
    QCOMPARE(d.list->width(), 186);
    QCOMPARE(d.dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLayoutName"))->text(), QStringLiteral("LayoutName:"));
    QCOMPARE(d.items(), (QStringList{"One", "Two", "Three"}));
    QCOMPARE(d.list->currentRow(), 0);
    QCOMPARE(d.name->text(), QStringLiteral("One"));
    QCOMPARE(d.combo->currentText(), QStringLiteral("3 x 3"));
    QCOMPARE(d.list->item(0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
    QCOMPARE(d.list->item(0)->data(Qt::UserRole).toInt(), 201);
    QVERIFY(d.add->isEnabled());

    // Tab order: Add, Remove, list, name, combo, Merge, Undo Merge.
    QStringList order;
    QWidget* w = d.add;
    // The focus chain also runs through containers and inner widgets, which are skipped here so
    // that only the controls a user tabs to are compared.
    for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty()
               || w->objectName() == "qt_scrollarea_viewport")
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"m_pBtnAdd", "m_pBtnRemove", "m_pLayoutListWidget", "m_pEdtLayoutName",
                                 "m_pCboRowColType", "m_pBtnMerge", "m_pBtnUndoMerge"}));
    d.mergeCorner();
    BrenquilTest::saveGrab(&d.dialog, QStringLiteral("customlayoutedit"));
    // The merge is an unsaved change, so closing asks; "cancel" drops it.
    ModalAnswers answers({"cancel"});
    d.dialog.close();
}

void tst_CustomLayoutEdit::nameDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::newRow("trimmed") << "  New one  " << true << "New one";
    QTest::newRow("only blanks") << "   " << false << "";
    QTest::newRow("in use") << "Two" << false << "";
    // Each 0xe4 takes 2 bytes in UTF-8, so ten make 20 bytes. The name is cut to 16 bytes, which
    // leaves 8 characters, and is still accepted.
    QTest::newRow("16 bytes") << QString(10, QChar(0xe4)) << true << QString(8, QChar(0xe4));
}

void tst_CustomLayoutEdit::nameDialog()
{
    QFETCH(QString, typed);
    BrenquilTest::ScopedGuiCodec codec(QTextCodec::codecForName("UTF-8"));
    LayoutNameEdit dialog({"One", "Two"}, 0, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Custom Layout"));
    QCOMPARE(dialog.size(), QSize(300, 170));
    auto* layout = dialog.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins().top(), 30);
    QCOMPARE(layout->contentsMargins().bottom(), 30);
    QCOMPARE(layout->contentsMargins().left(), dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    auto* edit = dialog.findChild<LineEdit*>(QStringLiteral("m_pNameEdit"));
    // With show() instead of exec() the test stays in control. The click runs synchronously, and a
    // refused name leaves result() at Rejected, its initial value.
    dialog.show();
    typeText(edit, typed);
    dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    QTEST(dialog.result() == QDialog::Accepted, "accepted");
    QTEST(dialog.GetLayoutName(), "name");
    BrenquilTest::saveGrab(&dialog, QStringLiteral("layoutnameedit"));
}

void tst_CustomLayoutEdit::selectAndSave()
{
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    d.clickRow(1);
    QCOMPARE(d.name->text(), QStringLiteral("Two"));
    QCOMPARE(d.combo->currentText(), QStringLiteral("4 x 4"));
    QVERIFY(!d.grid->IsChanged()); // the combo did not reset the loaded cells

    // A name another layout has is refused; its own name passes.
    d.name->setText(QStringLiteral("One"));
    d.save->click();
    QCOMPARE(d.changes(), QString());
    d.name->setText(QStringLiteral(" Two "));
    d.mergeCorner();
    d.save->click();
    QCOMPARE(d.changes(), QStringLiteral("1:202"));
    // The blanks around the name are trimmed. The merge turns four cells into one, so the second
    // layout goes from 16 cells to 16 - 4 + 1 = 13.
    QCOMPARE(fileNames(guard), (QStringList{"201 One 9", "202 Two 13", "203 Three 9"}));

    // The snapshot dates from the load: leaving still asks.
    ModalAnswers answers({"cancel"});
    d.clickRow(2);
    QTRY_VERIFY(answers.done());
    QCOMPARE(d.list->currentRow(), 2);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(d.changes(), QString());
}

void tst_CustomLayoutEdit::addAndRemove()
{
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    {
        // One object serves both clicks: the first returns only after its dialog has closed, so
        // "Four" is used up before the second one opens.
        ModalAnswers answers({"name:Four", "name:Five"});
        d.add->click();
        d.add->click();
        QTRY_VERIFY(answers.done());
        QCOMPARE(answers.unexpected, 0);
    }
    QCOMPARE(d.items(), (QStringList{"One", "Two", "Three", "Four", "Five"}));
    // A newly added item is centred, while form() finds the loaded ones aligned to the bottom.
    QCOMPARE(d.list->item(4)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(d.list->currentRow(), 4);
    QCOMPARE(d.name->text(), QStringLiteral("Five"));
    // New layouts take the types that are still free, lowest first. After 205 none is left, so Add
    // is disabled.
    QCOMPARE(d.changes(), QStringLiteral("0:204 0:205"));
    QVERIFY(!d.add->isEnabled());
    QCOMPARE(fileNames(guard).last(), QStringLiteral("205 Five 9"));

    // Pairs of the row to remove and the row that is current afterwards: the same one, or the one
    // above if the last row went. Row 0 takes 201, row 3 then takes 205, row 2 takes 204, row 1
    // takes 203 and row 0 takes 202.
    const QVector<QPair<int, int>> steps = {{0, 0}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    for (const auto& step : steps) {
        d.list->setCurrentRow(step.first);
        ModalAnswers answers({"confirm"});
        d.remove->click();
        QTRY_VERIFY(answers.done());
        // The last step empties the list, so -1 is expected there and the pair's second number is
        // not used.
        QCOMPARE(d.list->currentRow(), d.list->count() ? step.second : -1);
        QVERIFY(d.add->isEnabled());
    }
    QCOMPARE(d.changes(), QStringLiteral("2:201 2:205 2:204 2:203 2:202"));
    QCOMPARE(d.list->count(), 0);
    QVERIFY(!d.remove->isEnabled() && !d.save->isEnabled() && !d.name->isEnabled());
    QVERIFY(d.name->text().isEmpty());
    QCOMPARE(fileNames(guard), QStringList());
}

void tst_CustomLayoutEdit::addWithoutFreeType()
{
    CustomLayoutFileGuard guard;
    guard.write("<Custom>" + entry(201, "A", 3) + entry(202, "B", 3) + entry(203, "C", 3) + entry(204, "D", 3)
                + "</Custom>");
    // Loaded with four layouts, so type 205 still looks free to this dialog.
    Dialog d;
    // Another editor fills the last type; a click rereads the file.
    const QByteArray full = "<Custom>" + entry(201, "A", 3) + entry(202, "B", 3) + entry(203, "C", 3)
                            + entry(204, "D", 3) + entry(205, "E", 3) + "</Custom>";
    guard.write(full);
    d.clickRow(1);
    QVERIFY(d.add->isEnabled());
    ModalAnswers answers({"name:New"});
    d.add->click();
    QTRY_VERIFY(answers.done());
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(d.items(), (QStringList{"A", "B", "C", "D"}));
    // Although the name was confirmed, nothing may be added: the file keeps its exact bytes.
    QCOMPARE(guard.read(), full);
    QCOMPARE(d.changes(), QString());
}

void tst_CustomLayoutEdit::baseGrid()
{
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    // Created after the dialog, so the grid set up on loading is not counted.
    QSignalSpy grid(d.grid, &Editor::SignalRowColChanged);
    d.combo->setCurrentIndex(2); // "5 x 5"
    QCOMPARE(grid.size(), 1);
    QCOMPARE(grid.first(), (QVariantList{5, 5}));
    QVERIFY(d.grid->IsChanged() == false); // a new base grid is its own snapshot
    d.name->setText(QStringLiteral("One"));
    // Saving does not depend on IsChanged(): the file gets all 5 x 5 = 25 cells.
    d.save->click();
    QCOMPARE(fileNames(guard).first(), QStringLiteral("201 One 25"));
}

void tst_CustomLayoutEdit::leaving_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("left"); // the layout (or the dialog) was left

    // Down leaves the layout for the next one, Escape leaves the dialog; both have to ask first.
    for (int key : {int(Qt::Key_Down), int(Qt::Key_Escape)}) {
        const QByteArray k = key == Qt::Key_Down ? "Down, " : "Escape, ";
        QTest::newRow(k + "save") << key << "Renamed" << true << true;
        // Saving is confirmed but an empty name is refused, so neither the layout nor the dialog
        // is left.
        QTest::newRow(k + "save with an empty name") << key << "" << false << false;
        QTest::newRow(k + "drop") << key << "cancel" << false << true;
    }
}

void tst_CustomLayoutEdit::leaving()
{
    QFETCH(int, key);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(bool, left);
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    d.mergeCorner();
    // An answer other than "cancel" doubles as the new name. The drop rows keep "One", so only the
    // merge is unsaved there.
    d.name->setText(answer == QLatin1String("cancel") ? QStringLiteral("One") : answer);
    const QByteArray before = guard.read();
    ModalAnswers answers({answer == QLatin1String("cancel") ? "cancel" : "confirm"});
    d.list->setFocus();
    QTest::keyClick(d.list, Qt::Key(key));
    QTRY_VERIFY(answers.done());
    // ModalAnswers polls every 10 ms, so this leaves time to catch a second, unexpected question.
    QTest::qWait(30);
    QCOMPARE(answers.unexpected, 0);
    QCOMPARE(d.changes(), saved ? QStringLiteral("1:201") : QString());
    QCOMPARE(guard.read() != before, saved);
    if (key == Qt::Key_Down)
        QCOMPARE(d.list->currentRow(), left ? 1 : 0);
    else
        QCOMPARE(d.dialog.isVisible(), !left);
    // The merge leaves 9 - 4 + 1 = 6 cells.
    if (saved)
        QCOMPARE(fileNames(guard).first(), QStringLiteral("201 Renamed 6"));
    ModalAnswers closing({"cancel"});
    d.dialog.close();
}

void tst_CustomLayoutEdit::failedWrites_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("deleted");
    for (const char* action : {"confirm", "click", "close", "add", "remove"}) {
        QTest::newRow(QByteArray(action) + ", not XML") << action << false;
        QTest::newRow(QByteArray(action) + ", deleted") << action << true;
    }
}

void tst_CustomLayoutEdit::failedWrites()
{
    // The file turns bad under the dialog: no write, no signal, no success.
    QFETCH(QString, action);
    QFETCH(bool, deleted);
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    Dialog d;
    d.mergeCorner();
    const QByteArray junk = "\x01not xml <<";
    if (deleted)
        QFile::remove(guard.path);
    else
        guard.write(junk);

    if (action == QLatin1String("confirm")) {
        d.save->click();
        QCOMPARE(d.list->item(0)->text(), QStringLiteral("One"));
    } else if (action == QLatin1String("click")) {
        // The user agrees to save but the write fails, so the selection has to stay on row 0,
        // where the edits are.
        ModalAnswers answers({"confirm"});
        d.clickRow(1);
        QTRY_VERIFY(answers.done());
        QCOMPARE(d.list->currentRow(), 0);
    } else if (action == QLatin1String("close")) {
        ModalAnswers answers({"confirm"});
        d.dialog.close();
        QTRY_VERIFY(answers.done());
        QVERIFY(d.dialog.isVisible());
    } else if (action == QLatin1String("add")) {
        d.name->setText(QStringLiteral("One"));
        // Two modals come up: "cancel" drops the merged cells, then the name dialog takes "New".
        // The failed add leaves the list and the name field as they were.
        ModalAnswers answers({"cancel", "name:New"});
        d.add->click();
        QTRY_VERIFY(answers.done());
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(d.items(), (QStringList{"One", "Two", "Three"}));
        QCOMPARE(d.name->text(), QStringLiteral("One"));
    } else {
        ModalAnswers answers({"confirm"});
        // Even a confirmed removal may take the entry off the list only if the file could be
        // updated.
        d.remove->click();
        QTRY_VERIFY(answers.done());
        QCOMPARE(d.items(), (QStringList{"One", "Two", "Three"}));
    }
    // Lets pending events run, so a delayed signal or write would still be noticed below.
    QTest::qWait(20);
    QCOMPARE(d.changes(), QString());
    QCOMPARE(QFile::exists(guard.path), !deleted);
    if (!deleted)
        QCOMPARE(guard.read(), junk);
    if (d.dialog.isVisible()) {
        // The ModalAnswers of the branch above is destroyed by now, so this one alone handles a
        // question on closing.
        ModalAnswers closing({"cancel"});
        d.dialog.close();
    }
}

void tst_CustomLayoutEdit::plainTextNames()
{
    CustomLayoutFileGuard guard;
    guard.write("<Custom>" + entry(201, "a&amp;b", 3) + entry(202, "&lt;b&gt;x&lt;/b&gt;", 3) + "</Custom>");
    Dialog d;
    QCOMPARE(d.items(), (QStringList{"a&b", "<b>x</b>"}));
    QCOMPARE(d.list->item(1)->toolTip(), QStringLiteral("<b>x</b>"));
    // The tip over an item shows the name as typed.
    const QRect r = d.list->visualItemRect(d.list->item(1));
    QHelpEvent help(QEvent::ToolTip, r.center(), d.list->viewport()->mapToGlobal(r.center()));
    QVERIFY(QApplication::sendEvent(d.list->viewport(), &help));
    // Qt would render a name that looks like rich text, and a bold x would be all that shows.
    // Converted from plain text, the tags stay visible.
    QCOMPARE(ToolTip::Text(), Qt::convertFromPlainText(QStringLiteral("<b>x</b>")));
    ModalAnswers closing({"cancel"});
    d.dialog.close();
}

void tst_CustomLayoutEdit::deletedFromSlot()
{
    CustomLayoutFileGuard guard;
    guard.write(threeLayouts());
    // Lives on the heap because the slot below destroys the dialog, and the spy with it, while the
    // signal is still being sent.
    auto* d = new Dialog;
    QPointer<CustomLayoutEdit> dialog(&d->dialog);
    QObject::connect(&d->dialog, &CustomLayoutEdit::SignalConfigChanged, [&d] {
        // d is captured by reference, so setting it to null proves to the test that the slot ran.
        delete d;
        d = nullptr;
    });
    d->name->setText(QStringLiteral("Renamed"));
    d->save->click();
    // The dialog is gone once the signal returns, so the saving code must not touch a member after
    // sending it. The file has to be complete all the same.
    QVERIFY(!dialog);
    QVERIFY(!d);
    QCOMPARE(fileNames(guard).first(), QStringLiteral("201 Renamed 9"));
}

BRENQUIL_TEST_MAIN(tst_CustomLayoutEdit)
#include "tst_customlayoutedit.moc"
