/*
 * Provides a pane that can leave its window for full screen and come back, a helper that moves a
 * host's grid into a main window with a dock, a cover layer, and a scaled image view. The pane
 * changes its window flags first and its geometry after, and its state is a dynamic property on
 * the widget, not a member. The image view works in two stages: a new image or scale makes a
 * reduced image, and the next paint stretches that to the widget's size.
 */
#include "windows/FullScreenWidget.h"

#include "core/CommonFunctions.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QStackedWidget>

#include <cmath>

namespace morvu {

namespace {
constexpr int kFullScreen = 2;
constexpr Qt::WindowFlags::Int kTypeMask = Qt::Window | Qt::SubWindow; // 0x13
// Cap of the reduced image, in pixels.
constexpr double kMaxScaledPixels = 16384.0 * 16384.0;

// Nearest-pixel scaling, ignoring the aspect ratio, painted into the format
// the raster engine draws fastest: QImage::scaled keeps a non-premultiplied
// source's format and reaches it through a slow path (a 4K frame halved took
// longer than the whole paint).
QImage fastScaled(const QImage& source, const QSize& size)
{
    // An image that already fits is shared, not copied. One with another pixel ratio is redrawn,
    // because the result has a ratio of 1.
    if (source.size() == size && source.devicePixelRatio() == 1.0)
        return source;
    QImage out(size, source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (out.isNull())
        return out;
    QPainter painter(&out);
    // The pixels of a new QImage are uninitialised. Source mode overwrites them, alpha included,
    // where the default mode would blend with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return out;
}

// The same into a pixmap of that size, whose memory is reused from frame to
// frame while size and alpha channel stay. Opaque detection is off, so that a
// stream of opaque ARGB32 frames keeps one pixmap.
void stretchInto(QPixmap& target, const QImage& source, const QSize& size)
{
    if (target.size() != size || target.hasAlphaChannel() != source.hasAlphaChannel()
        || source.devicePixelRatio() != 1.0 || target.devicePixelRatio() != 1.0) {
        target = QPixmap::fromImage(fastScaled(source, size), Qt::NoOpaqueDetection);
        return;
    }
    QPainter painter(&target);
    // The pixmap still holds the last frame, which would show through transparent parts if this
    // were blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
}
} // namespace

FullScreenWidget::FullScreenWidget(QWidget* parent) : QWidget(parent)
{
    setRestoreSize(QSize(0, 0), QSize(10000, 10000));
    m_savedFlags = windowFlags() & Qt::WindowFlags(kTypeMask);
}

FullScreenWidget::~FullScreenWidget() = default;

bool FullScreenWidget::IsFullScreen() const
{
    return property("_velk_WidgetSizeFactory_").toUInt() == uint(kFullScreen);
}

// A call that asks for the present state, or to enter without a parent, changes nothing but still
// emits the signal.
void FullScreenWidget::SetFullScreen(bool enter)
{
    const Qt::WindowFlags f = windowFlags();
    // A parentless pane is a window already: its flags stay as they are, so
    // it can always leave again.
    const bool hasParent = parentWidget() != nullptr;
    if (enter && !IsFullScreen()) {
        if (hasParent) {
            m_savedFlags = f & Qt::WindowFlags(kTypeMask);
            Qt::WindowFlags n = f | Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
            // A plain child has type bits 0: Qt::Window makes them 1 and this flip makes them
            // 0x13. A Qt::SubWindow (0x12) becomes 0x13 and then 1. Either way the pane is a
            // window.
            n = Qt::WindowFlags(int(n) ^ 0x12);
            // The flags come before the geometry, since a child's position would count from its
            // parent and not from the screen. Changing them hides the pane, so it has to be shown
            // again.
            setWindowFlags(n);
            ShowFullScreen(this, false);
            show();
            if (QWidget* w = GetIndependentWindow(parentWidget(), nullptr))
                w->hide();
        }
    } else if (!enter && IsFullScreen()) {
        if (hasParent) {
            // Undoes the entry: the flip clears the stays-on-top bit (0x40000) and brings the type
            // bits 0x13 to 0 or 1 to 0x12, then the saved type is put back. It relies on the flags
            // being as the entry left them, as a flip would switch a cleared bit on.
            Qt::WindowFlags n = Qt::WindowFlags(int(f) ^ 0x40013) | m_savedFlags;
            setWindowFlags(n);
        }
        ShowNormal(this, QSize(-1, -1), false);
        if (hasParent) {
            if (QWidget* w = GetIndependentWindow(parentWidget(), nullptr))
                w->show();
            // Re-parenting under a parent that is already visible (the
            // window itself) leaves the pane hidden.
            if (parentWidget()->isVisible())
                show();
        }
    }
    emit SignalScreenChanged();
}

void FullScreenWidget::EnterFullScreen()
{
    SetFullScreen(true);
}

void FullScreenWidget::ExitFullScreen()
{
    SetFullScreen(false);
}

void FullScreenWidget::OnChangeScreen()
{
    SetFullScreen(!IsFullScreen());
}

void FullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape is accepted in the normal state too, so it does not go on to the parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

DockWidget::DockWidget(QWidget* parent) : QDockWidget(parent)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

DockWidget::~DockWidget() = default;

void DockWidget::SetWidget(QWidget* widget)
{
    setWidget(widget);
}

void DockWidget::SetTitleWidget(QWidget* widget, const QString& title)
{
    m_pTitleWidget = widget;
    if (widget) {
        m_bTitleShown = false;
        widget->hide();
    }
    setWindowTitle(title);
}

bool DockWidget::event(QEvent* event)
{
    // The title's visibility flips on each second change of the window id. From hidden, the first
    // change only counts to 1; the second makes it 2, shows the title and resets the count. Two
    // more hide it again. Changes before a title widget is set are not counted.
    if (event->type() == QEvent::WinIdChange && m_pTitleWidget) {
        ++m_nWinIdChanges;
        if (m_nWinIdChanges % 2 == 0) {
            m_pTitleWidget->setVisible(!m_bTitleShown);
            m_bTitleShown = !m_bTitleShown;
            m_nWinIdChanges = 0;
        }
    }
    return QDockWidget::event(event);
}

DockableWindow::DockableWindow(QObject* parent) : QObject(parent) {}

DockableWindow::~DockableWindow() = default;

void DockableWindow::SetDockWidget(QWidget* host, QWidget* content, Qt::DockWidgetArea area, QWidget* titleWidget,
                                   const QString& title)
{
    if (!host || !content)
        return;
    // winId() has a side effect: it gives the content a native window if it has none yet.
    if (QWidget::find(content->winId()) != content)
        return;
    auto* hostGrid = qobject_cast<QGridLayout*>(host->layout());
    if (!hostGrid)
        return;

    auto* stacked = new QStackedWidget(host);
    auto* window = new QMainWindow(nullptr);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    auto* central = new QWidget(window);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(hostGrid->horizontalSpacing());
    grid->setVerticalSpacing(hostGrid->verticalSpacing());

    const int rows = hostGrid->rowCount();
    const int cols = hostGrid->columnCount();
    // Widgets keep their row and column, and adding them to the new grid takes them out of the
    // host's. Spacers and nested layouts have no widget and stay behind.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QLayoutItem* item = hostGrid->itemAtPosition(r, c);
            if (item && item->widget())
                grid->addWidget(item->widget(), r, c);
        }
    }

