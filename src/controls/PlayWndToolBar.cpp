#include "controls/PlayWndToolBar.h"
#include "core/CommonFunctions.h"

#include "ui_PlayWndToolBarUi.h"

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>
#include <QVector>

#include <algorithm>

namespace morvu {

namespace {
// Nulls are left out, and a widget already listed (here or in other) too: one
// widget in two places would get two layout items, and the second would be
// left dangling when the widget is deleted.
QList<QPointer<QWidget>> weakList(const QList<QWidget*>& widgets, const QList<QPointer<QWidget>>& other = {})
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : widgets) {
        if (w && !out.contains(w) && !other.contains(w))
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
    m_rightWidgets = weakList(right, m_leftWidgets);
}

void PlayWndToolBar::addWidgets(Side side, QList<QWidget*>& widgets)
{
    if (side == Left)
        m_leftWidgets = weakList(widgets, m_rightWidgets);
    else if (side == Right)
        m_rightWidgets = weakList(widgets, m_leftWidgets);
}

void PlayWndToolBar::addExtraWidgets(Side side, QWidget* widget)
{
    if (!widget || m_leftWidgets.contains(widget) || m_rightWidgets.contains(widget))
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

int PlayWndToolBar::SplitWidgets() const
{
    const int avail = width() - 18;
    const int extend = ui->m_pBtnExtend->width();
    int used = 0;
    // A left widget overflows when it reaches avail, a right one only past it;
    // the step back makes room for the extend button.
    for (int i = 0; i < m_leftWidgets.size(); ++i) {
        const int next = used + m_leftWidgets.at(i)->width() + 1;
        if (next >= avail)
            return (i > 0 && used + extend > avail) ? i - 1 : i;
        used = next;
    }
    for (int j = 0; j < m_rightWidgets.size(); ++j) {
        const int next = used + m_rightWidgets.at(j)->width() + 1;
        if (next > avail)
            return ((j > 0 && used + extend + 1 > avail) ? j - 1 : j) + 100;
        used = next;
    }
    return -1;
}

namespace {
// One place of a row: a widget or one of the form's spacers.
struct Entry
{
    QWidget* widget = nullptr;
    QSpacerItem* spacer = nullptr;
};
using Row = QVector<Entry>;

Row widgetsOf(const QList<QPointer<QWidget>>& widgets, int from, int to)
{
    Row row;
    row.reserve(to - from + 2);
    for (int i = from; i < to; ++i)
        row.append({widgets.at(i).data(), nullptr});
    return row;
}

bool matches(QLayoutItem* item, const Entry& entry)
{
    if (QSpacerItem* spacer = item->spacerItem())
        return spacer == entry.spacer;
    return entry.widget && item->widget() == entry.widget;
}

// Rows change only at their ends from one pass to the next, so only the part
// between the unchanged front and back is redone, and without
// QLayout::addWidget, which searches the old layout for every widget and made
// a pass over a few hundred widgets quadratic. The rows hold our items only.
void arrangeRows(Ui::PlayWndToolBarUi* ui, const QVector<Row>& rows)
{
    QBoxLayout* layouts[3] = {ui->hlayoutToolBtns, ui->hlayoutExtendTop, ui->hlayoutExtendBottom};
    QWidget* frames[3] = {ui->m_pFrameToolBtns, ui->m_pFrameExtendTop, ui->m_pFrameExtendBottom};
    int front[3], back[3];
    bool changed = false;
    for (int r = 0; r < 3; ++r) {
        const Row& want = rows.at(r);
        const int n = layouts[r]->count();
        const int m = want.size();
        int p = 0;
        while (p < n && p < m && matches(layouts[r]->itemAt(p), want.at(p)))
            ++p;
        int q = 0;
        while (q < n - p && q < m - p && matches(layouts[r]->itemAt(n - 1 - q), want.at(m - 1 - q)))
            ++q;
        front[r] = p;
        back[r] = q;
        changed = changed || p + q != n || p + q != m;
    }
    if (!changed)
        return;

    // Everything leaves its old place first, so that no widget is in two rows.
    for (int r = 0; r < 3; ++r) {
        const int last = layouts[r]->count() - 1 - back[r];
        for (int i = last; i >= front[r]; --i) {
            QLayoutItem* item = layouts[r]->takeAt(i);
            if (!item->spacerItem())
                delete item;
        }
    }
    for (int r = 0; r < 3; ++r) {
        const Row& want = rows.at(r);
        int at = front[r];
        for (int k = front[r]; k < want.size() - back[r]; ++k, ++at) {
            const Entry& e = want.at(k);
            if (e.spacer) {
                layouts[r]->insertItem(at, e.spacer);
                continue;
            }
            QWidget* w = e.widget;
            if (w->parentWidget() != frames[r]) {
                // What QLayout does with a widget from elsewhere: it shows
                // later, unless it was hidden on purpose.
                const bool show =
                    frames[r]->isVisible() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
                w->setParent(frames[r]);
                if (show)
                    QMetaObject::invokeMethod(w, "_q_showIfNotHidden", Qt::QueuedConnection);
            }
            w->setAttribute(Qt::WA_LaidOut);
            layouts[r]->insertItem(at, new QWidgetItem(w));
        }
    }
}
} // namespace

void PlayWndToolBar::LayoutWidgets()
{
    dropDeleted(m_leftWidgets);
    dropDeleted(m_rightWidgets);
    const int nLeft = m_leftWidgets.size();
    const int nRight = m_rightWidgets.size();

    ui->m_pFrameExtendTop->setMaximumWidth(100000);
    m_nExtendWidth = 0;
    int topSum = 18;
    int bottomSum = 18;

    const int split = SplitWidgets();
    setMinimumHeight(26);

    // From the left, the strip holds the left widgets that fit, its spacer,
    // the right widgets that fit and the extend button (hidden when all fit).
    const Entry extend{ui->m_pBtnExtend, nullptr};
    const Entry stripSpacer{nullptr, ui->toolBtnsSpacer};
    const Entry topSpacer{nullptr, ui->extendTopSpacer};
    const Entry bottomSpacer{nullptr, ui->extendBottomSpacer};
    Row strip, top, bottom;
    int rightFrom = nRight;
    if (split < 0) {
        strip = widgetsOf(m_leftWidgets, 0, nLeft) + Row{stripSpacer};
        strip += widgetsOf(m_rightWidgets, 0, nRight);
    } else if (split < 100) {
        strip = widgetsOf(m_leftWidgets, 0, split) + Row{stripSpacer};
        bottom = widgetsOf(m_leftWidgets, split, nLeft);
        rightFrom = 0;
    } else {
        rightFrom = split - 100;
        strip = widgetsOf(m_leftWidgets, 0, nLeft) + Row{stripSpacer};
        strip += widgetsOf(m_rightWidgets, 0, rightFrom);
    }
    top = widgetsOf(m_rightWidgets, rightFrom, nRight);
    strip.append(extend);
    arrangeRows(ui, {strip, top + Row{topSpacer}, bottom + Row{bottomSpacer}});
    // Set once: hiding and showing it again would relayout the strip each pass.
    ui->m_pBtnExtend->setVisible(split >= 0);
    if (split < 0)
        return;

    ui->m_pFrameExtendBottom->setVisible(split < 100);
    for (const Entry& e : qAsConst(bottom))
        bottomSum += e.widget->minimumWidth() + 1;
    for (const Entry& e : qAsConst(top))
        topSum += e.widget->minimumWidth() + 1;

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
