/*
 * Drives a ScheduleWidget dialog with mouse, keyboard, clipboard and host calls, then compares
 * what it shows, stores and signals with expected weeks, names and flags. The cases share one
 * dialog pointer: make() replaces the dialog, the helpers look up its rows, buttons and week frame
 * afresh by object name or layout place, and cleanup() destroys it after each data row. Weeks are
 * maps from day number to segments, built so that a wrong hour or minute tells which template or
 * day it came from. A click that opens a modal question does not return until the question ends,
 * so an Answerer has to be armed before such a click. Where a case expects no question, the armed
 * Answerer must still have an empty record afterwards.
 */
#include "ScheduleTestSupport.h"

#include "PickerTestSupport.h"

#include "Dialogs/InformationDlg.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/RadioButton.h"
#include "controls/ToolTip.h"
#include "datetime/ScheduleDaySelect.h"
#include "datetime/ScheduleFrame.h"
#include "datetime/ScheduleTimeFrame.h"
#include "datetime/ScheduleWidget.h"
#include "datetime/TimeEdit.h"
#include "windows/BaseTitle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTimer>
#include <QToolButton>

using namespace ScheduleTest;
using morvu::RadioButton;
using morvu::RadioEditComb;
using morvu::ScheduleDaySelect;
using morvu::ScheduleFrame;
using morvu::ScheduleTimeFrame;
using morvu::ScheduleWidget;
using morvu::TimeEdit;
using Week = QMap<int, std::vector<ScheduleData>>;
using Segments = std::vector<ScheduleData>;

// Lets a Week travel through QVariant, which addColumn and QFETCH use to carry test data. The
// alias is needed here: the macro would split the spelled-out map type at its comma.
Q_DECLARE_METATYPE(Week)

namespace {
const auto C = ScheduleData::ContinuousRecord;
const auto E = ScheduleData::EventRecord;

// One segment whose times tell its origin apart.
Week oneSegment(int hour, int days = 1)
{
    // oneSegment(4, 7) gives 4:00-4:30 on day 0 up to 4:00-4:36 on day 6: the hour names the
    // template and the last minutes name the day. The times stay valid for hours 0 to 23 and at
    // most 30 days.
    Week week;
    for (int k = 0; k < days; ++k)
        week[k] = {ScheduleData(QTime(hour, 0), QTime(hour, 30 + k), C)};
    return week;
}

// Gives every day a key with an empty list. Comparing two maps tells a missing key from an empty
// day, so expected weeks start from this one rather than from Week(). The holiday form adds day 7.
Week emptyWeek(bool holiday)
{
    Week week;
    for (int k = 0; k < (holiday ? 8 : 7); ++k)
        week[k] = {};
    return week;
}

// The text of the shared notice, wherever it lives.
QString notice()
{
    // Searches all widgets of the application because the notice need not be a child of the
    // dialog. Hidden notices are passed over, so a null string means that none is showing. The
    // text is read back as plain text, so a name that had been taken for markup would come out
    // changed.
    for (QWidget* w : QApplication::allWidgets()) {
        auto* dlg = qobject_cast<morvu::InformationDlg*>(w);
        if (dlg && dlg->isVisible())
            return dlg->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"))->toPlainText();
    }
    return QString();
}

// Answers modal questions with Confirm or Cancel and records their texts.
class Answerer : public QObject
{
public:
    // Grows by one entry per question, in the order they appeared. Still empty after a click means
    // that no modal window held that click up.
    QStringList asked;
    // False picks btnCancel in the question, true picks btnConfirm.
    bool confirm = false;
    // Runs inside the question's own event loop and leaves the question unanswered, so it has to
    // bring the question to an end itself.
    std::function<void()> instead; // run in place of answering

