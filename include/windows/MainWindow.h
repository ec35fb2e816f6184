#ifndef BRENQUIL_WINDOWS_MAINWINDOW_H
#define BRENQUIL_WINDOWS_MAINWINDOW_H

#include "brenquil_global.h"

#include <QMainWindow>
#include <QPointer>

class QHBoxLayout;
class QStatusBar;
class QVBoxLayout;

namespace morvu {

class CoverWidget;
class DialogAbout;
class FramelessResizer;
class PlaneMenu;
class ScrollArea;
class Widget;
class WindowTitle;

// A main window that a full-window overlay can cover while the host works,
// and whose edges resize it (moving off by default).
class BRENQUIL_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Covers a main window for as long as it lives. Nested guards uncover at
    // the first destruction; a window deleted meanwhile is skipped.
    class BRENQUIL_EXPORT AutoCoverIt
    {
    public:
        AutoCoverIt(MainWindow* window, bool processEvents);
        virtual ~AutoCoverIt();
        AutoCoverIt& operator=(const AutoCoverIt& other);

    private:
        AutoCoverIt(const AutoCoverIt& other);

        QPointer<MainWindow> m_pWindow;
        bool m_bProcessEvents;
    };

    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    bool covered() const;

public Q_SLOTS:
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void setWindowAtrrib(bool move, bool resize);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CoverWidget* m_pCoverWidget;
    bool m_bCovered = false;
    FramelessResizer* m_pResizeHandler;
};

// A frameless main window with the toolkit's title bar on top, a scroll area
// for the host's content between optional side widgets, a corner grip and an
// about menu under the title bar's system-menu button. A close request from
// the window system goes to the title bar (signalCloseApp) and is refused;
// close() from code still closes.
class BRENQUIL_EXPORT ToolMainWindow : public MainWindow
{
    Q_OBJECT
public:
    explicit ToolMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ToolMainWindow() override;

    Widget* getSetupUiWidget() const;
    WindowTitle* winTitle() const;
    DialogAbout* aboutDialog() const;
    PlaneMenu* aboutMenu() const;

    // Qt::AlignLeft or Qt::AlignRight; anything else does nothing.
    void setSpecialWidget(QWidget* widget, Qt::Alignment alignment);
    void setAppIcon(const QIcon& icon);
    void setAppTitle(const QString& title);
    // Taken only while no panel is set; removeAboutDialog makes room again.
    void setAboutDialog(DialogAbout* about);
    void removeAboutDialog();
    void setScrollBarWidgetHorizontalPolicy(Qt::ScrollBarPolicy policy);
    void setScrollBarWidgetVerticalPolicy(Qt::ScrollBarPolicy policy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    virtual int getAboutXOffset() const;
    virtual int getAboutYOffset() const;

private Q_SLOTS:
    void onBtnSystemMenu();

private:
    void initUi(QMainWindow* window);

    Widget* m_pCentralWidget;
    QVBoxLayout* m_pMainLayout;
    WindowTitle* m_pWinTitle;
    ScrollArea* m_pScrollArea;
    Widget* m_pContentWidget;
    QStatusBar* m_pSizeGrip;
    QHBoxLayout* m_pContentRow;
    QHBoxLayout* m_pLeftLayout;
    QHBoxLayout* m_pRightLayout;
    // The host may delete the panel, or a menu clear() may.
    QPointer<DialogAbout> m_pAboutDialog;
    PlaneMenu* m_pAboutMenu;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_MAINWINDOW_H
