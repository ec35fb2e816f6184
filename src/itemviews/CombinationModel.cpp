/*
 * Joins several QStandardItemModel sources into one model by copying their items. Each source
 * fills a block of rows under the root index, in list order, and a block starts at the sum of the
 * row counts before it, so mapping between a cell and its copy is row arithmetic. Signals from a
 * source keep its block in step, piece by piece for rows and data, as a whole for a reset, sort or
 * move. While source and copy disagree during a change, the pending ranges correct the mapping.
 * The last function searches chains of models so that no cycle is built.
 */
#include "itemviews/CombinationModel.h"

#include "brenquil_logging_p.h"
#include "core/CommonFunctions.h"
#include "itemviews/CombinationModel_p.h"
#include "itemviews/Combination_Model_p.h"

#include <QAbstractProxyModel>
#include <QConcatenateTablesProxyModel>

namespace morvu {

// ---- private ----

bool CombinationModelPrivate::IsInRange(const struPendingRange& range, int row, QModelIndex parent)
{
    // Climbs from the cell towards the top until it stands directly under the range's parent, then
    // tests the row reached there. With a top-level range of rows 2 to 3, a cell at row 5 below
    // top row 2 is tested as row 2 and is inside. A cleared range has rows -1 to -1 and holds no
    // cell.
    while (parent != range.miRangeParent) {
        if (!parent.isValid())
            return false;
        row = parent.row();
        parent = parent.parent();
    }
    return range.iRangeFirst <= row && row <= range.iRangeLast;
}

// Gives the sending model if it is listed, else nullptr, which makes the slots below do nothing.
// It depends on sender(), so those slots have to run from a signal.
QStandardItemModel* CombinationModelPrivate::ListedSender() const
{
    auto* model = qobject_cast<QStandardItemModel*>(q->sender());
    return q->IsExitSourceModel(model) ? model : nullptr;
}

void CombinationModelPrivate::OnSourceRowsInserted(QModelIndex miParent, int iFirst, int iLast)
{
    QStandardItemModel* source = ListedSender();
    if (!source || iFirst < 0 || iLast < iFirst || !source->index(iFirst, 0, miParent).isValid())
        return;
    const QModelIndex root = q->m_miRootIndex;
    // Only the source's top level maps to its block; rows under a parent
    // without a copy have no place here.
    QModelIndex target = root;
    int begin = q->GetModelBeginRow(source);
    if (miParent.isValid()) {
        target = q->MapFromSource(miParent);
        if (!target.isValid())
            return;
        begin = 0;
    }
    QStandardItem* targetItem = target.isValid() ? q->itemFromIndex(target) : q->invisibleRootItem();
    QStandardItem* sourceItem = miParent.isValid() ? source->itemFromIndex(miParent) : source->invisibleRootItem();
    if (!targetItem || !sourceItem)
        return;

    // Set before the first copy goes in, so that MapFromSource finds no copy for the new source
    // rows until this model's own rowsInserted clears the range.
    m_insertedRange = {miParent, iFirst, iLast, true};
    const int columns = source->columnCount(QModelIndex());
    for (int r = iFirst; r <= iLast; ++r) {
        QList<QStandardItem*> items;
        for (int c = 0; c < columns; ++c) {
            const QStandardItem* item = sourceItem->child(r, c);
            items.append(item ? item->clone() : new StandardItem);
        }
        // insertRow reports no failure. The row count tells whether the items were taken over; if
        // not, they are still owned here and are deleted. With earlier sources holding 3 rows,
        // source row 2 is inserted at row 5.
        const int count = targetItem->rowCount();
        targetItem->insertRow(begin + r, items);
        if (targetItem->rowCount() != count + 1)
            qDeleteAll(items);
    }
    m_insertedRange.Rest();
}

void CombinationModelPrivate::OnSourceRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    QStandardItemModel* source = ListedSender();
    if (!source || iFirst < 0 || iLast < iFirst)
        return;
    QModelIndex target = q->m_miRootIndex;
    int begin = q->GetModelBeginRow(source);
    if (miParent.isValid()) {
        target = q->MapFromSource(miParent);
        if (!target.isValid())
            return;
        begin = 0;
    }
    // Runs while the source still holds the rows, so its indexes can still be mapped. The range
    // starts inactive, because the copies match the source until removeRows has taken them out;
    // OnRowsRemovedThis then switches the shift on for listeners of that removal.
    m_removedRange = {miParent, iFirst, iLast, false};
    q->removeRows(begin + iFirst, iLast - iFirst + 1, target);
    m_removedRange.Rest();
}

