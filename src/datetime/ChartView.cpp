/*
 * Renders chart series into a pixmap cache and shows that cache on screen, with two concrete views
 * that supply their own margins, button layout and style values. A request sets flags and posts
 * one event; customEvent turns the flags into either a full render or a repaint of the hover
 * label's band, while a resize renders in full at once. paintEvent only copies the cache and adds
 * the mid line, so a changed colour or margin reaches the cached picture with the next render. The
 * band path relies on the mapping, style and label place that the last full render recorded, and
 * gives way to a full render when they no longer match.
 */
#include "datetime/ChartView_p.h"

#include "controls/PushButton.h"
#include "controls/ToolButton.h"
#include "datetime/ChartSeries_p.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace morvu {

// --- ChartView -----------------------------------------------------------------

ChartView::ChartView(QWidget* parent)
    : QFrame(parent),
      m_pZoomInBtn(new ToolButton(this)),
      m_pZoomOutBtn(new ToolButton(this)),
      m_pCalendarBtn(new PushButton(this))
{
    m_pZoomInBtn->setObjectName(QStringLiteral("ZoomInBtn"));
    m_pZoomOutBtn->setObjectName(QStringLiteral("ZoomOutBtn"));
    m_pCalendarBtn->setObjectName(QStringLiteral("CalendarBtn"));
    m_pCalendarBtn->setIcon(
        QIcon(QStringLiteral(":/Ombrell/Timeslider/Images/Public/Component/Timeslider/Calendar.png")));
    m_pCalendarBtn->setIconSize(QSize(14, 14));
    setMouseTracking(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
    // The zoom signals fire as soon as a button goes down, the calendar signal only once the click
    // is complete.
    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &ChartView::SignalZoomOut);
    connect(m_pCalendarBtn, &QAbstractButton::clicked, this, &ChartView::SignalCalendarBtnClicked);
}

ChartView::~ChartView() = default;

void ChartView::SetCurrentDateTime(const QDateTime& dt)
{
    // The old date must still be in m_dtCurrent for this comparison, so a directly connected slot
    // that calls GetCurrentDateTime gets the previous value. A new time on the same date emits
    // nothing.
    if (dt.date() != m_dtCurrent.date())
        Q_EMIT SignalCalendarDateChanged(dt.date());
    m_dtCurrent = dt;
    m_pCalendarBtn->setText(dt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

QDateTime ChartView::GetCurrentDateTime() const
{
    return m_dtCurrent;
}

void ChartView::PostRenderRequest()
{
    // Set before the early return, so that a full request upgrades a hover request already in the
    // queue: hover, then full, gives one event and one full render.
    m_bFullPending = true;
    if (m_bRenderPending)
        return;
    m_bRenderPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RenderRequestType)));
}

void ChartView::PostHoverRenderRequest()
{
    // m_bFullPending stays as it is here: a hover request that follows a full one must not
    // downgrade it.
    if (m_bRenderPending)
        return;
    m_bRenderPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RenderRequestType)));
}

quint64 ChartView::FullRenderCount() const
{
    return m_nFullRenders;
}

ChartView::Mapping ChartView::CurrentMapping() const
{
    // Must stay the same rectangle as plotRect in RenderPixmap. It is computed from the live
    // margins and size, so a changed margin shows up as a different mapping before any render.
    // Both corners belong to the QRect: 200 x 60 with margins of 15 gives x 15 to 184 and y 0 to
    // 57, so 170 x 58.
    return Mapping{horizontalAxis.min, horizontalAxis.max, verticalAxis.min, verticalAxis.max,
                   QRect(QPoint(m_nLeftMargin, 0), QPoint(width() - 1 - m_nRightMargin, height() - 3))};
}

QRect ChartView::LabelRect(QPainter* painter) const
{
    // The cast is only valid while type 2 is used for MouseTextSeries alone. Without such a series
    // the label rectangle is empty.
    const auto* mouse = static_cast<const MouseTextSeries*>(GetSeriesByType(2));
    return mouse ? mouse->LabelRect(painter) : QRect();
}