    // Call this before the action that may ask. The timer then fires within the nested event loop
    // of the modal window, while the caller is still waiting in its click. One call deals with one
    // question at most.
    void arm()
    {
        // Passing this as the timer's context drops a pending look when the Answerer goes out of
        // scope, so no poll runs on a dead object.
        QTimer::singleShot(0, this, [this] { poll(200); });
    }

private:
    // Looks for a modal window, waits 5 ms and looks again, up to 200 more times. That is about
    // one second before it gives up without recording anything.
    void poll(int tries)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (tries > 0)
                QTimer::singleShot(5, this, [this, tries] { poll(tries - 1); });
            return;
        }
        // An unexpected modal window without this label is recorded by its class name, so the
        // comparison with the expected question fails with a telling text.
        auto* label = modal->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
        asked << (label ? label->text() : modal->metaObject()->className());
        // The text is already recorded at this point, since the replacement action may destroy the
        // modal window and its label.
        if (instead) {
            instead();
            return;
        }
        // The search starts at the modal window, not at the dialog under test, which has buttons
        // of the same names.
        auto* button =
            modal->findChild<QPushButton*>(confirm ? QStringLiteral("btnConfirm") : QStringLiteral("btnCancel"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

const QString kSaveQuestion =
    QStringLiteral("Customized template was modified, do you want to save as schedule template?");
const QString kExitQuestion = QStringLiteral("Template was modified, do you want to exit without saving it?");
} // namespace

// Qt Test runs the private slots as test functions, calls a slot ending in _data first to get the
// rows, and calls cleanup() after each row. The helpers therefore sit in the plain private
// section, where they are not taken for tests.
class tst_ScheduleWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void interface();
    void form_data();
    void form();
    void optionsRows_data();
    void optionsRows();
    void switching();
    void typeAndEditButtons();
    void exchangeEdges();

    void hostWeeks_data();
    void hostWeeks();
    void saveAs_data();
    void saveAs();
    void namesAsText_data();
    void namesAsText();
    void longNames_data();
    void longNames();
    void nameChecks_data();
    void nameChecks();
    void closing_data();
    void closing();
    void editsSurviveSwitch();
    void deletedDuringQuestion_data();
    void deletedDuringQuestion();

private:
    ScheduleWidget* make(ScheduleWidget::Options options = ScheduleWidget::RecordSchedule, bool holiday = false);
    // Positions in this list run from 0 to 11. For the first eleven rows the position equals the
    // template id, while the last row, the customised one, has id 1000.
    QList<RadioEditComb*> rows() const { return m_dlg->findChildren<RadioEditComb*>(); }
    ScheduleFrame* week() const { return m_dlg->findChild<ScheduleFrame*>(QStringLiteral("m_pScheduleFrame")); }
    QPushButton* button(const char* name) const;
    void choose(int position);
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickDay(int row);
    void weekFits();
    void copyTo(const QStringList& boxes);
    // Entry i of this list and of dataFlags() belong together. Index 11 holds the customised week,
    // although its id is 1000.
    QList<Week> templates() const;
    QList<bool> dataFlags() const;

    // A QPointer turns null when the dialog is destroyed from elsewhere, for example with its
    // parent. deletedDuringQuestion() checks exactly that, and cleanup() can then delete null
    // without effect.
    QPointer<ScheduleWidget> m_dlg;
};

void tst_ScheduleWidget::cleanup()
{
    delete m_dlg.data();
    // The notice may live on without a parent: a fresh one per case.
    QList<QPointer<QWidget>> notices;
    // Collects first and deletes afterwards. Deleting one notice could take another with it, in
    // which case the guarded pointer is null and the second delete does nothing.
    for (QWidget* w : QApplication::allWidgets()) {
        if (qobject_cast<morvu::InformationDlg*>(w))
            notices << w;
    }
    for (const QPointer<QWidget>& w : notices)
        delete w.data();
    // Tips are reached through static functions rather than through the dialog, so one shown by a
    // refused name is ended separately from the dialog.
    morvu::ToolTip::HideTipImmediately();
}

ScheduleWidget* tst_ScheduleWidget::make(ScheduleWidget::Options options, bool holiday)
{
    // Makes repeated calls within one case possible, as longNames() does. Pointers to rows or
    // buttons of the former dialog are dangling after this.
    delete m_dlg.data();
    // Without a parent the test owns the dialog, and it is deleted by the next make() or by
    // cleanup().
    m_dlg = new ScheduleWidget(options, holiday, nullptr);
    m_dlg->show();
    // Clicks, visibility checks and geometry need a window that is really on screen. A failure is
    // only a warning here because QVERIFY contains a bare return, which a function with a return
    // value cannot use.
    if (!QTest::qWaitForWindowExposed(m_dlg.data()))
        qWarning("dialog not exposed");
    return m_dlg;
}

// The type buttons lose their form names (style sheets see "" and
// "CurSelectedBtn"): those are found by their place in the bar.
QPushButton* tst_ScheduleWidget::button(const char* name) const
{
    // The index in this array is the button's place in the bar, so the order must match the bar:
    // "m_pBtnEvent" gives place 1 whatever object name that button has at the moment.
    const char* const typeButtons[] = {"m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnReserved"};
    for (int i = 0; i < 4; ++i) {
        if (qstrcmp(name, typeButtons[i]) == 0) {
            // A hidden button keeps its place in the layout, so the index holds even when the
            // options show fewer type buttons.
            auto* bar = m_dlg->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
            return qobject_cast<QPushButton*>(bar->itemAt(i)->widget());
        }
    }
    return m_dlg->findChild<QPushButton*>(QString::fromLatin1(name));
}

void tst_ScheduleWidget::choose(int position)
{
    // Takes a row position, not a template id, and acts as a user would. This matters because a
    // switch made here keeps the edits of the week being left, while SetCurrentTemplate() discards
    // them.
    RadioEditComb* row = rows().at(position);
    auto* radio = row->findChild<RadioButton*>();
    // The predefined rows show a radio button. In the renamable rows it is hidden and a name edit
    // stands in its place.
    if (radio->isVisible()) {
        QTest::mouseClick(radio, Qt::LeftButton);
        return;
    }
    // Focus entering the name edit selects the row.
    m_dlg->activateWindow();
    // On failure this leaves the helper but not its caller: the case is marked as failed and
    // carries on.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.data()));
    // Stands ready for the case where setFocus() does not give the edit the focus. Sending the
    // event by hand still takes the path that selects the row, and the hasFocus() check avoids a
    // second one.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    auto* edit = row->findChild<morvu::ValidateLineEdit*>();
    edit->setFocus(Qt::MouseFocusReason);
    if (!edit->hasFocus())
        QCoreApplication::sendEvent(edit, &in);
}

void tst_ScheduleWidget::clickDay(int row)
{
    // Row 0 is Monday and row 5 is Saturday. The label side of each form row is a nested layout
    // with the day button at index 1. The click selects the day that Remove and Copy then act on.
    auto* form = static_cast<QFormLayout*>(week()->layout());
    auto* b = qobject_cast<QPushButton*>(form->itemAt(row, QFormLayout::LabelRole)->layout()->itemAt(1)->widget());
    QTest::mouseClick(b, Qt::LeftButton);
}

// The fixed dialog sizes still leave every day button beside its bar and
// every row apart from the next.
void tst_ScheduleWidget::weekFits()
{
    // Layout changes are posted as events. Without this flush the rectangles below could still be
    // those from before a resize.
    QCoreApplication::sendPostedEvents();
    auto* form = static_cast<QFormLayout*>(week()->layout());
    // A null rectangle intersects nothing, so the first row passes the comparison with its
    // predecessor.
    QRect previous;
    for (int row = 0; row < form->rowCount(); ++row) {
        // geometry() is relative to the parent widget. Buttons and bars are both placed by the
        // layout of the week frame, so they share its coordinates and can be compared with each
        // other and with its contentsRect().
        const QRect b = form->itemAt(row, QFormLayout::LabelRole)->layout()->itemAt(1)->widget()->geometry();
        const QRect bar = form->itemAt(row, QFormLayout::FieldRole)->widget()->geometry();
        QVERIFY2(!b.intersects(bar), qPrintable(QString::number(row)));
        QVERIFY2(week()->contentsRect().contains(bar), qPrintable(QString::number(row)));
        QVERIFY2(!previous.intersects(bar), qPrintable(QString::number(row)));
        previous = bar;
    }
}

void tst_ScheduleWidget::copyTo(const QStringList& boxes)
{
    // Copies from the selected day, so clickDay() has to come first. The pop-up is looked up only
    // after this click, which is what brings it up.
    click("m_pBtnCopy");
    auto* popup = m_dlg->findChild<ScheduleDaySelect*>();
    QVERIFY(popup && popup->isVisible());
    // click() toggles a check box, so the named boxes have to be unticked beforehand.
    for (const QString& name : boxes)
        popup->findChild<QCheckBox*>(name)->click();
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
}

QList<Week> tst_ScheduleWidget::templates() const
{
    QList<Week> list;
    QList<bool> flags;
    // Both lists are passed although one is thrown away: with a null pointer for either, the call
    // fills neither, as exchangeEdges() verifies.
    m_dlg->GetModifiedTempData(&list, &flags);
    return list;
}

QList<bool> tst_ScheduleWidget::dataFlags() const
{
    QList<Week> list;
    QList<bool> flags;
    m_dlg->GetModifiedTempData(&list, &flags);
    return flags;
}

void tst_ScheduleWidget::interface()
{
    // The lists are compared entry by entry, so order counts as well as the exact spelling.
    // Renaming, adding or moving a signal or slot in the dialog makes this fail.
    QCOMPARE(PickerTest::ownMethods(&ScheduleWidget::staticMetaObject),
             QStringList({"signal SignalTypeChange(ScheduleData::ScheduleItemType)", "signal SignalDeleteSelectItem()",
                          "signal SignalSaveTemplateModified()", "signal SignalSaveTempNameModified()",
                          "private slot OnBtnContinue()", "private slot OnBtnEvent()", "private slot OnBtnCommand()",
                          "private slot OnBtnIntellRecord()", "private slot OnBtnDelete()", "private slot OnBtnEmpty()",
                          "private slot OnBtnCopy()", "private slot OnTempChanged(int)",
                          "private slot OnScenceSelected(bool)", "private slot OnEditTemplate()",
                          "private slot OnConfirm()", "private slot OnCancleClicked()", "private slot OnCloseClicked()",
                          "private slot OnCustomizedTemplateSaveAs()"}));
}

void tst_ScheduleWidget::form_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::newRow("week") << false;
    QTest::newRow("holiday") << true;
}

