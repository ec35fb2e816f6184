/*
 * Presents several models as one tree without copying them. The root model supplies the columns
 * and headers and, if it has rows, one top-level row under which the sources' rows are stacked in
 * list order; otherwise they form the top level. Each index carries a pointer to the record of its
 * source parent, or nullptr for the root row, and records below a source's top level are built on
 * demand. Source signals change the records between this model's own begin and end calls. A root
 * model has to be set before anything reads the counts, and columns must exist before a source is
 * accepted.
 */
#include "itemviews/Combination_Model.h"

#include "brenquil_logging_p.h"
#include "itemviews/Combination_Model_p.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/KeywordColour_p.h"

#include <algorithm>

namespace morvu {

namespace {

// Packs the position into the upper 32 bits and the column into the lower: position 3 and column 2
// give 3 * 4294967296 + 2 = 12884901890. keyPosition and keyColumn take it apart again.
quint64 cellKey(int position, int column)
{
    return (quint64(quint32(position)) << 32) | quint32(column);
}

int keyPosition(quint64 key)
{
    return int(quint32(key >> 32));
}

int keyColumn(quint64 key)
{
    return int(quint32(key));
}

} // namespace

using MappingParam = Combination_ModelPrivate::MappingParam;

// A record owns its children, so deleting one frees the whole subtree. Records that have to
// outlive a change are first moved out with TakeChildren or TakePositions.
Combination_ModelPrivate::MappingParam::~MappingParam()
{
    qDeleteAll(vecChildren);
    qDeleteAll(hashOtherChildren);
}

Combination_ModelPrivate::Combination_ModelPrivate(Combination_Model* owner) : q(owner) {}

Combination_ModelPrivate::~Combination_ModelPrivate()
{
    qDeleteAll(m_vecTops);
}

// ---- root ----

QAbstractItemModel* Combination_ModelPrivate::GetRoot() const
{
    if (m_pRootModel && !m_bRootDestroyed)
        return m_pRootModel;
    // With no root model set, the first call builds an empty default root. That settles the
    // question for good, since SetRootModel refuses once it exists; even reading columnCount is
    // enough to get here.
    if (!m_pDefaultRoot) {
        m_pDefaultRoot = new QStandardItemModel(q);
        m_bRootShown = false;
        ConnectRoot(m_pDefaultRoot);
    }
    return m_pDefaultRoot;
}

void Combination_ModelPrivate::ConnectRoot(QAbstractItemModel* root) const
{
    if (!root)
        return;
    QObject::connect(root, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), q,
                     SLOT(OnRootDataChanged(QModelIndex, QModelIndex)));
    QObject::connect(root, SIGNAL(headerDataChanged(Qt::Orientation, int, int)), q,
                     SLOT(OnRootHeaderDataChanged(Qt::Orientation, int, int)));
    QObject::connect(root, SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsAboutToBeInserted(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(rowsInserted(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsInserted(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsAboutToBeRemoved(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(rowsRemoved(QModelIndex, int, int)), q,
                     SLOT(OnRootRowsRemoved(QModelIndex, int, int)));
    QObject::connect(root, SIGNAL(destroyed(QObject*)), q, SLOT(OnRootModelDestroyed(QObject*)));

    // The root's columns are the model's columns at every level; views watch
    // the top level, so its column changes and resets are passed on there.
    Combination_Model* owner = q;
    QObject::connect(root, &QAbstractItemModel::columnsAboutToBeInserted, owner,
                     [owner](const QModelIndex& parent, int first, int last) {
                         // Deeper levels of the root are not shown, so their column changes are
                         // dropped.
                         if (!parent.isValid())
                             owner->beginInsertColumns(QModelIndex(), first, last);
                     });
    QObject::connect(root, &QAbstractItemModel::columnsInserted, owner, [owner](const QModelIndex& parent) {
        if (!parent.isValid())
            owner->endInsertColumns();
    });
    QObject::connect(root, &QAbstractItemModel::columnsAboutToBeRemoved, owner,
                     [owner](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid())
                             owner->beginRemoveColumns(QModelIndex(), first, last);
                     });
    QObject::connect(root, &QAbstractItemModel::columnsRemoved, owner, [owner](const QModelIndex& parent) {
        if (!parent.isValid())
            owner->endRemoveColumns();
    });
    QObject::connect(root, &QAbstractItemModel::modelAboutToBeReset, owner, [owner] { owner->beginResetModel(); });
    QObject::connect(root, &QAbstractItemModel::modelReset, owner, [owner] {
        // The flag is read again before endResetModel, because views ask for the new shape as soon
        // as the reset ends.
        owner->d->m_bRootShown = owner->d->GetRoot()->hasChildren(QModelIndex());
        owner->endResetModel();
    });
}

bool Combination_ModelPrivate::RootShown() const
{
    // Called for its side effect: it creates the default root if needed, which sets the flag. The
    // flag is stored instead of asking the root each time, so that the shape seen here changes
    // with this model's announcement and not with the root itself.
    GetRoot();
    return m_bRootShown;
}

QModelIndex Combination_ModelPrivate::TopParent() const
{
    // A null internal pointer marks the root row; the sources' rows hang below its column 0.
    return RootShown() ? q->createIndex(0, 0, nullptr) : QModelIndex();
}

// ---- sources' top levels ----

int Combination_ModelPrivate::TotalTopRows() const
{
    if (m_vecTops.isEmpty())
        return 0;
    // Relies on the offsets being current: blocks of 2 and 3 rows give 2 + 3 = 5.
    const MappingParam* last = m_vecTops.last();
    return last->iRowOffset + last->iRows;
}

MappingParam* Combination_ModelPrivate::TopAt(int proxyRow) const
{
    // Blocks without rows are passed over: with 2, 0 and 3 rows the blocks end at 2, 2 and 5, so
    // row 2 belongs to the third. Row 5 is past the end and gives nullptr.
    if (proxyRow < 0)
        return nullptr;
    // Offsets only grow, so the owner is the first block ending after the row.
    auto it = std::upper_bound(m_vecTops.cbegin(), m_vecTops.cend(), proxyRow,
                               [](int row, const MappingParam* top) { return row < top->iRowOffset + top->iRows; });
    if (it == m_vecTops.cend() || (*it)->iRowOffset > proxyRow)
        return nullptr;
    return *it;
}

MappingParam* Combination_ModelPrivate::TopOf(const QAbstractItemModel* model) const
{
    // m_vecTops and m_vecModels run in parallel, one record for each source at the same position,
    // and have to be changed together.
    const int position = PositionOf(model);
    return position < 0 ? nullptr : m_vecTops.at(position);
}

int Combination_ModelPrivate::PositionOf(const QAbstractItemModel* model) const
{
    if (!model)
        return -1;
    // The pointer is only compared, so this also works for a source that is being destroyed.
    return m_vecModels.indexOf(const_cast<QAbstractItemModel*>(model));
}

// Has to follow every change to a block's row count or place. Blocks of 2, 3 and 4 rows get the
// offsets 0, 2 and 5.
void Combination_ModelPrivate::RecomputeRowOffsets()
{
    int offset = 0;
    for (MappingParam* top : qAsConst(m_vecTops)) {
        top->iRowOffset = offset;
        offset += top->iRows;
    }
}

void Combination_ModelPrivate::RebuildModelOrder()
{
    const int n = m_vecModels.size();
    m_vecOrder.resize(n);
    m_vecOrderInverse.resize(n);
    for (int i = 0; i < n; ++i) {
        m_vecOrder[i] = i;
        m_vecOrderInverse[i] = i;
    }
}

// ---- records ----

MappingParam* Combination_ModelPrivate::StoredChild(const MappingParam* parent, int position, int column) const
{
    // Column 0 is kept in a vector indexed by position, other columns in a hash. The vector may be
    // shorter than the row count, because it grows when a record is first stored; a position past
    // its end has no record yet.
    if (column == 0)
        return position < parent->vecChildren.size() ? parent->vecChildren.at(position) : nullptr;
    return parent->hashOtherChildren.value(cellKey(position, column), nullptr);
}

// Reads the counts from the source at this moment, so it matters whether it is called before or
// after the source changes its rows. The caller has checked that no record is stored for the cell;
// a second one would replace it without freeing it.
MappingParam* Combination_ModelPrivate::MakeChild(MappingParam* parent, int position,
                                                  const QModelIndex& sourceParent) const
{
    auto* child = new MappingParam;
    child->pSourceModel = parent->pSourceModel;
    child->pSourceObject = parent->pSourceObject;
    child->pParent = parent;
    child->miSourceParent = sourceParent;
    child->iRows = parent->pSourceModel->rowCount(sourceParent);
    child->iColumns = parent->pSourceModel->columnCount(sourceParent);
    const int column = sourceParent.column();
    if (column == 0) {
        if (parent->vecChildren.size() < parent->iRows)
            parent->vecChildren.resize(parent->iRows);
        parent->vecChildren[position] = child;
    } else {
        parent->hashOtherChildren.insert(cellKey(position, column), child);
    }
    return child;
}

// Looks up the record that describes the children of a proxy cell. With create set, one is made if
// the source says the cell has children, so a leaf gives nullptr, which the callers treat as no
// rows.
MappingParam* Combination_ModelPrivate::ChildRecord(const QModelIndex& proxyParent, bool create) const
{
    auto* parent = static_cast<MappingParam*>(proxyParent.internalPointer());
    if (!parent || parent->pSourceModel == m_pDestroyingModel)
        return nullptr;
    // The row in this model minus the block's offset: row 7 in a block that starts at 5 is
    // position 2.
    const int position = proxyParent.row() - parent->iRowOffset;
    const int column = proxyParent.column();
    if (position < 0 || position >= parent->iRows || column >= parent->iColumns)
        return nullptr;
    if (MappingParam* child = StoredChild(parent, position, column))
        return child;
    if (!create)
        return nullptr;
    const QModelIndex source = parent->pSourceModel->index(parent->SourceRow(position), column, parent->miSourceParent);
    if (!source.isValid() || !parent->pSourceModel->hasChildren(source))
        return nullptr;
    return MakeChild(parent, position, source);
}

// The same search from the source's side, climbing to the top level and coming back down through
// the recursion. Without create, nullptr means that no record exists for this level. With create,
// a record is made even for a cell without children, so that rows can be added to it.
MappingParam* Combination_ModelPrivate::FindRecord(const QAbstractItemModel* model, const QModelIndex& sourceParent,
                                                   bool create) const
{
    if (!sourceParent.isValid())
        return TopOf(model);
    if (sourceParent.model() != model)
        return nullptr;
    MappingParam* parent = FindRecord(model, sourceParent.parent(), create);
    if (!parent)
        return nullptr;
    const int position = parent->ProxyPosition(sourceParent.row());
    if (position < 0 || sourceParent.column() >= parent->iColumns)
        return nullptr;
    if (MappingParam* child = StoredChild(parent, position, sourceParent.column()))
        return child;
    return create ? MakeChild(parent, position, sourceParent) : nullptr;
}

// Keeps each child record with its row when rows come in. Two rows inserted at position 2 move the
// record of row 4 to 6 and leave that of row 1; the new positions start without records.
void Combination_ModelPrivate::InsertPositions(MappingParam* record, int position, int count)
{
    if (!record->vecChildren.isEmpty())
        record->vecChildren.insert(qMin(position, record->vecChildren.size()), count, nullptr);
    if (record->hashOtherChildren.isEmpty())
        return;
    QHash<quint64, MappingParam*> shifted;
    for (auto it = record->hashOtherChildren.cbegin(); it != record->hashOtherChildren.cend(); ++it) {
        const int p = keyPosition(it.key());
        shifted.insert(cellKey(p >= position ? p + count : p, keyColumn(it.key())), it.value());
    }
    record->hashOtherChildren.swap(shifted);
}

// The opposite of InsertPositions: records of the removed rows go to taken, and later ones move
// up. Removing positions 1 to 2 brings the record of row 3 to row 1. The taken records are not
// deleted here, as indexes may still point to them until the removal has been announced.
void Combination_ModelPrivate::TakePositions(MappingParam* record, int position, int count,
                                             QVector<MappingParam*>& taken)
{
    if (position < record->vecChildren.size()) {
        const int n = qMin(count, record->vecChildren.size() - position);
        for (int i = position; i < position + n; ++i) {
            if (record->vecChildren.at(i))
                taken.append(record->vecChildren.at(i));
        }
        record->vecChildren.remove(position, n);
    }
    if (record->hashOtherChildren.isEmpty())
        return;
    QHash<quint64, MappingParam*> shifted;
    for (auto it = record->hashOtherChildren.cbegin(); it != record->hashOtherChildren.cend(); ++it) {
        const int p = keyPosition(it.key());
        if (p >= position && p < position + count)
            taken.append(it.value());
        else
            shifted.insert(cellKey(p >= position ? p - count : p, keyColumn(it.key())), it.value());
    }
    record->hashOtherChildren.swap(shifted);
}

void Combination_ModelPrivate::TakeChildren(MappingParam* record, QVector<MappingParam*>& taken)
{
    for (MappingParam* child : qAsConst(record->vecChildren)) {
        if (child)
            taken.append(child);
    }
    record->vecChildren.clear();
    for (MappingParam* child : qAsConst(record->hashOtherChildren))
        taken.append(child);
    record->hashOtherChildren.clear();
}

// ---- mapping ----

QModelIndex Combination_ModelPrivate::ProxyToSource(const QModelIndex& proxyIndex, bool skipRoot) const
{
    if (!proxyIndex.isValid())
        return QModelIndex();
    if (proxyIndex.model() != q) {
        qCWarning(lcItemViews) << "CCombinationModel: index from wrong model passed to ProxyToSource";
        return QModelIndex();
    }
    auto* record = static_cast<MappingParam*>(proxyIndex.internalPointer());
    // No record means the root row, which has a source cell only while the root is shown; skipRoot
    // lets the caller leave it out.
    if (!record) {
        if (skipRoot || !RootShown())
            return QModelIndex();
        return GetRoot()->index(proxyIndex.row(), proxyIndex.column(), QModelIndex());
    }
    if (!record->pSourceModel || record->pSourceModel == m_pDestroyingModel)
        return QModelIndex();
    const int sourceRow = record->SourceRow(proxyIndex.row() - record->iRowOffset);
    // This model has the root's columns, so with 5 of them and a source of 3, columns 3 and 4
    // exist here but lead to no source cell.
    if (sourceRow < 0 || proxyIndex.column() >= record->iColumns)
        return QModelIndex();
    return record->pSourceModel->index(sourceRow, proxyIndex.column(), record->miSourceParent);
}

QModelIndex Combination_ModelPrivate::SourceToProxy(const QModelIndex& sourceIndex) const
{
    // The invalid index, the parent of a source's top level, corresponds to the root row.
    if (!sourceIndex.isValid())
        return RootShown() ? q->createIndex(0, 0, nullptr) : QModelIndex();
    if (sourceIndex.model() == m_pDestroyingModel)
        return QModelIndex();
    MappingParam* record = FindRecord(sourceIndex.model(), sourceIndex.parent(), true);
    if (!record)
        return QModelIndex();
    // Columns past the root's are not shown, and a row inside a gap has no position; both give an
    // invalid index.
    const int position = record->ProxyPosition(sourceIndex.row());
    const int column = sourceIndex.column();
    if (position < 0 || column >= record->iColumns || column >= q->columnCount())
        return QModelIndex();
    return q->createIndex(record->iRowOffset + position, column, record);
}

QModelIndex Combination_ModelPrivate::ProxyOfRecordParent(const MappingParam* record) const
{
    // Builds the parent index from the record alone, without searching. A deeper record finds its
    // place through its source parent, so it gives an invalid index once that cell is gone.
    if (!record->pParent)
        return TopParent();
    const MappingParam* parent = record->pParent;
    const QModelIndex& source = record->miSourceParent;
    if (!source.isValid())
        return QModelIndex();
    const int position = parent->ProxyPosition(source.row());
    if (position < 0 || source.column() >= q->columnCount())
        return QModelIndex();
    return q->createIndex(parent->iRowOffset + position, source.column(), const_cast<MappingParam*>(parent));
}

// ---- structural helpers ----

void Combination_ModelPrivate::InvalidateDeepIndexes(const QAbstractItemModel* model)
{
    // Below the top level a proxy index is placed through its source parent;
    // once that is gone or stale it could not be found again, so it is let go
    // before anything else happens.
    QModelIndexList from;
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex& index : persistent) {
        auto* record = static_cast<MappingParam*>(index.internalPointer());
        if (record && record->pParent && record->pSourceModel == model)
            from.append(index);
    }
    if (from.isEmpty())
        return;
    QModelIndexList to;
    to.reserve(from.size());
    for (int i = 0; i < from.size(); ++i)
        to.append(QModelIndex());
    q->changePersistentIndexList(from, to);
}

void Combination_ModelPrivate::RemoveBlock(MappingParam* top, QVector<MappingParam*>& taken)
{
    const int n = top->iRows;
    // The announcement uses the old offset and count. The record and all offsets have to be
    // updated before endRemoveRows, when views read the new shape. An empty block is not
    // announced, as its last row would lie before its first.
    if (n > 0)
        q->beginRemoveRows(TopParent(), top->iRowOffset, top->iRowOffset + n - 1);
    top->iRows = 0;
    top->iGapSize = 0;
    TakeChildren(top, taken);
    RecomputeRowOffsets();
    if (n > 0)
        q->endRemoveRows();
}

// Expects a block with no rows, as RemoveBlock leaves it. The row count is taken over only after
// beginInsertRows, so that views see the old shape until then.
void Combination_ModelPrivate::InsertBlock(MappingParam* top)
{
    QAbstractItemModel* model = top->pSourceModel;
    top->iColumns = model->columnCount(QModelIndex());
    const int n = model->rowCount(QModelIndex());
    if (n <= 0)
        return;
    q->beginInsertRows(TopParent(), top->iRowOffset, top->iRowOffset + n - 1);
    top->iRows = n;
    RecomputeRowOffsets();
    q->endInsertRows();
}

// Drops the whole block and reads it anew, for a source whose report does not fit the records.
void Combination_ModelPrivate::Resync(QAbstractItemModel* model)
{
    MappingParam* top = TopOf(model);
    if (!top)
        return;
    QVector<MappingParam*> taken;
    InvalidateDeepIndexes(model);
    RemoveBlock(top, taken);
    InsertBlock(top);
    qDeleteAll(taken);
}

void Combination_ModelPrivate::BeginSourceLayout(QAbstractItemModel* model)
{
    // A second start for the same source keeps the first pairing, which was made before the change
    // began.
    if (!model || m_hashPendingLayouts.contains(model) || m_vecResetting.contains(model))
        return;
    PendingLayout pending;
    // Emitted before the list is read, as views may store persistent indexes in answer to it, and
    // those have to be moved too.
    Q_EMIT q->layoutAboutToBeChanged();
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex& index : persistent) {
        auto* record = static_cast<MappingParam*>(index.internalPointer());
        if (record && record->pSourceModel == model) {
            pending.proxyIndexes.append(index);
            // A persistent source index follows its cell through the source's change and is mapped
            // back in EndSourceLayout.
            pending.sourceIndexes.append(QPersistentModelIndex(ProxyToSource(index, false)));
        }
    }
    m_hashPendingLayouts.insert(model, pending);
}

void Combination_ModelPrivate::EndSourceLayout(QAbstractItemModel* model)
{
    // Closes what BeginSourceLayout opened: rebuilds the source's records from its new counts,
    // then moves the persistent indexes to the rows their source cells have now.
    MappingParam* top = TopOf(model);
    if (!top || m_vecResetting.contains(model))
        return;
    const bool paired = m_hashPendingLayouts.contains(model);
    PendingLayout pending = m_hashPendingLayouts.take(model);
    // Without its start the old records may be stale: the source's indexes
    // are let go instead of being read through them.
    if (!paired)
        Q_EMIT q->layoutAboutToBeChanged();

    QModelIndexList from = pending.proxyIndexes;
    QModelIndexList to;
    // Other sources' top-level rows move when this block changes size.
    struct Moved
    {
        QModelIndex index;
        MappingParam* top;
        int position;
    };
    QVector<Moved> moved;
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex& index : persistent) {
        auto* record = static_cast<MappingParam*>(index.internalPointer());
        if (!record)
            continue;
        if (record->pSourceModel == model) {
            if (!paired)
                from.append(index);
        } else if (!record->pParent) {
            // The position inside the block stays valid when offsets change. If a first block
            // grows from 2 to 4 rows, row 0 of the next one moves from 2 to 4.
            moved.append({index, record, index.row() - record->iRowOffset});
        }
    }

    QVector<MappingParam*> taken;
    // The child records describe the old layout; SourceToProxy below builds new ones as it needs
    // them.
    TakeChildren(top, taken);
    qDeleteAll(taken);
    top->iGapSize = 0;
    top->iRows = model->rowCount(QModelIndex());
    top->iColumns = model->columnCount(QModelIndex());
    RecomputeRowOffsets();

    // A source cell that went away takes its proxy index with it (an invalid
    // source index would name the root row).
    for (const QPersistentModelIndex& source : qAsConst(pending.sourceIndexes))
        to.append(source.isValid() ? SourceToProxy(source) : QModelIndex());
    // Fills up the unpaired case: both lists must have the same length, and an invalid target
    // drops the index.
    while (to.size() < from.size())
        to.append(QModelIndex());
    for (const Moved& m : qAsConst(moved)) {
        from.append(m.index);
        to.append(q->createIndex(m.top->iRowOffset + m.position, m.index.column(), m.top));
    }
    q->changePersistentIndexList(from, to);
    Q_EMIT q->layoutChanged();
}

void Combination_ModelPrivate::ForgetSources(QVector<MappingParam*>& taken)
{
    // Makes no announcement, so callers wrap it in their own reset or removal and delete the
    // records afterwards. The sources are disconnected, not deleted.
    for (QAbstractItemModel* model : qAsConst(m_vecModels))
        QObject::disconnect(model, nullptr, q, nullptr);
    taken += m_vecTops;
    m_vecTops.clear();
    m_vecModels.clear();
    m_hashPendingLayouts.clear();
    m_vecResetting.clear();
    RebuildModelOrder();
}

void Combination_ModelPrivate::ConnectSource(QAbstractItemModel* model)
{
    // The paired signals matter here: at the first of a pair the records still match the source as
    // it was, and the second settles them after the change.
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), q,
                     SLOT(OnSourceDataChanged(QModelIndex, QModelIndex)));
    QObject::connect(model, SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)), q,
                     SLOT(OnSourceRowsAboutToBeInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), q,
                     SLOT(OnSourceRowsInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(columnsAboutToBeInserted(QModelIndex, int, int)), q,
                     SLOT(OnSourceColumnsAboutToBeInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(columnsInserted(QModelIndex, int, int)), q,
                     SLOT(OnSourceColumnsInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), q,
                     SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), q,
                     SLOT(OnSourceRowsRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(columnsAboutToBeRemoved(QModelIndex, int, int)), q,
                     SLOT(OnSourceColumnsAboutToBeRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(columnsRemoved(QModelIndex, int, int)), q,
                     SLOT(OnSourceColumnsRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(layoutAboutToBeChanged()), q, SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(layoutChanged()), q, SLOT(OnSourceLayoutChanged()));
    QObject::connect(model, SIGNAL(modelAboutToBeReset()), q, SLOT(OnSourceAboutToBeReset()));
    QObject::connect(model, SIGNAL(modelReset()), q, SLOT(OnSourceReset()));
    QObject::connect(model, SIGNAL(destroyed(QObject*)), q, SLOT(OnSourceModelDestroyed(QObject*)));
    // Moves reorder like a layout change.
    QObject::connect(model, SIGNAL(rowsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)), q,
                     SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), q,
                     SLOT(OnSourceLayoutChanged()));
    QObject::connect(model, SIGNAL(columnsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)), q,
                     SLOT(OnSourceLayoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(columnsMoved(QModelIndex, int, int, QModelIndex, int)), q,
                     SLOT(OnSourceLayoutChanged()));
}