void CombinationModelPrivate::OnSourceDataChanged(QModelIndex miTopLeft, QModelIndex)
{
    QStandardItemModel* source = ListedSender();
    if (!source || miTopLeft.model() != source)
        return;
    const QModelIndex target = q->MapFromSource(miTopLeft);
    if (!target.isValid())
        return;
    // itemData lists the roles that hold a value. A role that was cleared is missing from it and
    // reaches the copy through OnSourceRemoveKeyRole.
    const QMap<int, QVariant> roles = source->itemData(miTopLeft);
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        q->setData(target, it.value(), it.key());
}

void CombinationModelPrivate::OnSourceRemoveKeyRole(QModelIndex miSource, int iRole)
{
    if (!ListedSender())
        return;
    const QModelIndex target = q->MapFromSource(miSource);
    if (target.isValid())
        q->setData(target, QVariant(), iRole);
}

void CombinationModelPrivate::OnDestroyed(QObject* pObject)
{
    // Found by its QObject address, since a source in its destructor can no longer be cast to a
    // model.
    const int position = m_vecObjects.indexOf(pObject);
    if (position < 0)
        return;
    // The object may be half destroyed: only the other sources are asked.
    int others = 0;
    int before = 0;
    for (int i = 0; i < q->m_vecModels.size(); ++i) {
        if (i == position)
            continue;
        const int rows = q->m_vecModels.at(i)->rowCount(QModelIndex());
        others += rows;
        if (i < position)
            before += rows;
    }
    const QModelIndex root = q->m_miRootIndex;
    const int total = q->rowCount(root);
    QObject::disconnect(pObject, nullptr, q, nullptr);
    q->m_vecModels.remove(position);
    m_vecObjects.remove(position);
    // The block's size is what the other sources do not account for. With sources of 2, 3 and 4
    // rows and the middle one going, others is 6, total 9 and before 2, so rows 2 to 4 are
    // removed.
    const int count = total - others;
    if (count > 0) {
        // The source is already off the list, so row sums would give these rows to a wrong source;
        // the range makes MapToSource return an invalid index for them until they are gone.
        m_removingModelRange = {root, before, before + count - 1, true};
        q->removeRows(before, count, root);
    }
    m_removingModelRange.Rest();
}

void CombinationModelPrivate::OnRowsInsertedThis(QModelIndex, int, int)
{
    m_insertedRange.Rest();
}

void CombinationModelPrivate::OnRowsRemovedThis(QModelIndex, int, int)
{
    m_removedRange.bRangeActive = true;
    m_removingModelRange.Rest();
    // With the root row gone, later copies would land among the host's rows.
    if (m_bRootSet && !q->m_miRootIndex.isValid())
        ForgetSources();
}

void CombinationModelPrivate::Recopy(QStandardItemModel* model)
{
    const int position = q->m_vecModels.indexOf(model);
    if (position < 0)
        return;
    int others = 0;
    for (int i = 0; i < q->m_vecModels.size(); ++i) {
        if (i != position)
            others += q->m_vecModels.at(i)->rowCount(QModelIndex());
    }
    const QModelIndex root = q->m_miRootIndex;
    const int begin = q->GetModelBeginRow(model);
    // The source already reports its new row count, so the size of the old block comes from this
    // model: with 9 rows in all and 4 from the others, 5 are removed, even if the source now has
    // 2.
    const int count = q->rowCount(root) - others;
    if (count > 0)
        q->removeRows(begin, count, root);
    CopyModelData(model, QModelIndex(), q, root, static_cast<uint>(begin));
}

