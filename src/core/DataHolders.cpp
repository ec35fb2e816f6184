/*
 * Provides small value holders: a pair of variants, a key and value list, a mapper that pushes one
 * value per id into a named property of several objects, and an integer point. The mapper does not
 * own its objects but watches them through QPointer, so they may be destroyed at any time. Its
 * methods that write through a looked-up record detach the list first, then search it, which keeps
 * other copies of the mapper unaffected.
 */
#include "core/DataHolders.h"

namespace morvu {

// ---- PairData ---------------------------------------------------------------

PairData::PairData() = default;
PairData::PairData(const QVariant& first, const QVariant& second) : m_first(first), m_second(second) {}
PairData::PairData(const PairData& other) = default;
PairData& PairData::operator=(const PairData& other) = default;
PairData::~PairData() = default;

QVariant PairData::GetFirst() const
{
    return m_first;
}

QVariant PairData::GetSecond() const
{
    return m_second;
}

void PairData::SetFirst(const QVariant& first)
{
    m_first = first;
}

void PairData::SetSecond(const QVariant& second)
{
    m_second = second;
}

bool PairData::operator==(const PairData& other) const
{
    return m_first == other.m_first && m_second == other.m_second;
}

// ---- MultiPairData ----------------------------------------------------------

MultiPairData::MultiPairData() = default;
MultiPairData::MultiPairData(const MultiPairData& other) = default;
MultiPairData& MultiPairData::operator=(const MultiPairData& other) = default;
MultiPairData::~MultiPairData() = default;

int MultiPairData::IndexOf(const QVariant& key) const
{
    // Linear search by QVariant equality; InsertPairData() comes here first, so an equal key is
    // updated and not appended again.
    for (int i = 0; i < m_pairs.size(); ++i) {
        if (m_pairs.at(i).GetFirst() == key)
            return i;
    }
    return -1;
}

void MultiPairData::InsertPairData(const QVariant& key, const QVariant& value)
{
    const int index = IndexOf(key);
    // An invalid value removes a key that exists, while a new key is stored whatever its value.
    // GetPairData() gives an invalid variant both for a missing key and for one stored with an
    // invalid value.
    if (index < 0) {
        m_pairs.append(PairData(key, value));
    } else if (!value.isValid()) {
        m_pairs.remove(index);
    } else if (!(m_pairs.at(index).GetSecond() == value)) {
        m_pairs[index].SetSecond(value);
    }
}

void MultiPairData::RemovePairData(const QVariant& key)
{
    const int index = IndexOf(key);
    if (index >= 0)
        m_pairs.remove(index);
}

QVariant MultiPairData::GetPairData(const QVariant& key) const
{
    const int index = IndexOf(key);
    return index < 0 ? QVariant() : m_pairs.at(index).GetSecond();
}

// ---- DataObjectMapper -------------------------------------------------------

DataObjectMapper::DataObjectMapper() = default;
DataObjectMapper::DataObjectMapper(const DataObjectMapper& other) = default;
DataObjectMapper::DataObjectMapper(DataObjectMapper&& other) noexcept : m_mappings(std::move(other.m_mappings))
{
    // Leaves the source empty and ready for reuse, whatever the list's move left in it.
    other.m_mappings.clear();
}
DataObjectMapper& DataObjectMapper::operator=(const DataObjectMapper& other) = default;
DataObjectMapper& DataObjectMapper::operator=(DataObjectMapper&& other) noexcept
{
    // Without this test, assigning a mapper to itself would clear its own mappings.
    if (this != &other) {
        m_mappings = std::move(other.m_mappings);
        other.m_mappings.clear();
    }
    return *this;
}
DataObjectMapper::~DataObjectMapper() = default;

// Callers that change the record detach the list first, so a copy of this
// mapper never sees the change.
DataObjectMapper::ObjectMapperParam* DataObjectMapper::MappedStructAt(uint id) const
{
    // The result points into the list, so it has to be looked up again after anything that may
    // change or detach the list.
    for (const ObjectMapperParam& param : m_mappings) {
        if (param.id == id)
            return const_cast<ObjectMapperParam*>(&param);
    }
    return nullptr;
}

void DataObjectMapper::AddMapping(uint id, const QByteArray& propertyName, QObject* object)
{
    m_mappings.detach();
    ObjectMapperParam* param = MappedStructAt(id);
    if (!param) {
        // The first call for an id fixes its property name; later calls with that id add objects
        // and ignore the name they pass.
        ObjectMapperParam fresh;
        fresh.id = id;
        fresh.propertyName = propertyName;
        fresh.objects.append(QPointer<QObject>(object));
        m_mappings.append(fresh);
        return;
    }
    if (!object || param->objects.contains(QPointer<QObject>(object)))
        return;
    param->objects.append(QPointer<QObject>(object));
    // An object that joins late receives the current value at once, so it need not wait for the
    // next SetMappedValue().
    if (param->value.isValid()) {
        // Copies: the property write may run host code that changes this mapper.
        const QByteArray name = param->propertyName;
        const QVariant value = param->value;
        object->setProperty(name.constData(), value);
    }
}

bool DataObjectMapper::SetMappedValue(uint id, const QVariant& value)
{
    m_mappings.detach();
    ObjectMapperParam* param = MappedStructAt(id);
    if (!param)
        return false;
    // Stored before the objects are told, so a setter that calls GetMappedValue() already reads
    // the new value.
    param->value = value;
    // Walk a snapshot: a property write runs host code (setters, event
    // filters) that may delete objects or change this mapper under us.
    const QByteArray name = param->propertyName;
    const QList<QPointer<QObject>> objects = param->objects;
    for (const QPointer<QObject>& object : objects) {
        // Null when the object was destroyed, possibly by a property write earlier in this loop.
        if (object)
            object->setProperty(name.constData(), value);
    }
    // The writes may have changed the list, so the old pointer is stale and the record is searched
    // again. It may be gone by now; otherwise its entries for destroyed objects are dropped.
    m_mappings.detach();
    if ((param = MappedStructAt(id)))
        param->objects.removeAll(QPointer<QObject>());
    return true;
}

QVariant DataObjectMapper::GetMappedValue(uint id) const
{
    const ObjectMapperParam* param = MappedStructAt(id);
    return param ? param->value : QVariant();
}

void DataObjectMapper::RemoveMapping(uint id)
{
    for (int i = 0; i < m_mappings.size(); ++i) {
        if (m_mappings.at(i).id == id) {
            // AddMapping() keeps one record per id, so the search can end here, before the shifted
            // list is read again.
            m_mappings.removeAt(i);
            return;
        }
    }
}

void DataObjectMapper::RemoveMapping(uint id, QObject* object)
{
    if (!object)
        return;
    m_mappings.detach();
    // The record survives the loss of its last object, so its value still reaches objects added
    // later.
    if (ObjectMapperParam* param = MappedStructAt(id))
        param->objects.removeOne(QPointer<QObject>(object));
}

void DataObjectMapper::RemoveMapping(QObject* object)
{
    if (!object)
        return;
    // One object may be mapped under several ids, so each record is visited.
    for (int i = 0; i < m_mappings.size(); ++i)
        m_mappings[i].objects.removeOne(QPointer<QObject>(object));
}

void DataObjectMapper::ClearAllMappingObjects()
{
    // Ids, property names and values remain; ClearAllMapping() drops those too.
    for (int i = 0; i < m_mappings.size(); ++i)
        m_mappings[i].objects.clear();
}

void DataObjectMapper::ClearAllMapping()
{
    m_mappings.clear();
}

// ---- Point ------------------------------------------------------------------

Point::Point() : x(0), y(0) {}
Point::Point(int x_, int y_) : x(x_), y(y_) {}

Point& Point::operator=(const QPoint& point)
{
    x = point.x();
    y = point.y();
    return *this;
}

bool Point::IsPlusPoint() const
{
    // Zero is on neither side: (0, 5) fails this test and IsMinusPoint() alike, as does a mixed
    // pair such as (-1, 3).
    return x >= 1 && y >= 1;
}

bool Point::IsMinusPoint() const
{
    return x < 0 && y < 0;
}

} // namespace morvu
