#ifndef BRENQUIL_DATETIME_SCHEDULEDATA_H
#define BRENQUIL_DATETIME_SCHEDULEDATA_H

#include "brenquil_global.h"

#include <QTime>

namespace morvu {

// One recording-schedule segment: begin and end within one day and the kind of
// recording. A week travels as QMap<int, std::vector<ScheduleData>>, one vector
// per day row. The record keeps what it is given; the day scene refuses
// reversed, null or too short periods.
class BRENQUIL_EXPORT ScheduleData
{
public:
    // The value after 3 is 16. A fixed base, so a cast int outside these names
    // stays a valid value (it is kept and painted like EventRecord).
    enum ScheduleItemType : int { ContinuousRecord = 1, EventRecord = 2, CommandRecord = 3, IntellRecord = 16 };

    ScheduleData(QTime begin, QTime end, ScheduleItemType type);
    ScheduleData(const ScheduleData& other);
    ScheduleData& operator=(const ScheduleData& other);
    virtual ~ScheduleData();

    QTime GetBeginTime() const;
    QTime GetEndTime() const;
    ScheduleItemType GetScheduleType() const;

private:
    QTime m_timeBegin;
    QTime m_timeEnd;
    ScheduleItemType m_itemType;
};

// Begin, end and type all equal (milliseconds count).
BRENQUIL_EXPORT bool operator==(const ScheduleData& lhs, const ScheduleData& rhs);

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULEDATA_H
