/*
 * Builds a row that can appear as a radio button, a line edit or a label, all standing for one
 * text and one id. Text from the caller, from typing or from Enter ends in SetText, which stores
 * it and passes it to the three children. A click on the radio button or focus entering the edit
 * is reported as SignalSelected with the id. The selected flag is left alone by that report, so a
 * listener has to answer with SetSelected.
 */
#include "controls/RadioButton.h"

#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/ToolTip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QStyle>

namespace morvu {

// --- RadioButton ---------------------------------------------------------------

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

RadioButton::~RadioButton() = default;

// --- RadioEditComb -------------------------------------------------------------

RadioEditComb::RadioEditComb(QWidget* parent) : QFrame(parent)
{
    BuildRow();
}

RadioEditComb::RadioEditComb(const QString& text, QWidget* parent) : QFrame(parent), m_strText(text)
{
    BuildRow();
}

RadioEditComb::~RadioEditComb() = default;

void RadioEditComb::BuildRow()
{
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new RadioButton(this);
    m_pRadioButton->setMinimumWidth(90);
    connect(m_pRadioButton, SIGNAL(clicked()), this, SLOT(OnSetSelected()));
    m_pLayout->addWidget(m_pRadioButton);

    m_pLineEdit = new ValidateLineEdit(this);
    m_pLineEdit->setMinimumWidth(90);
    // Lets eventFilter see key presses before the edit handles them.
    m_pLineEdit->installEventFilter(this);
    connect(m_pLineEdit, SIGNAL(SignalFocusIn()), this, SLOT(OnSetSelected()));
    connect(m_pLineEdit, SIGNAL(SignalTextChanged(QString)), this, SLOT(OnSetText(QString)));
    m_pLayout->addWidget(m_pLineEdit);

    m_pLabel = new Label(this);
    m_pLabel->setMinimumWidth(90);
    // Names are user text: never markup.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLayout->addWidget(m_pLabel);

    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(m_pLayout);
}

void RadioEditComb::SetShowOption(ShowOption option)
{
    // ShowAll is refused, so a row narrowed to one child can't return to all three through this
    // call.
    if (option == m_eShowOption || option == ShowAll)
        return;
    m_eShowOption = option;
    QWidget* shown = nullptr;
    QWidget* const children[] = {m_pRadioButton, m_pLineEdit, m_pLabel};
    for (int i = 0; i < 3; ++i) {
        // Options count the children from 1 in array order: a value of 2 matches i = 1, the line
        // edit.
        if (i + 1 == option)
            shown = children[i];
        else
            children[i]->hide();
    }
    if (!shown)
        return;
    shown->show();
    // The width is read at the time of the call: a 200 px row gives 190, and a row under 10 px
    // gives 0 instead of a negative width.
    shown->setMinimumWidth(qMax(0, width() - 10));
}

void RadioEditComb::SetText(const QString& text)
{
    if (text == m_strText)
        return;
    // Stored first: the edit's change signal comes back here and must find
    // nothing to do.
    m_strText = text;
    // QLineEdit::setText moves the cursor to the end, so the edit is left alone when the text came
    // from typing in it.
    if (m_pLineEdit->text() != text)
        m_pLineEdit->setText(text);
    m_pLabel->QLabel::setText(text);
    // "&" would make a shortcut of the next letter and vanish from the name.
    m_pRadioButton->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString RadioEditComb::GetText() const
{
    return m_strText;
}

void RadioEditComb::SetId(int id)
{
    m_nId = id;
}

int RadioEditComb::GetId() const
{
    return m_nId;
}

void RadioEditComb::SetSelected(bool selected, bool restyle)
{
    m_bSelected = selected;
    m_pRadioButton->setChecked(selected);
    if (!restyle)
        return;
    // The name changes before the polish, so that the style looks up its rules under the new one.
    setObjectName(selected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
    style()->polish(this);
}

bool RadioEditComb::IsSelected() const
{
    return m_bSelected;
}

void RadioEditComb::SetFocus()
{
    switch (m_eShowOption) {
    case ShowEdit:
        m_pLineEdit->setFocus();
        break;
    case ShowRadio:
        m_pRadioButton->setFocus();
        break;
    case ShowLabel:
        m_pLabel->setFocus();
        break;
    case ShowAll:
        break;
    }
}

void RadioEditComb::SetValidator(const QValidator* validator)
{
    m_pLineEdit->setValidator(validator);
}

const QValidator* RadioEditComb::Validator() const
{
    return m_pLineEdit->validator();
}

void RadioEditComb::ShowTooltip(const QString& text)
{
    ToolTip::ShowText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), text, nullptr, QRect());
}

bool RadioEditComb::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter commits the text and is consumed here, so the edit itself never handles the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            SetText(static_cast<QLineEdit*>(watched)->text());
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void RadioEditComb::OnSetSelected()
{
    // A radio button without radio siblings in its parent unchecks on a second click; this puts
    // the mark back.
    if (sender() == m_pRadioButton)
        m_pRadioButton->setChecked(true);
    emit SignalSelected(m_nId);
}

void RadioEditComb::OnSetText(QString text)
{
    SetText(text);
}

} // namespace morvu
