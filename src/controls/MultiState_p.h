#ifndef BRENQUIL_CONTROLS_MULTISTATE_P_H
#define BRENQUIL_CONTROLS_MULTISTATE_P_H

// Internal: the normal, error and tip states that the state button and the
// state line edit share (the same numbers, names and style-sheet texts).
#include <QMap>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace morvu {
namespace multistate {

enum : int { Error = 1, Tip = 2, Normal = 3 };

// A state may be given by name or number; the caller maps anything else to
// an error.
template <typename State>
void fillNames(QMap<QString, State>& names)
{
    names.insert(QStringLiteral("NORMAL"), State(Normal));
    names.insert(QStringLiteral("3"), State(Normal));
    names.insert(QStringLiteral("ERROR"), State(Error));
    names.insert(QStringLiteral("1"), State(Error));
    names.insert(QStringLiteral("TIP"), State(Tip));
    names.insert(QStringLiteral("2"), State(Tip));
}

// The text of the "state" property that style sheets select on.
inline QString text(int state)
{
    switch (state) {
    case Tip:
        return QStringLiteral("Tip");
    case Normal:
        return QStringLiteral("Normal");
    default:
        return QStringLiteral("Error");
    }
}

// Style-sheet selectors on [state=...] are evaluated at polish time only.
inline void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace multistate
} // namespace morvu

#endif // BRENQUIL_CONTROLS_MULTISTATE_P_H