QAbstractItemModel* Combination_ModelPrivate::SenderModel() const
{
    // sender() is the model whose signal is being handled. One that is no longer listed gives
    // nullptr, and the calling slot then does nothing.
    auto* model = qobject_cast<QAbstractItemModel*>(q->sender());
    return PositionOf(model) >= 0 ? model : nullptr;
}

// ---- source slots ----

void Combination_ModelPrivate::OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    if (!miSourceTopLeft.isValid() || !miSourceBottomRight.isValid())
        return;
    QAbstractItemModel* model = SenderModel();
    if (!model || model == m_pDestroyingModel || miSourceTopLeft.model() != model
        || miSourceBottomRight.model() != model || m_vecResetting.contains(model))
        return;
    const QModelIndex parent = miSourceTopLeft.parent();
    if (parent != miSourceBottomRight.parent())
        return;
    // Without a record no index of this level is in use, so there is nothing to announce.
    MappingParam* record = FindRecord(model, parent, false);
    if (!record)
        return;
    const int top = qMax(miSourceTopLeft.row(), 0);
    const int bottom = qMin(miSourceBottomRight.row(), record->SourceRowCount() - 1);
    int first = -1;
    int last = -1;
    // Moves both ends inwards to rows this model shows, since rows in a gap have no position.
    for (int row = top; row <= bottom && first < 0; ++row)
        first = record->ProxyPosition(row);
    for (int row = bottom; row >= top && last < 0; --row)
        last = record->ProxyPosition(row);
    const int column = miSourceTopLeft.column();
    const int lastColumn = q->columnCount() - 1;
    if (first < 0 || last < first || column > miSourceBottomRight.column() || column >= record->iColumns
        || column > lastColumn)
        return;
    if (record->pParent && !ProxyOfRecordParent(record).isValid())
        return;
    // Announced up to the last column of this model, past the source's right edge: a change in
    // column 1 of 6 is announced as columns 1 to 5.
    Q_EMIT q->dataChanged(q->createIndex(record->iRowOffset + first, column, record),
                          q->createIndex(record->iRowOffset + last, lastColumn, record));
}

