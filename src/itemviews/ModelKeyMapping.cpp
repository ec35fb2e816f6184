/*
 * Translates a column and role into another column and role through an ordered list of records.
 * AddMapping appends without looking for duplicates, so the order of its calls matters to
 * GetMapping, which scans from the front. Copies share the record objects through their shared
 * pointers.
 */
#include "itemviews/ModelKeyMapping.h"

#include <utility>

namespace morvu {

ModelKeyMapping::ModelKeyMapping() = default;
ModelKeyMapping::ModelKeyMapping(const ModelKeyMapping& other) = default;
ModelKeyMapping& ModelKeyMapping::operator=(const ModelKeyMapping& other) = default;

ModelKeyMapping::ModelKeyMapping(ModelKeyMapping&& other) noexcept : m_listMapping(std::move(other.m_listMapping))
{
    other.m_listMapping.clear();
}

ModelKeyMapping& ModelKeyMapping::operator=(ModelKeyMapping&& other) noexcept
{
    if (this != &other) {
        m_listMapping = std::move(other.m_listMapping);
        other.m_listMapping.clear();
    }
    return *this;
}

ModelKeyMapping::~ModelKeyMapping() = default;

void ModelKeyMapping::AddMapping(int column, int role, int mappedColumn, int mappedRole)
{
    m_listMapping.append(
        QSharedPointer<struKeyMapping>::create(struKeyMapping{column, role, mappedColumn, mappedRole}));
}

bool ModelKeyMapping::GetMapping(int column, int role, int& mappedColumn, int& mappedRole) const
{
    bool found = false;
    // The first record with the exact column wins at once, while a record with key column -1 fits
    // any column and only fills in a fallback, the last such one standing. With -1 mapped to 0 and
    // 2 mapped to 5 under one role, column 2 gives 5 and column 3 gives 0. Without a match both
    // outputs stay untouched.
    for (const auto& record : m_listMapping) {
        if (record->iKeyRole != role)
            continue;
        if (record->iKeyColumn == -1) {
            mappedColumn = record->iMappedColumn;
            mappedRole = record->iMappedRole;
            found = true;
        } else if (record->iKeyColumn == column) {
            mappedColumn = record->iMappedColumn;
            mappedRole = record->iMappedRole;
            return true;
        }
    }
    return found;
}

} // namespace morvu
