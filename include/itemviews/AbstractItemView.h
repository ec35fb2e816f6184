#ifndef BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEW_H
#define BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEW_H

#include "brenquil_global.h"
#include "itemviews/ItemDataRole.h"

#include <QBasicTimer>
#include <QColor>
#include <QTreeView>

namespace morvu {

// Common base of the toolkit's tree-shaped views: a QTreeView with the
// toolkit's scroll bars and HeaderView (check-all box), an optional grid line
// under every row drawn by the delegate, one column kept sized to its
// contents (re-measured 50 ms after the last change), and clicks that say
// which item pixmap the delegate found under the mouse.
//
// Style sheets set the grid colour through the property:
//   morvu--AbstractItemView { qproperty-m_colorGridLine: #d6d6d6; }
class BRENQUIL_EXPORT AbstractItemView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine READ GetGridLineColor WRITE SetGridLineColor)
public:
    explicit AbstractItemView(QWidget* parent = nullptr);
    ~AbstractItemView() override;

    // Neither setter repaints; the next paint uses the new values.
    void ShowGridLine(bool show);
    void SetGridLineColor(const QColor& color);
    QColor GetGridLineColor() const;
    // The column kept sized to its contents; -1 stops it (without a last resize).
    void SetColumnResizeToContents(int column);

Q_SIGNALS:
    void SignalHeaderCheckStateChanged(Qt::CheckState enumCheckState);
    // Emitted by the table delegate connected to this view, never by the view.
    void SignalEditingFinished(const QModelIndex& miIndex);
    void SignalComboBoxTextChanged(const QModelIndex& miIndex);
    // After the one-argument SignalClicked of a left release, when the
    // delegate reports an item pixmap (any role but NoneRole).
    void SignalClicked(const QModelIndex& miIndex, morvu::ItemDataRole enumTypeRole);
    void SignalClicked(const QModelIndex& miIndex);
    void SignalDoubleClicked(const QModelIndex& miIndex);
    void SignalCurrentChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious);

protected Q_SLOTS:
    // Not Qt's three-argument dataChanged: nothing is connected to it here. A
    // host connects a model's dataChanged(QModelIndex,QModelIndex) to it, or
    // calls it, to have the auto-sized column re-measured.
#if defined(__clang__)
#  pragma clang diagnostic push
#  pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight);
#if defined(__clang__)
#  pragma clang diagnostic pop
#endif
    void rowsInserted(const QModelIndex& miParent, int iStart, int iEnd) override;
    void rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd) override;
    void currentChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious) override;

private Q_SLOTS:
    void OnResizeColumnToContents();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void StartResizeTimer();

    bool m_bShowGrid;
    QColor m_colorGridLine;
    int m_iResizeColumn;
    QBasicTimer m_timerResize;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEW_H