void tst_ScheduleWidget::form()
{
    QFETCH(bool, holiday);
    make(ScheduleWidget::RecordSchedule, holiday);
    // The holiday form is 15 pixels taller, 570 against 555, and holds eight days instead of
    // seven.
    QCOMPARE(m_dlg->size(), holiday ? QSize(925, 570) : QSize(925, 555));
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Templates Management"));
    QCOMPARE(m_dlg->getConfirmButtom()->text(), QStringLiteral("OK"));
    QVERIFY(m_dlg->baseTitle()->findChild<QToolButton*>(QStringLiteral("btnClose"))->isVisible());
    if (!holiday)
        QCOMPARE(week()->height(), 400);
    QCOMPARE(week()->GetCurTemplateData().size(), holiday ? 8 : 7);

    QWidget* form = m_dlg->getSetupUiWidget();
    QCOMPARE(form->objectName(), QStringLiteral("ScheduleWidgetClass"));
    auto* grid = form->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    auto* column = form->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_2"));
    auto* bar = form->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    QVERIFY(column && bar);
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), week());
    QCOMPARE(week()->frameShape(), QFrame::StyledPanel);
    // The count includes the customised row, which stays in the layout while hidden.
    QCOMPARE(column->count(), 12);
    const QStringList barOrder{"m_pBtnContinuous", "m_pBtnEvent",   "m_pBtnCommand", "m_pBtnReserved",
                               "m_pBtnRemove",     "m_pBtnEmpty",   "m_pBtnCopy",    "",
                               "m_pBtnSaveAs",     "m_pBtnEditTemp"};
    QStringList got;
    for (int i = 0; i < bar->count(); ++i)
        got << (bar->itemAt(i)->widget() ? bar->itemAt(i)->widget()->objectName() : QString());
    // The type buttons give up their form names (style sheets see "" and "CurSelectedBtn").
    QCOMPARE(got.mid(4), barOrder.mid(4));
    // A spacer item has no widget, which is why the loop above tests widget() before asking for a
    // name.
    QVERIFY(bar->itemAt(7)->spacerItem());
    // Confirms that place 0 is the continuous type, which button() relies on. Reading the property
    // avoids a cast to the button's class.
    QCOMPARE(bar->itemAt(0)->widget()->property("text").toString(), QStringLiteral("Continuous"));

    // Rows: the fixed ones keep their form names, the others are renamed.
    const QStringList names{"pDayFrame", "pWorkDayFrame", "pAlarmFrame", "RadioEditComb"};
    // Rows 3 to 11 share one object name, so qMin(i, 3) maps them all to the last entry of the
    // list.
    const QList<RadioEditComb*> r = rows();
    QCOMPARE(r.size(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(r.at(i)->objectName(), names.at(qMin(i, 3)));
        QCOMPARE(r.at(i)->GetId(), i == 11 ? 1000 : i);
        QCOMPARE(r.at(i)->minimumHeight(), 30);
        QCOMPARE(r.at(i)->maximumHeight(), 30);
    }
    // The customised row appears only after id 1000 is chosen, so the management form shows eleven
    // rows.
    QVERIFY(r.at(11)->isHidden());

    // Read-only at start: template 0 shown as selected, nothing current.
    QCOMPARE(m_dlg->GetCurrentTemplate(), -1);
    // The text follows the row that looks selected even though the current id is still -1.
    QCOMPARE(m_dlg->GetTempText(), QStringLiteral("Day Template"));
    for (const char* name :
         {"m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnRemove", "m_pBtnEmpty", "m_pBtnCopy"})
        QVERIFY2(!button(name)->isEnabled(), name);
    QVERIFY(button("m_pBtnReserved")->isHidden());
    QVERIFY(button("m_pBtnSaveAs")->isHidden());
    QVERIFY(button("m_pBtnEditTemp")->isHidden());
    QCOMPARE(button("m_pBtnRemove")->toolTip(), QStringLiteral("Remove"));
    QCOMPARE(button("m_pBtnEmpty")->toolTip(), QStringLiteral("Delete All"));
    QCOMPARE(button("m_pBtnCopy")->toolTip(), QStringLiteral("Copy to"));
    // The ids are 0 to 10 and 1000. Any number without a row, such as 42, gives the text of the
    // customised row.
    QCOMPARE(m_dlg->GetTempTextByIndex(42), QStringLiteral("Custom"));
    weekFits();
    BrenquilTest::saveGrab(m_dlg,
                           holiday ? QStringLiteral("schedulewidget_holiday") : QStringLiteral("schedulewidget"));
}

void tst_ScheduleWidget::optionsRows_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("texts");
    // The number of predefined rows, and so also the id of the first renamable template. Each
    // option has twelve rows: 3 + 8 + 1 for the first two, and 2 + 9 + 1 for event only, which has
    // no "Event Template" row and therefore runs to Template09.
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QStringList>("typeButtons"); // visible ones, with their texts
    const QStringList common{"Day Template", "Business Day"};
    QTest::newRow("record") << 0 << common + QStringList{"Event Template", "Template01", "Template02", "Template03",
                                                         "Template04",     "Template05", "Template06", "Template07",
                                                         "Template08",     "Custom"}
                            << 3 << QStringList{"Continuous", "Event Recording", "Command"};
    QTest::newRow("capture") << 1 << common + QStringList{"Event Template", "Template01", "Template02", "Template03",
                                                          "Template04",     "Template05", "Template06", "Template07",
                                                          "Template08",     "Custom"}
                             << 3 << QStringList{"Schedule Capture", "Event Capture"};
    QTest::newRow("event only") << 2 << common + QStringList{"Template01", "Template02", "Template03", "Template04",
                                                             "Template05", "Template06", "Template07", "Template08",
                                                             "Template09", "Custom"}
                                << 2 << QStringList{};
}

void tst_ScheduleWidget::optionsRows()
{
    QFETCH(int, options);
    QFETCH(QStringList, texts);
    QFETCH(int, fixed);
    QFETCH(QStringList, typeButtons);
    make(ScheduleWidget::Options(options));
    QStringList got;
    for (RadioEditComb* row : rows())
        got << row->GetText();
    QCOMPARE(got, texts);
    // Stops before row 11, which is hidden as a whole and would fail either check on its children.
    for (int i = 0; i < 11; ++i) {
        RadioEditComb* row = rows().at(i);
        QCOMPARE(row->findChild<RadioButton*>()->isVisible(), i < fixed);
        QCOMPARE(row->findChild<morvu::ValidateLineEdit*>()->isVisible(), i >= fixed);
    }
    QStringList shown;
    for (const char* name : {"m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnReserved"}) {
        if (button(name)->isVisible())
            shown << button(name)->text();
    }
    QCOMPARE(shown, typeButtons);

    // The first renamable template is editable; new segments take the type.
    m_dlg->SetCurrentTemplate(fixed);
    QCOMPARE(m_dlg->GetCurrentTemplate(), fixed);
    QVERIFY(button("m_pBtnEmpty")->isEnabled());
    auto* scene = week()->findChildren<ScheduleDayScene*>().at(0);
    // The type for new segments comes from the options: event for option 2, continuous for 0 and
    // 1.
    QCOMPARE(scene->GetItemType(), options == 2 ? E : C);
    GraphicsView* view = week()->findChildren<GraphicsView*>().at(0);
    // Drags 60 pixels along Monday's bar. The points are given in global coordinates, so they stay
    // right wherever the window was placed.
    BrenquilTest::drag(view->viewport(), view->viewport()->mapToGlobal(QPoint(100, 7)),
                       view->viewport()->mapToGlobal(QPoint(160, 7)));
    // QCOMPARE needs both sides to have the same type, hence the size_t.
    QCOMPARE(segments(scene).size(), size_t(1));
    QCOMPARE(segments(scene).front()->GetItemType(), options == 2 ? E : C);
    // The template before it is predefined: read-only.
    m_dlg->SetCurrentTemplate(fixed - 1);
    QVERIFY(!button("m_pBtnEmpty")->isEnabled());
    BrenquilTest::drag(view->viewport(), view->viewport()->mapToGlobal(QPoint(300, 7)),
                       view->viewport()->mapToGlobal(QPoint(360, 7)));
    // This proves two things: the segment drawn in the other template is no longer shown, and the
    // drag over a read-only week has drawn nothing.
    QVERIFY(segments(scene).empty());
    BrenquilTest::saveGrab(m_dlg, QStringLiteral("schedulewidget_options%1").arg(options));
}

