/*
 * Implements picture tiles in three layers. The base class holds the shared state and gives plain
 * versions of the calls; PicLabel adds the picture, caption, check box, selection frame and
 * animation; EditablePicLabel lets the user draw strokes over the picture. Setters mostly store
 * state, and paintEvent turns that state into the picture on screen.
 */
#include "pictures/PicLabel.h"

#include "brenquil_logging_p.h"
#include "core/CommonFunctions.h"
#include "core/PictureReader_p.h"
#include "platform/platform_p.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace morvu {

namespace {
const char kAnimationFrame[] = ":/Ombrell/Pictrue/Images/Public/Control/Pictrue/Animation%1.png";
const char kImportStream[] = ":/Ombrell/Pictrue/Images/Public/Control/Pictrue/ImportStream.png";

// Every new tile starts with the default picture; a page builds dozens of
// tiles, so the decoded copy is shared while the file stays the same.
QPixmap defaultPicture()
{
    static QString cachedPath;
    static QDateTime cachedTime;
    static qint64 cachedSize = -1;
    static QPixmap cached;
    const QString path = GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"));
    const QFileInfo info(path);
    if (!info.isFile())
        return QPixmap();
    // Reads again when the path, time or size differs. A failed read is remembered too, as a null
    // pixmap, until the file changes.
    if (path != cachedPath || info.lastModified() != cachedTime || info.size() != cachedSize) {
        cached = QPixmap::fromImage(picture::readPicture(path));
        cachedPath = path;
        cachedTime = info.lastModified();
        cachedSize = info.size();
    }
    return cached;
}
} // namespace

PicBaseLabel::PicBaseLabel(QWidget* parent) : QFrame(parent) {}

PicBaseLabel::~PicBaseLabel() = default;

void PicBaseLabel::PutPicture(uint uLsh, QString strPath)
{
    m_uLsh = uLsh;
    m_strPath = strPath;
}

void PicBaseLabel::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
}

bool PicBaseLabel::IsSelected()
{
    return m_bSelected;
}

void PicBaseLabel::SetCheckBoxVisible(bool bVisible)
{
    m_bCheckBoxVisible = bVisible;
}

bool PicBaseLabel::GetCheckBoxVisible()
{
    return m_bCheckBoxVisible;
}

void PicBaseLabel::SetChckBoxState(bool) {}

bool PicBaseLabel::GetChckBoxState()
{
    return false;
}

void PicBaseLabel::SetTips(const QString& strTips)
{
    m_strTips = strTips;
}

uint PicBaseLabel::GetPicLsh()
{
    return m_uLsh;
}

QString PicBaseLabel::GetPicPath()
{
    return m_strPath;
}

// Zero stops the animation; other values select a frame, and a rising counter runs the frames
// backwards: 1 gives frame 7, 7 gives frame 1 and 8 gives frame 8.
void PicBaseLabel::SetAnimationState(int n)
{
    m_bAnimation = n != 0;
    if (n != 0) {
        // % keeps the sign of n: a negative counter gives frames 8 to 15, of
        // which the host has only 8.
        const int frame = 8 - (n % 8);
        m_pixAnimation = QPixmap(QString::fromLatin1(kAnimationFrame).arg(frame));
    }
    update();
}

void PicBaseLabel::SetPicTitle(const QString&) {}

void PicBaseLabel::AddRowTexts(const QStringList&, const QStringList&) {}

PicLabel::PicLabel(QWidget* parent) : PicBaseLabel(parent)
{
    init();
}

PicLabel::PicLabel(int left, int top, int right, int bottom, QWidget* parent)
    : PicBaseLabel(parent),
      m_nLeft(left),
      m_nTop(top),
      m_nRight(right),
      m_nBottom(bottom)
{
    init();
}

void PicLabel::init()
{
    m_pixPicture = defaultPicture();
    // The check box is a member that is also a Qt child. Members are destroyed before the base
    // class deletes its children, and the box then leaves the parent's list, so it is not deleted
    // twice.
    m_checkBox.setParent(this);
    m_checkBox.resize(m_checkBox.sizeHint());
    // An explicit hide keeps the box from appearing together with the tile.
    m_checkBox.hide();
    connect(&m_checkBox, &QCheckBox::stateChanged, this, &PicLabel::SignalPicCheckStateChanged);
}

// The number changes in any case, but the path and picture change just when the file is found;
// otherwise the tile keeps showing its previous picture. The path is stored as passed in, while
// the reading uses the resolved one.
void PicLabel::PutPicture(uint uLsh, QString strPath)
{
    m_uLsh = uLsh;
    const QString file = platform::existingFilePath(strPath);
    if (!file.isEmpty()) {
        m_strPath = strPath;
        m_pixPicture = QPixmap::fromImage(picture::readPicture(file));
    }
    update();
}

// The tile takes the size of the picture; a null pixmap clears the picture and leaves the size
// alone.
void PicLabel::PutPicture(const QPixmap& pixmap)
{
    m_pixPicture = pixmap;
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void PicLabel::PutPicture(uint uLsh, const QPixmap& pixmap)
{
    m_uLsh = uLsh;
    PutPicture(pixmap);
    // The resize alone causes no repaint when the new picture has the same size as the tile.
    update();
}

QPixmap PicLabel::GetPixmap()
{
    return m_pixPicture;
}

void PicLabel::SetText(const QString& strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    // The caption doubles as the tool tip, so text shortened in paintEvent can still be read in
    // full.
    SetTips(strText);
}

void PicLabel::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pixBackground = pixmap;
}

