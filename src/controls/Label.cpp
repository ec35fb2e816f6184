#include "controls/Label.h"

#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace morvu {

// --- Label ---------------------------------------------------------------------

Label::Label(QWidget* parent) : QLabel(parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent), m_strText(text) {}

Label::~Label() = default;

void Label::SetText(const QString& text)
{
    m_strText = text;
    QLabel::setText(m_strText + m_strPunctuation);
}

void Label::SetPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    QLabel::setText(m_strText + m_strPunctuation);
}

QString Label::GetText() const
{
    return m_strText;
}

QString Label::GetPunctuation() const
{
    return m_strPunctuation;
}

bool Label::event(QEvent* e)
{
    // A receiver may delete the label (a dialog run from a click, say).
    const QPointer<Label> self(this);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        emit SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    case QEvent::Enter:
        emit SignalMouseEnter();
        break;
    case QEvent::Leave:
        emit SignalMouseLeave();
        break;
    default:
        break;
    }
    if (!self)
        return true;
    return QLabel::event(e);
}

// --- EditableLabel -------------------------------------------------------------

namespace {

const QColor kLineColour(255, 0, 0, 255);

// Which picture the drawing cursor shows is not settled yet: none for now.
QPixmap drawingCursorPixmap()
{
    return QPixmap();
}

} // namespace

EditableLabel::EditableLabel(QWidget* parent) : Label(parent) {}

EditableLabel::~EditableLabel() = default;

void EditableLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_ptPrevious = m_ptLast = e->pos();
        m_bDrawing = true;
        m_currentLine.append(e->pos());
    }
    QLabel::mousePressEvent(e);
}

void EditableLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDrawing) {
        m_ptPrevious = m_ptLast;
        m_ptLast = e->pos();
        m_currentLine.append(m_ptLast);
        // Only the new segment needs painting.
        update(QRect(m_ptPrevious, m_ptLast).normalized().adjusted(-2, -2, 2, 2));
    }
    QLabel::mouseMoveEvent(e);
}

void EditableLabel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDrawing = false;
    // A click, or a release without a left press, draws nothing visible:
    // keeping it would only grow the list with every click.
    if (m_currentLine.size() > 1)
        m_finishedLines.append(m_currentLine);
    m_currentLine.clear();
    QLabel::mouseReleaseEvent(e);
}

void EditableLabel::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    const QPixmap pixmap = drawingCursorPixmap();
    // QCursor warns about a null pixmap; Qt's arrow is what it would give.
    if (pixmap.isNull())
        setCursor(Qt::ArrowCursor);
    else
        setCursor(QCursor(pixmap, 7, pixmap.height() - 4));
}

void EditableLabel::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    setCursor(Qt::ArrowCursor);
}

void EditableLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);

    // Finished lines never change until they are forgotten: draw each once
    // into a layer the size of the label, in device pixels so that a line
    // looks the same once finished.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_finishedCache.size() != pixels || m_finishedCache.devicePixelRatio() != ratio
        || m_nCachedLines > m_finishedLines.size()) {
        m_finishedCache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_finishedCache.setDevicePixelRatio(ratio);
        m_finishedCache.fill(Qt::transparent);
        m_nCachedLines = 0;
    }
    if (m_nCachedLines < m_finishedLines.size() && !m_finishedCache.isNull()) {
        QPainter layer(&m_finishedCache);
        layer.setPen(QPen(kLineColour));
        for (; m_nCachedLines < m_finishedLines.size(); ++m_nCachedLines)
            layer.drawPolyline(m_finishedLines.at(m_nCachedLines));
    }

    QPainter painter(this);
    painter.setClipRegion(e->region());
    const QRect area = e->rect();
    painter.drawImage(area, m_finishedCache, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    painter.setPen(QPen(kLineColour));
    painter.drawPolyline(m_currentLine);
}

void EditableLabel::OnPreviewChanged()
{
    m_finishedLines.clear();
    m_finishedCache = QImage();
    m_nCachedLines = 0;
    update();
}

// --- ColorLabel ----------------------------------------------------------------

ColorLabel::ColorLabel(QWidget* parent) : Label(parent)
{
    setAlignment(Qt::AlignCenter);
    connect(this, SIGNAL(SignalMouseClicked()), this, SLOT(OnLabelClicked()));
    SetLabelColor();
}

ColorLabel::~ColorLabel()
{
    delete m_pColorDialog;
}

void ColorLabel::SetColor(int red, int green, int blue)
{
    m_nRed = red;
    m_nGreen = green;
    m_nBlue = blue;
    SetLabelColor();
}

void ColorLabel::GetColor(int& red, int& green, int& blue)
{
    red = m_nRed;
    green = m_nGreen;
    blue = m_nBlue;
}

void ColorLabel::SetLabelColor()
{
    // Out-of-range values would make the sheet malformed.
    const int red = qBound(0, m_nRed, 255);
    const int green = qBound(0, m_nGreen, 255);
    const int blue = qBound(0, m_nBlue, 255);
    setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                                 "border-color: rgb(%4,%5,%6);")
                      .arg(red)
                      .arg(green)
                      .arg(blue)
                      .arg(255 - red)
                      .arg(255 - green)
                      .arg(255 - blue));
}

void ColorLabel::OnLabelClicked()
{
    if (!isEnabled())
        return;
    if (!m_pColorDialog)
        m_pColorDialog = new QColorDialog;
    m_pColorDialog->setCurrentColor(QColor(qBound(0, m_nRed, 255), qBound(0, m_nGreen, 255), qBound(0, m_nBlue, 255)));
    QPointer<ColorLabel> self(this);
    const int result = m_pColorDialog->exec();
    // The label (and its dialog with it) may have been deleted meanwhile.
    if (!self || result != QDialog::Accepted)
        return;
    const QColor chosen = m_pColorDialog->currentColor();
    m_nRed = chosen.red();
    m_nGreen = chosen.green();
    m_nBlue = chosen.blue();
    SetLabelColor();
}

} // namespace morvu
