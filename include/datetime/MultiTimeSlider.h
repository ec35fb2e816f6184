#ifndef BRENQUIL_DATETIME_MULTITIMESLIDER_H
#define BRENQUIL_DATETIME_MULTITIMESLIDER_H

#include "brenquil_global.h"
#include "datetime/TimeSlider.h"
#include "datetime/TimeSliderData.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <ctime>

class QMouseEvent;
class QResizeEvent;

namespace morvu {

class ScrollBar;
class TimeSliderFilterPopup;

// The multi-channel recording time line: one row per channel (up to 64) of
// coloured segments over a zoomable, draggable time axis, a time scale along
// the top, a hover time, a play line, a selected row, a level filter pop-up
// and a vertical scroll bar when the rows do not fit.
//
// Only row 0's band reports clicks and selections. While the view's
// m_bOpenSelectRect is set, a left drag in the rows marks a range on the
// selected row (GetMarqueeAreaRects).
class BRENQUIL_EXPORT MultiTimeSlider : public TimeSlider
{
    Q_OBJECT

public:
    // The zoom levels, named by their tick step.
    enum TimeSliderOneScale : int {
        Scale12Hours = 7,
        Scale6Hours = 8,
        Scale2Hours = 9,
        Scale1Hour = 10,
        Scale30Minutes = 11,
        Scale10Minutes = 12,
        Scale5Minutes = 13,
        Scale1Minute = 14,
    };
    Q_ENUM(TimeSliderOneScale)

    explicit MultiTimeSlider(QWidget* parent = nullptr);
    ~MultiTimeSlider() override;

    // Rows, at most 64. Lowering the count keeps the rows beyond it.
    void SetTimeSliderCount(uint count);
    // The height the host should give the time line.
    int GetHintHeight() const;

    // Inserts a row name before index (0 to the number of names; others are
    // ignored). Only row 0's name is drawn.
    void SetChartName(uint index, const QString& name);
    void SetChartNames(const QStringList& names);

    // Segments of one row, clipped to the range; segments outside it, and
    // those with an invalid or reversed begin and end, are dropped.
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int row);
    void AddTime(QMap<uint, QList<struTimeSliderData::TimeSegmentParam>>& rows);
    // Empties the row, its marquee and its play line; every row's level
    // filter goes back to all levels. Invalid rows are ignored.
    void ClearTime(int row);
    void ClearAllTimeRectSeries();
    void RemoveTimeByTimeLevel(int level, int row);

    // Level boxes of the filter pop-up.
    void AddTimeLevel(const QIcon& icon, const QString& text, int level);
    // Adds levels to the filter of every row.
    void AddTimeLevels(const QList<int>& levels);
    void ClearTimeLevel();

    // The level Reset returns to; also zooms there.
    void SetSpanType(TimeSliderOneScale level);
    void Reset() override;

    // Synchronised mode (the default): the mid line marks the play position
    // and SetSyncTime centres the view; otherwise SetPlayTime moves play line 0.
    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime() const;
    void SetSyncTime(uint t);
    // t in seconds since 1970-01-01 UTC; 4294967295 means no time. With follow
    // set, a play time outside the view centres it.
    void SetPlayTime(uint index, uint t, bool follow);
    // Hides play line index; an index out of range hides all.
    void ClearSinglePlayLine(int index);
    // Centres the view on dt (when valid) and emits SignalCalendarDateChanged.
    void SetCurrentTime(const QDateTime& dt);
    void SetCalendarHide(bool hide);

    // Scrolls so that row is among the four top rows shown.
    void SetShowIndex(uint row);
    // The framed row; 4294967295 while none is.
    void SetSelectIndex(uint row);
    uint GetSelectIndex() const;
    void ClearSelectTimeSlider();

    bool IsOpenSelectRect() const;
    // The marked ranges (axis seconds) and their row.
    void GetMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& out) const;
    // The same, trimmed to recorded time of that row.
    void GetValidMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& out) const;
    void ClearMarqueeArea();

    // The compact one-line look.
    void SetShowSimplifyMode();

Q_SIGNALS:
    void SignalMouseClick(time_t tmClick);
    void SignalMouseClick(int, time_t tmClick);
    void SignalSelect(int, time_t tmBegin, time_t tmEnd);
    void SignalClicked(int);
    void SignalPopupCalendar();
    void SignalCalendarDateChanged(QDate dtDate);

public Q_SLOTS:
    void OnPopupFilterMenu();
    void OnFilterTriggered(const QList<int>& levels);
    void OnScrollBarValueChanged(int value);

protected:
    void LoadChartView();

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void UpdateTimeSlider();
    void UpdateScrollBar();
    void SetRowsLevels(const QList<int>& levels);
    bool InTopStrip(const QPoint& pos) const;
    bool InRow0Band(const QPoint& pos) const;

    TimeSliderFilterPopup* m_pFilterPopup;
    ScrollBar* m_pScrollBar;
    QPoint m_ptPress;
    bool m_bMarquee = false;
    int m_nRowCount = 1;
    int m_nTop = 50;
    int m_nRowHeight = 24;
    int m_nSegmentOffset = 10;
    int m_nSpanType = 9;
    QList<int> m_listLevel;
    int m_nHintHeight = 84;
    // Set by a left press inside the plot, cleared by every release: only the
    // release that ends such a press reports.
    bool m_bLeftPressed = false;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_MULTITIMESLIDER_H
