/*
 * Shows a dialog in which a tag's name is edited beside its time. The owner fills it through
 * SetTagTime and SetInputText; the latter also stores the starting name, which done() compares
 * with the edited one to decide whether there is a rename to report. Closing runs through done(),
 * which can refuse to close.
 */
#include "datetime/TagEditDialog.h"

#include "controls/LineEdit.h"
#include "controls/ToolTip.h"
#include "core/InputValidator.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace morvu {

TagEditDialog::TagEditDialog(QWidget* parent) : BaseDialog(parent)
{
    QWidget* form = getSetupUiWidget();
    auto* grid = new QGridLayout(form);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);

    auto* timeLabel = new QLabel(QCoreApplication::translate("TagEditDialog", "Tag Time:"), form);
    timeLabel->setFixedSize(80, 28);
    m_pTimeEdit = new LineEdit(form);
    m_pTimeEdit->setFixedSize(160, 28);
    // SignalSaveInput hands this text back as the tag's time, so typing must not alter it.
    m_pTimeEdit->setReadOnly(true);
    auto* nameLabel = new QLabel(QCoreApplication::translate("TagEditDialog", "Tag Name:"), form);
    nameLabel->setFixedSize(80, 28);
    m_pNameEdit = new LineEdit(form);
    m_pNameEdit->setFixedSize(160, 28);
    m_pNameEdit->setValidator(new RegExpValidator(40, m_pNameEdit));

    grid->addWidget(timeLabel, 0, 0);
    grid->addWidget(m_pTimeEdit, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_pNameEdit, 1, 1);

    setTitle(QCoreApplication::translate("TagEditDialog", "Edit Tag"));
    setCloseButtonVisible(true);
    setFixedSize(280, 210);
    m_pNameEdit->setFocus();
}

TagEditDialog::~TagEditDialog() = default;

void TagEditDialog::SetTagTime(const QString& time)
{
    m_pTimeEdit->setText(time);
}

void TagEditDialog::SetInputText(const QString& name)
{
    m_pNameEdit->setText(name);
    // The validator may have cut the name; an untouched Confirm must not
    // report the cut name as a rename.
    m_strInputText = m_pNameEdit->text();
}

// Returning before QDialog::done() keeps the dialog open: a name of three blanks trims to nothing,
// shows the tip and emits no signal. Any result other than Accepted skips the name check.
// Listeners get SignalSaveInput before SignalClosed, both before the dialog finishes.
void TagEditDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = m_pNameEdit->text().trimmed();
        if (name.isEmpty()) {
            m_pNameEdit->setFocus();
            ToolTip::ShowText(m_pNameEdit->mapToGlobal(QPoint(0, 0)),
                              QCoreApplication::translate("TagEditDialog", "Tag name cannot be empty."), nullptr);
            return;
        }
        if (name != m_strInputText)
            Q_EMIT SignalSaveInput(m_pTimeEdit->text(), name);
    }
    Q_EMIT SignalClosed();
    QDialog::done(result);
}

} // namespace morvu