void tst_ScheduleWidget::switching()
{
    make();
    // Template i holds hour i + 1 on all seven days, so template 4 is recognised by its 5:00
    // segments.
    QList<Week> host;
    for (int i = 0; i < 11; ++i)
        host << oneSegment(i + 1, 7);
    m_dlg->AddScheduleTemplate(host);
    m_dlg->SetCurrentTemplate(0);
    QCOMPARE(week()->GetCurTemplateData(), host.at(0));

    choose(4);
    QCOMPARE(m_dlg->GetCurrentTemplate(), 4);
    QCOMPARE(m_dlg->GetTempText(), QStringLiteral("Template02"));
    // The current row is renamed so that a style can mark it, and a row that is left gets its
    // former name back.
    QCOMPARE(rows().at(4)->objectName(), QStringLiteral("SelectRadioEditComb"));
    QCOMPARE(rows().at(0)->objectName(), QStringLiteral("pDayFrame"));
    QCOMPARE(week()->GetCurTemplateData(), host.at(4));

    // Change the week, then click the current row again: no reload.
    click("m_pBtnEmpty");
    choose(4);
    // A reload would have brought the 5:00 segments back. The week must stay empty, but with all
    // seven day keys.
    QCOMPARE(week()->GetCurTemplateData(), emptyWeek(false));

    // Switching keeps the change without asking and marks it.
    Answerer none;
    // Should the switch ask after all, this cancels the question and records it, so the case fails
    // instead of hanging.
    none.arm();
    choose(1);
    QVERIFY(none.asked.isEmpty());
    QCOMPARE(templates().at(4), emptyWeek(false));
    QCOMPARE(dataFlags().at(4), true);
    // Templates 0 and 1 were also shown but not changed, so being visited alone must not set a
    // flag.
    QCOMPARE(dataFlags().count(true), 1);
    choose(4);
    QCOMPARE(week()->GetCurTemplateData(), emptyWeek(false));

    // The switch counts as a kept change: Confirm reports it.
    QSignalSpy data(m_dlg.data(), &ScheduleWidget::SignalSaveTemplateModified);
    QSignalSpy names(m_dlg.data(), &ScheduleWidget::SignalSaveTempNameModified);
    click("btnConfirm");
    // The week now on screen has not changed since it was loaded again. The signal has to come
    // from the flag set by the earlier switch, and once only.
    QCOMPARE(data.count(), 1);
    QCOMPARE(names.count(), 0);
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
}

void tst_ScheduleWidget::typeAndEditButtons()
{
    make();
    m_dlg->AddScheduleTemplate({oneSegment(1, 7), oneSegment(2, 7), oneSegment(3, 7), oneSegment(4, 7)});
    QList<int> types;
    connect(m_dlg.data(), &ScheduleWidget::SignalTypeChange, this,
            [&types](ScheduleData::ScheduleItemType type) { types << int(type); });

    // Read-only template: no current-type mark.
    m_dlg->SetCurrentTemplate(1);
    // An object name is only given to the type button in use, so a read-only template leaves even
    // the first button without one.
    QCOMPARE(button("m_pBtnContinuous")->objectName(), QString());
    m_dlg->SetCurrentTemplate(3);
    QCOMPARE(button("m_pBtnContinuous")->objectName(), QStringLiteral("CurSelectedBtn"));
    click("m_pBtnEvent");
    click("m_pBtnCommand");
    // The connection was made before both SetCurrentTemplate() calls, so this also shows that
    // selecting a template emits no type change. The two values come from the two clicks, in
    // order.
    QCOMPARE(types, QList<int>({2, 3}));
    QCOMPARE(button("m_pBtnCommand")->objectName(), QStringLiteral("CurSelectedBtn"));
    QCOMPARE(button("m_pBtnContinuous")->objectName(), QString());
    // Existing segments keep theirs; the days take the new one.
    auto* monday = week()->findChildren<ScheduleDayScene*>().at(0);
    QCOMPARE(segments(monday).front()->GetItemType(), C);
    QCOMPARE(monday->GetItemType(), ScheduleData::CommandRecord);

    // Remove and copy follow the week's selection while editable.
    QVERIFY(!button("m_pBtnRemove")->isEnabled());
    // Nothing was selected before this click, which is why Remove was still disabled although
    // Monday has a segment.
    clickDay(0);
    QVERIFY(button("m_pBtnRemove")->isEnabled());
    QVERIFY(button("m_pBtnCopy")->isEnabled());
    clickDay(5);
    QVERIFY(button("m_pBtnRemove")->isEnabled()); // Saturday has a segment too
    click("m_pBtnRemove");
    QVERIFY(week()->GetCurTemplateData().value(5).empty());
    // Friday, next to the cleared day, must keep its own 4:00-4:34 segment.
    QCOMPARE(week()->GetCurTemplateData().value(4), oneSegment(4, 7).value(4));
    clickDay(5);
    // A day without segments leaves Remove disabled even when it is selected.
    QVERIFY(!button("m_pBtnRemove")->isEnabled());

    // Copy Monday onto Wednesday and Sunday through the pop-up.
    clickDay(0);
    copyTo({"pWedChkBox", "pSunChkBox"});
    const Week now = week()->GetCurTemplateData();
    // Wednesday had 4:32 as its end and now has Monday's 4:30. The different minutes per day are
    // what make the copy visible here.
    QCOMPARE(now.value(2), now.value(0));
    QCOMPARE(now.value(6), now.value(0));
    // Tuesday was not ticked and keeps 4:31.
    QCOMPARE(now.value(1), oneSegment(4, 7).value(1));

    // Keys do nothing; Escape does not close.
    QTest::keyClick(m_dlg.data(), Qt::Key_Escape);
    QTest::keyClick(m_dlg.data(), Qt::Key_Return);
    QVERIFY(m_dlg->isVisible());

    m_dlg->SetCommandTypeShown(false);
    QVERIFY(button("m_pBtnCommand")->isHidden());
}

