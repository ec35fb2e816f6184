/*
 * Gives horizontal and vertical scroll bars two extra page buttons each, and a scroll area that
 * uses such bars. The buttons start hidden and are placed again at each resize of their bar. Their
 * clicks go through triggerAction, so paging by button follows the same limits and signals as Qt's
 * own page steps.
 */
#include "controls/ScrollBar.h"

#include "controls/ToolButton.h"

#include <QResizeEvent>

namespace morvu {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(parent) {}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

ScrollBar::~ScrollBar() = default;

namespace {
// The explicit hide matters: without it the button would appear together with its bar. The bar is
// the parent and so frees the button.
ToolButton* makePageButton(QWidget* bar, const char* name)
{
    auto* button = new ToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->hide();
    return button;
}
} // namespace

// ---------------------------------------------------------------------------
// HorScrollBar

HorScrollBar::HorScrollBar(QWidget* parent)
    : ScrollBar(Qt::Horizontal, parent),
      m_pLeftToolButton(makePageButton(this, "m_pLeftToolButton")),
      m_pRightToolButton(makePageButton(this, "m_pRightToolButton"))
{
    connect(m_pLeftToolButton, SIGNAL(clicked()), this, SLOT(OnLeftPageBtnClicked()));
    connect(m_pRightToolButton, SIGNAL(clicked()), this, SLOT(OnRightPageBtnClicked()));
}

HorScrollBar::~HorScrollBar() = default;

void HorScrollBar::resizeEvent(QResizeEvent* e)
{
    ScrollBar::resizeEvent(e);
    // Kept flush with the right end even while hidden, so showing them needs
    // no new placement.
    const QRect r = rect();
    // With a bar 200 px wide and buttons of 16 px, the left one goes to x = 168.
    m_pLeftToolButton->move(r.width() - m_pLeftToolButton->width() - m_pRightToolButton->width(), r.top());
    // QRect::right() is the last pixel inside, so the + 1 puts the buttons side by side without
    // overlap: 183 + 1 = 184.
    m_pRightToolButton->move(m_pLeftToolButton->geometry().right() + 1, r.top());
}

void HorScrollBar::sliderChange(SliderChange change)
{
    ScrollBar::sliderChange(change);
}

void HorScrollBar::OnLeftPageBtnClicked()
{
    // The step is cut off at the minimum: from 30 with a page of 50 and a minimum of 0 the value
    // becomes 0.
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void HorScrollBar::OnRightPageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

// ---------------------------------------------------------------------------
// VerScrollBar

VerScrollBar::VerScrollBar(QWidget* parent)
    : ScrollBar(Qt::Vertical, parent),
      m_pPreToolButton(makePageButton(this, "m_pPreToolButton")),
      m_pNextToolButton(makePageButton(this, "m_pNextToolButton"))
{
    connect(m_pPreToolButton, SIGNAL(clicked()), this, SLOT(OnPrePageBtnClicked()));
    connect(m_pNextToolButton, SIGNAL(clicked()), this, SLOT(OnNextPageBtnClicked()));
}

VerScrollBar::~VerScrollBar() = default;

void VerScrollBar::resizeEvent(QResizeEvent* e)
{
    ScrollBar::resizeEvent(e);
    const QRect r = rect();
    // The pair is stacked at the lower end, the previous button above the next one.
    m_pPreToolButton->move(r.left(), r.height() - m_pPreToolButton->height() - m_pNextToolButton->height());
    m_pNextToolButton->move(r.left(), m_pPreToolButton->geometry().bottom() + 1);
}

void VerScrollBar::sliderChange(SliderChange change)
{
    ScrollBar::sliderChange(change);
}

void VerScrollBar::OnPrePageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void VerScrollBar::OnNextPageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

// ---------------------------------------------------------------------------
// ScrollArea

ScrollArea::ScrollArea(QWidget* parent) : QScrollArea(parent)
{
    // The area takes ownership of both bars and deletes the default ones they replace.
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
}

ScrollArea::~ScrollArea() = default;

} // namespace morvu
