#ifndef BRENQUIL_DIALOGS_CHASELABELS_P_H
#define BRENQUIL_DIALOGS_CHASELABELS_P_H

// Internal: the animated labels of the wait dialogs.
#include "brenquil_internal_p.h"

#include <QImage>
#include <QLabel>
#include <QString>

namespace morvu {

// A label playing a movie, with a text drawn over the current frame.
class BRENQUIL_AUTOTEST_EXPORT MovieLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MovieLabel(QWidget* parent = nullptr);
    ~MovieLabel() override;

    void setOverlayText(const QString& text);
    QString overlayText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strText;
};

// A label that turns its picture 2.4 degrees further at every paint, over its
// own (unturned) text.
class BRENQUIL_AUTOTEST_EXPORT CircleLabel : public QLabel
{
    Q_OBJECT
public:
    // Paints per full turn: 150 x 2.4 degrees.
    static constexpr int PaintsPerTurn = 150;

    explicit CircleLabel(QWidget* parent = nullptr);
    ~CircleLabel() override;

    void setImage(const QImage& image);
    QImage image() const;
    // Paints so far, counted modulo PaintsPerTurn.
    int paintCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_nCount;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_CHASELABELS_P_H
