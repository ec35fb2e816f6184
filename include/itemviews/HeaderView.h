#ifndef BRENQUIL_ITEMVIEWS_HEADERVIEW_H
#define BRENQUIL_ITEMVIEWS_HEADERVIEW_H

#include "brenquil_global.h"

#include <QHeaderView>
#include <QMap>
#include <QMetaObject>
#include <QRect>
#include <QVector>

class QStyleOptionViewItem;

namespace morvu {

// The header of the toolkit's item views. Everything it shows comes from the
// model's header data: a check-all box in section 0 (Qt::CheckStateRole with
// HeaderCheckableRole true) kept in step with the check states of column 0 of
// the top-level rows, a clickable pixmap per section (HeaderPixmapRole),
// section widths (HeaderSectionWidthRole) and a bold content width.
//
// Row changes reach the box one pass of the event loop later: they are
// coalesced into one recount. A click on the box and OnUpdateCheckState()
// recount at once.
class BRENQUIL_EXPORT HeaderView : public QHeaderView
{
    Q_OBJECT
public:
    // A vertical header.
    explicit HeaderView(QWidget* parent = nullptr);
    HeaderView(Qt::Orientation orientation, QWidget* parent);
    ~HeaderView() override;

    // Whether a click on a section may show the sort indicator (default true).
    void SetSortIndicatorShow(bool show);
    // Whether a click on the check-all box also writes the new state into
    // every row (default true). The rows are written with the model's signals
    // blocked; the owning view's viewport is repainted.
    void SetAutoChangeCheckbox(bool autoChange);

    void setModel(QAbstractItemModel* model) override;

Q_SIGNALS:
    void SignalCheckStateChanged(Qt::CheckState enumCheckState);
    // The check-all box was clicked; carries the state it asks for.
    void SignalHeadClicked(Qt::CheckState enumCheckState);
    void SignalPixmapClieked(int iIndex);
    // A section without header pixmap was clicked.
    void SiganlHeaderSectionClicked(int iIndex);

public Q_SLOTS:
    // Recomputes the check-all state from the rows now.
    void OnUpdateCheckState();

private Q_SLOTS:
    void OnDataChanged(const QModelIndex& miIndex);
    void OnHeaderSectionClicked(int iIndex);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const;
    bool HasCheckAllBox() const;
    void ScheduleCheckStateUpdate();
    void DropPixmapRectsFrom(int section);

    bool m_bAutoChangeCheckbox;
    // Section -> its header pixmap's rectangle at the last paint. Painting
    // fills it from a const function.
    mutable QMap<int, QRect> m_mapPixmapRect;
    bool m_bSortIndicatorShow;
    bool m_bCheckStatePending;
    QVector<QMetaObject::Connection> m_modelConnections;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_HEADERVIEW_H