QColor PicLabel::GetSelColor() const
{
    return m_colorSel;
}

void PicLabel::SetSelColor(const QColor& color)
{
    m_colorSel = color;
}

void PicLabel::SetSelected(bool bSelected)
{
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

void PicLabel::SetCheckBoxVisible(bool bVisible)
{
    // The flag makes paintEvent position the box; the box's own visibility is set separately
    // below.
    m_bCheckBoxVisible = bVisible;
    m_checkBox.setVisible(bVisible);
}

void PicLabel::SetChckBoxState(bool bChecked)
{
    m_checkBox.setChecked(bChecked);
}

bool PicLabel::GetChckBoxState()
{
    return m_checkBox.isChecked();
}

void PicLabel::SetTips(const QString& strTips)
{
    setToolTip(strTips);
}

void PicLabel::mousePressEvent(QMouseEvent* event)
{
    emit SignalPicLabelClicked();
    PicBaseLabel::mousePressEvent(event);
}

// Qt delivers an ordinary press before the double click, so SignalPicLabelClicked has already been
// emitted once by then.
void PicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked(m_uLsh);
    PicBaseLabel::mouseDoubleClickEvent(event);
}

void PicLabel::leaveEvent(QEvent* event)
{
    emit SignalLeaveEvent();
    PicBaseLabel::leaveEvent(event);
}

// Draws from back to front: selection frame, caption, background, picture, animation frame.
// Without a caption the picture fills the tile inside the margins.
void PicLabel::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    QPen pen(m_colorSel);
    pen.setWidthF(2.5);
    painter.save();
    painter.setPen(m_bSelected ? pen : QPen(Qt::NoPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, w - 2.5, h - 1.5));

    QRect inner(m_nLeft, m_nTop, w - m_nLeft - m_nRight, h - m_nTop - m_nBottom);
    if (!m_strText.isEmpty()) {
        // A caption takes the bottom strip: the picture becomes a square above it.
        const int side = h - 25;
        inner = QRect((w - side) / 2, 5, side, side);
        painter.setPen(Qt::black);
        const QString elided = fontMetrics().elidedText(m_strText, Qt::ElideRight, w);
        painter.drawText(QRect(0, side + 4, w, 20), Qt::AlignHCenter | Qt::TextWordWrap, elided);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    if (!m_pixBackground.isNull())
        painter.drawPixmap(inner, m_pixBackground);
    if (m_bCheckBoxVisible)
        m_checkBox.move(m_nLeft, h - m_nBottom - m_nTop - 15);

    // While the animation runs, a fixed picture stands in for the tile's own, and the current
    // frame goes into the bottom right corner.
    const QPixmap picture = m_bAnimation ? QPixmap(QString::fromLatin1(kImportStream)) : m_pixPicture;
    if (!picture.isNull())
        painter.drawPixmap(inner, picture);
    if (m_bAnimation && !m_pixAnimation.isNull())
        painter.drawPixmap(QRect(w - 44, h - 44, 44, 44), m_pixAnimation);
    painter.restore();
    // Ended before the base class paints, since two painters must not be active on one widget.
    painter.end();
    PicBaseLabel::paintEvent(event);
}

EditablePicLabel::EditablePicLabel(QWidget* parent) : PicLabel(parent) {}

QPoint EditablePicLabel::drawPoint(const QPoint& pos) const
{
    // A pen-shaped cursor draws at its tip, not at its hot spot.
    const QPixmap shape = cursor().pixmap();
    if (shape.isNull())
        return pos;
    // A cursor of 32 by 32 pixels moves a click at (100, 100) to (92, 112). Cursors without a
    // pixmap use the position unchanged.
    return QPoint(pos.x() - shape.width() / 4, pos.y() + shape.height() * 3 / 8);
}

// The left button starts a stroke; the click signal is emitted for other buttons as well.
void EditablePicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint point = drawPoint(event->pos());
        m_ptPrevious = point;
        m_ptCurrent = point;
        m_bDrawing = true;
        m_polygon.append(point);
    }
    emit SignalPicLabelClicked();
    // Goes past PicLabel to its base, as PicLabel's handler would emit the click signal a second
    // time.
    PicBaseLabel::mousePressEvent(event);
}

void EditablePicLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDrawing) {
        m_ptPrevious = m_ptCurrent;
        m_ptCurrent = drawPoint(event->pos());
        m_polygon.append(m_ptCurrent);
        update();
    }
    PicBaseLabel::mouseMoveEvent(event);
}

void EditablePicLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrawing = false;
    // Finished strokes are kept as separate polygons, so the end of one is not joined to the start
    // of the next.
    m_listPolygons.append(m_polygon);
    m_polygon.clear();
    PicBaseLabel::mouseReleaseEvent(event);
}

// Stretches the picture over the whole tile and redraws the strokes from their points. The stored
// pixmap is not changed, so GetPixmap returns the picture without the strokes.
void EditablePicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    if (!m_pixPicture.isNull())
        painter.drawPixmap(rect(), m_pixPicture);
    painter.setPen(QColor(255, 0, 0, 255));
    for (const QPolygon& stroke : qAsConst(m_listPolygons))
        painter.drawPolyline(stroke);
    // The stroke in progress is not in the list yet, so it is drawn separately.
    painter.drawPolyline(m_polygon);
}

} // namespace morvu
