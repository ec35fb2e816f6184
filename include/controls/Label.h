#ifndef BRENQUIL_CONTROLS_LABEL_H
#define BRENQUIL_CONTROLS_LABEL_H

#include "brenquil_global.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QString>

QT_BEGIN_NAMESPACE
class QColorDialog;
class QEvent;
class QMouseEvent;
class QPaintEvent;
QT_END_NAMESPACE

namespace morvu {

// The toolkit's label: shows a text part followed by a punctuation part, kept
// apart so either can change alone, and reports presses, double clicks and
// hover (for any button) before QLabel handles them. QLabel::setText changes
// only what is shown, not the parts.
class BRENQUIL_EXPORT Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    void SetText(const QString& text);
    void SetPunctuation(const QString& punctuation);
    QString GetText() const;
    QString GetPunctuation() const;

Q_SIGNALS:
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* e) override;

private:
    QString m_strText;
    QString m_strPunctuation;
};

// A label the user draws free-hand red lines on with the left mouse button.
class BRENQUIL_EXPORT EditableLabel : public Label
{
    Q_OBJECT
public:
    explicit EditableLabel(QWidget* parent = nullptr);
    ~EditableLabel() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private Q_SLOTS:
    // Forgets the finished lines; the line being drawn stays.
    void OnPreviewChanged();

private:
    bool m_bDrawing = false;
    QPoint m_ptPrevious;
    QPoint m_ptLast;
    QPolygon m_currentLine;
    QList<QPolygon> m_finishedLines;
    // The finished lines drawn once, so a move repaints only its segment.
    QImage m_finishedCache;
    int m_nCachedLines = 0;
};

// A colour swatch: the background in the colour, a 1-pixel border in its
// inverse. A click opens a colour dialog; an accepted colour is taken.
class BRENQUIL_EXPORT ColorLabel : public Label
{
    Q_OBJECT
public:
    explicit ColorLabel(QWidget* parent = nullptr);
    ~ColorLabel() override;

    // Values are kept as given; the style sheet clamps them to 0..255.
    void SetColor(int red, int green, int blue);
    void GetColor(int& red, int& green, int& blue);

private Q_SLOTS:
    void OnLabelClicked();

private:
    void SetLabelColor();

    int m_nRed = 255;
    int m_nGreen = 255;
    int m_nBlue = 255;
    QColorDialog* m_pColorDialog = nullptr;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_LABEL_H