// Leaves the rows alone: it is called when the copies are gone already, after a reset or together
// with the root row.
void CombinationModelPrivate::ForgetSources()
{
    for (QObject* object : qAsConst(m_vecObjects))
        QObject::disconnect(object, nullptr, q, nullptr);
    q->m_vecModels.clear();
    m_vecObjects.clear();
}

// ---- the model ----

CombinationModel::CombinationModel(QObject* parent) : StandardItemModel(parent), d(new CombinationModelPrivate(this))
{
    // Connected in the constructor, so that the pending ranges are up to date before listeners
    // that connect later are told of the change.
    connect(this, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnRowsInsertedThis(QModelIndex, int, int)));
    connect(this, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnRowsRemovedThis(QModelIndex, int, int)));
    // A reset of this model drops every copy: the sources go with them.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { d->ForgetSources(); });
}

CombinationModel::~CombinationModel()
{
    delete d;
    d = nullptr;
}

bool CombinationModel::AddModel(QStandardItemModel* model)
{
    return InsertModel(static_cast<unsigned int>(m_vecModels.size()), model);
}

bool CombinationModel::InsertModel(unsigned int position, QStandardItemModel* model)
{
    const QModelIndex root = m_miRootIndex;
    // Rows already under the root would be counted as part of the first source's block, so the
    // first source needs an empty root.
    if (!model || (m_vecModels.isEmpty() && hasChildren(root)) || IsExitSourceModel(model)
        || position > static_cast<unsigned int>(m_vecModels.size()))
        return false;
    // The root row is gone: there is no block to copy into.
    if (d->m_bRootSet && !root.isValid())
        return false;
    if (ModelSourceWalker::Reaches(model, this))
        return false;

    Q_EMIT SignalModelAboutToBeInserted(model);
    // Listed before the copy is made: GetModelBeginRow stops at a listed model, but for an
    // unlisted one it returns the sum of all rows, which is wrong for any position but the last.
    m_vecModels.insert(static_cast<int>(position), model);
    d->m_vecObjects.insert(static_cast<int>(position), model);
    CopyModelData(model, QModelIndex(), this, root, static_cast<uint>(GetModelBeginRow(model)));

    connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
            SLOT(OnSourceRowsInserted(QModelIndex, int, int)));
    connect(model, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
            SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex, int, int)));
    connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
            SLOT(OnSourceDataChanged(QModelIndex, QModelIndex)));
    if (qobject_cast<StandardItemModel*>(model))
        connect(model, SIGNAL(SignalRemoveKeyRole(QModelIndex, int)), this,
                SLOT(OnSourceRemoveKeyRole(QModelIndex, int)));
    connect(model, SIGNAL(destroyed(QObject*)), this, SLOT(OnDestroyed(QObject*)));
    // A reset, sort or move leaves the copies stale: the block is copied again.
    auto recopy = [this, model] { d->Recopy(model); };
    connect(model, &QAbstractItemModel::modelReset, this, recopy);
    connect(model, &QAbstractItemModel::layoutChanged, this, recopy);
    connect(model, &QAbstractItemModel::rowsMoved, this, recopy);

    Q_EMIT SignalModelInserted(model);
    return true;
}

void CombinationModel::SetRootIndex(const QModelIndex& index)
{
    if (!m_vecModels.isEmpty()) {
        qCDebug(lcItemViews) << "CombinationModel: the root index stays while sources are listed";
        return;
    }
    if (index.isValid() && index.model() != this) {
        qCDebug(lcItemViews) << "CombinationModel: a root index of another model is ignored";
        return;
    }
    m_miRootIndex = index;
    // Remembers that a root was set, so that an index turned invalid later is not taken for the
    // plain top level.
    d->m_bRootSet = index.isValid();
}