    // Done after the loop, which would otherwise find the stack in the host's grid and move it
    // into its own main window.
    hostGrid->addWidget(stacked, 0, 0);
    window->setCentralWidget(central);
    stacked->addWidget(window);
    stacked->update();

    // The dock widget is made once. A later call gives it the new content and adds it to the new
    // main window.
    if (!m_pDockWidget)
        m_pDockWidget = new DockWidget(window);
    m_pDockWidget->SetWidget(content);
    if (titleWidget)
        m_pDockWidget->SetTitleWidget(titleWidget, title);

    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        m_pDockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    else
        m_pDockWidget->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    window->addDockWidget(area, m_pDockWidget);
}

void DockableWindow::SetAllowedAreas(Qt::DockWidgetAreas areas)
{
    if (m_pDockWidget)
        m_pDockWidget->setAllowedAreas(areas);
}

// ---------------------------------------------------------------------------

CoverWidget::CoverWidget(QWidget* parent) : Widget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCover = new QWidget(this);
    m_pCover->setObjectName(QStringLiteral("m_cover"));
    m_pLayout->addWidget(m_pCover);
}

CoverWidget::~CoverWidget()
{
    // Both are children that QWidget would delete as well. Deleting them here takes them off its
    // list first, so neither is deleted twice.
    delete m_pCover;
    delete m_pLayout;
}

// ---------------------------------------------------------------------------

DisplayWidget::DisplayWidget(const QImage& image, float scale, QWidget* parent)
    : Widget(parent),
      m_image(image),
      m_fScale(scale)
{
    setScale(scale);
}

DisplayWidget::DisplayWidget(QWidget* parent) : Widget(parent), m_fScale(1.0f)
{
    setScale(1.0f);
}

DisplayWidget::~DisplayWidget() = default;

void DisplayWidget::setImage(const QImage& image)
{
    m_image = image;
    setScale(m_fScale);
}

void DisplayWidget::setScale(float percent)
{
    const double p = double(percent);
    QSize size;
    // A null image, or a percent that is zero, negative, infinite or not a number, leaves the size
    // invalid. Both pictures are then cleared and nothing is drawn.
    if (!m_image.isNull() && std::isfinite(p) && p > 0.0) {
        // Fractions are cut off: 1921 x 1081 at 50 percent gives 960 x 540.
        double w = std::trunc(m_image.width() / 100.0 * p);
        double h = std::trunc(m_image.height() / 100.0 * p);
        // Above the cap each side is held to the image's own. 4000 x 3000 at 1000 percent would be
        // 40000 x 30000, so it stays 4000 x 3000.
        if (w * h > kMaxScaledPixels) {
            w = qMin(w, double(m_image.width()));
            h = qMin(h, double(m_image.height()));
        }
        size = QSize(int(w), int(h));
    }
    // The pixmap is made by the paint, at the widget's size: one made here
    // at the reduced size (a whole 4K frame at 100 %) would be dropped unseen.
    if (size.isEmpty()) {
        m_scaledImage = QImage();
        m_scaledPixmap = QPixmap();
    } else {
        m_scaledImage = fastScaled(m_image, size);
    }
    // Kept even when it gave no picture, because setImage() applies it to the next image.
    m_fScale = percent;
    m_bDirty = true;
    repaint();
}

void DisplayWidget::paintEvent(QPaintEvent*)
{
    // The reduced image is stretched to fill the widget, so the scale sets how much detail is
    // left, not the size on screen. Paints with the same size and image only draw the pixmap
    // again.
    if (size() != m_lastSize || m_bDirty) {
        m_lastSize = size();
        if (m_scaledImage.isNull() || size().isEmpty())
            m_scaledPixmap = QPixmap();
        else
            stretchInto(m_scaledPixmap, m_scaledImage, size());
        m_bDirty = false;
    }
    if (m_scaledPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaledPixmap);
}

} // namespace morvu
