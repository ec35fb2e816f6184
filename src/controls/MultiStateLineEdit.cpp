#include "controls/MultiStateLineEdit.h"

#include <QStyle>

namespace morvu {

MultiStateLineEdit::MultiStateLineEdit(QWidget* parent) : LineEdit(parent)
{
    m_stateNames.insert(QStringLiteral("NORMAL"), NORMAL);
    m_stateNames.insert(QStringLiteral("3"), NORMAL);
    m_stateNames.insert(QStringLiteral("ERROR"), ERROR);
    m_stateNames.insert(QStringLiteral("1"), ERROR);
    m_stateNames.insert(QStringLiteral("TIP"), TIP);
    m_stateNames.insert(QStringLiteral("2"), TIP);
    qRegisterMetaType<MultiStateLineEdit::State>("morvu::MultiStateLineEdit::State");
}

MultiStateLineEdit::~MultiStateLineEdit() = default;

void MultiStateLineEdit::setLineEditState(MultiStateLineEdit::State state)
{
    setState(getStringFromEnum(state));
    // Style-sheet selectors on [state=...] are evaluated at polish time only.
    style()->unpolish(this);
    style()->polish(this);
    update();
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
    m_eState = m_stateNames.value(state.toUpper(), ERROR);
    emit stateChanged(getStringFromEnum(m_eState));
}

QString MultiStateLineEdit::getStringFromEnum(State state) const
{
    switch (state) {
    case TIP:
        return QStringLiteral("Tip");
    case NORMAL:
        return QStringLiteral("Normal");
    default:
        return QStringLiteral("Error");
    }
}

} // namespace morvu