void tst_ScheduleWidget::exchangeEdges()
{
    make();
    QList<Week> host;
    // Fifteen weeks for twelve entries: the last three are dropped, so index 11 must hold the
    // 12:00 week.
    for (int i = 0; i < 15; ++i)
        host << oneSegment(i + 1);
    m_dlg->AddScheduleTemplate(host);
    QCOMPARE(templates().size(), 12);
    QCOMPARE(templates().at(11).value(0), oneSegment(12).value(0));
    // Weeks handed in by the host are the starting point and do not count as modifications.
    QCOMPARE(dataFlags(), QList<bool>() << false << false << false << false << false << false << false << false << false
                                        << false << false << false);

    m_dlg->SetRecordParameters(5, oneSegment(20, 7));
    QCOMPARE(m_dlg->GetCurrentTemplate(), 5);
    // For ids 0 to 10 the call just selects the template. The week passed with it is ignored, so
    // 6:00 from the host list shows rather than 20:00.
    QCOMPARE(m_dlg->GetRecordParameters().value(0), oneSegment(6).value(0));
    // 11 is the position of the customised row but not its id. These ids must leave both the
    // current template and the shown week as they were.
    for (int bad : {11, 999, 1001, -1}) {
        m_dlg->SetRecordParameters(bad, oneSegment(20, 7));
        QCOMPARE(m_dlg->GetCurrentTemplate(), 5);
        QCOMPARE(m_dlg->GetRecordParameters().value(0), oneSegment(6).value(0));
    }

    // Starts with one entry so that a call that clears or appends to the list would be noticed.
    QList<bool> flags{true};
    QList<Week> list;
    m_dlg->GetModifiedTempData(nullptr, &flags);
    m_dlg->GetModifiedTempData(&list, nullptr);
    QCOMPARE(flags, QList<bool>{true});
    QVERIFY(list.isEmpty());
    QList<QString> names;
    m_dlg->GetModifiedTempName(&names, nullptr);
    QVERIFY(names.isEmpty());

    // Names: over twelve, and empty ones kept.
    QList<QString> given;
    // Fourteen names, of which the first twelve count. The empty one at index 4 leaves the default
    // name, Template02, in place.
    for (int i = 0; i < 14; ++i)
        given << (i == 4 ? QString() : QStringLiteral("N%1").arg(i));
    m_dlg->SetTemplateName(given);
    QList<bool> nameFlags;
    m_dlg->GetModifiedTempName(&names, &nameFlags);
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.at(3), QStringLiteral("N3"));
    QCOMPARE(names.at(4), QStringLiteral("Template02"));
    QCOMPARE(names.at(11), QStringLiteral("N11"));
    // Id 1000 leads to the name at position 11.
    QCOMPARE(m_dlg->GetTempTextByIndex(1000), QStringLiteral("N11"));
    QCOMPARE(nameFlags.count(true), 0);

    // A huge paste keeps 32 bytes.
    m_dlg->SetCurrentTemplate(3);
    auto* edit = rows().at(3)->findChild<morvu::ValidateLineEdit*>();
    edit->selectAll();
    QApplication::clipboard()->setText(QString(10000, QLatin1Char('x')));
    // Goes through the clipboard, since limits on typed keys alone would miss a paste. The letter
    // takes one byte, so 32 bytes are 32 characters.
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), QString(32, QLatin1Char('x')));
    QCOMPARE(rows().at(3)->GetText(), QString(32, QLatin1Char('x')));
}

void tst_ScheduleWidget::hostWeeks_data()
{
    QTest::addColumn<bool>("customised");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<Week>("given");
    QTest::addColumn<Week>("expected");

    // Over a full week of 1:00 segments; given weeks use 9:00 and later.
    for (int customised = 0; customised < 2; ++customised) {
        // Two calls, two forms and five kinds of map make twenty rows. The form decides whether
        // key 7 is a day or lies outside the range.
        for (int holiday = 0; holiday < 2; ++holiday) {
            const int days = holiday ? 8 : 7;
            const char* call = customised ? "SetRecordParameters(1000)" : "AddScheduleTemplate";
            const char* rowsText = holiday ? "holiday" : "week";
            Week full;
            // Holds eight days in both forms, so in the seven-day form the first row also checks
            // that key 7 is dropped.
            for (int k = 0; k < 8; ++k)
                full[k] = {ScheduleData(QTime(9 + k, 0), QTime(9 + k, 45), E)};
            Week expectedFull = emptyWeek(holiday);
            for (int k = 0; k < days; ++k)
                expectedFull[k] = full[k];
            QTest::addRow("%s %s: full week", call, rowsText)
                << bool(customised) << bool(holiday) << full << expectedFull;

            // Days missing from a map that is not empty must become empty. The 1:00 segments set
            // earlier must not show through the gaps.
            Week gaps{{0, full[0]}, {5, full[5]}};
            Week expectedGaps = emptyWeek(holiday);
            expectedGaps[0] = full[0];
            expectedGaps[5] = full[5];
            QTest::addRow("%s %s: {0, 5}", call, rowsText) << bool(customised) << bool(holiday) << gaps << expectedGaps;

            // Key -1 is ignored without harming days 0 and 3 from the same map.
            Week outside{{-1, full[1]}, {0, full[0]}, {3, full[3]}};
            Week expectedOutside = emptyWeek(holiday);
            expectedOutside[0] = full[0];
            expectedOutside[3] = full[3];
            QTest::addRow("%s %s: {-1, 0, 3}", call, rowsText)
                << bool(customised) << bool(holiday) << outside << expectedOutside;

            // In the seven-day form the only key is out of range. The map still counts as given,
            // so the former week is replaced by an empty one.
            Week seven{{7, full[7]}};
            Week expectedSeven = emptyWeek(holiday);
            if (holiday)
                expectedSeven[7] = full[7];
            QTest::addRow("%s %s: {7}", call, rowsText) << bool(customised) << bool(holiday) << seven << expectedSeven;

            // An empty map is the exception to this: it changes nothing, so the 1:00 week stays as
            // it was.
            Week before = emptyWeek(holiday);
            for (int k = 0; k < days; ++k)
                before[k] = {ScheduleData(QTime(1, 0), QTime(1, 30), C)};
            QTest::addRow("%s %s: {}", call, rowsText) << bool(customised) << bool(holiday) << Week() << before;
        }
    }
}