void Combination_ModelPrivate::OnSourceAboutToBeReset()
{
    QAbstractItemModel* model = SenderModel();
    MappingParam* top = TopOf(model);
    if (!top || m_vecResetting.contains(model))
        return;
    // An open layout change is ended first, so that the removal below does not fall inside it.
    if (m_hashPendingLayouts.remove(model))
        Q_EMIT q->layoutChanged();
    QVector<MappingParam*> taken;
    InvalidateDeepIndexes(model);
    RemoveBlock(top, taken);
    // From here until OnSourceReset the row, data and layout slots skip this source, whose block
    // now counts as empty.
    m_vecResetting.append(model);
    qDeleteAll(taken);
}

void Combination_ModelPrivate::OnSourceReset()
{
    QAbstractItemModel* model = SenderModel();
    MappingParam* top = TopOf(model);
    if (!top)
        return;
    // Not marked means that the start of the reset was not seen, so the old block is removed now.
    if (!m_vecResetting.removeAll(model)) {
        if (m_hashPendingLayouts.remove(model))
            Q_EMIT q->layoutChanged();
        QVector<MappingParam*> taken;
        InvalidateDeepIndexes(model);
        RemoveBlock(top, taken);
        qDeleteAll(taken);
    }
    InsertBlock(top);
}

