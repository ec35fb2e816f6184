/*
 * Runs the dialog in which the user adds, names, edits and removes up to five custom layouts.
 * Picking a list row loads that layout into the grid widget, which holds the cells and reads and
 * writes the file; list items carry the layout type that links the two. Before the row changes by
 * mouse or key, a layout is added or the dialog closes, RunSavePrompt decides whether to go on.
 * SignalConfigChanged goes out after a successful write. Message boxes and signal handlers may
 * destroy the dialog, so a QPointer is checked where members are used afterwards.
 */
#include "layouts/CustomLayoutEdit.h"

#include "Dialogs/InformationDlg.h"
#include "Dialogs/WarningDlg.h"
#include "brenquil_logging_p.h"
#include "controls/ToolTip.h"
#include "core/CommonFunctions.h"
#include "core/InputValidator.h"
#include "layouts/ConfigurableLayoutWidget.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/LayoutNameEdit_p.h"
#include "ui_CustomLayoutEdit.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

namespace morvu {

namespace {

const char kListIcon[] = ":/Ombrell/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png";
constexpr int kMaxLayouts = 5;

QListWidgetItem* newLayoutItem(const QString& name, struSplitTypeData::SplitType type, Qt::Alignment vertical)
{
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kListIcon)), name);
    item->setToolTip(name);
    item->setTextAlignment(int(Qt::AlignHCenter | vertical));
    item->setSizeHint(QSize(180, 60));
    // OnClickCustomLayout and OnRemoveBtnClicked read the type back from here, so rows can shift
    // without losing their layout.
    item->setData(Qt::UserRole, int(type));
    return item;
}

// Keys with which the list moves its current row.
bool movesListRow(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        // Typed text searches the list.
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

} // namespace