void tst_ScheduleWidget::hostWeeks()
{
    QFETCH(bool, customised);
    QFETCH(bool, holiday);
    QFETCH(Week, given);
    QFETCH(Week, expected);
    make(ScheduleWidget::RecordSchedule, holiday);
    Week before;
    for (int k = 0; k < 8; ++k)
        before[k] = {ScheduleData(QTime(1, 0), QTime(1, 30), C)};
    if (customised) {
        // Stores the 1:00 week first, so that the second call has something to replace or to keep.
        m_dlg->SetRecordParameters(1000, before);
        m_dlg->SetRecordParameters(1000, given);
        QCOMPARE(m_dlg->GetRecordParameters(), expected);
        QCOMPARE(templates().at(11), expected);
        // An empty map shows the stored customised week.
        m_dlg->SetCurrentTemplate(1000);
        QCOMPARE(m_dlg->GetRecordParameters(), expected);
    } else {
        // The position in the list is the template id. Four empty maps are needed to reach
        // template 4.
        m_dlg->AddScheduleTemplate({Week(), Week(), Week(), Week(), before});
        m_dlg->AddScheduleTemplate({Week(), Week(), Week(), Week(), given});
        QCOMPARE(templates().at(4), expected);
        // Template 3 has only ever been given empty maps, yet it is reported with a key for every
        // day.
        QCOMPARE(templates().at(3), emptyWeek(holiday));
        m_dlg->SetCurrentTemplate(4);
        QCOMPARE(m_dlg->GetRecordParameters(), expected);
        QCOMPARE(dataFlags().count(true), 0);
    }
}

void tst_ScheduleWidget::saveAs_data()
{
    QTest::addColumn<int>("options");
    // The ids of the templates that have a week before saving. The choice of the target depends on
    // which of them are free.
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<bool>("sameAsFour"); // the shown week equals template 4
    QTest::addColumn<bool>("edited");     // the shown week was changed (else: as loaded)
    QTest::addColumn<int>("via");         // 0 button, 1 Confirm + yes, 2 Confirm + no
    QTest::addColumn<int>("target");      // -1: refused
    QTest::addColumn<QString>("name");

    for (int options : {0, 2}) {
        // The first renamable id, where the search for a target begins. Predefined templates are
        // never targets, not even when they are empty.
        const int fixed = options == 2 ? 2 : 3;
        QList<int> userUpToFive, allUser, all;
        for (int i = fixed; i <= 5; ++i)
            userUpToFive << i;
        for (int i = fixed; i <= 10; ++i)
            allUser << i;
        for (int i = 0; i <= 10; ++i)
            all << i;
        const QString first = QStringLiteral("Template01");
        // The name of template 6. Template01 has id 3 or id 2 depending on the options, so 6 is
        // the fourth renamable template in one case and the fifth in the other.
        const QString sixth = options == 2 ? QStringLiteral("Template05") : QStringLiteral("Template04");
        for (int via : {0, 1, 2}) {
            const char* how = via == 0 ? "button" : via == 1 ? "Confirm yes" : "Confirm no";
            // Zero stands for "saved", so the expression yes ? yes : fixed gives -1 after a
            // declined question and the wanted id otherwise.
            const int yes = via == 2 ? -1 : 0; // Confirm + no saves nothing
            QTest::addRow("options %d %s: all empty", options, how)
                << options << QList<int>{} << false << true << via << (yes ? yes : fixed) << first;
            // Ids up to 5 are taken, so the first free renamable template is 6.
            QTest::addRow("options %d %s: user templates to 5 filled", options, how)
                << options << userUpToFive << false << true << via << (yes ? yes : 6) << sixth;
            // With no renamable template free, the first of them is overwritten, although the
            // predefined ones are empty.
            QTest::addRow("options %d %s: user full, predefined empty", options, how)
                << options << allUser << false << true << via << (yes ? yes : fixed) << first;
            QTest::addRow("options %d %s: 0-10 filled", options, how)
                << options << all << false << true << via << (yes ? yes : fixed) << first;
            // A week that some template already holds is not saved again, whichever way is taken.
            QTest::addRow("options %d %s: equal to template 4", options, how)
                << options << QList<int>{4} << true << true << via << -1 << QString();
        }
        // The shown week equals the stored customised entry here. That entry must not count as an
        // existing template, so the save goes ahead.
        QTest::addRow("options %d button: equal only to the customised entry", options)
            << options << QList<int>{} << false << false << 0 << fixed << first;
    }
}

void tst_ScheduleWidget::saveAs()
{
    QFETCH(int, options);
    QFETCH(QList<int>, filled);
    QFETCH(bool, sameAsFour);
    QFETCH(bool, edited);
    QFETCH(int, via);
    QFETCH(int, target);
    QFETCH(QString, name);
    make(ScheduleWidget::Options(options));

    // The customised week: Monday 8:00; edited, Tuesday gets a copy of it.
    Week customised = oneSegment(8);
    // Monday and Tuesday both get 8:00-8:30, which is what the edit below produces. Placing this
    // week in template 4 makes it a duplicate.
    Week shown = customised;
    shown[1] = shown[0];
    QList<Week> host;
    for (int i = 0; i < 12; ++i)
        host << Week();
    // The other fillings begin at 12:00 or later for renamable ids and at 10:00 for template 0, so
    // none can equal the 8:00 week.
    for (int i : filled)
        host[i] = sameAsFour ? shown : oneSegment(i + 10);
    m_dlg->AddScheduleTemplate(host);
    // Id 1000 switches the dialog to its customised form, with another title, a width of 750 and
    // the save button visible.
    m_dlg->SetRecordParameters(1000, customised);
    QVERIFY(button("m_pBtnSaveAs")->isVisible());
    QCOMPARE(m_dlg->width(), 750);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Customized Schedule"));
    weekFits();
    if (QTest::currentDataTag() == QByteArray("options 0 button: all empty"))
        BrenquilTest::saveGrab(m_dlg, QStringLiteral("schedulewidget_customised"));
    if (edited) {
        clickDay(0);
        copyTo({"pTueChkBox"});
    }
    // Read from the dialog rather than built by hand, so it has a key for every day and can be
    // compared with the stored weeks directly.
    const Week shownWeek = week()->GetCurTemplateData();
    QCOMPARE(shownWeek.value(1).empty(), !edited);
    // Taken after the edit and before saving. Comparing with it later shows which entries the save
    // alone has changed.
    const QList<Week> before = templates();

    QSignalSpy saved(m_dlg.data(), &ScheduleWidget::SignalSaveTemplateModified);
    // Records whether the dialog was still open and without a result when the signal came, so that
    // a receiver can fetch the weeks before it closes.
    bool openAtSignal = false;
    connect(m_dlg.data(), &ScheduleWidget::SignalSaveTemplateModified, this,
            [&] { openAtSignal = m_dlg->isVisible() && m_dlg->result() == 0; });
    Answerer answer;
    answer.confirm = via == 1;
    answer.arm();
    if (via == 0) {
        click("m_pBtnSaveAs");
        QVERIFY(answer.asked.isEmpty());
        QCOMPARE(saved.count(), target >= 0 ? 1 : 0);
        QVERIFY(m_dlg->isVisible());
    } else {
        click("btnConfirm");
        // Confirm asks only if no template holds the shown week yet. Either answer accepts the
        // dialog; it decides just whether a template is written.
        const bool asks = !sameAsFour;
        QCOMPARE(answer.asked, asks ? QStringList{kSaveQuestion} : QStringList{});
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        QCOMPARE(saved.count(), target >= 0 ? 1 : 0);
    }
    if (saved.count())
        QVERIFY(openAtSignal);

    const QList<Week> after = templates();
    const QList<bool> flags = dataFlags();
    // At most one template may change, and the flags must name the same one. With target -1 no
    // index matches, so all eleven have to be unchanged and unmarked.
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(after.at(i), i == target ? shownWeek : before.at(i));
        QCOMPARE(flags.at(i), i == target);
    }
    // Confirm keeps the shown week in the customised entry.
    Week customisedEntry = emptyWeek(false);
    // Saving by the button leaves the customised entry as the host gave it, with Monday alone. The
    // Confirm path stores and flags the shown week there, even when the question was declined.
    customisedEntry[0] = customised[0];
    QCOMPARE(after.at(11), via == 0 ? customisedEntry : shownWeek);
    QCOMPARE(flags.at(11), via != 0);
    // The refusal notice belongs to the button. Confirm stays silent both for a duplicate and
    // after a declined question.
    if (target >= 0)
        QCOMPARE(notice(), QStringLiteral("The customized template has been saved as %1.").arg(name));
    else if (via == 0)
        QCOMPARE(notice(), QStringLiteral("The same template is existed."));
    else
        QCOMPARE(notice(), QString());
}