void Combination_ModelPrivate::OnSourceModelDestroyed(QObject* pObject)
{
    int position = -1;
    // Compared by the stored object address, because sender() can no longer be cast to a model.
    for (int i = 0; i < m_vecTops.size() && position < 0; ++i) {
        if (m_vecTops.at(i)->pSourceObject == pObject)
            position = i;
    }
    if (position < 0)
        return;
    // The model part of the object is gone: nothing may call it now.
    m_pDestroyingModel = m_vecModels.at(position);
    // RemoveModel works from the stored counts and compares the pointer without following it.
    // Meanwhile m_pDestroyingModel makes ProxyToSource, ChildRecord, data and flags stop before
    // they would call the source.
    q->RemoveModel(m_pDestroyingModel);
    qCWarning(lcItemViews) << "---CCombination_ModelPrivate::OnSourceModelDestroyed--";
    m_pDestroyingModel = nullptr;
}

void Combination_ModelPrivate::OnSourceLayoutAboutToBeChanged()
{
    BeginSourceLayout(SenderModel());
}

void Combination_ModelPrivate::OnSourceLayoutChanged()
{
    EndSourceLayout(SenderModel());
}

void Combination_ModelPrivate::OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    // The record is made here even for a cell without children so far, because
    // OnSourceRowsInserted looks it up without creating it and would pass over the first rows of a
    // leaf.
    QAbstractItemModel* model = SenderModel();
    if (!model || m_vecResetting.contains(model))
        return;
    // The record keeps the count from before the insertion.
    FindRecord(model, miSourceParent, true);
}