QModelIndex CombinationModel::RootIndex() const
{
    return m_miRootIndex;
}

bool CombinationModel::SetSourceData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && index.model() != this)
        return false;
    // The value is written to the source, and a nested combination passes it on to its own source;
    // the copy here follows from the source's dataChanged. Rows that belong to no source are
    // written directly.
    QStandardItemModel* source = GetSourceModel(index);
    if (auto* combination = qobject_cast<CombinationModel*>(source))
        return combination->SetSourceData(MapToSource(index), value, role);
    if (source)
        return source->setData(MapToSource(index), value, role);
    const bool result = QStandardItemModel::setData(index, value, role);
    if (!value.isValid())
        Q_EMIT SignalRemoveKeyRole(index, role);
    return result;
}

// Left empty because the mapping needs the blocks in list order and the rows in source order.
void CombinationModel::sort(int, Qt::SortOrder) {}

QModelIndex CombinationModel::MapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || !IsExitSourceModel(sourceIndex.model()))
        return QModelIndex();
    if (CombinationModelPrivate::IsInRange(d->m_insertedRange, sourceIndex.row(), sourceIndex.parent()))
        return QModelIndex();
    // Rows are gathered from the cell up to its top-level row, then walked down again from the
    // root. With 3 rows before the source, a cell at row 1, column 4 below top row 2 becomes row
    // 5, then row 1 below it, and the column is set last through sibling.
    QVector<int> rows;
    for (QModelIndex current = sourceIndex; current.isValid();) {
        int row = current.row();
        current = current.parent();
        if (d->m_removedRange.AppliesTo(current) && row >= d->m_removedRange.iRangeFirst) {
            if (row <= d->m_removedRange.iRangeLast)
                return QModelIndex();
            row -= d->m_removedRange.Count();
        } else if (d->m_insertedRange.AppliesTo(current) && row >= d->m_insertedRange.iRangeFirst) {
            row -= d->m_insertedRange.Count();
        }
        rows.prepend(row);
    }
    QModelIndex result = index(rows.first() + GetModelBeginRow(sourceIndex.model()), 0, m_miRootIndex);
    for (int i = 1; i < rows.size() && result.isValid(); ++i)
        result = index(rows.at(i), 0, result);
    return result.isValid() ? result.sibling(result.row(), sourceIndex.column()) : QModelIndex();
}

QModelIndex CombinationModel::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    if (CombinationModelPrivate::IsInRange(d->m_removingModelRange, index.row(), index.parent()))
        return QModelIndex();
    const QModelIndex root = m_miRootIndex;
    if (index == root)
        return QModelIndex();
    QVector<int> rows;
    QModelIndex current = index;
    while (current != root) {
        if (!current.isValid())
            return QModelIndex();
        rows.prepend(current.row());
        current = current.parent();
    }
    QStandardItemModel* source = GetSourceModel(index);
    if (!source)
        return QModelIndex();
    rows[0] -= GetModelBeginRow(source);
    QModelIndex sourceIndex;
    // The reverse shifts of MapFromSource, applied while descending: sourceIndex is the parent of
    // the row at hand. With the copies of source rows 1 to 2 already removed, copy row 1 stands
    // for source row 3.
    for (int row : qAsConst(rows)) {
        if (d->m_removedRange.AppliesTo(sourceIndex) && row >= d->m_removedRange.iRangeFirst)
            row += d->m_removedRange.Count();
        else if (d->m_insertedRange.AppliesTo(sourceIndex) && row >= d->m_insertedRange.iRangeFirst)
            row += d->m_insertedRange.Count();
        sourceIndex = source->index(row, 0, sourceIndex);
        if (!sourceIndex.isValid())
            return QModelIndex();
    }
    return sourceIndex.sibling(sourceIndex.row(), index.column());
}

