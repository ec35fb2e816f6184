#ifndef BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_H
#define BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_H

#include "brenquil_global.h"
#include "itemviews/ModelKeyMapping.h"

#include <QAbstractItemModel>
#include <QVector>

namespace morvu {

class Combination_ModelPrivate;
class ModelSourceWalker;

// Shows several source models as one, without copying them: their top-level
// rows follow each other in list order, and below the top level every source's
// tree is mirrored. A root model gives the column count and the header data
// and, when it has rows, one extra top-level row (showing its first cell) under
// which all the sources' rows hang. Reads and writes go to the owning source.
class BRENQUIL_EXPORT Combination_Model : public QAbstractItemModel, public ModelKeyMapping
{
    Q_OBJECT
public:
    explicit Combination_Model(QObject* parent = nullptr);
    ~Combination_Model() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    // Rows come from the sources: not supported here.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Columns belong to the root model, whatever the parent.
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QModelIndex MapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    QAbstractItemModel* GetModelByProxyIndex(const QModelIndex& proxyIndex) const;

    // Configuration: SetRootModel first, if at all (any read makes the default
    // root, after which it is ignored); SetColumnCount otherwise.
    void SetColumnCount(int count);
    void SetRootModel(QAbstractItemModel* model);
    QAbstractItemModel* GetRootModel() const;

    // Sources are not owned. A model that would reach this one (itself, or
    // through other combination or proxy models) is refused.
    bool AddModel(QAbstractItemModel* model);
    bool InsertModel(int position, QAbstractItemModel* model);
    bool RemoveModel(QAbstractItemModel* model);
    bool DeleteModel(QAbstractItemModel* model);
    void RemoveAllModels();
    void DeleteAllModels();
    void GetAllModels(QVector<QAbstractItemModel*>& models) const;
    int GetModelCount() const;
    QAbstractItemModel* GetModel(int position) const;

private:
    friend class Combination_ModelPrivate;
    friend class ModelSourceWalker;
    Combination_ModelPrivate* d;

    Q_PRIVATE_SLOT(d, void OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight))
    Q_PRIVATE_SLOT(d, void OnSourceAboutToBeReset())
    Q_PRIVATE_SLOT(d, void OnSourceReset())
    Q_PRIVATE_SLOT(d, void OnSourceModelDestroyed(QObject* pObject))
    Q_PRIVATE_SLOT(d, void OnSourceLayoutAboutToBeChanged())
    Q_PRIVATE_SLOT(d, void OnSourceLayoutChanged())
    Q_PRIVATE_SLOT(d, void OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnClearMapping())
    Q_PRIVATE_SLOT(d, void OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight))
    Q_PRIVATE_SLOT(d, void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnRootRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(d, void OnRootModelDestroyed(QObject* pObject))
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_H
