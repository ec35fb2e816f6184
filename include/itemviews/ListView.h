#ifndef BRENQUIL_ITEMVIEWS_LISTVIEW_H
#define BRENQUIL_ITEMVIEWS_LISTVIEW_H

#include "brenquil_global.h"

#include <QHash>
#include <QItemEditorFactory>
#include <QList>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QMetaObject>
#include <QSize>
#include <QVector>

namespace morvu {

// A QListView with the toolkit's scroll bars that reports every setModel,
// also of the same model. The toolkit's combo boxes use it as their drop-down
// and completion list.
class BRENQUIL_EXPORT ListView : public QListView
{
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    void setModel(QAbstractItemModel* model) override;

Q_SIGNALS:
    void SignalModelChanged();
};

// A QListWidget with the toolkit's scroll bars.
class BRENQUIL_EXPORT ListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget* parent = nullptr);
    ~ListWidget() override;
};

// A list whose rows hold widgets ("cells"). The API and the signals speak of
// the cells; rows added through the plain QListWidget API have no cell.
//
// Each cell sits in a wrapper widget that is the row's item widget, so that a
// cell the caller keeps survives its row: Qt deletes a row's item widget later
// whenever the row goes. The cell is the wrapper's only child while shown.
// A cell deleted by the host, or whose row leaves through the plain API
// (takeItem, clear, model removal), drops out of the table.
//
// Null cells are refused; insertCell clamps rows outside the list to its
// ends, as QListWidget::insertItem does.
class BRENQUIL_EXPORT CellListWidget : public ListWidget
{
    Q_OBJECT
public:
    explicit CellListWidget(QWidget* parent = nullptr);
    ~CellListWidget() override;

    // False for a null cell or one already in the list.
    bool addCell(QWidget* cell, QSize size);
    // One countChanged for the whole list; the widget's signals are blocked
    // while the cells are added.
    void addCells(const QVector<QWidget*>& cells, QSize size);
    void addCells(const QList<QWidget*>& cells, QSize size);
    // Does nothing for a null cell or one already in the list.
    void insertCell(int row, QWidget* cell, QSize size);
    // Without destroy the cell is handed back without a parent; with it the
    // cell is deleted later. The row itself is always deleted.
    void removeCell(QWidget* cell, bool destroy);
    // A row without cell is removed as it is.
    void removeCell(int row, bool destroy);
    // Removes every row, plain rows included, and deletes the cells later.
    void clearCell();

    QWidget* currentCell() const;
    void setCurrentCell(QWidget* cell);
    QWidget* cellAt(const QPoint& pos) const;
    QWidget* cellAt(int x, int y) const;
    void setSizeHint(QWidget* cell, QSize size);
    void setSizeHint(QSize size);
    // In address order, not in row order.
    QList<QWidget*> cellList() const;
    bool contains(QWidget* cell) const;
    int indexOfCell(QWidget* cell) const;

Q_SIGNALS:
    void cellPressed(QWidget* cell);
    void cellClicked(QWidget* cell);
    void cellDoubleClicked(QWidget* cell);
    void cellActivated(QWidget* cell);
    void cellEntered(QWidget* cell);
    void cellChanged(QWidget* cell);
    void currentCellChanged(QWidget* current, QWidget* previous);
    void countChanged(int counts);

private Q_SLOTS:
    void onItemPressed(QListWidgetItem* cell);
    void onItemClicked(QListWidgetItem* cell);
    void onItemDoubleClicked(QListWidgetItem* cell);
    void onItemActivated(QListWidgetItem* cell);
    void onItemEntered(QListWidgetItem* cell);
    void onItemChanged(QListWidgetItem* cell);
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    struct tagCellInfo
    {
        QWidget* cell;
        QListWidgetItem* item;
        QSize size;
        QMetaObject::Connection destroyed;
    };

    QWidget* cellOf(QListWidgetItem* item) const;
    void recordCell(QWidget* cell, QListWidgetItem* item, QSize size);
    void forgetCell(QWidget* cell);
    void releaseCell(QWidget* cell, bool destroy);
    void forgetAll();

    QMap<QWidget*, tagCellInfo> m_mapCells;
    QHash<QListWidgetItem*, QWidget*> m_hashItemCells;
    QVector<QMetaObject::Connection> m_modelConnections;
};

// A QItemEditorFactory without behaviour of its own. Copies share the
// registered creators, as QItemEditorFactory's do: copy only a factory that
// has none.
class BRENQUIL_EXPORT ItemEditorFactory : public QItemEditorFactory
{
public:
    ItemEditorFactory();
    ItemEditorFactory(const ItemEditorFactory& other);
    ItemEditorFactory& operator=(const ItemEditorFactory& other);
    ~ItemEditorFactory() override;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_LISTVIEW_H