QStandardItemModel* CombinationModel::GetSourceModel(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const QModelIndex root = m_miRootIndex;
    int row = 0;
    if (index != root) {
        QModelIndex child = index;
        while (child.parent() != root) {
            child = child.parent();
            if (!child.isValid())
                return nullptr;
        }
        row = child.row();
    }
    // Subtracts block sizes until the row falls into one. With sources of 2 and 3 rows, row 4
    // gives 2 and then -1, so the second source owns it; row 5 ends at 0 and belongs to none.
    for (QStandardItemModel* model : m_vecModels) {
        row -= model->rowCount(QModelIndex());
        if (row < 0)
            return model;
    }
    return nullptr;
}

QStandardItemModel* CombinationModel::GetModel(int position) const
{
    return (position >= 0 && position < m_vecModels.size()) ? m_vecModels.at(position) : nullptr;
}

QStandardItemModel* CombinationModel::GetModel(const QModelIndex& index) const
{
    return GetSourceModel(index);
}

void CombinationModel::GetAllModels(QVector<QStandardItemModel*>& models) const
{
    models = m_vecModels;
}

bool CombinationModel::RemoveModel(QStandardItemModel* model)
{
    const int position = m_vecModels.indexOf(model);
    if (!model || position < 0)
        return false;
    // Takes the same path as a destroyed source; the model itself is not deleted.
    d->OnDestroyed(d->m_vecObjects.at(position));
    return true;
}

void CombinationModel::RemoveAllModels()
{
    // The counter ends the loop after the initial number of sources, even if a listener adds one
    // during a removal.
    for (int n = m_vecModels.size(); n > 0 && !m_vecModels.isEmpty(); --n)
        RemoveModel(m_vecModels.first());
}

int CombinationModel::GetModelBeginRow(const QAbstractItemModel* model) const
{
    int row = 0;
    for (QStandardItemModel* listed : m_vecModels) {
        if (listed == model)
            break;
        row += listed->rowCount(QModelIndex());
    }
    return row;
}

bool CombinationModel::IsExitSourceModel(const QAbstractItemModel* model) const
{
    if (!model)
        return false;
    for (const QStandardItemModel* listed : m_vecModels) {
        if (static_cast<const QAbstractItemModel*>(listed) == model)
            return true;
    }
    return false;
}

// ---- cycles ----

bool ModelSourceWalker::Reaches(const QAbstractItemModel* from, const QAbstractItemModel* target)
{
    // Searches the models that feed each other. The search starts with the model itself, so a
    // model does not accept itself as a source, and the seen list keeps shared sources from being
    // followed twice.
    QVector<const QAbstractItemModel*> pending{from};
    QVector<const QAbstractItemModel*> seen;
    while (!pending.isEmpty()) {
        const QAbstractItemModel* model = pending.takeLast();
        if (!model)
            continue;
        if (model == target)
            return true;
        if (seen.contains(model))
            continue;
        seen.append(model);
        if (auto* combination = qobject_cast<const Combination_Model*>(model)) {
            for (const QAbstractItemModel* source : qAsConst(combination->d->m_vecModels))
                pending.append(source);
            if (combination->d->m_pRootModel && !combination->d->m_bRootDestroyed)
                pending.append(combination->d->m_pRootModel);
        } else if (auto* copying = qobject_cast<const CombinationModel*>(model)) {
            for (const QAbstractItemModel* source : qAsConst(copying->m_vecModels))
                pending.append(source);
        } else if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
            pending.append(proxy->sourceModel());
        } else if (auto* tables = qobject_cast<const QConcatenateTablesProxyModel*>(model)) {
            for (const QAbstractItemModel* source : tables->sourceModels())
                pending.append(source);
        }
    }
    return false;
}

} // namespace morvu

#include "itemviews/moc_CombinationModel.cpp"