void Combination_ModelPrivate::OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    QAbstractItemModel* model = SenderModel();
    if (!model || m_vecResetting.contains(model) || iStart < 0 || iEnd < iStart)
        return;
    MappingParam* record = FindRecord(model, miSourceParent, false);
    if (!record)
        return;
    // Rows cannot start past the known end, as with row 8 in a record of 5 rows. The records are
    // then out of step with the source, so the block is read anew.
    if (iStart > record->SourceRowCount()) {
        qCWarning(lcItemViews) << "CCombinationModel: invalid inserted rows reported by source model";
        Resync(model);
        return;
    }
    const int delta = iEnd - iStart + 1;
    const QModelIndex parent = ProxyOfRecordParent(record);
    const bool shown = !record->pParent || parent.isValid();
    // Until the announcement the new source rows are a gap the proxy skips.
    const int position = qMin(iStart, record->iRows);
    // The source has the rows already, so during beginInsertRows the old rows must be read around
    // them. With rows 2 to 3 inserted into 5, this model's row 2 still means source row 4 until
    // the gap is closed and the count becomes 7.
    record->iGapStart = iStart;
    record->iGapSize = delta;
    if (shown)
        q->beginInsertRows(parent, record->iRowOffset + position, record->iRowOffset + position + delta - 1);
    record->iGapSize = 0;
    record->iRows += delta;
    InsertPositions(record, position, delta);
    if (!record->pParent)
        RecomputeRowOffsets();
    if (shown)
        q->endInsertRows();
}

void Combination_ModelPrivate::OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    QAbstractItemModel* model = SenderModel();
    if (!model || m_vecResetting.contains(model) || iStart < 0 || iEnd < iStart)
        return;
    // Made now if missing: a record made later, before the source has removed
    // the rows, would count them.
    MappingParam* record = FindRecord(model, miSourceParent, true);
    if (!record || record->iGapSize > 0)
        return;
    // Clamped to the known rows: a removal of rows 3 to 9 from a record of 6 is treated as 3 to 5.
    const int last = qMin(iEnd, record->iRows - 1);
    if (last < iStart)
        return;
    const int delta = last - iStart + 1;
    const QModelIndex parent = ProxyOfRecordParent(record);
    const bool shown = !record->pParent || parent.isValid();
    if (shown)
        q->beginRemoveRows(parent, record->iRowOffset + iStart, record->iRowOffset + last);
    QVector<MappingParam*> taken;
    TakePositions(record, iStart, delta, taken);
    // The source still has the rows until it reports their removal.
    record->iRows -= delta;
    // Rows leave this model before they leave the source. After removing 1 to 2 of 6, row 1 here
    // reads source row 3; when OnSourceRowsRemoved clears the gap, the same cell has become source
    // row 1.
    record->iGapStart = iStart;
    record->iGapSize = delta;
    if (!record->pParent)
        RecomputeRowOffsets();
    if (shown)
        q->endRemoveRows();
    // Deleted after endRemoveRows, since indexes below the removed rows carry pointers to these
    // records.
    qDeleteAll(taken);
}