void tst_ScheduleWidget::namesAsText_data()
{
    // The samples are names that change when taken for something else: an ampersand can mark a
    // shortcut key, tags and entities can be read as markup, and runs of spaces shrink in rich
    // text.
    QTest::addColumn<QString>("name");
    QTest::newRow("Lobby") << QStringLiteral("Lobby");
    QTest::newRow("R&D") << QStringLiteral("R&D");
    QTest::newRow("<b>x</b>") << QStringLiteral("<b>x</b>");
    QTest::newRow("&lt;") << QStringLiteral("&lt;");
    QTest::newRow("runs of spaces") << QStringLiteral("  Lobby   2 ");
}

void tst_ScheduleWidget::namesAsText()
{
    QFETCH(QString, name);
    make();
    m_dlg->SetTemplateName({name, QString(), QString(), name});
    // Covers a predefined row and a renamable one, which show their names through different
    // controls.
    for (int position : {0, 3}) {
        RadioEditComb* row = rows().at(position);
        QCOMPARE(row->GetText(), name);
        auto* radio = row->findChild<RadioButton*>();
        // An unescaped "R&D" would give the radio button the shortcut Alt+D.
        QVERIFY(QKeySequence::mnemonic(radio->text()).isEmpty());
        auto* label = row->findChild<morvu::Label*>();
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), name);
    }
    BrenquilTest::saveGrab(rows().at(0), QStringLiteral("schedulewidget_name_row"));

    // Saved into template 3, which now bears the name.
    m_dlg->SetRecordParameters(1000, oneSegment(8));
    click("m_pBtnSaveAs");
    // No template has a week, so the save goes to template 3, the first renamable one. The notice
    // must show the name letter for letter.
    QCOMPARE(notice(), QStringLiteral("The customized template has been saved as %1.").arg(name));
}

void tst_ScheduleWidget::longNames_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    const QString ascii(40, QLatin1Char('n'));
    const QString euro = QStringLiteral("ab") + QString(11, QChar(0x20AC)); // 2 + 33 bytes
    for (int position : {0, 3}) {
        QTest::addRow("row %d, 40 ASCII", position) << position << ascii << ascii.left(32);
        // Twelve characters fill the limit exactly: 2 + 10 x 3 = 32 bytes. The eleventh three-byte
        // character would need 35, and it has to be dropped whole rather than split.
        QTest::addRow("row %d, 3-byte characters", position) << position << euro << euro.left(12);
    }
}

void tst_ScheduleWidget::longNames()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, kept);
    // The expected cut counts bytes in UTF-8, so the codec is set for the length of this case
    // whatever the system uses.
    BrenquilTest::ScopedGuiCodec utf8(QTextCodec::codecForName("UTF-8"));
    // The first pass leaves through Confirm; the second leaves through Cancel and then, with a new
    // dialog, through the close button.
    for (int pass = 0; pass < 2; ++pass) {
        make();
        QList<QString> names;
        for (int i = 0; i <= position; ++i)
            names << (i == position ? name : QString());
        m_dlg->SetTemplateName(names);
        RadioEditComb* row = rows().at(position);
        // The shortened name has to be the same in the row's text, edit, label and radio button. A
        // difference between them could pass for a change typed by the user.
        QCOMPARE(row->GetText(), kept);
        QCOMPARE(row->findChild<morvu::ValidateLineEdit*>()->text(), kept);
        QCOMPARE(row->findChild<morvu::Label*>()->text(), kept);
        QCOMPARE(row->findChild<RadioButton*>()->text(), kept);
        QList<QString> got;
        QList<bool> flags;
        m_dlg->GetModifiedTempName(&got, &flags);
        QCOMPARE(got.at(position), kept);

        Answerer none;
        none.arm();
        QSignalSpy renamed(m_dlg.data(), &ScheduleWidget::SignalSaveTempNameModified);
        click(pass == 0 ? "btnConfirm" : "btnCancel");
        if (pass == 1) {
            make();
            m_dlg->SetTemplateName(names);
            none.arm();
            QTest::mouseClick(m_dlg->baseTitle()->findChild<QToolButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
            QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
            QVERIFY(!m_dlg->isVisible());
        } else {
            // Shortening a name from the host is not a rename, so there is neither a signal nor a
            // flag.
            QCOMPARE(renamed.count(), 0);
            m_dlg->GetModifiedTempName(&got, &flags);
            QCOMPARE(flags.count(true), 0);
        }
        QVERIFY(none.asked.isEmpty());
    }
}

void tst_ScheduleWidget::nameChecks_data()
{
    QTest::addColumn<QStringList>("typed"); // for rows 3, 4, ...
    QTest::addColumn<QString>("tip");       // empty: accepted
    QTest::newRow("two spaces") << QStringList{"  "} << QStringLiteral("Template name cannot be empty.");
    QTest::newRow("empty") << QStringList{""} << QStringLiteral("Template name cannot be empty.");
    QTest::newRow("another's name") << QStringList{"Template02"} << QStringLiteral("Template name already exist.");
    QTest::newRow("a fixed name") << QStringList{"Day Template"} << QStringLiteral("Template name already exist.");
    // The two names would differ from each other after the exchange, yet they are refused because
    // each still belongs to another template.
    QTest::newRow("swap") << QStringList{"Template02", "Template01"} << QStringLiteral("Template name already exist.");
    // Outer spaces are allowed as long as something else remains, and they are kept.
    QTest::newRow("new names") << QStringList{" Lobby ", "Gate"} << QString();
}

void tst_ScheduleWidget::nameChecks()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, tip);
    make();
    m_dlg->SetCurrentTemplate(3);
    for (int i = 0; i < typed.size(); ++i) {
        auto* edit = rows().at(3 + i)->findChild<morvu::ValidateLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, typed.at(i));
        // Typing alone is not checked: the row shows even an empty or duplicate name until
        // Confirm.
        QCOMPARE(rows().at(3 + i)->GetText(), typed.at(i));
    }
    QSignalSpy renamed(m_dlg.data(), &ScheduleWidget::SignalSaveTempNameModified);
    click("btnConfirm");
    QList<QString> names;
    QList<bool> flags;
    m_dlg->GetModifiedTempName(&names, &flags);
    if (tip.isEmpty()) {
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        // Two renamed rows still give a single signal, and the flags tell which rows they are.
        QCOMPARE(renamed.count(), 1);
        for (int i = 0; i < typed.size(); ++i) {
            QCOMPARE(names.at(3 + i), typed.at(i)); // untrimmed
            QVERIFY(flags.at(3 + i));
        }
        QCOMPARE(flags.count(true), typed.size());
    } else {
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->result(), 0);
        QCOMPARE(renamed.count(), 0);
        QCOMPARE(morvu::ToolTip::Text(), tip);
        // The edit still shows the refused text, but the stored name has not been touched.
        QCOMPARE(names.at(3), QStringLiteral("Template01"));
    }
}

