#ifndef BRENQUIL_DIALOGS_BASEDIALOG_H
#define BRENQUIL_DIALOGS_BASEDIALOG_H

#include "brenquil_global.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QStatusBar;
class Ui_BaseDialog;

namespace morvu {

class BaseTitle;
class FramelessResizer;

// Frameless dialog with the toolkit's title bar, a centre area for the
// subclass's form (getSetupUiWidget) and a bottom bar with Confirm and Cancel.
// Confirm accepts, Cancel and the title's close button close (exec returns 0);
// each reaction can be switched off, leaving only the signal. Edges resize the
// dialog; the corner grip "ToolMainWindow__Statusbar" shows when
// setResizeAtrrib(true).
//
// Write BaseDialog(nullptr), not BaseDialog(0) or BaseDialog(NULL): 0 also
// converts to the first flag.
class BRENQUIL_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(bool app = true, bool option = true, bool min = true, bool max = true, bool close = true,
               bool confirm = true, bool cancel = true, QWidget* parent = nullptr);
    explicit BaseDialog(QWidget* parent);
    ~BaseDialog() override;

    // The centre widget, created on the first call (a morvu::Widget owned by
    // the dialog); later calls return the same one.
    QWidget* getSetupUiWidget();
    // Installs w as the centre widget. A previous centre widget is deleted,
    // whoever created it; w itself is not deleted by the destructor (it goes as
    // a child of the dialog).
    void setCenterWidget(QWidget* w);

    QPushButton* getConfirmButtom() const;
    QPushButton* getCancelButtom() const;
    QWidget* getBottomWidget() const;
    QHBoxLayout* getBottomLayout() const;
    BaseTitle* baseTitle() const;

    void setConfirmButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    void setConfirmButtonEnable(bool enable);
    void setCancelButtonEnable(bool enable);
    void setCloseButtonVisible(bool visible);

    void setConfirmButtonBehavior(bool enable);
    void setCancelButtonBehavior(bool enable);
    void setMinBtnBehavior(bool enable);
    void setMaxBtnBehavior(bool enable);
    void setCloseBtnBehavior(bool enable);
    bool isEnabledMinConnection() const;
    bool isEnabledMaxConnection() const;
    bool isEnabledCloseConnection() const;
    bool isEnabledConfirmConnection() const;
    bool isEnabledCancelConnection() const;

    void addTitleButton(QAbstractButton* button);
    void addBottomBarButton(QAbstractButton* button);

    QMargins toplevelContentsMargins() const;
    // Fixes the dialog, the main border and the centre widget; the 1-pixel
    // outer margins are not subtracted.
    void SetFixedSize(int w, int h);
    void SetFixedSize(const QSize& size);

Q_SIGNALS:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();

public Q_SLOTS:
    void setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm,
                                     bool enableCancel);
    void setTitle(const QString& title);
    // The placeholder renders rich text: escape outside text before passing it.
    void setDefaultText(const QString& text, int fontSize, bool blod = false);
    void setDefaultText(const QString& text);
    void setConfirmButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    void setBottomBarHeight(int height);
    void setBottomVisible(bool value);
    void setTitleVisible(bool value);
    void onConfirmButtonClicked();
    void onCancelButtonClicked();
    void setCenterMargin(int margin);
    void setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin);
    // Moving (dragging the inside moves the dialog) and edge resizing; default
    // off and on.
    void setWindowAtrrib(bool move, bool resize);
    // Shows the corner grip at (width - 18, height - 18) at once and after
    // every resize, or hides it.
    void setResizeAtrrib(bool canResize);

private Q_SLOTS:
    void restoreWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void placeGrip();
    template <typename Slot>
    bool setReaction(bool enable, bool connected, void (BaseTitle::*signal)(), Slot slot);

    Ui_BaseDialog* ui;
    BaseTitle* m_pTitle;
    bool m_bMinConnected;
    bool m_bMaxConnected;
    bool m_bCloseConnected;
    bool m_bConfirmBehavior;
    bool m_bCancelBehavior;
    bool m_bTitleVisible;
    bool m_bBottomVisible;
    QPointer<QWidget> m_pCenterWidget;
    bool m_bOwnCenterWidget;
    FramelessResizer* m_pResizeHandler;
    QStatusBar* m_pSizeGrip;
    bool m_bCanResize;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_BASEDIALOG_H
