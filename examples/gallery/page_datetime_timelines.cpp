// Date and time page: the multi-channel and the single-channel time lines.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using Segments = QList<morvu::struTimeSliderData::TimeSegmentParam>;

// Generates a day of sample recordings per channel and feeds it to multi-channel and
// single-channel time lines. channelDay makes the segments, chartOf finds the inner chart widget,
// and dress and groove supply looks through Qt properties that a host application would normally
// set by style sheet. These two colours mark the continuous blocks and the motion events.
const QColor kRecord(46, 160, 90);
const QColor kMotion(220, 140, 30);

// A day of recordings for one channel: continuous blocks with motion events.
Segments channelDay(const QDate& day, int channel)
{
    Segments list;
    const QDateTime midnight = day.startOfDay();
    for (int block = 0; block < 6; ++block) {
        // The start shifts by channel % 3 hours and the length grows by ten minutes per channel.
        // Channel 2, block 1 runs from 06:00 to 08:20, and its block 5 from 22:00 to 00:20 the
        // next day. Blocks start four hours apart and last at most 3 h 10 min for channels 0 to 7,
        // so they do not overlap.
        const int from = (block * 4 + channel % 3) * 3600;
        morvu::struTimeSliderData::TimeSegmentParam record;
        record.begin = midnight.addSecs(from);
        record.end = midnight.addSecs(from + 2 * 3600 + channel * 600);
        record.brush = QBrush(kRecord);
        record.level = 1;
        list << record;
    }
    for (int event = 0; event < 5; ++event) {
        morvu::struTimeSliderData::TimeSegmentParam motion;
        // Events are 25 minutes long and start at twenty past: channel 2, event 1 gives 07:20 to
        // 07:45. For channels from 4 up, the last event falls on the next day.
        const int from = (event * 5 + channel) * 3600 + 1200;
        motion.begin = midnight.addSecs(from);
        motion.end = midnight.addSecs(from + 1500);
        motion.brush = QBrush(kMotion);
        motion.level = 2;
        list << motion;
    }
    return list;
}

// The chart view inside a time line, where the host's style sheet would set
// its colours.
QWidget* chartOf(QWidget* timeLine)
{
    for (QWidget* child : timeLine->findChildren<QWidget*>()) {
        // The chart is recognised by a property declared on its class, so its type need not be
        // known here; indexOfProperty gives -1 for other widgets.
        if (child->metaObject()->indexOfProperty("m_bShowMidLine") >= 0)
            return child;
    }
    return nullptr;
}

// chart must not be null. The names have to match the declared properties exactly: setProperty()
// on an unknown name raises no error and merely stores a dynamic property.
void dress(QWidget* chart)
{
    chart->setProperty("m_colorLeftChartBackground", QColor(28, 32, 38));
    chart->setProperty("m_colorRightChartBackground", QColor(40, 46, 54));
    chart->setProperty("m_colorTopBackground", QColor(20, 23, 28));
    chart->setProperty("m_colorAxisName", QColor(210, 214, 220));
}

// Stands in for the host's groove image.
QPixmap groove()
{
    QPixmap pix(16, 11);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    QLinearGradient g(0, 0, 0, 11);
    g.setColorAt(0, QColor(70, 76, 84));
    g.setColorAt(1, QColor(40, 44, 50));
    p.setPen(QColor(24, 26, 30));
    p.setBrush(g);
    // The half-pixel offset centres the one-pixel outline on the pixmap's outer pixels, which
    // keeps it sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 10), 3, 3);
    return pix;
}

QWidget* createMultiSection()
{
    auto* box = new QGroupBox(QStringLiteral("Multi-channel time line"));
    box->setObjectName(QStringLiteral("multiTimeSliderSection"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(galleryNote(QStringLiteral(
        "Eight channels, recordings and motion events, channel 3 selected, a play line at 09:30 and a scroll bar "
        "for the rows that do not fit. Drag the time scale to pan, roll the wheel to zoom, right-click for the "
        "level filter.")));

    const QDate day(2024, 5, 14);
    auto* multi = new morvu::MultiTimeSlider;
    dress(chartOf(multi));
    multi->setMinimumSize(760, 200);
    multi->SetTimeRange(day, day);
    multi->SetTimeSliderCount(8);
    multi->SetChartNames({QStringLiteral("Front door")});
    QMap<uint, Segments> rows;
    // Keys 0 to 7 match the count of eight set above.
    for (uint channel = 0; channel < 8; ++channel)
        rows[channel] = channelDay(day, int(channel));
    multi->AddTime(rows);
    // The levels 1 and 2 are those channelDay gives to its recordings and motion events.
    multi->AddTimeLevel(QIcon(), QStringLiteral("Recording"), 1);
    multi->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 2);
    multi->SetSelectIndex(3);
    multi->CloseSynTime();
    multi->OnPlayTime(day.startOfDay().addSecs(12 * 3600));
    // 9 * 3600 + 1800 is 34200 s after local midnight, that is 09:30, passed as seconds since the
    // epoch.
    multi->SetPlayTime(0, uint(day.startOfDay().addSecs(9 * 3600 + 1800).toSecsSinceEpoch()), false);
    column->addWidget(multi);

    column->addWidget(galleryNote(QStringLiteral("Simplify mode: one compact row.")));
    auto* simple = new morvu::MultiTimeSlider;
    dress(chartOf(simple));
    simple->SetShowSimplifyMode();
    // The hint is read after the switch to simplify mode, so the height is asked for in that mode.
    simple->setFixedHeight(simple->GetHintHeight());
    simple->setMinimumWidth(760);
    simple->SetTimeRange(day, day);
    Segments first = channelDay(day, 1);
    simple->AddTime(first, 0);
    simple->OnPlayTime(day.startOfDay().addSecs(12 * 3600));
    column->addWidget(simple);
    return box;
}

QWidget* createSingleSection()
{
    auto* box = new QGroupBox(QStringLiteral("Single-channel time line"));
    box->setObjectName(QStringLiteral("singleTimeSliderSection"));
    auto* column = new QVBoxLayout(box);
    const QDate day(2024, 5, 14);
    // Both passes use the same day and segments, so the two looks can be compared directly.
    for (bool maximised : {false, true}) {
        column->addWidget(galleryNote(maximised ? QStringLiteral("Maximised look: zoom buttons, level 9 at least.")
                                                : QStringLiteral("Normal look: one day.")));
        auto* single = new morvu::SingleTimeSlider;
        chartOf(single)->setProperty("m_pixGroove", groove());
        single->setFixedHeight(60);
        single->setMinimumWidth(760);
        single->SetTimeRange(day, day);
        Segments segments = channelDay(day, 2);
        single->AddTime(segments);
        if (maximised)
            single->ShowMaxsize();
        else
            single->ShowNormalSize();
        single->OnPlayTime(day.startOfDay().addSecs(12 * 3600));
        column->addWidget(single);
    }
    return box;
}

} // namespace

// The registrars are static objects built before the application exists, so they are given
// functions, not finished widgets.
static GalleryPageRegistrar multiTimeSliderRegistrar(4, QStringLiteral("Date and time"), createMultiSection, 90);
static GalleryPageRegistrar singleTimeSliderRegistrar(4, QStringLiteral("Date and time"), createSingleSection, 91);
