#ifndef BRENQUIL_LAYOUT_SPLITTER_H
#define BRENQUIL_LAYOUT_SPLITTER_H

#include "brenquil_global.h"

#include <QRectF>
#include <QSplitter>
#include <QSplitterHandle>

namespace morvu {

// A thin handle drawn as a line with a fold image in its middle; a click on the
// image flips its state and reports it. Dragging the handle never flips it.
class BRENQUIL_EXPORT SplitterHandle : public QSplitterHandle
{
    Q_OBJECT
public:
    SplitterHandle(Qt::Orientation orientation, QSplitter* parent);
    ~SplitterHandle() override;

public Q_SLOTS:
    // Sets the state and repaints, without a signal.
    void setShowUp(bool value);
    void setID(int id);

Q_SIGNALS:
    void signalDoubleClicked();
    void signalMouseClicked();
    void signalMouseEnter();
    void signalMouseLeave();
    void signalSpreadChanged(bool spread);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool inImage(const QPointF& pos) const;

    bool m_bState = false;
    bool m_bHover = false;
    bool m_bPressed = false;
    int m_nID = -1;
    QRectF m_rectImage;
};

// A two-pane splitter whose handle folds the second pane away and gives the
// panes their earlier proportion back (0.618 for the first before any fold).
class BRENQUIL_EXPORT Splitter : public QSplitter
{
    Q_OBJECT
public:
    explicit Splitter(QWidget* parent = nullptr);
    Splitter(Qt::Orientation orientation, QWidget* parent);
    ~Splitter() override;

public Q_SLOTS:
    void onShowUpChanged(bool value);
    // For the host: the second pane reached (or left) zero length by dragging.
    void onBottomHeightZero(bool isZero);

protected:
    QSplitterHandle* createHandle() override;

private:
    int m_nHandleCount = 0;
    bool m_bFold = false;
    double m_dRatio = 0.618;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUT_SPLITTER_H
