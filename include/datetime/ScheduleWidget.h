#ifndef BRENQUIL_DATETIME_SCHEDULEWIDGET_H
#define BRENQUIL_DATETIME_SCHEDULEWIDGET_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"
#include "datetime/ScheduleData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

class Ui_ScheduleWidgetClass;

namespace morvu {

class RadioEditComb;
class ScheduleDaySelect;

// The recording-schedule template manager, "Templates Management": template
// rows on the left (two or three predefined with fixed names, eight the user
// renames in place, and the hidden customised template, id 1000), type and
// editing buttons at the top and the week below. Predefined templates are
// read-only. Switching templates keeps the week's changes in the template list
// without asking; Confirm keeps the shown week and validated names and emits
// what changed; Cancel and the close button reject (the close button asks when
// something is unkept). Nothing kept is ever undone, and the modified flags
// are never cleared.
//
// "Save to Schedule Template" (customised layout only) writes the week into the
// first empty user template; predefined templates and the customised entry
// never receive it. When no user template is empty it overwrites the first
// one without asking and names it in the notice. A week equal to any template
// but the customised one is refused.
//
// Weeks are QMap<int, std::vector<ScheduleData>>, key = row (0 Monday to 6
// Sunday, 7 Holiday with the holiday row). Template names are user text: they
// are shown literally, never as markup or shortcuts.
class BRENQUIL_EXPORT ScheduleWidget : public BaseDialog
{
    Q_OBJECT
public:
    enum Options {
        RecordSchedule = 0,   // "Continuous", "Event Recording", "Command"; three predefined templates
        CaptureSchedule = 1,  // "Schedule Capture", "Event Capture"; three predefined templates
        EventOnlySchedule = 2 // no type buttons, new segments are events; two predefined templates
    };

    explicit ScheduleWidget(QWidget* parent = nullptr);
    explicit ScheduleWidget(Options options, QWidget* parent = nullptr);
    ScheduleWidget(Options options, bool holiday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    // The host's weeks by list position (ids 0 to 10, then the customised
    // one); weeks after the twelfth are ignored. Each day row k takes the
    // host's list under key k, or an empty list; other keys are ignored and an
    // empty map leaves the template as it is. The result is also the saved list.
    void AddScheduleTemplate(const QList<QMap<int, std::vector<ScheduleData>>>& list);
    // Names by list position; an empty name keeps that row's. A name is cut
    // to what the row takes (32 bytes in the toolkit's codec), and kept so.
    void SetTemplateName(const QList<QString>& names);
    // Shows template 0 to 10 as stored (data unused), or 1000 with data as the
    // customised week (taken as AddScheduleTemplate takes a week). Unkept
    // changes of the week are dropped. Other ids change nothing.
    void SetRecordParameters(int iTemplate, const QMap<int, std::vector<ScheduleData>>& data);
    // SetRecordParameters with an empty map: 1000 shows the stored customised week.
    void SetCurrentTemplate(int iTemplate);
    // The week on screen.
    QMap<int, std::vector<ScheduleData>> GetRecordParameters() const;
    // The twelve weeks and their modified flags, when both pointers are set.
    void GetModifiedTempData(QList<QMap<int, std::vector<ScheduleData>>>* data, QList<bool>* flags);
    // The names as kept and their modified flags, when both pointers are set.
    // Names are user text: escape them before putting them into markup.
    void GetModifiedTempName(QList<QString>* names, QList<bool>* flags);
    // Most segments per day taken from a template.
    void SetMaxItemNum(int n);

    int GetCurrentTemplate() const;
    // The selected row's text; empty when none is selected.
    QString GetTempText();
    // The text of the row with that id; the customised row's for any other id.
    QString GetTempTextByIndex(int id) const;
    void SetCommandTypeShown(bool shown);

Q_SIGNALS:
    void SignalTypeChange(ScheduleData::ScheduleItemType);
    void SignalDeleteSelectItem();
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

private Q_SLOTS:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

protected:
    // Swallows every key: Escape and Return do not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitSchedule();
    void InitTempByType(int iType);
    void ResetStyleSheet();
    bool TestOptions(Options options) const;
    void SaveCurrentTemplate();
    void SaveCustomizedAs(bool fromButton);
    int GetEmptyTemplate() const;
    bool SaveTemplateName();
    bool TemplateNameModified();
    void CancleTemplateEdit();
    void ChooseType(ScheduleData::ScheduleItemType type);
    void TakeWeek(QMap<int, std::vector<ScheduleData>>& entry, const QMap<int, std::vector<ScheduleData>>& week) const;
    QMap<int, std::vector<ScheduleData>> EmptyWeek() const;

    Ui_ScheduleWidgetClass* ui;
    int m_iCurTemplate;
    ScheduleDaySelect* m_pDaySelect;
    Options m_options;
    bool m_bHoliday;
    bool m_bEditable;
    ScheduleData::ScheduleItemType m_curType;
    bool m_bDataChanged;
    bool m_bNameChanged;
    int m_iFixedCount;
    QList<QMap<int, std::vector<ScheduleData>>> m_listTemplate;
    QList<QMap<int, std::vector<ScheduleData>>> m_listSavedTemplate;
    QList<bool> m_listDataModified;
    QList<bool> m_listNameModified;
    QStringList m_listNames;
    // The template rows in list order (the customised one last).
    QList<RadioEditComb*> m_listRows;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULEWIDGET_H
