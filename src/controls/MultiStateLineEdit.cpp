/*
 * Keeps a normal, error or tip state on a line edit as text for style sheets to select on; setting
 * it by enum goes through the text setter, then restyles the widget.
 */
#include "controls/MultiStateLineEdit.h"
#include "controls/MultiState_p.h"

#include <QStyle>

namespace morvu {

MultiStateLineEdit::MultiStateLineEdit(QWidget* parent) : LineEdit(parent)
{
    multistate::fillNames(m_stateNames);
    qRegisterMetaType<MultiStateLineEdit::State>("morvu::MultiStateLineEdit::State");
}

MultiStateLineEdit::~MultiStateLineEdit() = default;

void MultiStateLineEdit::setLineEditState(MultiStateLineEdit::State state)
{
    setState(getStringFromEnum(state));
    multistate::repolish(this);
}

void MultiStateLineEdit::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
}

QString MultiStateLineEdit::state() const
{
    return getStringFromEnum(m_eState);
}

void MultiStateLineEdit::setState(QString state)
{
    // Upper-casing lets "Tip" find the key "TIP"; text that matches no key becomes ERROR.
    m_eState = m_stateNames.value(state.toUpper(), ERROR);
    emit stateChanged(getStringFromEnum(m_eState));
}

QString MultiStateLineEdit::getStringFromEnum(State state) const
{
    return multistate::text(state);
}

} // namespace morvu