void Combination_ModelPrivate::OnSourceRowsRemoved(QModelIndex miSourceParent, int, int)
{
    QAbstractItemModel* model = SenderModel();
    if (!model || m_vecResetting.contains(model))
        return;
    if (MappingParam* record = FindRecord(model, miSourceParent, false)) {
        record->iGapStart = 0;
        record->iGapSize = 0;
    }
}

// The model's columns are the root's, so a source's column change cannot be
// announced as one: it is a layout change of that source.
void Combination_ModelPrivate::OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    QAbstractItemModel* model = SenderModel();
    if (!model)
        return;
    FindRecord(model, miSourceParent, true);
    BeginSourceLayout(model);
}

void Combination_ModelPrivate::OnSourceColumnsInserted(QModelIndex, int, int)
{
    EndSourceLayout(SenderModel());
}

void Combination_ModelPrivate::OnSourceColumnsAboutToBeRemoved(QModelIndex, int, int)
{
    BeginSourceLayout(SenderModel());
}

void Combination_ModelPrivate::OnSourceColumnsRemoved(QModelIndex, int, int)
{
    EndSourceLayout(SenderModel());
}

void Combination_ModelPrivate::OnClearMapping()
{
    // Forgetting every source changes every row: announced as a reset.
    QVector<MappingParam*> taken;
    q->beginResetModel();
    ForgetSources(taken);
    q->endResetModel();
    qDeleteAll(taken);
}

// ---- root slots ----

void Combination_ModelPrivate::OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    // The model shows only the root's first cell, as its one top-level row.
    if (!miSourceTopLeft.isValid() || !miSourceBottomRight.isValid() || miSourceTopLeft.parent().isValid()
        || !RootShown())
        return;
    if (miSourceTopLeft.row() > 0 || miSourceBottomRight.row() < 0 || miSourceTopLeft.column() > 0
        || miSourceBottomRight.column() < 0)
        return;
    const int lastColumn = q->columnCount() - 1;
    if (lastColumn < 0)
        return;
    // Every column of the root row reads the root's first cell, so all of them are announced.
    Q_EMIT q->dataChanged(q->createIndex(0, 0, nullptr), q->createIndex(0, lastColumn, nullptr));
}

void Combination_ModelPrivate::OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd)
{
    // Sections this model does not show are cut off: with 4 columns, a change of 2 to 9 becomes 2
    // to 3, and one of 5 to 9 is dropped.
    const int count = enumOrientation == Qt::Horizontal ? q->columnCount() : q->rowCount();
    const int first = qMax(iStart, 0);
    const int last = qMin(iEnd, count - 1);
    if (first > last)
        return;
    Q_EMIT q->headerDataChanged(enumOrientation, first, last);
}

void Combination_ModelPrivate::OnRootRowsAboutToBeInserted(QModelIndex, int, int)
{
    GetRoot();
}

void Combination_ModelPrivate::OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    // Deeper root rows are not shown.
    if (miSourceParent.isValid() || iStart < 0 || iEnd < iStart)
        return;
    QAbstractItemModel* root = GetRoot();
    // The root row stays one row however many the root has; rows inserted in front only change
    // which root row it shows.
    if (m_bRootShown) {
        m_bRootMapping = true;
        if (iStart == 0 && q->columnCount() > 0)
            Q_EMIT q->dataChanged(q->createIndex(0, 0, nullptr), q->createIndex(0, q->columnCount() - 1, nullptr));
        return;
    }
    if (!root->hasChildren(QModelIndex()))
        return;
    m_bRootMapping = true;
    if (TotalTopRows() == 0) {
        q->beginInsertRows(QModelIndex(), 0, 0);
        m_bRootShown = true;
        q->endInsertRows();
        return;
    }
    // The sources' rows move under the new root row; their indexes keep their
    // rows, columns and records, so persistent ones stay as they are.
    Q_EMIT q->layoutAboutToBeChanged();
    m_bRootShown = true;
    Q_EMIT q->layoutChanged();
}

void Combination_ModelPrivate::OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (miSourceParent.isValid() || iStart < 0 || iEnd < iStart || !m_bRootShown || m_bRootRemoval)
        return;
    const int rows = GetRoot()->rowCount(QModelIndex());
    m_bRootRemoval = true;
    // Removing every root row takes the root row away; removing some of them still drops the
    // sources, so their rows are announced as removed. With 3 root rows, 0 to 2 empties the root,
    // 0 to 1 does not.
    m_bRootRemovalEmpties = iStart == 0 && iEnd >= rows - 1;
    m_bRootRemovalRowZero = iStart == 0;
    if (m_bRootRemovalEmpties)
        q->beginRemoveRows(QModelIndex(), 0, 0);
    else if (TotalTopRows() > 0)
        q->beginRemoveRows(q->createIndex(0, 0, nullptr), 0, TotalTopRows() - 1);
}

void Combination_ModelPrivate::OnRootRowsRemoved(QModelIndex miSourceParent, int, int)
{
    if (miSourceParent.isValid() || !m_bRootRemoval)
        return;
    m_bRootRemoval = false;
    // Worked out before ForgetSources, which brings the total to 0; it has to match the condition
    // under which the removal was begun.
    const bool announced = m_bRootRemovalEmpties || TotalTopRows() > 0;
    // A removal of root rows forgets every source.
    QVector<MappingParam*> taken;
    ForgetSources(taken);
    m_bRootShown = GetRoot()->hasChildren(QModelIndex());
    if (announced)
        q->endRemoveRows();
    qDeleteAll(taken);
    // The root row is still there but now stands for another row of the root model.
    if (m_bRootShown && m_bRootRemovalRowZero && q->columnCount() > 0)
        Q_EMIT q->dataChanged(q->createIndex(0, 0, nullptr), q->createIndex(0, q->columnCount() - 1, nullptr));
}

void Combination_ModelPrivate::OnRootModelDestroyed(QObject* pObject)
{
    if (!pObject)
        return;
    qCWarning(lcItemViews) << "---CCombination_ModelPrivate::OnRootModelDestroyed---";
    // The columns go with the root: everything changes.
    q->beginResetModel();
    QVector<MappingParam*> taken;
    ForgetSources(taken);
    // From here SetRootModel refuses, and GetRoot falls back to a new default root without
    // columns, so sources are accepted again only after SetColumnCount or insertColumns.
    m_bRootDestroyed = true;
    m_bRootRemoval = false;
    if (pObject == m_pDefaultRoot)
        m_pDefaultRoot = nullptr;
    m_pRootModel = nullptr;
    m_bRootShown = false;
    q->endResetModel();
    qDeleteAll(taken);
}

// ---- the model ----