// Returns false when the cache can't be patched, which sends RenderPixmap on to a full render;
// true means that the cache is up to date.
bool ChartView::RenderHoverBand()
{
    // Exact only while everything but the hover text is as the last full
    // render left it; the series keep their answers (RowContainsY) because
    // they are all painted again, only clipped.
    if (m_pixCache.isNull() || m_pixCache.size() != size() || !(CurrentMapping() == m_lastMapping) || !StyleUnchanged())
        return false;
    const QBrush background = palette().brush(backgroundRole());
    QPainter painter(&m_pixCache);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(background);
    const QRect label = LabelRect(&painter);
    // Two pixels around the text for glyphs that reach past their box.
    const QRect band = (m_rectLabel | label).adjusted(-2, -2, 2, 2) & rect();
    // The band above needs the previous place to erase the old text, so the new one is stored only
    // now. With labels at x 100 to 149 and then 120 to 169, the band spans x 98 to 171. It is
    // stored before the empty check so that the next call starts from the current place.
    m_rectLabel = label;
    if (band.isEmpty())
        return true;
    painter.setClipRect(band);
    // Source mode replaces the old pixels. With SourceOver, a translucent background would let the
    // previous text shine through. The series need SourceOver again afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(band, background.style() == Qt::SolidPattern ? QBrush(background.color()) : background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Draw(&painter);
    painter.end();
    update(band);
    return true;
}

void ChartView::RenderPixmap()
{
    // m_bBandRender is true only while customEvent handles a hover request, so a resize skips this
    // and renders in full.
    if (m_bBandRender && RenderHoverBand())
        return;
    ++m_nFullRenders;
    // The rectangles first: a view without area has no plot either, and the
    // time line must not go on mapping with the last one.
    plotRect = QRect(QPoint(m_nLeftMargin, 0), QPoint(width() - 1 - m_nRightMargin, height() - 3));
    widgetRect = rect();
    const QSize size = this->size();
    // The null cache makes paintEvent draw only the mid line and makes RenderHoverBand refuse, so
    // the first render with an area is a full one.
    if (size.isEmpty()) {
        m_pixCache = QPixmap();
        return;
    }
    if (m_pixCache.size() != size)
        m_pixCache = QPixmap(size);
    if (m_pixCache.isNull())
        return;
    // QPixmap::fill(QPaintDevice*, QPoint) does nothing in Qt 5: the widget's
    // background brush is painted instead.
    const QBrush background = palette().brush(backgroundRole());
    if (background.style() == Qt::SolidPattern) {
        m_pixCache.fill(background.color());
    } else {
        // Cleared first, because a patterned or translucent brush doesn't cover every pixel and
        // the last picture would remain in the gaps. The inner painter must be gone before the
        // next one opens: a pixmap takes one painter at a time.
        m_pixCache.fill(Qt::transparent);
        QPainter fill(&m_pixCache);
        fill.fillRect(QRect(QPoint(0, 0), size), background);
    }

    QPainter painter(&m_pixCache);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(background);
    Draw(&painter);
    // From here on the state is recorded that RenderHoverBand compares with. A value that affects
    // the drawing but is missing here would let a band be patched into an outdated picture.
    m_rectLabel = LabelRect(&painter);
    m_lastMapping = CurrentMapping();
    m_lastStyle = CurrentStyle();
    m_lastBackground = background;
    m_lastForeground = palette().color(foregroundRole());
    m_lastFont = font();
    painter.end();
    update();
}

// Collects the values that the series draw with. The subclass fills its part first and the shared
// colours follow, so a FillStyleOption that sets one of those is overruled. That call is pure
// virtual in ChartView, so no render may start from this class's constructor or destructor.
ChartStyleOption ChartView::CurrentStyle()
{
    ChartStyleOption option;
    FillStyleOption(&option);
    option.colorAxisName = m_colorAxisName;
    option.colorAxisText = m_colorAxisText;
    option.colorAxisSmallText = m_colorAxisSmallText;
    option.colorScaleLine = m_colorScaleLine;
    option.colorMouseText = m_colorMouseText;
    option.colorTag = m_colorTag;
    option.colorMidLine = m_colorMidLine;
    return option;
}

