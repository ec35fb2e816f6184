#ifndef BRENQUIL_WINDOWS_WINDOWTITLE_H
#define BRENQUIL_WINDOWS_WINDOWTITLE_H

#include "brenquil_global.h"
#include "windows/FancyTitle.h"

#include <QLabel>
#include <QList>
#include <QMap>
#include <QPointer>

class QAbstractButton;
class QIcon;

namespace morvu {

class HBoxLayout;
class Label;
class ToolButton;

// The 35-pixel title bar of a main window: icon, title, host buttons, a
// system-menu button and minimise, maximise/restore and close buttons. The
// minimise and maximise buttons act on the window unless the host switches
// that off ("minBtnBehavior", "maxBtnBehavior"); close and the system menu
// only report. "closeBtnBehavior" is stored for the host; nothing reads it.
class BRENQUIL_EXPORT WindowTitle : public FancyTitle
{
    Q_OBJECT
public:
    enum WindowTitleButton { IconBtn = 0, SystemMenuBtn = 1, MinimizeBtn = 2, MaximizeBtn = 3, CloseBtn = 4 };

    explicit WindowTitle(QWidget* parent);
    ~WindowTitle() override;

    void setAppIcon(const QIcon& icon);
    void setAppTitle(const QString& title);

    // A button is added once; the title bar's own buttons are refused.
    void addCustomButton(const QAbstractButton* button);
    // Deletes the button (also one never added); the title bar's own buttons
    // are refused. Safe from the button's own clicked().
    void removeCustomButton(const QAbstractButton* button);
    void clearCustomButtons();
    QList<QAbstractButton*> customButtons() const;
    const HBoxLayout* customLayout() const;

    QAbstractButton* windowTitleButton(WindowTitleButton button) const;

    void setMinBtnBehavior(bool on);
    void setMaxBtnBehavior(bool on);
    void setCloseBtnBehavior(bool on);
    bool minBtnBehavior() const;
    bool maxBtnBehavior() const;
    bool closeBtnBehavior() const;

Q_SIGNALS:
    void signalCloseApp();
    void signalSystemMenu();
    void signalMinBtnClicked();
    void signalMaxBtnClicked();

public Q_SLOTS:
    void minimizeWindow();
    // Before acting, the button's name is brought in line with the window's
    // real state, so other code may have maximised or restored it.
    void maxOrRestoreWindow();
    void closeWindow();
    void displaySystemMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void syncMaximizeName(QWidget* window);
    void setMaximizeName(const QString& name);
    bool isOwnButton(const QAbstractButton* button) const;

    Label* m_labelTitle;
    ToolButton* m_btnIcon;
    ToolButton* m_btnMinimize;
    ToolButton* m_btnMaximize;
    ToolButton* m_btnClose;
    ToolButton* m_btnSystemMenu;
    HBoxLayout* m_customLayout;
    // Host buttons; a button the host deletes drops out (null) and is skipped.
    QList<QPointer<QAbstractButton>> m_customButtons;
    QMap<int, QAbstractButton*> m_titleButtons;
};

// A QLabel that paints a title string of its own; centred, it centres the
// title on the middle of its parent rather than on itself.
class BRENQUIL_EXPORT TitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TitleLabel(QWidget* parent);
    ~TitleLabel() override;

    void SetTitleText(const QString& title);
    QString GetTitleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strTitle;
};

// A plain title bar: an icon, a centred title and a row for host widgets.
class BRENQUIL_EXPORT TitleWidget : public FancyTitle
{
    Q_OBJECT
public:
    explicit TitleWidget(QWidget* parent = nullptr);
    ~TitleWidget() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetTitlePixmap(const QPixmap& pixmap);
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    void SetTitleIcon(const QPixmap& icon);
    void AddWidget(QWidget* widget);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

private:
    QLabel* pIconLabel;
    TitleLabel* pTitleLabel;
    HBoxLayout* m_layout;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_WINDOWTITLE_H
