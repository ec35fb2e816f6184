/*
 * Models a layout as a name, split type, window count, stretch texts and a list of cells, and
 * keeps layouts in a store that owns them, at most one per split type. The store holds three views
 * that must change together: a map from type to object, a hash from object to the type it was
 * filed under, and the types in order of addition. Adding, deleting and clearing update all three,
 * and lookups hand out pointers that stay the store's to delete.
 */
#include "layouts/LayoutElementConfig.h"

#include <climits>

namespace morvu {

LayoutElementConfig::LayoutElementConfig() : m_eSplitType(struSplitTypeData::SplitNone), m_nWndCount(0) {}

LayoutElementConfig::LayoutElementConfig(const LayoutElementConfig& other) = default;
LayoutElementConfig& LayoutElementConfig::operator=(const LayoutElementConfig& other) = default;
LayoutElementConfig::~LayoutElementConfig() = default;

const QString& LayoutElementConfig::GetLayoutName() const
{
    return m_strName;
}

void LayoutElementConfig::SetLayoutName(const QString& name)
{
    m_strName = name;
}

struSplitTypeData::SplitType LayoutElementConfig::GetLayoutSplitType() const
{
    return m_eSplitType;
}

void LayoutElementConfig::SetLayoutSplitType(struSplitTypeData::SplitType type)
{
    m_eSplitType = type;
}

int LayoutElementConfig::GetLayoutWndCount() const
{
    return m_nWndCount;
}

void LayoutElementConfig::SetLayoutWndCount(int count)
{
    m_nWndCount = count;
}

const QString& LayoutElementConfig::GetLayoutRowstretch() const
{
    return m_strRowStretch;
}

void LayoutElementConfig::SetLayoutRowstretch(const QString& stretch)
{
    m_strRowStretch = stretch;
}

const QString& LayoutElementConfig::GetLayoutColumnstretch() const
{
    return m_strColumnStretch;
}

void LayoutElementConfig::SetLayoutColumnstretch(const QString& stretch)
{
    m_strColumnStretch = stretch;
}

void LayoutElementConfig::AddElementItem(struLayoutElementData item)
{
    m_vecElements.append(std::move(item));
}

struLayoutElementData* LayoutElementConfig::GetElementItem(unsigned int index)
{
    // The unsigned index also rejects negative numbers: -1 arrives as a huge value and gives
    // nullptr. The returned pointer refers into the vector, so adding or removing cells can make
    // it dangle.
    if (index >= unsigned(m_vecElements.size()))
        return nullptr;
    return &m_vecElements[int(index)];
}

void LayoutElementConfig::RemoveElementItem(unsigned int index)
{
    if (index < unsigned(m_vecElements.size()))
        m_vecElements.remove(int(index));
}

QVector<struLayoutElementData>* LayoutElementConfig::GetElementItems()
{
    return &m_vecElements;
}

const QVector<struLayoutElementData>* LayoutElementConfig::GetElementItems() const
{
    return &m_vecElements;
}

int LayoutElementConfig::Size() const
{
    return m_vecElements.size();
}

void LayoutElementConfig::Clear()
{
    m_vecElements.clear();
}

// Adds up the grid area of the cells: one cell of 2 by 2 and five of 1 by 1 give 4 + 5 = 9. No
// cells give 0.
int LayoutElementConfig::GetLayoutVirtualWndCount() const
{
    // Spans come from files: each product fits in 63 bits, and the running sum
    // is held well inside that range so no addition can overflow.
    constexpr qint64 bound = qint64(1) << 61;
    qint64 sum = 0;
    for (const struLayoutElementData& cell : m_vecElements) {
        // A product is at most 2^62 (INT_MIN squared), so added to a sum held within 2^61 it stays
        // below 2^63.
        sum += qint64(cell.rowSpan) * qint64(cell.columnSpan);
        sum = qBound(-bound, sum, bound);
    }
    return int(qBound(qint64(INT_MIN), sum, qint64(INT_MAX)));
}

LayoutElementMgr::LayoutElementMgr() = default;

LayoutElementMgr::~LayoutElementMgr()
{
    Clear();
}

// Takes ownership of config. Another object already stored for the same type is deleted, so
// pointers to it must not be kept across this call.
void LayoutElementMgr::AddLayoutElementConfig(LayoutElementConfig* config)
{
    if (!config)
        return;
    // Handing back an object the store holds must not delete it: take it out of
    // its slot first, then store it like a new one.
    const auto held = m_hashHeldTypes.constFind(config);
    // The slot is found by the recorded type, since the object's own type may have been changed
    // while it was stored. Filed as 201 and then set to 202, it leaves slot 201 here and replaces
    // the holder of 202 below.
    if (held != m_hashHeldTypes.cend()) {
        const struSplitTypeData::SplitType old = held.value();
        m_hashHeldTypes.erase(held);
        m_mapConfigs.remove(old);
        m_vecOrder.removeOne(old);
    }
    const struSplitTypeData::SplitType type = config->GetLayoutSplitType();
    // A replaced type also moves to the end: with order 1, 2, 3, adding a new object for 2 gives
    // 1, 3, 2.
    DelLayoutElementConfig(type);
    m_mapConfigs.insert(type, config);
    m_hashHeldTypes.insert(config, type);
    // The map and the order hold the same types, so type has left the order
    // with its old object; looking for it there would cost a pass per addition.
    m_vecOrder.append(type);
}

LayoutElementConfig* LayoutElementMgr::GetLayoutElementConfig(struSplitTypeData::SplitType type) const
{
    return m_mapConfigs.value(type, nullptr);
}

void LayoutElementMgr::DelLayoutElementConfig(struSplitTypeData::SplitType type)
{
    auto it = m_mapConfigs.find(type);
    if (it == m_mapConfigs.end())
        return;
    // Erasing invalidates the iterator, so the pointer is taken out first.
    LayoutElementConfig* config = it.value();
    m_mapConfigs.erase(it);
    m_hashHeldTypes.remove(config);
    m_vecOrder.removeOne(type);
    delete config;
}

void LayoutElementMgr::GetLayoutElementConfigs(QVector<LayoutElementConfig*>& out)
{
    out.resize(0);
    for (struSplitTypeData::SplitType type : qAsConst(m_vecOrder))
        out.append(m_mapConfigs.value(type));
}

int LayoutElementMgr::Size() const
{
    return m_mapConfigs.size();
}

void LayoutElementMgr::Clear()
{
    const QMap<struSplitTypeData::SplitType, LayoutElementConfig*> configs = m_mapConfigs;
    m_mapConfigs.clear();
    m_vecOrder.clear();
    m_hashHeldTypes.clear();
    qDeleteAll(configs);
}

} // namespace morvu
