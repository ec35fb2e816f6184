// What a schedule day costs. B1: dragging one segment of a full day back and
// forth into both neighbours, per move step, against plain rectangles that
// clamp in itemChange with a binary search over sorted left edges; and the
// segment's own move limit alone against that lookup alone. B2: loading a
// week (eight days of eight segments) and repainting, against the same views
// on plain scenes with the same rectangles.
#include "TestFixture.h"

#include "datetime/ScheduleDayScene.h"
#include "datetime/ScheduleTimeItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

using morvu::GraphicsView;
using morvu::ScheduleData;
using morvu::ScheduleDayScene;
using morvu::ScheduleTimeItem;

namespace {

constexpr int kWidth = 40;
constexpr int kPitch = 72; // 40 px wide, 32 px apart
constexpr int kSegments = 8;
constexpr int kMoves = 1000;

QTime atPx(int p)
{
    return p >= 576 ? QTime(23, 59) : QTime(0, 0).addSecs(p * 150);
}

// Pointer x for move i: a triangle wave from the fourth segment's middle,
// 60 px each way, so it runs 28 px into both neighbours; every 40 moves it is
// back at the press, and so is the segment.
int pointerAt(int i)
{
    const int phase = i % 40;
    const int offset = phase <= 10 ? 6 * phase : phase <= 30 ? 60 - 6 * (phase - 10) : 6 * (phase - 30) - 60;
    return 3 * kPitch + kWidth / 2 + offset;
}

void mouse(QWidget* viewport, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    BrenquilTest::sendMouse(viewport, type, viewport->mapToGlobal(QPoint(x, 7)),
                            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons);
}

void dragSequence(QWidget* viewport)
{
    const int start = pointerAt(0);
    mouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= kMoves; ++i)
        mouse(viewport, QEvent::MouseMove, pointerAt(i), Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, pointerAt(kMoves), Qt::NoButton);
}

void prepareView(QGraphicsView* view)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(576, 14);
}

// The reference day: rectangles that keep within their neighbours and the
// day in itemChange, finding themselves among the sorted left edges.
class ClampedRect : public QGraphicsRectItem
{
public:
    ClampedRect(std::vector<qreal>* lefts, qreal x) : QGraphicsRectItem(0, 0, kWidth, 14), m_lefts(lefts)
    {
        setPos(x, 0);
        setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    }

    static qreal clamp(const std::vector<qreal>& lefts, qreal oldX, qreal newX, size_t* index)
    {
        const auto it = std::lower_bound(lefts.begin(), lefts.end(), oldX);
        const size_t i = size_t(it - lefts.begin());
        const qreal low = i > 0 ? lefts[i - 1] + kWidth : 0.0;
        const qreal high = i + 1 < lefts.size() ? lefts[i + 1] - kWidth : 576.0 - kWidth;
        *index = i;
        return std::min(std::max(newX, low), high);
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemPositionChange && scene()) {
            size_t i = 0;
            const qreal x = clamp(*m_lefts, pos().x(), value.toPointF().x(), &i);
            if (i < m_lefts->size())
                (*m_lefts)[i] = x;
            return QPointF(x, 0);
        }
        return QGraphicsRectItem::itemChange(change, value);
    }

private:
    std::vector<qreal>* m_lefts;
};

struct OurDay
{
    OurDay() : scene(0, 0, 576, 14, nullptr), view(&scene, nullptr)
    {
        prepareView(&view);
        view.SetMouseChaned(false);
        for (int i = 0; i < kSegments; ++i)
            scene.AddTimeItem(atPx(i * kPitch), atPx(i * kPitch + kWidth), ScheduleData::ContinuousRecord);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("day not exposed");
    }
    ScheduleDayScene scene;
    GraphicsView view;
};

struct ReferenceDay
{
    ReferenceDay() : scene(0, 0, 576, 14), view(&scene)
    {
        prepareView(&view);
        for (int i = 0; i < kSegments; ++i)
            lefts.push_back(i * kPitch);
        for (int i = 0; i < kSegments; ++i)
            scene.addItem(new ClampedRect(&lefts, i * kPitch));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("reference day not exposed");
    }
    std::vector<qreal> lefts;
    QGraphicsScene scene;
    QGraphicsView view;
};