CustomLayoutEdit::CustomLayoutEdit(QWidget* parent)
    : BaseDialog(parent),
      ui(new Ui_CustomLayoutEdit),
      m_strPath(GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"))),
      m_eCurType(struSplitTypeData::SplitNone),
      m_bCboFlag(true)
{
    // Hosts connect by the signature's own spelling, also across threads.
    qRegisterMetaType<CustomLayoutEdit::ConfigChangedType>("CustomLayoutEdit::ConfigChangedType");
    qRegisterMetaType<struSplitTypeData::SplitType>("SplitTypeData::SplitType");

    ui->setupUi(getSetupUiWidget());

    const QString title = tr("Edit Custom Layout");
    setTitle(title);
    setWindowTitle(title);
    setFixedSize(900, 620);
    setCloseButtonVisible(true);
    setCloseBtnBehavior(true);
    setConfirmButtonText(tr("Save"));
    setCancelButtonVisible(false);
    setCancelButtonEnable(false);
    ui->m_pLabelLayoutName->setText(tr("LayoutName") + QLatin1Char(':'));
    // Length only: an empty forbidden expression would refuse every text.
    ui->m_pEdtLayoutName->setValidator(new RegExpValidator(16, ui->m_pEdtLayoutName));

    // Filling the box moves its index from -1 to 0; with the slot cut off until the items are in,
    // that does not reach OnCboRowColTypeChanged.
    disconnect(ui->m_pCboRowColType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    ui->m_pCboRowColType->clear();
    // The item data must match SplitTypeToRowColNum, which turns 4, 8, 15 and 18 back into 3, 4, 5
    // and 6 rows and columns.
    ui->m_pCboRowColType->addItem(QStringLiteral("3 x 3"), 4);
    ui->m_pCboRowColType->addItem(QStringLiteral("4 x 4"), 8);
    ui->m_pCboRowColType->addItem(QStringLiteral("5 x 5"), 15);
    ui->m_pCboRowColType->addItem(QStringLiteral("6 x 6"), 18);
    connect(ui->m_pCboRowColType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomLayoutEdit::OnCboRowColTypeChanged);

    // The grid comes first, because the list takes its entries from the store that Init fills.
    InitConfiguarbleLayoutWidget();
    InitLayoutListWidget();

    connect(ui->m_pBtnAdd, &QPushButton::clicked, this, &CustomLayoutEdit::OnAddBtnClicked);
    connect(ui->m_pBtnRemove, &QPushButton::clicked, this, &CustomLayoutEdit::OnRemoveBtnClicked);
    connect(ui->m_pBtnMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnMergeBtnClicked);
    connect(ui->m_pBtnUndoMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnUndoMergeBtnClicked);

    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &CustomLayoutEdit::OnConfirmBtnClicked);

    // Mouse events arrive at the viewport and key events at the list itself, so the filter sits on
    // both.
    ui->m_pLayoutListWidget->viewport()->installEventFilter(this);
    // Keys move the list's row too; they get the same prompt as a click.
    ui->m_pLayoutListWidget->installEventFilter(this);
}

CustomLayoutEdit::~CustomLayoutEdit()
{
    delete ui;
}

void CustomLayoutEdit::InitConfiguarbleLayoutWidget()
{
    ConfigurableLayoutWidget* grid = ui->m_pConfiguarbleLayoutWidget;
    // Connected before the first load, so the combo box already follows the size of the layout
    // loaded below.
    connect(grid, &ConfigurableLayoutWidget::SignalRowColChanged, this,
            &CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged);
    // The size must be set before a layout is loaded: the grid works out its units from it once
    // per load and does not repeat that on a resize.
    grid->setFixedSize(676, 450);
    if (!m_strPath.isEmpty())
        grid->Init(m_strPath);
    QVector<LayoutConfigStruct> configs;
    grid->GetCustomLayoutConfigs(configs);
    // Without stored layouts a blank 3 x 3 grid is shown; it belongs to no layout, so Save would
    // refuse it.
    if (!configs.isEmpty())
        grid->LoadLayoutElementConfig(configs.first().type);
    else
        grid->SetRowColParam(3, 3);
}

void CustomLayoutEdit::InitLayoutListWidget()
{
    ListWidget* list = ui->m_pLayoutListWidget;
    disconnect(list, &QListWidget::currentRowChanged, this, nullptr);
    list->setFlow(QListView::TopToBottom);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideRight);
    list->setSpacing(2);
    list->clear();
    QVector<LayoutConfigStruct> configs;
    ui->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(configs);
    for (const LayoutConfigStruct& config : qAsConst(configs))
        list->addItem(newLayoutItem(config.name, config.type, Qt::AlignBottom));
    if (list->count() > 0) {
        list->setCurrentRow(0);
        // The slot is not connected while the list is filled, so the first row is loaded by hand.
        OnClickCustomLayout(0);
    }
    UpdateUIWhenLayoutListWidgetRowChanged();
    connect(list, &QListWidget::currentRowChanged, this, &CustomLayoutEdit::OnClickCustomLayout);
}

void CustomLayoutEdit::OnClickCustomLayout(int iIndex)
{
    QListWidgetItem* item = ui->m_pLayoutListWidget->item(iIndex);
    if (!item)
        return;
    const auto type = static_cast<struSplitTypeData::SplitType>(item->data(Qt::UserRole).toInt());
    ui->m_pConfiguarbleLayoutWidget->LoadLayoutElementConfig(type);
    // Type and name are the baseline: CheckInputValid leaves out this type, and IsChanged compares
    // the edit field with this name.
    m_eCurType = type;
    m_strCurName = item->text();
    ui->m_pEdtLayoutName->setText(m_strCurName);
}

