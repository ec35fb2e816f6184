#include "Layout/Splitter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace morvu {

namespace {
const char* const kFoldNor = ":/Vandrel/Quessa/Images/Quessa/Fold/fold_nor.png";
const char* const kFoldHov = ":/Vandrel/Quessa/Images/Quessa/Fold/fold_hov.png";
const char* const kUnfoldNor = ":/Vandrel/Quessa/Images/Quessa/Fold/unfold_nor.png";
const char* const kUnfoldHov = ":/Vandrel/Quessa/Images/Quessa/Fold/unfold_hov.png";
} // namespace

SplitterHandle::SplitterHandle(Qt::Orientation orientation, QSplitter* parent) : QSplitterHandle(orientation, parent) {}

SplitterHandle::~SplitterHandle() = default;

void SplitterHandle::setShowUp(bool value)
{
    m_bState = value;
    repaint();
}

void SplitterHandle::setID(int id)
{
    m_nID = id;
}

bool SplitterHandle::inImage(const QPointF& pos) const
{
    // Edges count as inside.
    const QRectF& r = m_rectImage;
    const double eps = -0.0001;
    return pos.x() - r.x() > eps && r.x() + r.width() - pos.x() > eps && r.y() + r.height() - pos.y() > eps
           && pos.y() - r.y() > eps;
}

bool SplitterHandle::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        m_bPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (inImage(static_cast<QMouseEvent*>(e)->localPos()) && m_bPressed) {
            m_bState = !m_bState;
            repaint();
            emit signalMouseClicked();
            emit signalSpreadChanged(m_bState);
            m_bPressed = false;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (inImage(static_cast<QMouseEvent*>(e)->localPos())) {
            m_bState = !m_bState;
            repaint();
            emit signalDoubleClicked();
            emit signalSpreadChanged(m_bState);
            m_bPressed = false;
        }
        break;
    case QEvent::MouseMove:
        m_bPressed = false;
        break;
    case QEvent::Enter:
        emit signalMouseEnter();
        m_bHover = true;
        repaint();
        m_bPressed = false;
        break;
    case QEvent::Leave:
        emit signalMouseLeave();
        m_bHover = false;
        repaint();
        m_bPressed = false;
        break;
    default:
        break;
    }
    // QWidget's own dispatch reaches QSplitterHandle's mouse handlers, so a
    // drag still moves the panes.
    return QWidget::event(e);
}

void SplitterHandle::paintEvent(QPaintEvent*)
{
    const QRect r = rect();
    const double cx = r.x() + r.width() * 0.5;
    const double cy = r.y() + r.height() * 0.5;
    const char* path = m_bState ? (m_bHover ? kFoldHov : kFoldNor) : (m_bHover ? kUnfoldHov : kUnfoldNor);
    const QImage image(QString::fromLatin1(path));
    const double iw = image.width();
    const double ih = image.height();

    QPainter painter(this);
    painter.setPen(QColor(m_bHover ? "#B3B3B3" : "#EAEAEA"));
    painter.drawLine(QPointF(r.x(), cy), QPointF(cx - iw / 2, cy));
    painter.drawLine(QPointF(cx + iw / 2, cy), QPointF(r.right(), cy));
    m_rectImage = QRectF(cx - iw / 2, cy - ih / 2, iw, ih);
    painter.drawImage(m_rectImage, image);
}

void SplitterHandle::resizeEvent(QResizeEvent* e)
{
    repaint();
    QSplitterHandle::resizeEvent(e);
}

Splitter::Splitter(QWidget* parent) : QSplitter(parent) {}

Splitter::Splitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

Splitter::~Splitter() = default;

QSplitterHandle* Splitter::createHandle()
{
    ++m_nHandleCount;
    auto* handle = new SplitterHandle(orientation(), this);
    handle->setID(m_nHandleCount);
    connect(handle, &SplitterHandle::signalSpreadChanged, this, &Splitter::onShowUpChanged);
    return handle;
}

void Splitter::onShowUpChanged(bool value)
{
    if (count() != 2)
        return;
    const QList<int> s = sizes();
    const int total = s.at(0) + s.at(1);
    if (value) {
        // At length 0 there is no share to take: the previous ratio stays.
        if (total > 0)
            m_dRatio = static_cast<double>(s.at(0)) / total;
        m_bFold = true;
        setSizes({total, 0});
    } else {
        const int first = static_cast<int>(m_dRatio * total);
        setSizes({first, total - first});
    }
}

void Splitter::onBottomHeightZero(bool isZero)
{
    auto* h = qobject_cast<SplitterHandle*>(handle(1));
    if (!h)
        return;
    if (m_bFold) {
        // The zero length came from our own fold; the handle shows it already.
        m_bFold = false;
        return;
    }
    h->setShowUp(isZero);
}

} // namespace morvu