// Eight day rows in one window, as the editor shows a week and its holiday.
template <typename Scene, typename View>
struct Week
{
    Week()
    {
        auto* layout = new QVBoxLayout(&window);
        for (int d = 0; d < 8; ++d) {
            scenes.push_back(new Scene(0, 0, 576, 14, &window));
            auto* view = new View(scenes.back(), &window);
            prepareView(view);
            layout->addWidget(view);
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("week not exposed");
    }
    QWidget window;
    std::vector<Scene*> scenes;
};

// A plain scene with the day scene's constructor, for the week reference.
class PlainScene : public QGraphicsScene
{
public:
    PlainScene(qreal x, qreal y, qreal w, qreal h, QObject* parent) : QGraphicsScene(x, y, w, h, parent) {}
};

void repaint(QWidget* window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

} // namespace

class BenchSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragMove_data();
    void dragMove();
    void moveLimit_data();
    void moveLimit();
    void loadWeek_data();
    void loadWeek();
};

void BenchSchedule::dragMove_data()
{
    QTest::addColumn<bool>("reference");
    QTest::newRow("ScheduleDayScene") << false;
    QTest::newRow("reference: QGraphicsRectItem with lower_bound") << true;
}

void BenchSchedule::dragMove()
{
    QFETCH(bool, reference);
    // Per iteration: one press, 1000 move steps, one release.
    if (reference) {
        ReferenceDay day;
        QBENCHMARK {
            dragSequence(day.view.viewport());
        }
    } else {
        OurDay day;
        QBENCHMARK {
            dragSequence(day.view.viewport());
        }
    }
}

void BenchSchedule::moveLimit_data()
{
    QTest::addColumn<bool>("reference");
    QTest::newRow("GetEnableMove") << false;
    QTest::newRow("reference: lower_bound lookup") << true;
}

void BenchSchedule::moveLimit()
{
    QFETCH(bool, reference);
    // Per iteration: 1000 limits, alternately left and right.
    if (reference) {
        std::vector<qreal> lefts;
        for (int i = 0; i < kSegments; ++i)
            lefts.push_back(i * kPitch);
        qreal sum = 0;
        QBENCHMARK {
            for (int i = 0; i < kMoves; ++i) {
                size_t index = 0;
                sum += ClampedRect::clamp(lefts, 3 * kPitch, 3 * kPitch + ((i & 1) ? 50 : -50), &index);
            }
        }
        QVERIFY(sum != 0);
    } else {
        OurDay day;
        const QList<QGraphicsItem*> items = day.scene.items(Qt::AscendingOrder);
        auto* fourth = qobject_cast<ScheduleTimeItem*>(items.at(3)->toGraphicsObject());
        QVERIFY(fourth);
        qreal sum = 0;
        QBENCHMARK {
            for (int i = 0; i < kMoves; ++i)
                sum += qAbs(fourth->GetEnableMove(QPointF((i & 1) ? 50 : -50, 0)).x());
        }
        QVERIFY(sum != 0);
    }
}

void BenchSchedule::loadWeek_data()
{
    QTest::addColumn<bool>("reference");
    QTest::newRow("ScheduleDayScene") << false;
    QTest::newRow("reference: plain scenes with addRect") << true;
}

void BenchSchedule::loadWeek()
{
    QFETCH(bool, reference);
    // Per iteration: 100 loads of the week, each repainted.
    if (reference) {
        Week<PlainScene, QGraphicsView> week;
        const QBrush brush(QColor(93, 128, 248));
        QBENCHMARK {
            for (int load = 0; load < 100; ++load) {
                for (PlainScene* scene : week.scenes) {
                    scene->clear();
                    for (int i = 0; i < kSegments; ++i)
                        scene->addRect(0, 0, kWidth, 14, Qt::NoPen, brush)->setPos(i * kPitch, 0);
                }
                repaint(&week.window);
            }
        }
    } else {
        Week<ScheduleDayScene, GraphicsView> week;
        QBENCHMARK {
            for (int load = 0; load < 100; ++load) {
                for (ScheduleDayScene* scene : week.scenes) {
                    scene->clear();
                    for (int i = 0; i < kSegments; ++i)
                        scene->AddTimeItem(atPx(i * kPitch), atPx(i * kPitch + kWidth), ScheduleData::ContinuousRecord);
                }
                repaint(&week.window);
            }
        }
    }
}

BRENQUIL_TEST_MAIN(BenchSchedule)
#include "bench_schedule.moc"