void tst_ScheduleWidget::closing_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 week edited, 2 name typed, 3 kept by a switch
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing") << 0 << false << false << true;
    QTest::newRow("week edited, stay") << 1 << false << true << false;
    QTest::newRow("week edited, leave") << 1 << true << true << true;
    QTest::newRow("name typed, stay") << 2 << false << true << false;
    // Here the week on screen is unchanged. The question comes from the change that the switch
    // kept earlier.
    QTest::newRow("switch kept, leave") << 3 << true << true << true;
}

void tst_ScheduleWidget::closing()
{
    QFETCH(int, change);
    QFETCH(bool, confirm);
    QFETCH(bool, asks);
    QFETCH(bool, closes);
    make();
    m_dlg->AddScheduleTemplate({Week(), Week(), Week(), oneSegment(3, 7), oneSegment(4, 7)});
    m_dlg->SetCurrentTemplate(3);
    if (change == 1 || change == 3)
        click("m_pBtnEmpty");
    // Appends one letter to the name of template 5 while template 3 was selected, so an unsaved
    // name must be noticed outside the current row too.
    if (change == 2)
        QTest::keyClicks(rows().at(5)->findChild<morvu::ValidateLineEdit*>(), QStringLiteral("x"));
    if (change == 3)
        choose(4); // SetCurrentTemplate would drop the change

    Answerer answer;
    answer.confirm = confirm;
    answer.arm();
    QTest::mouseClick(m_dlg->baseTitle()->findChild<QToolButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    QCOMPARE(answer.asked, asks ? QStringList{kExitQuestion} : QStringList{});
    QCOMPARE(m_dlg->isVisible(), !closes);
    if (closes)
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));

    // Cancel never asks and undoes nothing kept.
    if (!closes) {
        // The dialog is still open with its change, which is the state in which the close button
        // asked. Cancel has to close it without a question.
        Answerer none;
        none.arm();
        click("btnCancel");
        QVERIFY(none.asked.isEmpty());
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    }
    // The dialog object outlives its closing, and the host can still read the kept week after a
    // rejection.
    if (change == 3)
        QCOMPARE(templates().at(3), emptyWeek(false));
}

void tst_ScheduleWidget::editsSurviveSwitch()
{
    make(ScheduleWidget::RecordSchedule, true);
    m_dlg->AddScheduleTemplate({Week(), Week(), Week(), Week(), oneSegment(5, 8)});
    Week start;
    start[3] = {ScheduleData(QTime(10, 0), QTime(12, 0), C), ScheduleData(QTime(14, 0), QTime(16, 0), E)};
    // This list ends at template 3. Template 4, filled by the call before, must keep its week,
    // which is checked after the switch below.
    m_dlg->AddScheduleTemplate({Week(), Week(), Week(), start});
    m_dlg->SetCurrentTemplate(3);

    // Type times into Thursday's first segment, then copy Thursday everywhere.
    GraphicsView* view = week()->findChildren<GraphicsView*>().at(3);
    // 11:00 lies inside the 10:00-12:00 segment. A press and a release at the same point make a
    // click on it, not a drag.
    const QPoint at = view->viewport()->mapToGlobal(QPoint(px(QTime(11, 0)), 7));
    BrenquilTest::sendMouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    BrenquilTest::sendMouse(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    auto* editor = week()->findChild<ScheduleTimeFrame*>();
    QVERIFY(editor->isVisible());
    // Both ends move, and the new stop time of 13:59 stays just below the 14:00 start of the
    // second segment.
    editor->findChild<TimeEdit*>(QStringLiteral("m_pEditStartTime"))->setTime(QTime(6, 17));
    editor->findChild<TimeEdit*>(QStringLiteral("m_pEditStopTime"))->setTime(QTime(13, 59));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("m_pBtnOk")), Qt::LeftButton);
    BrenquilTest::saveGrab(m_dlg, QStringLiteral("schedulewidget_editor"));
    clickDay(3);
    copyTo({"pAllChkBox"});
    // Both segments are expected on all eight days, so the copy takes the whole day and not just
    // the edited segment.
    const Segments thursday{ScheduleData(QTime(6, 17), QTime(13, 59), C), ScheduleData(QTime(14, 0), QTime(16, 0), E)};
    const Week edited = m_dlg->GetRecordParameters();
    for (int k = 0; k < 8; ++k)
        QVERIFY2(edited.value(k) == thursday, qPrintable(QString::number(k)));

    choose(4);
    // The edits must not leak into the template switched to.
    QCOMPARE(m_dlg->GetRecordParameters(), oneSegment(5, 8));
    choose(3);
    QCOMPARE(m_dlg->GetRecordParameters(), edited);
    click("btnConfirm");
    QCOMPARE(templates().at(3), edited);
    QVERIFY(dataFlags().at(3));
}

void tst_ScheduleWidget::deletedDuringQuestion_data()
{
    QTest::addColumn<bool>("viaConfirm");
    QTest::newRow("close button") << false;
    QTest::newRow("Confirm") << true;
}

void tst_ScheduleWidget::deletedDuringQuestion()
{
    QFETCH(bool, viaConfirm);
    // make() creates dialogs without a parent. This case needs one, so that deleting the parent
    // destroys the dialog too.
    auto* host = new QWidget;
    host->show();
    m_dlg = new ScheduleWidget(ScheduleWidget::RecordSchedule, false, host);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.data()));
    m_dlg->SetRecordParameters(1000, oneSegment(8));
    click("m_pBtnEmpty");
    // A week equal to no template: copy Monday's empty day is not enough, draw one.
    m_dlg->SetRecordParameters(1000, oneSegment(9));
    // Copying Monday's 9:00 segment to Friday makes a week that neither the stored entry nor a
    // template holds, so both ways out have to ask.
    clickDay(0);
    copyTo({"pFriChkBox"});
    Answerer answer;
    // Destroys the dialog while its own handler is still waiting for the answer. Whatever that
    // handler does afterwards must not touch the dialog's members.
    answer.instead = [host] { delete host; };
    answer.arm();
    if (viaConfirm)
        click("btnConfirm");
    else
        QTest::mouseClick(m_dlg->baseTitle()->findChild<QToolButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    QCOMPARE(answer.asked.size(), 1);
    // Getting here shows that the click returned without a crash, and the null pointer shows that
    // the dialog is really gone.
    QVERIFY(m_dlg.isNull());
}

// The include after this is needed because a class with Q_OBJECT is defined in a source file: its
// generated meta-object code has to be compiled together with the class.
BRENQUIL_TEST_MAIN(tst_ScheduleWidget)
#include "tst_schedulewidget.moc"
