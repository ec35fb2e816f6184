/*
 * Holds a period's begin time, end time and type as a plain value that copies member by member and
 * is compared through its getters.
 */
#include "datetime/ScheduleData.h"

namespace morvu {

ScheduleData::ScheduleData(QTime begin, QTime end, ScheduleItemType type)
    : m_timeBegin(begin),
      m_timeEnd(end),
      m_itemType(type)
{}

ScheduleData::ScheduleData(const ScheduleData& other) = default;

ScheduleData& ScheduleData::operator=(const ScheduleData& other) = default;

ScheduleData::~ScheduleData() = default;

QTime ScheduleData::GetBeginTime() const
{
    return m_timeBegin;
}

QTime ScheduleData::GetEndTime() const
{
    return m_timeEnd;
}

ScheduleData::ScheduleItemType ScheduleData::GetScheduleType() const
{
    return m_itemType;
}

// Two periods without valid times compare equal if their types match, since null QTime values are
// equal.
bool operator==(const ScheduleData& lhs, const ScheduleData& rhs)
{
    return lhs.GetBeginTime() == rhs.GetBeginTime() && lhs.GetEndTime() == rhs.GetEndTime()
           && lhs.GetScheduleType() == rhs.GetScheduleType();
}

} // namespace morvu
