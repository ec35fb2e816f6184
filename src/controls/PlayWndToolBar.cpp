#include "controls/PlayWndToolBar.h"
#include "core/CommonFunctions.h"

#include "ui_PlayWndToolBarUi.h"

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

namespace morvu {

namespace {
QList<QPointer<QWidget>> weakList(const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : widgets) {
        if (w)
            out << w;
    }
    return out;
}

// Drops the widgets deleted since the last pass.
void dropDeleted(QList<QPointer<QWidget>>& widgets)
{
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(), [](const QPointer<QWidget>& w) { return !w; }),
                  widgets.end());
}

// Puts a spacer back at the end of its row.
void moveToEnd(QBoxLayout* row, QSpacerItem* spacer)
{
    row->removeItem(spacer);
    row->addItem(spacer);
}
} // namespace

PlayWndToolBar::PlayWndToolBar(QWidget* parent) : QFrame(parent), ui(new Ui::PlayWndToolBarUi)
{
    ui->setupUi(this);
    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ui->m_pFrameExtend->setParent(m_pExtendWnd);
    ui->m_pFrameExtend->move(0, 0);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    ui->m_pFrameToolBtns->setMouseTracking(true);
    connect(ui->m_pBtnExtend, &QAbstractButton::clicked, this, &PlayWndToolBar::showExtendWnd);
}

PlayWndToolBar::~PlayWndToolBar()
{
    delete ui;
}

void PlayWndToolBar::addWidgets(QList<QWidget*>& left, QList<QWidget*>& right)
{
    m_leftWidgets = weakList(left);
    m_rightWidgets = weakList(right);
}

void PlayWndToolBar::addWidgets(Side side, QList<QWidget*>& widgets)
{
    if (side == Left)
        m_leftWidgets = weakList(widgets);
    else if (side == Right)
        m_rightWidgets = weakList(widgets);
}

void PlayWndToolBar::addExtraWidgets(Side side, QWidget* widget)
{
    if (!widget)
        return;
    if (side == Left)
        m_leftWidgets.prepend(widget);
    else if (side == Right)
        m_rightWidgets.append(widget);
}

void PlayWndToolBar::setToolBarContentsMargins(int left, int top, int right, int bottom)
{
    ui->m_pToolBarLayout->setContentsMargins(left, top, right, bottom);
}

void PlayWndToolBar::hideExtendWnd()
{
    m_pExtendWnd->hide();
}

bool PlayWndToolBar::isMouseEnterExtend()
{
    return m_pExtendWnd->isActiveWindow() && m_pExtendWnd->geometry().contains(QCursor::pos());
}

int PlayWndToolBar::SplitWidgets()
{
    const int avail = width() - 18;
    int used = 0;
    QHBoxLayout* row = ui->hlayoutToolBtns;
    QToolButton* extend = ui->m_pBtnExtend;

    // A left widget overflows when it reaches avail, a right one only past it.
    for (int i = 0; i < m_leftWidgets.size(); ++i) {
        QWidget* w = m_leftWidgets.at(i);
        const int next = used + w->width() + 1;
        if (next >= avail) {
            const int at = (i > 0 && used + extend->width() > avail) ? i - 1 : i;
            moveToEnd(row, ui->toolBtnsSpacer);
            row->addWidget(extend);
            extend->show();
            return at;
        }
        row->addWidget(w);
        used = next;
    }
    moveToEnd(row, ui->toolBtnsSpacer);
    for (int j = 0; j < m_rightWidgets.size(); ++j) {
        QWidget* w = m_rightWidgets.at(j);
        const int next = used + w->width() + 1;
        if (next > avail) {
            const int at = (j > 0 && used + extend->width() + 1 > avail) ? j - 1 : j;
            row->addWidget(extend);
            extend->show();
            return at + 100;
        }
        row->addWidget(w);
        used = next;
    }
    return -1;
}

void PlayWndToolBar::LayoutWidgets()
{
    dropDeleted(m_leftWidgets);
    dropDeleted(m_rightWidgets);

    ui->m_pBtnExtend->hide();
    ui->m_pFrameExtendTop->setMaximumWidth(100000);
    m_nExtendWidth = 0;
    int topSum = 18;
    int bottomSum = 18;

    const int split = SplitWidgets();
    setMinimumHeight(26);
    if (split < 0)
        return;

    int rightFrom = 0;
    if (split < 100) {
        ui->m_pFrameExtendBottom->show();
        ui->hlayoutExtendBottom->removeItem(ui->extendBottomSpacer);
        for (int i = split; i < m_leftWidgets.size(); ++i) {
            QWidget* w = m_leftWidgets.at(i);
            ui->hlayoutExtendBottom->addWidget(w);
            bottomSum += w->minimumWidth() + 1;
        }
        ui->hlayoutExtendBottom->addItem(ui->extendBottomSpacer);
    } else {
        ui->m_pFrameExtendBottom->hide();
        rightFrom = split - 100;
    }

    ui->hlayoutExtendTop->removeItem(ui->extendTopSpacer);
    for (int j = rightFrom; j < m_rightWidgets.size(); ++j) {
        QWidget* w = m_rightWidgets.at(j);
        ui->hlayoutExtendTop->addWidget(w);
        topSum += w->minimumWidth() + 1;
    }
    ui->hlayoutExtendTop->addItem(ui->extendTopSpacer);

    m_nExtendWidth = std::max(topSum, bottomSum);
    ui->hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    if (bottomSum > 18)
        ui->hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
    ui->m_pFrameExtend->resize(m_nExtendWidth, bottomSum <= 18 ? 31 : 57);
    m_pExtendWnd->resize(ui->m_pFrameExtend->size());
}

void PlayWndToolBar::showExtendWnd()
{
    m_pExtendWnd->setFocus(Qt::MouseFocusReason);
    const QRect button(ui->m_pBtnExtend->mapTo(this, QPoint(0, 0)), ui->m_pBtnExtend->size());
    const QPoint wanted = mapToGlobal(QPoint(button.right() - m_nExtendWidth, button.bottom()));
    const QRect placed = GetAvailableGeometry(QRect(wanted, m_pExtendWnd->size()), this);
    // No room below: the extension goes above the strip.
    if (placed.topLeft() == wanted)
        m_pExtendWnd->move(wanted);
    else
        m_pExtendWnd->move(placed.left(), placed.top() - height());
    m_pExtendWnd->show();
}

bool PlayWndToolBar::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pExtendWnd) {
        switch (e->type()) {
        case QEvent::FocusOut:
            m_pExtendWnd->hide();
            return true;
        case QEvent::Leave:
            m_pExtendWnd->hide();
            // Towards the strip the strip stays; anywhere else it goes too.
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                hide();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, e);
}

void PlayWndToolBar::resizeEvent(QResizeEvent* e)
{
    if (e->size().width() != e->oldSize().width())
        LayoutWidgets();
    QFrame::resizeEvent(e);
}

void PlayWndToolBar::showEvent(QShowEvent* e)
{
    LayoutWidgets();
    QFrame::showEvent(e);
}

void PlayWndToolBar::hideEvent(QHideEvent* e)
{
    Q_UNUSED(e)
    m_pExtendWnd->hide();
}

} // namespace morvu
