// What the schedule editor costs. B1: template switches in a shown dialog
// (holiday row, twelve templates of eight days with eight segments each),
// through the row's SignalSelected and an event-loop pass, against eight
// plain 576 x 14 views whose scenes are cleared and refilled with the same 64
// rectangles. B2: copying Monday's eight segments onto every other day,
// against clearing seven plain scenes and adding eight rectangles to each.
#include "TestFixture.h"

#include <Brenquil/Brenquil.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using morvu::ScheduleData;
using Week = QMap<int, std::vector<ScheduleData>>;

namespace {

constexpr int kDays = 8;
constexpr int kSegments = 8;
constexpr int kSwitches = 100;
constexpr int kCopies = 1000;

// Eight 40-px segments 72 px apart; template t shifts them by t pixels so
// that no two templates are the same.
QTime atPx(int p)
{
    return QTime(0, 0).addSecs(p * 150);
}

Week fullWeek(int shift)
{
    Week week;
    for (int k = 0; k < kDays; ++k) {
        for (int i = 0; i < kSegments; ++i)
            week[k].emplace_back(atPx(i * 72 + shift), atPx(i * 72 + shift + 40), ScheduleData::ContinuousRecord);
    }
    return week;
}

struct PlainWeek
{
    QWidget window;
    std::vector<std::unique_ptr<QGraphicsScene>> scenes;

    PlainWeek()
    {
        auto* column = new QVBoxLayout(&window);
        for (int k = 0; k < kDays; ++k) {
            scenes.emplace_back(new QGraphicsScene(0, 0, 576, 14));
            auto* view = new QGraphicsView(scenes.back().get(), &window);
            view->setFrameShape(QFrame::NoFrame);
            view->setFixedSize(576, 14);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            column->addWidget(view);
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("plain week not exposed");
    }

    void fill(QGraphicsScene* scene, int shift)
    {
        scene->clear();
        for (int i = 0; i < kSegments; ++i)
            scene->addRect(i * 72 + shift, 0, 40, 14, Qt::NoPen, QColor(93, 128, 248));
    }
};

} // namespace

class bench_ScheduleEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateSwitch()
    {
        morvu::ScheduleWidget dlg(morvu::ScheduleWidget::RecordSchedule, true, nullptr);
        QList<Week> templates;
        for (int t = 0; t < 12; ++t)
            templates << fullWeek(t);
        dlg.AddScheduleTemplate(templates);
        dlg.SetCurrentTemplate(3);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QList<morvu::RadioEditComb*> rows = dlg.findChildren<morvu::RadioEditComb*>();
        int next = 3;
        QBENCHMARK {
            for (int i = 0; i < kSwitches; ++i) {
                next = next == 10 ? 3 : next + 1;
                emit rows.at(next)->SignalSelected(next);
                QCoreApplication::processEvents();
            }
        }
        QCOMPARE(dlg.GetCurrentTemplate(), next);
        QVERIFY(dlg.GetRecordParameters() == templates.at(next));
    }

    void templateSwitchReference()
    {
        PlainWeek week;
        int next = 3;
        QBENCHMARK {
            for (int i = 0; i < kSwitches; ++i) {
                next = next == 10 ? 3 : next + 1;
                for (auto& scene : week.scenes)
                    week.fill(scene.get(), next);
                QCoreApplication::processEvents();
            }
        }
    }

    void copyToEveryDay()
    {
        morvu::ScheduleFrame frame;
        frame.LoadHoliday();
        frame.LoadScheduleTemplate(fullWeek(0));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.SetSelectScene(frame.findChildren<morvu::ScheduleDayScene*>().at(0));
        QBENCHMARK {
            for (int i = 0; i < kCopies; ++i) {
                for (int day = 2; day <= 8; ++day)
                    frame.OnCheckdDay(day);
            }
        }
        QVERIFY(frame.GetCurTemplateData().value(7) == fullWeek(0).value(0));
    }

    void copyToEveryDayReference()
    {
        std::vector<std::unique_ptr<QGraphicsScene>> scenes;
        for (int k = 1; k < kDays; ++k)
            scenes.emplace_back(new QGraphicsScene(0, 0, 576, 14));
        QBENCHMARK {
            for (int i = 0; i < kCopies; ++i) {
                for (auto& scene : scenes) {
                    scene->clear();
                    for (int s = 0; s < kSegments; ++s)
                        scene->addRect(s * 72, 0, 40, 14, Qt::NoPen, QColor(93, 128, 248));
                }
            }
        }
    }
};

BRENQUIL_TEST_MAIN(bench_ScheduleEditor)
#include "bench_scheduleeditor.moc"
