/*
 * Asks for a layout name and closes as accepted only once the name passes the checks. The confirm
 * button leads to OnSaveName, which either shows a tip at the edit field and leaves the dialog
 * open, or stores the name and accepts. GetLayoutName is therefore empty until a name has been
 * accepted.
 */
#include "layouts/LayoutNameEdit_p.h"

#include "controls/ToolTip.h"
#include "core/InputValidator.h"
#include "ui_LayoutNameEdit.h"

#include <QCoreApplication>

namespace morvu {

LayoutNameEdit::LayoutNameEdit(QStringList names, int mode, QWidget* parent)
    : BaseDialog(parent),
      m_listNames(std::move(names)),
      m_iMode(mode),
      ui(new Ui_LayoutNameEdit)
{
    ui->setupUi(getSetupUiWidget());
    setFixedSize(300, 170);
    setCloseButtonVisible(true);
    ui->m_pLabelName->setText(QCoreApplication::translate("LayoutNameEdit", "LayoutName") + QLatin1Char(':'));
    // Length only: names may hold any character.
    ui->m_pNameEdit->setValidator(new RegExpValidator(16, ui->m_pNameEdit));
    ui->m_pNameEdit->clear();
    ui->m_pNameEdit->setFocus();
    if (m_iMode == 0) {
        const QString title = QCoreApplication::translate("LayoutNameEdit", "Add Custom Layout");
        setTitle(title);
        setWindowTitle(title);
    }
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &LayoutNameEdit::OnSaveName);
}

LayoutNameEdit::~LayoutNameEdit()
{
    delete ui;
}

QString LayoutNameEdit::GetLayoutName()
{
    return m_strName;
}

void LayoutNameEdit::OnSaveName()
{
    // Outer spaces are dropped before both checks, so a name of spaces counts as empty and " A "
    // collides with "A".
    const QString name = ui->m_pNameEdit->text().trimmed();
    const QPoint at = mapToGlobal(ui->m_pNameEdit->pos());
    if (name.isEmpty()) {
        ui->m_pNameEdit->setFocus();
        ToolTip::ShowText(at, QCoreApplication::translate("LayoutNameEdit", "Name cannot be empty."), nullptr);
        return;
    }
    // The comparison is case-sensitive: "Grid" is accepted beside "grid".
    if (m_iMode == 0 && m_listNames.contains(name)) {
        ui->m_pNameEdit->setFocus();
        ToolTip::ShowText(at, QCoreApplication::translate("LayoutNameEdit", "Layout name is exist."), nullptr);
        return;
    }
    m_strName = name;
    accept();
}

} // namespace morvu
