#ifndef BRENQUIL_WINDOWS_FULLSCREENWIDGET_H
#define BRENQUIL_WINDOWS_FULLSCREENWIDGET_H

#include "brenquil_global.h"
#include "controls/Widget.h"
#include "windows/WidgetSizeFactory.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace morvu {

// A pane that lifts itself out of its parent into a frameless, stay-on-top
// window over its parent's screen, and goes back; Esc leaves full screen. A
// pane without a parent keeps its flags: entering changes nothing and leaving
// only restores a state other code set.
class BRENQUIL_EXPORT FullScreenWidget : public QWidget, public WidgetSizeFactory
{
    Q_OBJECT
public:
    explicit FullScreenWidget(QWidget* parent = nullptr);
    ~FullScreenWidget() override;

    void SetFullScreen(bool enter);
    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const;

Q_SIGNALS:
    void SignalScreenChanged();

public Q_SLOTS:
    void OnChangeScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::WindowFlags m_savedFlags;
};

// The dock of DockableWindow. Every second WinIdChange it toggles the title
// widget the host gave it (placing that widget is the host's business).
class BRENQUIL_EXPORT DockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit DockWidget(QWidget* parent = nullptr);
    ~DockWidget() override;

    void SetWidget(QWidget* widget);
    void SetTitleWidget(QWidget* widget, const QString& title);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_pTitleWidget;
    bool m_bTitleShown = false;
    int m_nWinIdChanges = 0;
};

// Moves the widgets of a host container's grid into a main window nested in
// the container and docks a host widget beside them. Each call nests a further
// window; the dock is made once and reused while it lives.
class BRENQUIL_EXPORT DockableWindow : public QObject
{
    Q_OBJECT
public:
    explicit DockableWindow(QObject* parent);
    ~DockableWindow() override;

    void SetDockWidget(QWidget* host, QWidget* content, Qt::DockWidgetArea area, QWidget* titleWidget,
                       const QString& title);
    void SetAllowedAreas(Qt::DockWidgetAreas areas);

private:
    QPointer<DockWidget> m_pDockWidget;
};

// A translucent overlay whose only child "m_cover" the style sheet paints.
class BRENQUIL_EXPORT CoverWidget : public Widget
{
    Q_OBJECT
public:
    explicit CoverWidget(QWidget* parent = nullptr);
    ~CoverWidget() override;

private:
    QHBoxLayout* m_pLayout;
    QWidget* m_pCover;
};

// Shows an image stretched to the widget, at a detail given as a percentage
// of the image's size. A percentage that is not finite or not above 0 shows
// nothing; the reduced image is capped at 16384 x 16384 pixels in total (at
// most the source's size beyond that), since the paint stretches it anyway.
class BRENQUIL_EXPORT DisplayWidget : public Widget
{
    Q_OBJECT
public:
    explicit DisplayWidget(const QImage& image = QImage(), float scale = 100.0f, QWidget* parent = nullptr);
    explicit DisplayWidget(QWidget* parent);
    ~DisplayWidget() override;

    void setImage(const QImage& image);
    void setScale(float percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_scaledImage;
    QPixmap m_scaledPixmap;
    float m_fScale;
    QSize m_lastSize;
    bool m_bDirty = false;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_FULLSCREENWIDGET_H