Combination_Model::Combination_Model(QObject* parent)
    : QAbstractItemModel(parent),
      d(new Combination_ModelPrivate(this))
{}

Combination_Model::~Combination_Model()
{
    // Disconnected before d is deleted. The default root is a child object and is destroyed later,
    // in the QObject destructor, when its signal must find no slot here.
    for (QAbstractItemModel* model : qAsConst(d->m_vecModels))
        QObject::disconnect(model, nullptr, this, nullptr);
    if (d->m_pRootModel && !d->m_bRootDestroyed)
        QObject::disconnect(d->m_pRootModel, nullptr, this, nullptr);
    if (d->m_pDefaultRoot)
        QObject::disconnect(d->m_pDefaultRoot, nullptr, this, nullptr);
    delete d;
    d = nullptr;
}

// Chooses the record that goes into the index's pointer: nullptr for the root row, the source's
// top record for its top level, a child record below that. Since that record also knows its own
// source parent, parent() can work from it alone.
QModelIndex Combination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    if (!parent.isValid()) {
        if (d->RootShown()) {
            // Before the root level was first read any row passes; then only
            // the one root row.
            if (d->m_bRootMapping && row != 0)
                return QModelIndex();
            d->m_bRootMapping = true;
            return createIndex(row, column, nullptr);
        }
        MappingParam* top = d->TopAt(row);
        return top ? createIndex(row, column, top) : QModelIndex();
    }
    if (parent.model() != this)
        return QModelIndex();
    if (!parent.internalPointer()) {
        // Only column 0 of the root row holds the sources' top levels.
        if (parent.column() != 0 || !d->RootShown())
            return QModelIndex();
        MappingParam* top = d->TopAt(row);
        return top ? createIndex(row, column, top) : QModelIndex();
    }
    MappingParam* record = d->ChildRecord(parent, true);
    if (!record || row >= record->iRows)
        return QModelIndex();
    return createIndex(row, column, record);
}

QModelIndex Combination_Model::parent(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    auto* record = static_cast<MappingParam*>(index.internalPointer());
    if (!record)
        return QModelIndex();
    return d->ProxyOfRecordParent(record);
}

int Combination_Model::rowCount(const QModelIndex& parent) const
{
    // With the root shown the top level is the one root row, and the sources' rows are counted
    // below it.
    if (!parent.isValid())
        return d->RootShown() ? 1 : d->TotalTopRows();
    if (parent.model() != this)
        return 0;
    if (!parent.internalPointer())
        return (parent.column() == 0 && d->RootShown()) ? d->TotalTopRows() : 0;
    MappingParam* record = d->ChildRecord(parent, true);
    return record ? record->iRows : 0;
}

int Combination_Model::columnCount(const QModelIndex&) const
{
    // The same at every level, whatever the parent; the call also creates the default root if none
    // is set.
    return d->GetRoot()->columnCount(QModelIndex());
}

bool Combination_Model::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return d->RootShown() || d->TotalTopRows() > 0;
    if (parent.model() != this)
        return false;
    if (!parent.internalPointer())
        return parent.column() == 0 && d->RootShown() && d->TotalTopRows() > 0;
    MappingParam* record = d->ChildRecord(parent, true);
    // A parent whose source has rows but no columns counts as childless.
    return record && record->iRows > 0 && record->iColumns > 0;
}

QVariant Combination_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    QModelIndex readIndex = index;
    int readRole = role;
    int mappedColumn = 0;
    int mappedRole = 0;
    // A mapping can send a column and role to another column and role, which are then read in
    // place of the asked ones.
    if (GetMapping(index.column(), role, mappedColumn, mappedRole)) {
        readIndex = this->index(index.row(), mappedColumn, index.parent());
        readRole = mappedRole;
    }
    // Matching keywords win over a colour from the source. The text is fetched with the display
    // role, so the nested call does not come back to this branch.
    if (role == Qt::ForegroundRole) {
        const QVariant keywords = headerData(0, Qt::Horizontal, HeaderKeywordsRole);
        if (keywords.isValid() && MatchesKeywords(keywords, index.data(Qt::DisplayRole).toString()))
            return KeywordColour();
    }
    if (!readIndex.isValid())
        return QVariant();
    auto* record = static_cast<MappingParam*>(readIndex.internalPointer());
    if (!record) {
        if (!d->RootShown())
            return QVariant();
        QAbstractItemModel* root = d->GetRoot();
        return root->data(root->index(0, 0, QModelIndex()), readRole);
    }
    if (record->pSourceModel == d->m_pDestroyingModel)
        return QVariant();
    const QModelIndex source = d->ProxyToSource(readIndex, false);
    return source.isValid() ? record->pSourceModel->data(source, readRole) : QVariant();
}

bool Combination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Writes to the cell's own column and role, without the mapping that data() applies.
    if (!index.isValid() || index.model() != this)
        return false;
    auto* record = static_cast<MappingParam*>(index.internalPointer());
    if (!record) {
        if (!d->RootShown())
            return false;
        QAbstractItemModel* root = d->GetRoot();
        return root->setData(root->index(0, 0, QModelIndex()), value, role);
    }
    const QModelIndex source = d->ProxyToSource(index, false);
    return source.isValid() && record->pSourceModel->setData(source, value, role);
}

QVariant Combination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d->GetRoot()->headerData(section, orientation, role);
}

bool Combination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (!d->GetRoot()->setHeaderData(section, orientation, value, role))
        return false;
    // A copy is walked, since handlers of a header change may remove sources; PositionOf then
    // skips those no longer listed.
    const QVector<QAbstractItemModel*> models = d->m_vecModels;
    for (QAbstractItemModel* model : models) {
        if (model != d->m_pDestroyingModel && d->PositionOf(model) >= 0)
            model->setHeaderData(section, orientation, value, role);
    }
    return true;
}

// The base class returns false: rows are added through the sources or the root.
bool Combination_Model::insertRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractItemModel::insertRows(row, count, parent);
}

bool Combination_Model::insertColumns(int column, int count, const QModelIndex&)
{
    // Columns belong to the root; ConnectRoot passes the change on to views.
    return d->GetRoot()->insertColumns(column, count, QModelIndex());
}

bool Combination_Model::removeRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractItemModel::removeRows(row, count, parent);
}

bool Combination_Model::removeColumns(int column, int count, const QModelIndex&)
{
    return d->GetRoot()->removeColumns(column, count, QModelIndex());
}

