/*
 * Edits weekly schedules in a dialog: fixed templates to look at, user templates to change and
 * rename, and one customised week. The schedule frame holds the week on display and m_listTemplate
 * the stored weeks, so a switch of template first writes the frame's edits back and then loads the
 * next week. Names stay in the rows until confirmation has checked them and moved them to
 * m_listNames. A host supplies weeks and names, picks a template, and reads the lists and their
 * change flags back when the save signals arrive.
 */
#include "datetime/ScheduleWidget.h"

#include "Dialogs/InformationDlg.h"
#include "Dialogs/WarningDlg.h"
#include "brenquil_logging_p.h"
#include "controls/RadioButton.h"
#include "core/InputValidator.h"
#include "datetime/ScheduleDaySelect.h"
#include "datetime/ScheduleFrame.h"
#include "ui_ScheduleWidgetClass.h"
#include "windows/BaseTitle.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>

namespace morvu {

namespace {
using Week = QMap<int, std::vector<ScheduleData>>;

// Positions 0 to 10 hold the templates whose id equals their position, and position 11 holds the
// customised week. The stored weeks, their saved copy and the data flags are all built with this
// length, so one position serves all three.
const int kTemplateCount = 12;
const int kCustomizedId = 1000;
const int kCustomizedPos = kTemplateCount - 1;
const int kNameBytes = 32;

// The list position of a template id, or -1.
int positionOf(int id)
{
    // Ids 0 to 10 map to themselves and 1000 maps to 11. An id of 11 gives -1, although 11 is a
    // valid position: the customised week is reached by its own id.
    if (id >= 0 && id < kCustomizedPos)
        return id;
    return id == kCustomizedId ? kCustomizedPos : -1;
}

// The notice shows rich text as such: user names must stay text. pre-wrap
// keeps a name's runs of spaces (names are kept untrimmed) and still wraps.
QString noticeText(const QString& text)
{
    // Just the inserted text is escaped, so the span still acts as markup while a less-than sign
    // in a name is displayed as a character.
    return QStringLiteral("<span style='white-space:pre-wrap'>%1</span>").arg(text.toHtmlEscaped());
}
} // namespace

ScheduleWidget::ScheduleWidget(QWidget* parent) : ScheduleWidget(RecordSchedule, false, parent) {}

ScheduleWidget::ScheduleWidget(Options options, QWidget* parent) : ScheduleWidget(options, false, parent) {}

// InitSchedule reads m_options and m_bHoliday to choose buttons, names and the number of days, so
// both must be set in the initialiser list before the body runs.
ScheduleWidget::ScheduleWidget(Options options, bool holiday, QWidget* parent)
    : BaseDialog(parent),
      ui(new Ui_ScheduleWidgetClass),
      m_iCurTemplate(-1),
      m_pDaySelect(nullptr),
      m_options(options),
      m_bHoliday(holiday),
      m_bEditable(false),
      m_curType(ScheduleData::ContinuousRecord),
      m_bDataChanged(false),
      m_bNameChanged(false),
      m_iFixedCount(3)
{
    InitSchedule();
    // The holiday form has eight days instead of seven and gets 15 px more height; the plain week
    // pins the frame itself to 400 px.
    if (holiday) {
        setFixedSize(925, 570);
    } else {
        ui->m_pScheduleFrame->setFixedHeight(400);
        setFixedSize(925, 555);
    }
}

ScheduleWidget::~ScheduleWidget()
{
    delete ui;
}

bool ScheduleWidget::TestOptions(Options options) const
{
    // Compares the whole value rather than testing a bit, so the schedule kinds exclude one
    // another.
    return m_options == options;
}

void ScheduleWidget::InitSchedule()
{
    baseTitle()->setCloseButtonShow(true);
    setTitle(tr("Templates Management"));
    setConfirmButtonText(tr("OK"));

    m_bDataChanged = false;
    m_bNameChanged = false;
    // With -1 here the first OnTempChanged is not taken for a repeat, even for template 0, and has
    // no outgoing week to write back.
    m_iCurTemplate = -1;
    m_pDaySelect = nullptr;
    ui->setupUi(getSetupUiWidget());
    // The week needs 743 px across and up to 469 px down: the dialog's fixed
    // size leaves that only without the centre's and the form's margins.
    setCenterMargins(0, 0, 0, 0);
    ui->gridLayout->setContentsMargins(9, 0, 0, 0);

    ui->m_pBtnReserved->hide();
    ui->m_pBtnEditTemp->hide();
    ui->m_pBtnSaveAs->hide();
    ui->m_pBtnRemove->setToolTip(tr("Remove"));
    ui->m_pBtnEmpty->setToolTip(tr("Delete All"));
    ui->m_pBtnCopy->setToolTip(tr("Copy to"));
    connect(ui->m_pBtnSaveAs, &QPushButton::clicked, this, &ScheduleWidget::OnCustomizedTemplateSaveAs);

    m_listTemplate.clear();
    // Each entry starts with all its day keys present, which the comparison in GetEmptyTemplate
    // relies on.
    for (int i = 0; i < kTemplateCount; ++i)
        m_listTemplate.append(EmptyWeek());
    m_listSavedTemplate = m_listTemplate;
    m_listDataModified.clear();
    for (int i = 0; i < kTemplateCount; ++i)
        m_listDataModified.append(false);

    if (m_bHoliday)
        ui->m_pScheduleFrame->LoadHoliday();
    // The week's signal is declared with the same spelling; connect by it.
    connect(this, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), ui->m_pScheduleFrame,
            SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)));

    if (TestOptions(CaptureSchedule)) {
        ui->m_pBtnContinuous->setText(tr("Schedule Capture"));
        ui->m_pBtnEvent->setText(tr("Event Capture"));
        ui->m_pBtnCommand->hide();
    } else if (TestOptions(EventOnlySchedule)) {
        // The signal reaches the frame through the connection made just above, so this has to come
        // after it. The type buttons are hidden in this mode, which leaves event recording as the
        // type in use.
        m_curType = ScheduleData::EventRecord;
        emit SignalTypeChange(m_curType);
    }

    connect(ui->m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(ui->m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(ui->m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(ui->m_pBtnReserved, &QPushButton::clicked, this, &ScheduleWidget::OnBtnIntellRecord);
    connect(ui->m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(ui->m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(ui->m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(ui->m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);

    const bool eventOnly = TestOptions(EventOnlySchedule);
    ui->pDayFrame->SetText(tr("Day Template"));
    ui->pWorkDayFrame->SetText(tr("Business Day"));
    ui->pAlarmFrame->SetText(eventOnly ? tr("Template01") : tr("Event Template"));
    RadioEditComb* const renamable[] = {ui->pTemp01Frame, ui->pTemp02Frame, ui->pTemp03Frame, ui->pTemp04Frame,
                                        ui->pTemp05Frame, ui->pTemp06Frame, ui->pTemp07Frame, ui->pTemp08Frame};
    static const char* const userNames[] = {
        QT_TR_NOOP("Template01"), QT_TR_NOOP("Template02"), QT_TR_NOOP("Template03"),
        QT_TR_NOOP("Template04"), QT_TR_NOOP("Template05"), QT_TR_NOOP("Template06"),
        QT_TR_NOOP("Template07"), QT_TR_NOOP("Template08"), QT_TR_NOOP("Template09")};
    // In event-only mode the third row already took Template01, so the names move up by one: the
    // first row here gets Template02 and the eighth Template09. Otherwise they run from Template01
    // to Template08.
    for (int i = 0; i < 8; ++i)
        renamable[i]->SetText(tr(userNames[i + (eventOnly ? 1 : 0)]));
    ui->pCustomFrame->SetText(tr("Custom"));
    // Rows below this index show a radio button and rows from it on an edit field. It must be
    // settled before the row loop, and it matches the first editable id in InitTempByType.
    m_iFixedCount = eventOnly ? 2 : 3;
    if (eventOnly) {
        ui->m_pBtnContinuous->hide();
        ui->m_pBtnEvent->hide();
        ui->m_pBtnCommand->hide();
        ui->m_pBtnReserved->hide();
    }

    m_listNames.clear();
    m_listNameModified.clear();
    // A row's index in this list becomes its id and thereby its position in m_listTemplate. The
    // form must therefore hold the rows in template order with the customised one last.
    m_listRows = findChildren<RadioEditComb*>();
    for (int i = 0; i < m_listRows.size(); ++i) {
        RadioEditComb* row = m_listRows.at(i);
        row->SetShowOption(i < m_iFixedCount ? RadioEditComb::ShowRadio : RadioEditComb::ShowEdit);
        row->SetValidator(new RegExpValidator(kNameBytes, this));
        // The last row stands for the customised week. It gets the id 1000 instead of its index
        // and stays hidden, since that week is opened through SetRecordParameters.
        if (i == m_listRows.size() - 1) {
            row->SetId(kCustomizedId);
            row->hide();
        } else {
            row->SetId(i);
        }
        // Records the default names after SetText has set them; later checks for a rename compare
        // the row's text with this copy.
        m_listNames.append(row->GetText());
        m_listNameModified.append(false);
        connect(row, &RadioEditComb::SignalSelected, this, &ScheduleWidget::OnTempChanged);
    }

    connect(this, &ScheduleWidget::SignalDeleteSelectItem, ui->m_pScheduleFrame,
            &ScheduleFrame::SignalDeleteSelectItem);
    connect(ui->m_pScheduleFrame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);

    // The three slots connected here close the dialog themselves. OnConfirm can return without
    // accepting when a name is refused, and OnCloseClicked when the user decides to stay.
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &ScheduleWidget::OnConfirm);
    setCancelButtonBehavior(false);
    connect(this, &BaseDialog::signalCancelButtonClicked, this, &ScheduleWidget::OnCancleClicked);
    setCloseBtnBehavior(false);
    connect(this, &BaseDialog::signalCloseButtonClicked, this, &ScheduleWidget::OnCloseClicked);

    ui->pDayFrame->SetSelected(true, false);
    // Sets up the read-only look of template 0 but loads no week and leaves m_iCurTemplate at -1.
    InitTempByType(0);
}

// Gives every day a key, 0 to 6 or 0 to 7 for holidays, even though the lists are empty. QMap
// equality compares keys too, so a map without keys would not equal this week.
Week ScheduleWidget::EmptyWeek() const
{
    Week week;
    const int days = m_bHoliday ? 8 : 7;
    for (int k = 0; k < days; ++k)
        week.insert(k, std::vector<ScheduleData>());
    return week;
}

// Adapts the controls to a template without touching its data. Everything is locked first and then
// opened for an editable template, so nothing stays enabled from the one shown before.
void ScheduleWidget::InitTempByType(int iType)
{
    ui->m_pScheduleFrame->SetFilter(true);
    QPushButton* const locked[] = {ui->m_pBtnContinuous, ui->m_pBtnEvent,  ui->m_pBtnCommand, ui->m_pBtnReserved,
                                   ui->m_pBtnEmpty,      ui->m_pBtnRemove, ui->m_pBtnCopy};
    for (QPushButton* button : locked)
        button->setEnabled(false);
    m_bEditable = false;

    // The customised week is shown alone, without the template rows and with the button to save it
    // as a template. The other branch does not bring the rows or the width back.
    if (iType == kCustomizedId) {
        setTitle(tr("Customized Schedule"));
        for (RadioEditComb* row : qAsConst(m_listRows))
            row->hide();
        ui->m_pBtnSaveAs->show();
        // 750 px leave the week its 743 px only without the rows' margin.
        ui->gridLayout->setContentsMargins(0, 0, 0, 0);
        setFixedWidth(750);
    } else {
        for (int i = 0; i < m_listRows.size(); ++i)
            m_listRows.at(i)->SetSelected(m_listRows.at(i)->GetId() == iType, i >= m_iFixedCount);
    }

    // The lowest editable id differs by mode: id 2 is read-only for record and capture schedules
    // but editable in event-only mode. The upper bound lets in the customised id 1000.
    if (TestOptions(RecordSchedule) || TestOptions(CaptureSchedule))
        m_bEditable = iType >= 3 && iType <= kCustomizedId;
    else if (TestOptions(EventOnlySchedule))
        m_bEditable = iType >= 2 && iType <= kCustomizedId;

    if (m_bEditable) {
        // Remove and copy are left out on purpose, because they also need a selected item;
        // OnScenceSelected enables them.
        QPushButton* const unlocked[] = {ui->m_pBtnContinuous, ui->m_pBtnEvent, ui->m_pBtnCommand, ui->m_pBtnReserved,
                                         ui->m_pBtnEmpty};
        for (QPushButton* button : unlocked)
            button->setEnabled(true);
        ui->m_pScheduleFrame->SetFilter(false);
    }
    ResetStyleSheet();
    ui->m_pScheduleFrame->SetEnableEdit(m_bEditable);
}

// Marks the button of the current type through its object name, which a style sheet can select on.
// In a read-only template no button is marked.
void ScheduleWidget::ResetStyleSheet()
{
    QPushButton* const buttons[] = {ui->m_pBtnContinuous, ui->m_pBtnEvent, ui->m_pBtnCommand, ui->m_pBtnReserved};
    for (QPushButton* button : buttons)
        button->setObjectName(QString());
    if (m_bEditable) {
        QPushButton* current = nullptr;
        switch (m_curType) {
        case ScheduleData::ContinuousRecord:
            current = ui->m_pBtnContinuous;
            break;
        case ScheduleData::EventRecord:
            current = ui->m_pBtnEvent;
            break;
        case ScheduleData::CommandRecord:
            current = ui->m_pBtnCommand;
            break;
        case ScheduleData::IntellRecord:
            current = ui->m_pBtnReserved;
            break;
        }
        if (current) {
            current->setObjectName(QStringLiteral("CurSelectedBtn"));
            const QIcon icon = current->icon();
            // The button's icon, cut to 16 by 16, also serves as the frame's cursor; a hot spot of
            // -1, -1 puts it at the pixmap's centre. Without an icon the frame keeps its cursor.
            if (!icon.isNull())
                ui->m_pScheduleFrame->SetCursor(QCursor(icon.pixmap(16, 16), -1, -1));
        }
    }
    // Re-polishing repaints each button; nothing else changed, so the rest of
    // the dialog is not repainted (a template switch would repaint it all).
    for (QPushButton* button : buttons) {
        style()->unpolish(button);
        style()->polish(button);
        button->update();
    }
}

int ScheduleWidget::GetCurrentTemplate() const
{
    return m_iCurTemplate;
}

QString ScheduleWidget::GetTempText()
{
    for (RadioEditComb* row : qAsConst(m_listRows)) {
        if (row->IsSelected())
            return row->GetText();
    }
    return QString();
}

// An id that no row carries yields the last row's text, so both 1000 and an unused id such as 11
// give the customised name. Without rows the result is empty.
QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    for (RadioEditComb* row : m_listRows) {
        if (row->GetId() == id)
            return row->GetText();
    }
    return m_listRows.isEmpty() ? QString() : m_listRows.last()->GetText();
}

void ScheduleWidget::SetCommandTypeShown(bool shown)
{
    ui->m_pBtnCommand->setVisible(shown);
}

void ScheduleWidget::OnEditTemplate() {}

// Needs both a selection and an editable template, so selecting an item in a read-only week leaves
// the buttons disabled.
void ScheduleWidget::OnScenceSelected(bool bSel)
{
    const bool usable = bSel && m_bEditable;
    ui->m_pBtnRemove->setEnabled(usable);
    ui->m_pBtnCopy->setEnabled(usable);
}

// Switches to another template, either from a row's signal or from SetRecordParameters. A negative
// id and the id already current are ignored.
void ScheduleWidget::OnTempChanged(int iType)
{
    if (iType < 0 || iType == m_iCurTemplate)
        return;
    ui->m_pScheduleFrame->SetNoSelected();
    // On a direct call the sender is not a row; InitTempByType then makes the selection by id.
    if (auto* chosen = qobject_cast<RadioEditComb*>(sender())) {
        for (int i = 0; i < m_listRows.size(); ++i)
            m_listRows.at(i)->SetSelected(m_listRows.at(i) == chosen, i >= m_iFixedCount);
    }
    // Must run before m_iCurTemplate changes, because SaveCurrentTemplate uses it to find the
    // entry to write. Otherwise the old week would land in the new template.
    if (ui->m_pScheduleFrame->CheckForSave() && m_iCurTemplate != -1) {
        m_bDataChanged = true;
        SaveCurrentTemplate();
    }
    m_iCurTemplate = iType;
    InitTempByType(iType);
    const int pos = positionOf(iType);
    if (!m_listTemplate.isEmpty() && pos >= 0)
        ui->m_pScheduleFrame->LoadScheduleTemplate(m_listTemplate.at(pos));
}

void ScheduleWidget::ChooseType(ScheduleData::ScheduleItemType type)
{
    // The frame learns the new type from this signal, while ResetStyleSheet reads m_curType, so
    // the member has to be set before that call.
    emit SignalTypeChange(type);
    m_curType = type;
    ResetStyleSheet();
}

void ScheduleWidget::OnBtnContinue()
{
    ChooseType(ScheduleData::ContinuousRecord);
}

void ScheduleWidget::OnBtnEvent()
{
    ChooseType(ScheduleData::EventRecord);
}

void ScheduleWidget::OnBtnCommand()
{
    ChooseType(ScheduleData::CommandRecord);
}

void ScheduleWidget::OnBtnIntellRecord()
{
    ChooseType(ScheduleData::IntellRecord);
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    ui->m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    // The day selector is created at the first copy and then reused, which keeps its signal
    // connected once. Its current day is set again at each use, since the selection may have moved
    // to another day.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::SignalCheckedDay, ui->m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    m_pDaySelect->SetCurCheckedDay(ui->m_pScheduleFrame->GetCurrentSceneDay());
    m_pDaySelect->move(ui->m_pBtnCopy->mapToGlobal(ui->m_pBtnCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

// Swallows the key, so QDialog's own handling of Escape and Enter does not run and cannot bypass
// the checks in OnConfirm and OnCloseClicked.
void ScheduleWidget::keyPressEvent(QKeyEvent* event)
{
    Q_UNUSED(event)
}

// Data exchange

void ScheduleWidget::TakeWeek(Week& entry, const Week& week) const
{
    // By key value: a host week with gaps fills exactly the days it names.
    if (week.isEmpty())
        return;
    // A day missing from the host's week is emptied, not kept: a week with keys 0 and 3 clears all
    // other days. Keys outside the range are dropped, so the entry keeps its fixed set of keys.
    const int days = m_bHoliday ? 8 : 7;
    for (int k = 0; k < days; ++k)
        entry[k] = week.value(k);
}

void ScheduleWidget::AddScheduleTemplate(const QList<Week>& list)
{
    // Surplus weeks are ignored, and a short list leaves the remaining entries as they were. The
    // result becomes the state that CancleTemplateEdit goes back to.
    const int n = std::min(list.size(), m_listTemplate.size());
    for (int i = 0; i < n; ++i)
        TakeWeek(m_listTemplate[i], list.at(i));
    m_listSavedTemplate = m_listTemplate;
}

void ScheduleWidget::SetTemplateName(const QList<QString>& names)
{
    const int n = std::min({names.size(), kTemplateCount, m_listRows.size()});
    for (int i = 0; i < n; ++i) {
        QString name = names.at(i);
        // An empty name keeps the row's default text.
        if (name.isEmpty())
            continue;
        RadioEditComb* row = m_listRows.at(i);
        // Cut as the row's edit would cut it, or the kept name would differ
        // from the row's and an untouched dialog would count as renamed.
        if (const QValidator* validator = row->Validator()) {
            int pos = name.size();
            validator->validate(name, pos);
        }
        m_listNames[i] = name;
        row->SetText(name);
    }
}

// The week passed in counts just for the customised id; for any other template the stored week is
// shown and the argument ignored. Ids from 11 to 999 change nothing.
void ScheduleWidget::SetRecordParameters(int iTemplate, const Week& data)
{
    if (iTemplate < 0)
        return;
    if (iTemplate == kCustomizedId) {
        TakeWeek(m_listTemplate[kCustomizedPos], data);
        ui->m_pScheduleFrame->LoadScheduleTemplate(m_listTemplate.at(kCustomizedPos));
    } else if (iTemplate < kCustomizedPos) {
        ui->m_pScheduleFrame->LoadScheduleTemplate(m_listTemplate.at(iTemplate));
    } else {
        return;
    }
    // Returns at once if the template is already current, which is why the week was loaded into
    // the frame above.
    OnTempChanged(iTemplate);
}

void ScheduleWidget::SetCurrentTemplate(int iTemplate)
{
    // TakeWeek ignores an empty week, so choosing the customised id this way keeps its stored
    // data.
    SetRecordParameters(iTemplate, Week());
}

Week ScheduleWidget::GetRecordParameters() const
{
    return ui->m_pScheduleFrame->GetCurTemplateData();
}

void ScheduleWidget::GetModifiedTempData(QList<Week>* data, QList<bool>* flags)
{
    // Both outputs are filled or neither is. They run in parallel, the flag at a position telling
    // whether the week there was stored anew.
    if (!data || !flags)
        return;
    *data = m_listTemplate;
    *flags = m_listDataModified;
}

void ScheduleWidget::GetModifiedTempName(QList<QString>* names, QList<bool>* flags)
{
    if (!names || !flags)
        return;
    *names = m_listNames;
    *flags = m_listNameModified;
}

void ScheduleWidget::SetMaxItemNum(int n)
{
    ui->m_pScheduleFrame->SetMaxItemNum(n);
}

// Writes the frame's week to the entry of m_iCurTemplate and flags it. With no template current,
// nothing is written.
void ScheduleWidget::SaveCurrentTemplate()
{
    const int pos = positionOf(m_iCurTemplate);
    if (pos < 0)
        return;
    m_listTemplate[pos] = ui->m_pScheduleFrame->GetCurTemplateData();
    m_listDataModified[pos] = true;
}

int ScheduleWidget::GetEmptyTemplate() const
{
    // Only user templates: a predefined template is read-only, and the
    // customised entry is what is being saved.
    const Week empty = EmptyWeek();
    for (int i = m_iFixedCount; i < kCustomizedPos; ++i) {
        if (m_listTemplate.at(i) == empty)
            return i;
    }
    // With no empty entry left the first user position is returned, 3 or in event-only mode 2, and
    // the caller replaces the week there.
    return m_iFixedCount;
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    SaveCustomizedAs(sender() == ui->m_pBtnSaveAs);
}

void ScheduleWidget::SaveCustomizedAs(bool fromButton)
{
    const Week week = ui->m_pScheduleFrame->GetCurTemplateData();
    const int same = m_listTemplate.indexOf(week);
    // indexOf gives the lowest match, so position 11 means that no template but the customised
    // entry itself holds this week. A match at, say, 4 ends in the notice that it exists.
    if (same == -1 || same == kCustomizedPos) {
        const int target = GetEmptyTemplate();
        m_listTemplate[target] = week;
        m_listDataModified[target] = true;
        InformationDlg::ShowInformationAtScreenRightBottom(
            noticeText(tr("The customized template has been saved as %1.").arg(m_listNames.value(target))), this, false,
            false, false);
        // The button reports the change at once. On the way through OnConfirm the flag set above
        // leads to a single signal there instead.
        if (fromButton)
            emit SignalSaveTemplateModified();
    } else {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The same template is existed."), this, false, false,
                                                           false);
    }
}

bool ScheduleWidget::TemplateNameModified()
{
    for (int i = 0; i + 1 < m_listRows.size(); ++i) {
        if (m_listRows.at(i)->GetText() != m_listNames.value(i))
            return true;
    }
    return false;
}

bool ScheduleWidget::SaveTemplateName()
{
    // Names are checked row by row against this copy, which takes each accepted change. If row 3
    // goes from A to C, row 4 may then take A; two rows that swap names are refused, as the first
    // still meets the other's old name.
    QStringList working = m_listNames;
    for (int i = 0; i < m_listRows.size(); ++i) {
        RadioEditComb* row = m_listRows.at(i);
        m_listNameModified[i] = false;
        const QString text = row->GetText();
        if (text == m_listNames.value(i))
            continue;
        if (text.trimmed().isEmpty()) {
            row->ShowTooltip(tr("Template name cannot be empty."));
            row->SetFocus();
            return false;
        }
        if (working.contains(text)) {
            row->ShowTooltip(tr("Template name already exist."));
            row->SetFocus();
            return false;
        }
        working[i] = text;
        m_listNameModified[i] = true;
        m_bNameChanged = true;
    }
    // Kept names are replaced after every row has passed, so a refused name leaves m_listNames as
    // it was.
    if (m_bNameChanged) {
        for (int i = 0; i + 1 < m_listRows.size(); ++i)
            m_listNames[i] = m_listRows.at(i)->GetText();
    }
    return true;
}

void ScheduleWidget::OnConfirm()
{
    // The rows are hidden for the customised week, so there are no names to check.
    if (m_iCurTemplate != kCustomizedId && !SaveTemplateName())
        return;
    if (ui->m_pScheduleFrame->CheckForSave()) {
        if (m_iCurTemplate == kCustomizedId && !m_listTemplate.contains(ui->m_pScheduleFrame->GetCurTemplateData())) {
            QPointer<ScheduleWidget> self(this);
            const int answer = WarningDlg::CheckMessageInfo(
                tr("Information"), tr("Customized template was modified, do you want to save as schedule template?"),
                this);
            // The dialog may have been deleted while it asked.
            if (!self)
                return;
            if (answer == 1)
                SaveCustomizedAs(false);
        }
        SaveCurrentTemplate();
        // The loop stops before the customised position: an edit to that week alone sends no
        // template signal, and the host gets it from GetRecordParameters.
        for (int i = 0; i < kCustomizedPos; ++i) {
            if (m_listDataModified.at(i))
                m_bDataChanged = true;
        }
    }
    if (m_bDataChanged) {
        emit SignalSaveTemplateModified();
        m_bDataChanged = false;
    }
    if (m_bNameChanged) {
        emit SignalSaveTempNameModified();
        m_bNameChanged = false;
    }
    QDialog::accept();
}

// Leaves without asking, unlike the close button. Weeks already written to m_listTemplate stay
// there until CancleTemplateEdit puts the saved ones back.
void ScheduleWidget::OnCancleClicked()
{
    QDialog::reject();
}

void ScheduleWidget::OnCloseClicked()
{
    // Edits can sit in three places: unsaved in the frame, already stored by a template switch, or
    // typed into a row. Each of them brings up the question.
    if (ui->m_pScheduleFrame->CheckForSave() || m_bDataChanged || TemplateNameModified()) {
        QPointer<ScheduleWidget> self(this);
        const int answer = WarningDlg::CheckMessageInfo(
            tr("Information"), tr("Template was modified, do you want to exit without saving it?"), this);
        if (!self || answer == 0)
            return;
    }
    QDialog::reject();
}

void ScheduleWidget::CancleTemplateEdit()
{
    m_listTemplate = m_listSavedTemplate;
    m_bDataChanged = false;
    for (int i = m_iFixedCount; i + 1 < m_listRows.size(); ++i) {
        if (m_listRows.at(i)->GetText() != m_listNames.value(i))
            m_listRows.at(i)->SetText(m_listNames.value(i));
    }
}

} // namespace morvu
