#ifndef BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_H
#define BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_H

#include "brenquil_global.h"
#include "itemviews/StandardItemModel.h"

#include <QPersistentModelIndex>
#include <QVector>

namespace morvu {

class CombinationModelPrivate;
class ModelSourceWalker;

// Holds copies of the rows of several source QStandardItemModels, one block per
// source under a root index, in list order, and keeps them in step with the
// sources' row insertions, removals, data changes and role removals (a reset,
// sort or move of a source copies its block again). Edits of the copies stay
// here; SetSourceData writes through to the owning source. Hosts derive their
// own model from it.
class BRENQUIL_EXPORT CombinationModel : public StandardItemModel
{
    Q_OBJECT
public:
    bool AddModel(QStandardItemModel* model);
    // Refused for a null, listed or cyclic model, a position past the end, and
    // rows already under the root index before the first source.
    bool InsertModel(unsigned int position, QStandardItemModel* model);
    // Only while no source is listed.
    void SetRootIndex(const QModelIndex& index);
    QModelIndex RootIndex() const;
    bool SetSourceData(const QModelIndex& index, const QVariant& value, int role);

Q_SIGNALS:
    void SignalModelAboutToBeInserted(QStandardItemModel* pModel);
    void SignalModelInserted(QStandardItemModel* pModel);

protected:
    explicit CombinationModel(QObject* parent = nullptr);
    ~CombinationModel() override;

    // The copies keep the sources' order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    QModelIndex MapToSource(const QModelIndex& index) const;
    QStandardItemModel* GetSourceModel(const QModelIndex& index) const;
    QStandardItemModel* GetModel(int position) const;
    QStandardItemModel* GetModel(const QModelIndex& index) const;
    void GetAllModels(QVector<QStandardItemModel*>& models) const;
    bool RemoveModel(QStandardItemModel* model);
    void RemoveAllModels();

private:
    int GetModelBeginRow(const QAbstractItemModel* model) const;
    bool IsExitSourceModel(const QAbstractItemModel* model) const;

    friend class CombinationModelPrivate;
    friend class ModelSourceWalker;
    QVector<QStandardItemModel*> m_vecModels;
    QPersistentModelIndex m_miRootIndex;
    CombinationModelPrivate* d;

    Q_PRIVATE_SLOT(d, void OnSourceRowsInserted(QModelIndex miParent, int iFirst, int iLast))
    Q_PRIVATE_SLOT(d, void OnSourceRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast))
    Q_PRIVATE_SLOT(d, void OnSourceDataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight))
    Q_PRIVATE_SLOT(d, void OnSourceRemoveKeyRole(QModelIndex miSource, int iRole))
    Q_PRIVATE_SLOT(d, void OnDestroyed(QObject* pObject))
    Q_PRIVATE_SLOT(d, void OnRowsInsertedThis(QModelIndex miCur, int iFirst, int iLast))
    Q_PRIVATE_SLOT(d, void OnRowsRemovedThis(QModelIndex miCur, int iFirst, int iLast))
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_H