void CustomLayoutEdit::UpdateUIWhenLayoutListWidgetRowChanged()
{
    const int count = ui->m_pLayoutListWidget->count();
    const bool any = count > 0;
    setConfirmButtonEnable(any);
    ui->m_pEdtLayoutName->setEnabled(any);
    ui->m_pCboRowColType->setEnabled(any);
    ui->m_pBtnMerge->setEnabled(any);
    ui->m_pBtnUndoMerge->setEnabled(any);
    ui->m_pConfiguarbleLayoutWidget->setEnabled(any);
    ui->m_pBtnRemove->setEnabled(any);
    if (any) {
        // Five layouts use up the types 201 to 205, so Add is off at 5 and on again at 4.
        ui->m_pBtnAdd->setEnabled(count < kMaxLayouts);
    } else {
        ui->m_pEdtLayoutName->clear();
        // Cleared along with the edit field, so IsChanged sees no renaming when no layout is left.
        m_strCurName.clear();
    }
}

void CustomLayoutEdit::EnableConfigLayout(bool enable)
{
    ui->m_pEdtLayoutName->setEnabled(enable);
    ui->m_pCboRowColType->setEnabled(enable);
    ui->m_pBtnMerge->setEnabled(enable);
    ui->m_pBtnUndoMerge->setEnabled(enable);
    ui->m_pConfiguarbleLayoutWidget->setEnabled(enable);
}

void CustomLayoutEdit::ShowHint(const QString& text)
{
    ui->m_pEdtLayoutName->setFocus();
    ToolTip::ShowText(mapToGlobal(ui->m_pEdtLayoutName->pos()), text, nullptr);
}

bool CustomLayoutEdit::CheckInputValid()
{
    const QString name = ui->m_pEdtLayoutName->text().trimmed();
    if (name.isEmpty()) {
        ShowHint(tr("Name cannot be empty."));
        return false;
    }
    QVector<LayoutConfigStruct> configs;
    ui->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(configs);
    for (const LayoutConfigStruct& config : qAsConst(configs)) {
        // The layout's own entry is left out, so saving under an unchanged name works. The typed
        // name is trimmed and case counts: "Desk " clashes with another layout called "Desk",
        // "desk" does not.
        if (config.type != m_eCurType && config.name == name) {
            ShowHint(tr("Layout name is exist."));
            return false;
        }
    }
    return true;
}

bool CustomLayoutEdit::IsChanged()
{
    if (ui->m_pEdtLayoutName->text().trimmed() != m_strCurName)
        return true;
    return ui->m_pConfiguarbleLayoutWidget->IsChanged();
}

bool CustomLayoutEdit::WriteCurrentLayout(const QString& name)
{
    ui->m_pConfiguarbleLayoutWidget->Save(name);
    // A write that did not reach the file is not reported as a save.
    if (!ui->m_pConfiguarbleLayoutWidget->m_bLastWriteOk)
        return false;
    if (QListWidgetItem* item = ui->m_pLayoutListWidget->currentItem()) {
        item->setText(name);
        item->setToolTip(name);
    }
    return true;
}

void CustomLayoutEdit::OnConfirmBtnClicked()
{
    if (!CheckInputValid())
        return;
    const QString name = ui->m_pEdtLayoutName->text().trimmed();
    if (!WriteCurrentLayout(name))
        return;
    // Taken over before the signal, so IsChanged already measures against the saved name when
    // handlers run.
    m_strCurName = name;
    QPointer<CustomLayoutEdit> self(this);
    emit SignalConfigChanged(ConfigModified, m_eCurType);
    if (!self)
        return;
    InformationDlg::ShowInformationAtScreenRightBottom(tr("Saved."), this, false, false, false);
}

// True lets the caller go on: nothing changed, the user declined, or the changes were written.
// False means stay: the name is invalid, the write failed, or the dialog was destroyed while
// asking or telling others, so callers must not touch members after false without a check of their
// own.
bool CustomLayoutEdit::RunSavePrompt(bool closing)
{
    if (!IsChanged())
        return true;
    QPointer<CustomLayoutEdit> self(this);
    const int answer =
        WarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified layout settings?"), this);
    if (!self)
        return false;
    if (answer != QDialog::Accepted)
        return true; // the changes are dropped
    if (!CheckInputValid())
        return false;
    if (!WriteCurrentLayout(ui->m_pEdtLayoutName->text().trimmed()))
        return false;
    emit SignalConfigChanged(ConfigModified, m_eCurType);
    if (!self)
        return false;
    if (!closing)
        InformationDlg::ShowInformationAtScreenRightBottom(tr("Saved."), this, false, false, false);
    return true;
}