// Pixmaps are compared by cacheKey, since QPixmap has no equality operator. Copies share the key;
// the same image loaded again counts as changed and merely costs a full render. A new
// ChartStyleOption field has to be added here too.
bool ChartView::StyleUnchanged()
{
    const ChartStyleOption o = CurrentStyle();
    const ChartStyleOption& l = m_lastStyle;
    return o.colorAxisName == l.colorAxisName && o.colorAxisText == l.colorAxisText
           && o.colorAxisSmallText == l.colorAxisSmallText && o.colorScaleLine == l.colorScaleLine
           && o.pixGroove.cacheKey() == l.pixGroove.cacheKey() && o.pixTag.cacheKey() == l.pixTag.cacheKey()
           && o.colorTag == l.colorTag && o.colorMouseText == l.colorMouseText
           && o.colorTopBackground == l.colorTopBackground && o.colorGridLine == l.colorGridLine
           && o.colorLeftChartBackground == l.colorLeftChartBackground
           && o.colorRightChartBackground == l.colorRightChartBackground
           && o.colorSelectGridLine == l.colorSelectGridLine && o.openSelectRect == l.openSelectRect
           && o.colorSelectRect == l.colorSelectRect && o.selectRectOpacity == l.selectRectOpacity
           && o.colorMidLine == l.colorMidLine && palette().brush(backgroundRole()) == m_lastBackground
           && palette().color(foregroundRole()) == m_lastForeground && font() == m_lastFont;
}

void ChartView::Draw(QPainter* painter)
{
    ChartStyleOption option = CurrentStyle();
    DrawSeries(painter, &option);
}

void ChartView::DrawMidLine(QPainter* painter)
{
    if (!m_bShowMidLine)
        return;
    painter->setPen(QPen(QBrush(m_colorMidLine), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The centre of the plot, not of the widget: 200 wide with margins of 15 and 50, the plot runs
    // from 15 to 149 and the line stands at x 82.
    const int x = plotRect.center().x();
    painter->drawLine(x, 31, x, plotRect.height());
}

// RenderRequestType equals QEvent::User, the first type that Qt hands to customEvent. The type
// isn't checked, so any custom event sent to the view renders.
void ChartView::customEvent(QEvent* e)
{
    Q_UNUSED(e)
    m_bRenderPending = false;
    // The flags are taken over and cleared before the render, so a request made during it queues a
    // new event instead of being lost.
    m_bBandRender = !m_bFullPending;
    m_bFullPending = false;
    RenderPixmap();
    m_bBandRender = false;
}

void ChartView::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Done at once rather than posted, so the cache already has the new size when the paint event
    // comes.
    RenderPixmap();
}

void ChartView::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    QPainter painter(this);
    if (!m_pixCache.isNull())
        painter.drawPixmap(0, 0, m_pixCache);
    DrawMidLine(&painter);
}

void ChartView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left)
        Q_EMIT SignalMoveLeft();
    else if (e->key() == Qt::Key_Right)
        Q_EMIT SignalMoveRight();
    else
        QFrame::keyPressEvent(e);
}

void ChartView::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        // A held key produces auto-repeat releases as well; only the real one ends the move. The
        // repeated ones are swallowed, not passed to the base class.
        if (!e->isAutoRepeat())
            Q_EMIT SignalDelayRelease();
        return;
    }
    QFrame::keyReleaseEvent(e);
}

