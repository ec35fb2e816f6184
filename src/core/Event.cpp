/*
 * Both event classes are constructed with the type QEvent::User, so type() alone does not tell
 * them apart. GUIToolkEvent adds m_type, which its copies and moves carry along and GetStateType
 * returns.
 */
#include "core/Event.h"

namespace morvu {

// QEvent has only copy operations; "moving" copies its state.
Event::Event() : QEvent(QEvent::User) {}
Event::Event(const Event& other) = default;
Event::Event(Event&& other) : QEvent(other) {}
Event& Event::operator=(const Event& other) = default;
Event& Event::operator=(Event&& other)
{
    QEvent::operator=(other);
    return *this;
}
Event::~Event() = default;

GUIToolkEvent::GUIToolkEvent(UserEventType type) : QEvent(QEvent::User), m_type(type) {}
GUIToolkEvent::GUIToolkEvent(const GUIToolkEvent& other) = default;
GUIToolkEvent::GUIToolkEvent(GUIToolkEvent&& other) : QEvent(other), m_type(other.m_type) {}
GUIToolkEvent& GUIToolkEvent::operator=(const GUIToolkEvent& other) = default;
GUIToolkEvent& GUIToolkEvent::operator=(GUIToolkEvent&& other)
{
    QEvent::operator=(other);
    // The base assignment covers only QEvent's own state, so the subclass field is copied
    // separately.
    m_type = other.m_type;
    return *this;
}
GUIToolkEvent::~GUIToolkEvent() = default;

GUIToolkEvent::UserEventType GUIToolkEvent::GetStateType() const
{
    return m_type;
}

} // namespace morvu