bool CustomLayoutEdit::eventFilter(QObject* watched, QEvent* event)
{
    ListWidget* list = ui->m_pLayoutListWidget;
    if (watched == list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // No prompt here: Escape is handled in keyPressEvent, where close() leads to closeEvent
        // and its prompt, so asking now would ask twice.
        if (key->key() == Qt::Key_Escape)
            return QDialog::eventFilter(watched, event);
        if (movesListRow(key) && !RunSavePrompt(false))
            return true;
        return QDialog::eventFilter(watched, event);
    }
    if (watched != list->viewport())
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // A press on an empty part of the list is swallowed, so it cannot change the current row
        // or selection.
        QListWidgetItem* item = mouse ? list->itemAt(mouse->pos()) : nullptr;
        if (!item)
            return true;
        // The row has not changed yet at this point. Returning false lets the list handle the
        // press, and currentRowChanged then loads the new layout.
        if (list->row(item) != list->currentRow() && !RunSavePrompt(false))
            return true;
        return false;
    }
    case QEvent::MouseButtonDblClick:
    // Moves are swallowed so that a drag cannot reach another row or shift icons without the
    // prompt.
    case QEvent::MouseMove:
        return true;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        QListWidgetItem* item = list->itemAt(help->pos());
        if (!item)
            return QDialog::eventFilter(watched, event);
        // The name is the user's text: shown as typed, never as markup.
        ToolTip::ShowText(help->globalPos(), Qt::convertFromPlainText(item->toolTip()), list->viewport());
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void CustomLayoutEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves as the close button does, with the save prompt.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void CustomLayoutEdit::closeEvent(QCloseEvent* event)
{
    QPointer<CustomLayoutEdit> self(this);
    // The event is ignored only while the dialog still exists; ignoring it keeps the window open.
    if (!RunSavePrompt(true)) {
        if (self)
            event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CustomLayoutEdit::OnAddBtnClicked()
{
    if (!RunSavePrompt(false))
        return;
    QVector<LayoutConfigStruct> configs;
    ConfigurableLayoutWidget* grid = ui->m_pConfiguarbleLayoutWidget;
    grid->GetCustomLayoutConfigs(configs);
    QStringList names;
    for (const LayoutConfigStruct& config : qAsConst(configs))
        names << config.name;

    QString name;
    {
        QPointer<CustomLayoutEdit> self(this);
        LayoutNameEdit dialog(names, 0, this);
        const int result = dialog.exec();
        if (!self || result != QDialog::Accepted)
            return;
        name = dialog.GetLayoutName();
    }

    // From here the order matters: the layout enters the store, then the file, and the list only
    // after a successful write, so the list gains no layout that was not saved.
    const struSplitTypeData::SplitType type = grid->AddLayoutElementConfig(3, 3);
    if (type == struSplitTypeData::SplitNone) {
        // The file holds five layouts the list does not show yet.
        qCDebug(lcLayouts) << "custom layouts: no free type for a new layout in" << m_strPath;
        return;
    }
    grid->Save(name);
    if (!grid->m_bLastWriteOk) {
        // The new type leaves the store again, and the selected layout shows as before.
        grid->m_pCurrentLayout = nullptr;
        // The entry goes only after m_pCurrentLayout, which pointed at it, has been cleared.
        grid->m_pLayoutMgr->DelLayoutElementConfig(type);
        OnClickCustomLayout(ui->m_pLayoutListWidget->currentRow());
        // With an empty list the call above finds no row, so a blank grid is set here.
        if (ui->m_pLayoutListWidget->count() == 0)
            grid->SetRowColParam(3, 3);
        return;
    }
    ListWidget* list = ui->m_pLayoutListWidget;
    list->addItem(newLayoutItem(name, type, Qt::AlignVCenter));
    // Changing the row runs OnClickCustomLayout, which reads the file again, so the layout must be
    // on disk by now.
    list->setCurrentRow(list->count() - 1);
    UpdateUIWhenLayoutListWidgetRowChanged();
    emit SignalConfigChanged(ConfigAdded, type);
}

void CustomLayoutEdit::OnRemoveBtnClicked()
{
    ListWidget* list = ui->m_pLayoutListWidget;
    const int row = list->currentRow();
    QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    QPointer<CustomLayoutEdit> self(this);
    const int answer =
        WarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to delete the selected custom layout?"), this);
    if (!self || answer != QDialog::Accepted)
        return;
    // Read now, because the item is deleted before the signal that needs the type.
    const auto type = static_cast<struSplitTypeData::SplitType>(item->data(Qt::UserRole).toInt());
    ConfigurableLayoutWidget* grid = ui->m_pConfiguarbleLayoutWidget;
    grid->RemoveLayoutElementConfig(type);
    if (!grid->m_bLastWriteOk)
        return;
    delete list->takeItem(row);
    // The row above becomes current: after removing row 2 it is row 1, and after row 0 it is the
    // new row 0.
    if (list->count() > 0)
        list->setCurrentRow(row > 0 ? row - 1 : 0);
    UpdateUIWhenLayoutListWidgetRowChanged();
    emit SignalConfigChanged(ConfigRemoved, type);
}

void CustomLayoutEdit::OnMergeBtnClicked()
{
    ui->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
}

void CustomLayoutEdit::OnUndoMergeBtnClicked()
{
    ui->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::UndoMerge);
}

void CustomLayoutEdit::OnCboRowColTypeChanged(int iIndex)
{
    // The flag is false when the grid itself caused this change, and this call uses it up.
    // Otherwise, loading a 5 x 5 layout while the box shows another size would put 25 plain cells
    // into the grid in the middle of StartGrid, and the loaded cells would be added to them.
    if (!m_bCboFlag) {
        m_bCboFlag = true;
        return;
    }
    int rows = 0;
    int columns = 0;
    // An index of -1 has no data and gives 0 x 0, which SetRowColParam refuses.
    SplitTypeToRowColNum(rows, columns,
                         static_cast<struSplitTypeData::SplitType>(ui->m_pCboRowColType->itemData(iIndex).toInt()));
    ui->m_pConfiguarbleLayoutWidget->SetRowColParam(rows, columns);
}

void CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan)
{
    const int index = ui->m_pCboRowColType->findData(int(RowColNumToSplitType(iRowSpan, iColSpan)));
    // The flag is lowered only if the index will change. For an equal index Qt sends no signal,
    // and a flag left false would swallow the user's next choice.
    if (index != ui->m_pCboRowColType->currentIndex()) {
        m_bCboFlag = false;
        ui->m_pCboRowColType->setCurrentIndex(index);
    }
}

struSplitTypeData::SplitType CustomLayoutEdit::RowColNumToSplitType(int rows, int columns)
{
    // Only square grids of 3 to 6 have a type here; 3 x 4 or 7 x 7 gives SplitNone.
    if (rows != columns)
        return struSplitTypeData::SplitNone;
    switch (rows) {
    case 3:
        return struSplitTypeData::SplitStandard4;
    case 4:
        return struSplitTypeData::SplitStandard8;
    case 5:
        return struSplitTypeData::SplitStandard15;
    case 6:
        return struSplitTypeData::SplitStandard18;
    default:
        return struSplitTypeData::SplitNone;
    }
}

void CustomLayoutEdit::SplitTypeToRowColNum(int& rows, int& columns, struSplitTypeData::SplitType type)
{
    switch (int(type)) {
    case 4:
        rows = columns = 3;
        break;
    case 8:
        rows = columns = 4;
        break;
    case 15:
        rows = columns = 5;
        break;
    case 18:
        rows = columns = 6;
        break;
    default:
        rows = columns = 0;
        break;
    }
}

} // namespace morvu
