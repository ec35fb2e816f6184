#ifndef BRENQUIL_CONTROLS_WIDGET_H
#define BRENQUIL_CONTROLS_WIDGET_H

#include "brenquil_global.h"

#include <QFrame>
#include <QWidget>

namespace morvu {

// Plain panel that paints its style-sheet look and reports presses, double
// clicks, hover and collapse to zero size. The signals go out before the base
// class (and any subclass handler) sees the event.
class BRENQUIL_EXPORT Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

Q_SIGNALS:
    void signalDoubleClicked();
    void signalMouseClicked();
    void signalMouseEnter();
    void signalMouseLeave();
    void signalHeightIsZero();
    void signalWidthIsZero();

protected:
    // Subclasses that override these pass unhandled events on to Widget::event
    // and call Widget::paintEvent to keep the style-sheet look.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// A QFrame of its own type, so style sheets can select it as morvu--Frame.
class BRENQUIL_EXPORT Frame : public QFrame
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_WIDGET_H
