#ifndef BRENQUIL_TESTS_SCHEDULETESTSUPPORT_H
#define BRENQUIL_TESTS_SCHEDULETESTSUPPORT_H

// What the day scene and segment tests share: one shown 576 x 14 day row as
// the editor builds it (no frame, so scene and viewport pixels coincide) and
// the pointer sent to its viewport as the window system would.
#include "TestFixture.h"

#include "datetime/ScheduleDayScene.h"
#include "datetime/ScheduleTimeItem.h"

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace ScheduleTest {

using morvu::GraphicsView;
using morvu::ScheduleData;
using morvu::ScheduleDayScene;
using morvu::ScheduleTimeItem;

inline ScheduleTimeItem* asSegment(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    return object ? qobject_cast<ScheduleTimeItem*>(object) : nullptr;
}

// The scene's segments in stacking order (the order the editor reads back).
inline std::vector<ScheduleTimeItem*> segments(const QGraphicsScene* scene)
{
    std::vector<ScheduleTimeItem*> out;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (ScheduleTimeItem* s = asSegment(item))
            out.push_back(s);
    }
    return out;
}

inline QTime beginOf(ScheduleTimeItem* item)
{
    QTime b, e;
    item->GetGeometry(b, e);
    return b;
}

inline QTime endOf(ScheduleTimeItem* item)
{
    QTime b, e;
    item->GetGeometry(b, e);
    return e;
}

// A time that the scene maps to pixel p of a 576-px day (the right edge as 23:59).
inline QTime atPx(int p)
{
    return p >= 576 ? QTime(23, 59) : QTime(0, 0).addSecs(p * 150);
}

inline int widthOf(const ScheduleTimeItem* item)
{
    return int(item->GetBorderRect().width());
}

// The pixel of a time on a 576-px day, as the scene maps it.
inline int px(const QTime& t)
{
    return qRound((t.hour() * 60 + t.minute()) * 576 / 1440.0);
}

// The time of a pixel on a 576-px day, as the segment maps it.
inline QTime timeAt(int p)
{
    const int seconds = p * 86400 / 576;
    return seconds == 86400 ? QTime(23, 59, 59) : QTime(0, 0).addSecs(seconds / 60 * 60);
}

struct Day
{
    std::unique_ptr<QWidget> window;
    ScheduleDayScene* scene;
    GraphicsView* view;
    bool exposed = false;

    explicit Day(bool filterOff = true)
        : window(new QWidget),
          scene(new ScheduleDayScene(0, 0, 576, 14, window.get())),
          view(new GraphicsView(scene, window.get()))
    {
        view->setFrameShape(QFrame::NoFrame);
        view->setFixedSize(576, 14);
        view->move(10, 10);
        window->resize(600, 40);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        if (filterOff)
            view->SetMouseChaned(false);
    }

    QPoint global(qreal x) const { return view->viewport()->mapToGlobal(QPoint(int(x), 7)); }
    void press(qreal x, Qt::MouseButton button = Qt::LeftButton) const
    {
        BrenquilTest::sendMouse(view->viewport(), QEvent::MouseButtonPress, global(x), button, button);
    }
    void move(qreal x, Qt::MouseButtons buttons = Qt::LeftButton) const
    {
        BrenquilTest::sendMouse(view->viewport(), QEvent::MouseMove, global(x), Qt::NoButton, buttons);
    }
    void release(qreal x, Qt::MouseButton button = Qt::LeftButton) const
    {
        BrenquilTest::sendMouse(view->viewport(), QEvent::MouseButtonRelease, global(x), button, Qt::NoButton);
    }
    void drag(qreal from, qreal to) const
    {
        press(from);
        move(to);
        release(to);
    }
    // Puts the pointer over the view and lets the view see it enter, so
    // cursors reach it.
    void enter(qreal x) const
    {
        QCursor::setPos(global(x));
        QEvent enterEvent(QEvent::Enter);
        QCoreApplication::sendEvent(view, &enterEvent);
    }
    ScheduleTimeItem* add(const QTime& begin, const QTime& end,
                          ScheduleData::ScheduleItemType type = ScheduleData::ContinuousRecord) const
    {
        const size_t before = segments(scene).size();
        scene->AddTimeItem(begin, end, type);
        const std::vector<ScheduleTimeItem*> all = segments(scene);
        return all.size() > before ? all.back() : nullptr;
    }
    // A segment covering pixels x to x + w.
    ScheduleTimeItem* addPx(int x, int w, ScheduleData::ScheduleItemType type = ScheduleData::ContinuousRecord) const
    {
        return add(atPx(x), atPx(x + w), type);
    }
};

} // namespace ScheduleTest

#endif // BRENQUIL_TESTS_SCHEDULETESTSUPPORT_H
