/*
 * Declares the three graphics items that TabScene places on its bar, the reader for the contents
 * of a tab drag, and the replaceable function that runs one. The scene writes the items' public
 * fields directly and calls update or UpdateGeometry itself, so a plain assignment does not
 * repaint anything. In the other direction the items report through signals; a tab's signals do
 * not name the tab, which the scene finds through sender().
 */
#ifndef BRENQUIL_CONTROLS_TABITEMS_P_H
#define BRENQUIL_CONTROLS_TABITEMS_P_H

// Internal: the graphics items of TabScene. The scene positions them, hands
// them their pixmaps at each layout and reads and writes their fields.
#include "brenquil_internal_p.h"

#include <QColor>
#include <QGraphicsObject>
#include <QIcon>
#include <QPixmap>

class QDrag;
class QMimeData;

namespace morvu {

class TabScene;

// What a tab drag carries, read from this process's dynamic properties only.
struct TabDragRecord
{
    // Call this first: the other readers return defaults for a null or foreign object, which look
    // the same as an empty record.
    static bool IsValid(const QMimeData* mime);
    static QString Text(const QMimeData* mime);
    static QVariant Data(const QMimeData* mime);
    static int Index(const QMimeData* mime);
    static QString Tips(const QMimeData* mime);
    static QIcon Icon(const QMimeData* mime);
};

// How the scene runs a tab drag; tests replace it, since offscreen there is no
// drag loop. The outcome names the drop action and the target widget.
struct TabDragOutcome
{
    Qt::DropAction action;
    // Null when the drop landed outside this application or the drag object died in the loop.
    QObject* target;
};
using TabDragRunner = TabDragOutcome (*)(QDrag* drag);
BRENQUIL_AUTOTEST_EXPORT void SetTabDragRunner(TabDragRunner runner); // null: QDrag::exec
TabDragOutcome RunTabDrag(QDrag* drag);

class BRENQUIL_AUTOTEST_EXPORT TabItem : public QGraphicsObject
{
    Q_OBJECT
public:
    TabItem(const QIcon& icon, const QString& text);
    ~TabItem() override;

    QString GetText() const { return m_strText; }
    QIcon GetIcon() const { return m_icon; }
    QString GetToolTip() const { return m_strToolTip; }
    void SetSeparatorFlag(bool shown);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Recomputes the size from the scene's direction and font.
    void UpdateGeometry();

    QString m_strText;
    QString m_strToolTip;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDropMarker = false;
    // Chooses the edge for the marker and is passed on with the drop, where true means insertion
    // before this tab.
    bool m_bDropFront = false;
    bool m_bCloseHover = false;
    // Changed through TabScene::SetTabFixed, which keeps the scene's count of fixed tabs in step.
    bool m_bFixed = false;
    // Set by paint, in item coordinates; hover and press are tested against it.
    QRectF m_rectClose;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    bool m_bCloseVisible = true;
    QPixmap m_pmTabLine;
    QColor m_colorText;
    // A Qt::LayoutDirection value, copied from the first view when a row is laid out.
    int m_nLayoutDirection = Qt::LeftToRight;

Q_SIGNALS:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* e) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* e) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* e) override;
    void dropEvent(QGraphicsSceneDragDropEvent* e) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

private:
    bool InColumn() const;
    const QPixmap& Scaled12(const QPixmap& source, QPixmap& cache, qint64& key) const;

    // Cached so that boundingRect needs no scene; changed by UpdateGeometry after
    // prepareGeometryChange.
    QRectF m_rectBound;
    mutable QPixmap m_pmCloseScaled;
    mutable QPixmap m_pmCloseHoverScaled;
    // Source keys the scaled copies were made from; mutable because a const method called from
    // paint fills the caches.
    mutable qint64 m_nCloseKey = 0;
    mutable qint64 m_nCloseHoverKey = 0;
};

class BRENQUIL_AUTOTEST_EXPORT ArrowItem : public QGraphicsObject
{
    Q_OBJECT
public:
    ArrowItem();
    ~ArrowItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool m_bPressed = false;
    bool m_bSelected = false;
    // Set when a click opens the menu; cleared when an entry is chosen or when a later release
    // finds m_bMenuClosed set too.
    bool m_bMenuOpen = false;
    bool m_bMenuClosed = false;
    bool m_bHover = false;
    QPixmap m_pmArrow;
    QPixmap m_pmSel;
    QPixmap m_pmHover;
    QPixmap m_pmUnsel;

    void UpdateGeometry();

Q_SIGNALS:
    void SignalArrowClicked();

public Q_SLOTS:
    void OnMenuHide();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

private:
    QRectF m_rectBound;
};

class BRENQUIL_AUTOTEST_EXPORT TabBarBackgroundItem : public QGraphicsObject
{
    Q_OBJECT
public:
    TabBarBackgroundItem(double width, double height);
    ~TabBarBackgroundItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void SetWidth(double width);

Q_SIGNALS:
    void SignalDragEnter();
    void SignalDrop(int iDragItemIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* e) override;
    void dropEvent(QGraphicsSceneDragDropEvent* e) override;

private:
    double m_dWidth;
    double m_dHeight;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TABITEMS_P_H
