/*
 * Turns mouse, hover and resize events of a plain QWidget subclass into signals and paints its
 * style sheet background; the QFrame subclass adds nothing here beyond construction.
 */
#include "controls/Widget.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>

namespace morvu {

Widget::Widget(QWidget* parent) : QWidget(parent) {}

Widget::~Widget() = default;

bool Widget::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT signalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        Q_EMIT signalDoubleClicked();
        break;
    case QEvent::Enter:
        Q_EMIT signalMouseEnter();
        break;
    case QEvent::Leave:
        Q_EMIT signalMouseLeave();
        break;
    case QEvent::Resize: {
        const QSize size = static_cast<QResizeEvent*>(e)->size();
        // The two tests are independent, so a resize to 0 by 0 emits both signals, height first.
        if (size.height() == 0)
            Q_EMIT signalHeightIsZero();
        if (size.width() == 0)
            Q_EMIT signalWidthIsZero();
        break;
    }
    default:
        break;
    }
    // The event still goes on to QWidget, which dispatches it to handlers such as paintEvent();
    // the signals above therefore go out before those handlers run.
    return QWidget::event(e);
}

void Widget::paintEvent(QPaintEvent* e)
{
    // A plain QWidget ignores its style sheet's background; PE_Widget draws it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(e);
}

Frame::Frame(QWidget* parent) : QFrame(parent) {}

Frame::~Frame() = default;

} // namespace morvu