QColor ChartView::GetColorAxisName() const
{
    return m_colorAxisName;
}
void ChartView::SetColorAxisName(const QColor& c)
{
    m_colorAxisName = c;
}
QColor ChartView::GetColorAxisText() const
{
    return m_colorAxisText;
}
void ChartView::SetColorAxisText(const QColor& c)
{
    m_colorAxisText = c;
}
QColor ChartView::GetColorAxisSmallText() const
{
    return m_colorAxisSmallText;
}
void ChartView::SetColorAxisSmallText(const QColor& c)
{
    m_colorAxisSmallText = c;
}
QColor ChartView::GetColorScaleLine() const
{
    return m_colorScaleLine;
}
void ChartView::SetColorScaleLine(const QColor& c)
{
    m_colorScaleLine = c;
}
QColor ChartView::GetColorMidLineTimeText() const
{
    return m_colorMidLineTimeText;
}
void ChartView::SetColorMidLineTimeText(const QColor& c)
{
    m_colorMidLineTimeText = c;
}
bool ChartView::GetShowMidLine() const
{
    return m_bShowMidLine;
}
void ChartView::SetShowMidLine(bool show)
{
    // Drawn over the cache: a repaint is enough.
    if (m_bShowMidLine != show) {
        m_bShowMidLine = show;
        update();
    }
}
QColor ChartView::GetColorMidLine() const
{
    return m_colorMidLine;
}
void ChartView::SetColorMidLine(const QColor& c)
{
    // DrawMidLine reads this at each paint, so the line takes the new colour with the next
    // repaint, without a render.
    m_colorMidLine = c;
}
QColor ChartView::GetColorMouseText() const
{
    return m_colorMouseText;
}
void ChartView::SetColorMouseText(const QColor& c)
{
    m_colorMouseText = c;
}
QColor ChartView::GetColorTag() const
{
    return m_colorTag;
}
void ChartView::SetColorTag(const QColor& c)
{
    m_colorTag = c;
}

int ChartView::GetLeftMargin() const
{
    return m_nLeftMargin;
}
void ChartView::SetLeftMargin(int margin)
{
    // plotRect follows only at the next full render. Until then CurrentMapping differs from the
    // recorded one, so a hover request also ends in a full render.
    m_nLeftMargin = margin;
}
int ChartView::GetRightMargin() const
{
    return m_nRightMargin;
}
void ChartView::SetRightMargin(int margin)
{
    m_nRightMargin = margin;
}
ToolButton* ChartView::GetZoomInButton() const
{
    return m_pZoomInBtn;
}
ToolButton* ChartView::GetZoomOutButton() const
{
    return m_pZoomOutBtn;
}
PushButton* ChartView::GetCalendarButton() const
{
    return m_pCalendarBtn;
}

// --- MultiChartView ------------------------------------------------------------

MultiChartView::MultiChartView(QWidget* parent) : ChartView(parent)
{
    setObjectName(QStringLiteral("MultiChartView"));
    m_nLeftMargin = 15;
    m_nRightMargin = 15;
    m_pZoomInBtn->setFixedSize(17, 16);
    m_pZoomOutBtn->setFixedSize(17, 16);
    m_pCalendarBtn->setFixedSize(165, 20);
}

MultiChartView::~MultiChartView() = default;

void MultiChartView::SetSimplifyMode()
{
    setObjectName(QStringLiteral("SimplifyMultiChartView"));
    // A style sheet rule that selects by object name is matched again only on a new polish, so
    // this has to follow the renaming.
    style()->unpolish(this);
    style()->polish(this);
    m_pCalendarBtn->hide();
    m_pZoomInBtn->setFixedSize(15, 15);
    m_pZoomOutBtn->setFixedSize(15, 15);
    // Only stored: the buttons move at the next resize, and the plot narrows at the next render.
    m_nRightMargin = 50;
}

void MultiChartView::resizeEvent(QResizeEvent* e)
{
    // Calls QFrame's handler, not ChartView's, which would render a second time.
    QFrame::resizeEvent(e);
    const int w = width();
    // At width 400 with 17 pixel buttons, zoom in starts at 358 and zoom out at 379, leaving 4
    // pixels between them and 4 to the edge.
    m_pZoomInBtn->move(w - m_pZoomInBtn->width() - m_pZoomOutBtn->width() - 8, 4);
    m_pZoomOutBtn->move(w - m_pZoomOutBtn->width() - 4, 4);
    m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, 2);
    RenderPixmap();
}

void MultiChartView::contextMenuEvent(QContextMenuEvent* e)
{
    // Accepted so that the request doesn't travel on to the parent widget.
    e->accept();
    Q_EMIT SignalFilterBtnClicked();
}

// Leaves the groove and tag pixmaps at their defaults; CurrentStyle adds the shared colours
// afterwards.
void MultiChartView::FillStyleOption(ChartStyleOption* option)
{
    option->colorTopBackground = m_colorTopBackground;
    option->colorLeftChartBackground = m_colorLeftChartBackground;
    option->colorRightChartBackground = m_colorRightChartBackground;
    option->colorGridLine = m_colorGridLine;
    option->colorSelectGridLine = m_colorSelectGridLine;
    option->openSelectRect = m_bOpenSelectRect;
    option->colorSelectRect = m_colorSelectRect;
    option->selectRectOpacity = m_dSelectRectOpacity;
}

