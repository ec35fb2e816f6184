#ifndef BRENQUIL_CONTROLS_PLAYWNDTOOLBAR_H
#define BRENQUIL_CONTROLS_PLAYWNDTOOLBAR_H

#include "brenquil_global.h"

#include <QFrame>
#include <QList>
#include <QPointer>

namespace Ui {
class PlayWndToolBarUi;
}

namespace morvu {

// The button strip over or under a play window: the host's left and right
// widget groups, with whatever does not fit the width moved into a floating
// extension window that the extend button at the right end opens (overflowing
// right widgets on its top row, left ones on its bottom row). The split is
// redone when the strip is shown or its width changes. Leaving the extension
// anywhere but over the strip hides the strip too.
class BRENQUIL_EXPORT PlayWndToolBar : public QFrame
{
    Q_OBJECT
public:
    enum Side { Left = 0, Right = 1 };

    explicit PlayWndToolBar(QWidget* parent = nullptr);
    ~PlayWndToolBar() override;

    // The group operations take effect at the next show or width change.
    // Null widgets and widgets already in a group are left out; the widgets
    // are held weakly.
    void addWidgets(QList<QWidget*>& left, QList<QWidget*>& right);
    void addWidgets(Side side, QList<QWidget*>& widgets);
    // To the front of the left group, or the end of the right one.
    void addExtraWidgets(Side side, QWidget* widget);

    void setToolBarContentsMargins(int left, int top, int right, int bottom);
    void hideExtendWnd();
    // The extension is the active window and the cursor lies on it.
    bool isMouseEnterExtend();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private Q_SLOTS:
    void showExtendWnd();

private:
    // -1: everything fits; below 100: the left group overflows from that
    // index; otherwise the right group overflows from result - 100.
    int SplitWidgets() const;
    void LayoutWidgets();

    Ui::PlayWndToolBarUi* ui;
    QFrame* m_pExtendWnd;
    int m_nExtendWidth = 0;
    QList<QPointer<QWidget>> m_leftWidgets;
    QList<QPointer<QWidget>> m_rightWidgets;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_PLAYWNDTOOLBAR_H