Qt::ItemFlags Combination_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    auto* record = static_cast<MappingParam*>(index.internalPointer());
    if (!record) {
        if (!d->RootShown())
            return Qt::NoItemFlags;
        QAbstractItemModel* root = d->GetRoot();
        return root->flags(root->index(0, 0, QModelIndex()));
    }
    QModelIndex position = index;
    int mappedColumn = 0;
    int mappedRole = 0;
    if (GetMapping(index.column(), StandardItemFlagsRole, mappedColumn, mappedRole))
        position = this->index(index.row(), mappedColumn, index.parent());
    if (record->pSourceModel == d->m_pDestroyingModel)
        return QAbstractItemModel::flags(index);
    return record->pSourceModel->flags(d->ProxyToSource(position, false));
}

QModelIndex Combination_Model::MapToSource(const QModelIndex& proxyIndex) const
{
    return d->ProxyToSource(proxyIndex, false);
}

QModelIndex Combination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    // An invalid source index passes this check and maps to the root row, if it is shown.
    if (sourceIndex.isValid() && !d->TopOf(sourceIndex.model()))
        return QModelIndex();
    return d->SourceToProxy(sourceIndex);
}

QAbstractItemModel* Combination_Model::GetModelByProxyIndex(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return nullptr;
    auto* record = static_cast<MappingParam*>(proxyIndex.internalPointer());
    if (!record || record->pSourceModel == d->m_pDestroyingModel)
        return nullptr;
    return record->pSourceModel;
}

void Combination_Model::SetColumnCount(int count)
{
    // Negative counts are taken as 0. Going from 3 to 5 columns inserts 2 at column 3; going from
    // 5 to 2 removes 3 from column 2 on.
    count = qMax(count, 0);
    const int current = columnCount(QModelIndex());
    if (current < count)
        insertColumns(qMax(current, 0), count - current, QModelIndex());
    else if (current > count)
        removeColumns(count, current - count, QModelIndex());
}

void Combination_Model::SetRootModel(QAbstractItemModel* model)
{
    // Works once, before anything has asked for a count or header: those calls create the default
    // root. No shape has been read by then, so no reset is announced.
    if (!model || !d->m_vecModels.isEmpty() || d->m_pDefaultRoot || d->m_pRootModel || d->m_bRootDestroyed)
        return;
    if (ModelSourceWalker::Reaches(model, this)) {
        qCDebug(lcItemViews) << "Combination_Model: a root model that reaches the model itself is refused";
        return;
    }
    d->m_pRootModel = model;
    d->m_bRootShown = model->hasChildren(QModelIndex());
    d->ConnectRoot(model);
}

QAbstractItemModel* Combination_Model::GetRootModel() const
{
    return d->GetRoot();
}

bool Combination_Model::AddModel(QAbstractItemModel* model)
{
    return InsertModel(d->m_vecModels.size(), model);
}

bool Combination_Model::InsertModel(int position, QAbstractItemModel* model)
{
    if (position < 0 || position > d->m_vecModels.size() || !model || d->PositionOf(model) >= 0)
        return false;
    if (ModelSourceWalker::Reaches(model, this))
        return false;
    // Without root columns no cell could be shown, so a root model with columns or SetColumnCount
    // has to come first.
    if (columnCount(QModelIndex()) == 0)
        return false;
    auto* top = new MappingParam;
    top->pSourceModel = model;
    top->pSourceObject = model;
    top->iColumns = model->columnCount(QModelIndex());
    // The new block takes the offset of the one it pushes down. A source of 4 rows put between
    // blocks of 2 and 3 is announced as rows 2 to 5, and the last block moves to offset 6.
    top->iRowOffset = position < d->m_vecTops.size() ? d->m_vecTops.at(position)->iRowOffset : d->TotalTopRows();
    const int n = model->rowCount(QModelIndex());
    // Listed with no rows yet, so the model keeps its old shape until beginInsertRows has been
    // sent.
    d->m_vecModels.insert(position, model);
    d->m_vecTops.insert(position, top);
    d->RebuildModelOrder();
    if (n > 0)
        beginInsertRows(d->TopParent(), top->iRowOffset, top->iRowOffset + n - 1);
    top->iRows = n;
    d->RecomputeRowOffsets();
    // Connected before endInsertRows, so that a change made by a listener there is already
    // followed.
    d->ConnectSource(model);
    if (n > 0)
        endInsertRows();
    return true;
}

bool Combination_Model::RemoveModel(QAbstractItemModel* model)
{
    const int position = d->PositionOf(model);
    if (position < 0)
        return false;
    MappingParam* top = d->m_vecTops.at(position);
    // A layout change of this source still open is closed first.
    if (d->m_hashPendingLayouts.remove(model))
        Q_EMIT layoutChanged();
    QVector<MappingParam*> taken;
    // The steps use stored values instead of calls on the model, as this also runs for a source
    // being destroyed. Deep indexes go first, while their records still exist.
    d->InvalidateDeepIndexes(model);
    d->RemoveBlock(top, taken);
    QObject::disconnect(top->pSourceObject, nullptr, this, nullptr);
    d->m_vecModels.remove(position);
    d->m_vecTops.remove(position);
    d->m_vecResetting.removeAll(model);
    d->RecomputeRowOffsets();
    d->RebuildModelOrder();
    delete top;
    qDeleteAll(taken);
    return true;
}

bool Combination_Model::DeleteModel(QAbstractItemModel* model)
{
    // An unlisted model is not deleted. Removal disconnects a listed one first, so its destruction
    // does not reach OnSourceModelDestroyed.
    if (!RemoveModel(model))
        return false;
    delete model;
    return true;
}

void Combination_Model::RemoveAllModels()
{
    // The counter ends the loop after the initial number of sources, even if listeners add more.
    for (int n = d->m_vecModels.size(); n > 0 && !d->m_vecModels.isEmpty(); --n)
        RemoveModel(d->m_vecModels.first());
}

void Combination_Model::DeleteAllModels()
{
    for (int n = d->m_vecModels.size(); n > 0 && !d->m_vecModels.isEmpty(); --n) {
        QAbstractItemModel* model = d->m_vecModels.first();
        if (RemoveModel(model))
            delete model;
    }
}

void Combination_Model::GetAllModels(QVector<QAbstractItemModel*>& models) const
{
    models = d->m_vecModels;
}

int Combination_Model::GetModelCount() const
{
    return d->m_vecModels.size();
}

QAbstractItemModel* Combination_Model::GetModel(int position) const
{
    return (position >= 0 && position < d->m_vecModels.size()) ? d->m_vecModels.at(position) : nullptr;
}

} // namespace morvu

#include "itemviews/moc_Combination_Model.cpp"