QColor MultiChartView::GetColorTopBackground() const
{
    return m_colorTopBackground;
}
void MultiChartView::SetColorTopBackground(const QColor& c)
{
    m_colorTopBackground = c;
}
QColor MultiChartView::GetColorGridLine() const
{
    return m_colorGridLine;
}
void MultiChartView::SetColorGridLine(const QColor& c)
{
    m_colorGridLine = c;
}
QColor MultiChartView::GetColorLeftChartBackground() const
{
    return m_colorLeftChartBackground;
}
void MultiChartView::SetColorLeftChartBackground(const QColor& c)
{
    m_colorLeftChartBackground = c;
}
QColor MultiChartView::GetColorRightChartBackground() const
{
    return m_colorRightChartBackground;
}
void MultiChartView::SetColorRightChartBackground(const QColor& c)
{
    m_colorRightChartBackground = c;
}
QColor MultiChartView::GetColorSelectGridLine() const
{
    return m_colorSelectGridLine;
}
void MultiChartView::SetColorSelectGridLine(const QColor& c)
{
    m_colorSelectGridLine = c;
}
bool MultiChartView::GetOpenSelectRect() const
{
    return m_bOpenSelectRect;
}
void MultiChartView::SetOpenSelectRect(bool open)
{
    // Requests no render, but StyleUnchanged sees the change, so even a hover request then redraws
    // everything.
    m_bOpenSelectRect = open;
}
QColor MultiChartView::GetColorSelectRect() const
{
    return m_colorSelectRect;
}
void MultiChartView::SetColorSelectRect(const QColor& c)
{
    m_colorSelectRect = c;
}
double MultiChartView::GetSelectRectOpacity() const
{
    return m_dSelectRectOpacity;
}
void MultiChartView::SetSelectRectOpacity(double opacity)
{
    m_dSelectRectOpacity = opacity;
}

// --- SingleChartView -----------------------------------------------------------

SingleChartView::SingleChartView(QWidget* parent) : ChartView(parent)
{
    m_nLeftMargin = 24;
    m_nRightMargin = 8;
    m_pZoomInBtn->setFixedSize(32, 26);
    m_pZoomOutBtn->setFixedSize(32, 26);
    // Nothing in this class shows them again; that is left to the user of the view, through
    // GetZoomInButton and GetZoomOutButton.
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

SingleChartView::~SingleChartView() = default;

void SingleChartView::PlaceZoomButtons()
{
    // Zoom out stands on the left here, the reverse of MultiChartView. The pair takes 2 + 32 + 3 +
    // 32 = 69 pixels, so the right margin must be at least that for both to fit: at width 400 and
    // margin 69 they cover 333 to 364 and 368 to 399. After SetRightMargin they move only when
    // this runs again.
    const int x = width() - m_nRightMargin + 2;
    m_pZoomOutBtn->move(x, 17);
    m_pZoomInBtn->move(x + m_pZoomOutBtn->width() + 3, 17);
}

void SingleChartView::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Places the buttons from the new width; the base handler is bypassed here too, so there is
    // one render per resize.
    PlaceZoomButtons();
    RenderPixmap();
}

void SingleChartView::FillStyleOption(ChartStyleOption* option)
{
    option->pixGroove = m_pixGroove;
    option->pixTag = m_pixTag;
}

QPixmap SingleChartView::GetPixGroove() const
{
    return m_pixGroove;
}
void SingleChartView::SetPixGroove(const QPixmap& pix)
{
    m_pixGroove = pix;
}
QPixmap SingleChartView::GetPixTag() const
{
    return m_pixTag;
}
void SingleChartView::SetPixTag(const QPixmap& pix)
{
    // Shares its data with the caller's pixmap until one of them is painted on, so later drawing
    // on the caller's copy doesn't show here; set it again and request a render.
    m_pixTag = pix;
}

} // namespace morvu
