#ifndef BRENQUIL_PICTURES_PIECHARTVIEW_H
#define BRENQUIL_PICTURES_PIECHARTVIEW_H

#include "brenquil_global.h"

#include <QAbstractItemView>
#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include <vector>

class QRubberBand;

namespace morvu {

// Draws chosen model indexes as a pie with a legend. Values come from
// Qt::DisplayRole, colour names from Qt::UserRole + 1, labels from the header
// at reDrawChart. A context menu switches value and percentage labels; clicks
// and rubber bands select slices.
class BRENQUIL_EXPORT PieChartView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit PieChartView(QWidget* parent = nullptr);
    ~PieChartView() override;

    // Indexes that later stop pointing at a row are dropped with their labels.
    void reDrawChart(QList<QModelIndex> indexes, bool labelsFromRows);

    void setModel(QAbstractItemModel* model) override;
    void reset() override;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected Q_SLOTS:
    // A slot of its own beside Qt's three-argument one, which it forwards to.
#if defined(__clang__)
#  pragma clang diagnostic push
#  pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
#if defined(__clang__)
#  pragma clang diagnostic pop
#endif
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    struct Slice
    {
        QModelIndex index;
        int entry;
        double value;
        double start;
        double sweep;
    };

    void updateGeometries() override;
    QRect itemRect(const QModelIndex& index) const;
    QRegion itemRegion(const QModelIndex& index) const;
    QRegion sliceRegion(const Slice& slice) const;
    int rows(const QModelIndex& index = QModelIndex()) const;
    void setShowValueAndPercent(bool showValue, bool showPercent);
    void getArcCenterXY(float x, float y, float w, float h, double angle1, double angle2, float& outX,
                        float& outY) const;
    // The chosen indexes that still point at a row, in drawing order, with
    // their start angles; read by painting, hit tests and selection alike.
    std::vector<Slice> slices() const;
    double valueOf(const QModelIndex& index) const;
    bool isChosen(const QModelIndex& index) const;

    int m_iMargin;
    int m_iTotalSize;
    int m_iPieSize;
    double m_dTotalValue;
    QPoint m_ptOrigin;
    QRubberBand* m_pRubberBand;
    QList<QPersistentModelIndex> m_listIndex;
    bool m_bShowValue;
    bool m_bShowPercent;
    std::vector<QString> m_vecLabels;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PIECHARTVIEW_H
