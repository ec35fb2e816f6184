#ifndef BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_P_H
#define BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_P_H

#include "brenquil_internal_p.h"
#include "itemviews/Combination_Model.h"

#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QVector>

namespace morvu {

// The engine behind Combination_Model. Nothing sorts or filters, so a record
// needs no row tables: proxy positions are source rows, except for one gap of
// source rows that the proxy does not show yet (an insertion being announced)
// or no longer shows (a removal the source has not finished). Records are made
// on first access and reached from their parent's record by position, so no
// lookup scans; each keeps its source parent as a persistent index, which
// follows the source's own changes.
class BRENQUIL_AUTOTEST_EXPORT Combination_ModelPrivate : public QObject
{
public:
    struct MappingParam
    {
        virtual ~MappingParam();

        int SourceRow(int position) const
        {
            if (position < 0 || position >= iRows)
                return -1;
            return (iGapSize > 0 && position >= iGapStart) ? position + iGapSize : position;
        }
        int ProxyPosition(int sourceRow) const
        {
            int position = sourceRow;
            if (iGapSize > 0 && sourceRow >= iGapStart) {
                if (sourceRow < iGapStart + iGapSize)
                    return -1;
                position -= iGapSize;
            }
            return (position >= 0 && position < iRows) ? position : -1;
        }
        int SourceRowCount() const { return iRows + iGapSize; }

        QAbstractItemModel* pSourceModel = nullptr;
        QObject* pSourceObject = nullptr; // the same object, for its destroyed signal
        MappingParam* pParent = nullptr;  // the record holding the parent cell; null at a top level
        QPersistentModelIndex miSourceParent;
        int iRowOffset = 0; // proxy row of position 0; non-zero only at a source's top level
        int iRows = 0;      // rows the proxy shows
        int iColumns = 0;   // the source's columns under the parent
        int iGapStart = 0;
        int iGapSize = 0;
        // Children of column 0 by position (empty until one is made), and of
        // other columns by (position, column).
        QVector<MappingParam*> vecChildren;
        QHash<quint64, MappingParam*> hashOtherChildren;
    };

    explicit Combination_ModelPrivate(Combination_Model* owner);
    ~Combination_ModelPrivate() override;

    // Slots of the owner, in its meta-object order.
    void OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnSourceAboutToBeReset();
    void OnSourceReset();
    void OnSourceModelDestroyed(QObject* pObject);
    void OnSourceLayoutAboutToBeChanged();
    void OnSourceLayoutChanged();
    void OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnClearMapping();
    void OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd);
    void OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootModelDestroyed(QObject* pObject);

    QAbstractItemModel* GetRoot() const;
    void ConnectRoot(QAbstractItemModel* root) const;
    bool RootShown() const;
    QModelIndex TopParent() const;
    int TotalTopRows() const;
    MappingParam* TopAt(int proxyRow) const;
    MappingParam* TopOf(const QAbstractItemModel* model) const;
    int PositionOf(const QAbstractItemModel* model) const;
    void RecomputeRowOffsets();
    void RebuildModelOrder();

    // The record of the children of a proxy cell; made when create is set and
    // the source cell has children.
    MappingParam* ChildRecord(const QModelIndex& proxyParent, bool create) const;
    // The record of a source parent, reached from the source's top level;
    // create makes missing records on the way even without children.
    MappingParam* FindRecord(const QAbstractItemModel* model, const QModelIndex& sourceParent, bool create) const;
    MappingParam* MakeChild(MappingParam* parent, int position, const QModelIndex& sourceParent) const;
    MappingParam* StoredChild(const MappingParam* parent, int position, int column) const;

    QModelIndex ProxyToSource(const QModelIndex& proxyIndex, bool skipRoot) const;
    QModelIndex SourceToProxy(const QModelIndex& sourceIndex) const;
    QModelIndex ProxyOfRecordParent(const MappingParam* record) const;

    void InsertPositions(MappingParam* record, int position, int count);
    void TakePositions(MappingParam* record, int position, int count, QVector<MappingParam*>& taken);
    void TakeChildren(MappingParam* record, QVector<MappingParam*>& taken);
    void InvalidateDeepIndexes(const QAbstractItemModel* model);
    void RemoveBlock(MappingParam* top, QVector<MappingParam*>& taken);
    void InsertBlock(MappingParam* top);
    void Resync(QAbstractItemModel* model);
    void BeginSourceLayout(QAbstractItemModel* model);
    void EndSourceLayout(QAbstractItemModel* model);
    void ForgetSources(QVector<MappingParam*>& taken);
    void ConnectSource(QAbstractItemModel* model);
    QAbstractItemModel* SenderModel() const;

    Combination_Model* q;
    QVector<int> m_vecOrder;
    QVector<int> m_vecOrderInverse;
    QVector<QAbstractItemModel*> m_vecModels;
    QVector<MappingParam*> m_vecTops; // the sources' top-level records, in list order
    QAbstractItemModel* m_pDestroyingModel = nullptr;
    mutable bool m_bRootMapping = false; // the root level answers only row 0 once made
    QAbstractItemModel* m_pRootModel = nullptr;
    bool m_bRootDestroyed = false;
    mutable QStandardItemModel* m_pDefaultRoot = nullptr;
    mutable bool m_bRootShown = false; // the top level is one row showing the root's first cell

    // A source layout change in progress: its persistent proxy indexes with
    // the source cells they showed.
    struct PendingLayout
    {
        QModelIndexList proxyIndexes;
        QList<QPersistentModelIndex> sourceIndexes;
    };
    QHash<const QAbstractItemModel*, PendingLayout> m_hashPendingLayouts;
    QVector<const QAbstractItemModel*> m_vecResetting;
    // A removal of root rows announced and not finished.
    bool m_bRootRemoval = false;
    bool m_bRootRemovalEmpties = false;
    bool m_bRootRemovalRowZero = false;
};

// Follows the sources, roots and proxy sources of models, so that no model
// becomes a source of itself.
class BRENQUIL_AUTOTEST_EXPORT ModelSourceWalker
{
public:
    static bool Reaches(const QAbstractItemModel* from, const QAbstractItemModel* target);
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBINATION_MODEL_P_H
