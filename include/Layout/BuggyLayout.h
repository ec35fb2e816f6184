#ifndef BRENQUIL_LAYOUT_BUGGYLAYOUT_H
#define BRENQUIL_LAYOUT_BUGGYLAYOUT_H

#include "brenquil_global.h"
#include "controls/Widget.h"

#include <QList>
#include <QPointer>

class QLayout;
class QToolButton;
class Ui_BuggyLayoutH;
class Ui_BuggyLayoutV;
class Ui_MenuSpread;

namespace morvu {

class PlaneMenu;
class WidgetAction;

// A strip of host widgets in one orientation that never grows past its own
// size: what fits is shown, the rest moves into a menu that the spread button
// at the end of the strip opens. Widgets are placed by their current widths
// (heights when vertical), not their size hints, and spacing is not counted.
// Listed widgets are held weakly; a widget listed twice is placed twice.
class BRENQUIL_EXPORT BuggyLayout : public Widget
{
    Q_OBJECT
public:
    explicit BuggyLayout(QWidget* parent);
    explicit BuggyLayout(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    ~BuggyLayout() override;

    QLayout* getInLayout() const;
    QLayout* getOutLayout() const;
    QToolButton* getSpreadBtn();
    bool containSpreadWidget(QWidget* widget);

public Q_SLOTS:
    void setSpace(int spaceValue);
    void setSpreadSpace(int spaceValue);
    void setMargin(int leftValue, int topValue, int rightValue, int bottomValue);
    // A null widget is ignored.
    void addSpreadWidget(QWidget* cell);
    // Redistributes in any case; the widget stays where it last went.
    void removeSpreadWidget(QWidget* cell);
    void onSpread();
    void setPopOffset(int xOffset, int yOffset);

protected:
    void resizeEvent(QResizeEvent* event) override;
    virtual void updateWidget();

private:
    void init();

    Ui_BuggyLayoutH* m_pHForm = nullptr;
    Ui_BuggyLayoutV* m_pVForm = nullptr;
    Ui_MenuSpread* m_pMenuForm = nullptr;
    Widget* m_pMenuWidget = nullptr;
    WidgetAction* m_pWidgetAction = nullptr;
    PlaneMenu* m_pSpreadMenu = nullptr;
    Qt::Orientation m_orientation;
    QList<QPointer<QWidget>> m_spreadWidgets;
    int m_nPopXOffset = 10;
    int m_nPopYOffset = 10;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUT_BUGGYLAYOUT_H
