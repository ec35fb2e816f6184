#ifndef BRENQUIL_CONTROLS_SCROLLBAR_H
#define BRENQUIL_CONTROLS_SCROLLBAR_H

#include "brenquil_global.h"

#include <QScrollArea>
#include <QScrollBar>

namespace morvu {

class ToolButton;

// The toolkit's scroll bar, a class of its own so style sheets can address it.
class BRENQUIL_EXPORT ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    ScrollBar(Qt::Orientation orientation, QWidget* parent);
    ~ScrollBar() override;
};

// Horizontal bar with two page buttons at its right end ("m_pLeftToolButton",
// "m_pRightToolButton"). The buttons are built hidden; a host that wants them
// finds them by object name and shows them. They follow every resize.
class BRENQUIL_EXPORT HorScrollBar : public ScrollBar
{
    Q_OBJECT
public:
    explicit HorScrollBar(QWidget* parent = nullptr);
    ~HorScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void sliderChange(SliderChange change) override;

private Q_SLOTS:
    void OnLeftPageBtnClicked();
    void OnRightPageBtnClicked();

private:
    ToolButton* m_pLeftToolButton;
    ToolButton* m_pRightToolButton;
};

// Vertical bar with two page buttons at its bottom end ("m_pPreToolButton"
// above "m_pNextToolButton"), hidden like those of HorScrollBar.
class BRENQUIL_EXPORT VerScrollBar : public ScrollBar
{
    Q_OBJECT
public:
    explicit VerScrollBar(QWidget* parent = nullptr);
    ~VerScrollBar() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void sliderChange(SliderChange change) override;

private Q_SLOTS:
    void OnPrePageBtnClicked();
    void OnNextPageBtnClicked();

private:
    ToolButton* m_pPreToolButton;
    ToolButton* m_pNextToolButton;
};

// A QScrollArea with the toolkit's two scroll bars.
class BRENQUIL_EXPORT ScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollArea(QWidget* parent = nullptr);
    ~ScrollArea() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_SCROLLBAR_H
