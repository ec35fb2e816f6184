#ifndef BRENQUIL_CORE_EVENT_H
#define BRENQUIL_CORE_EVENT_H

#include "brenquil_global.h"

#include <QEvent>

namespace morvu {

// The toolkit's own event, type 1000 (QEvent::User). GUIToolkEvent shares the
// number, so a receiver tells the two apart by class, not by type().
class BRENQUIL_EXPORT Event : public QEvent
{
public:
    Event();
    Event(const Event& other);
    Event(Event&& other);
    Event& operator=(const Event& other);
    Event& operator=(Event&& other);
    ~Event() override;
};

// Posted to the application object by the notice window when its check box
// changes; carries the new state (1 checked, 0 unchecked).
class BRENQUIL_EXPORT GUIToolkEvent : public QEvent
{
public:
    enum UserEventType : int { Unchecked = 0, Checked = 1 };

    explicit GUIToolkEvent(UserEventType type);
    GUIToolkEvent(const GUIToolkEvent& other);
    GUIToolkEvent(GUIToolkEvent&& other);
    GUIToolkEvent& operator=(const GUIToolkEvent& other);
    GUIToolkEvent& operator=(GUIToolkEvent&& other);
    ~GUIToolkEvent() override;

    UserEventType GetStateType() const;

private:
    UserEventType m_type;
};

} // namespace morvu

#endif // BRENQUIL_CORE_EVENT_H
