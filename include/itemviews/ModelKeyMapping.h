#ifndef BRENQUIL_ITEMVIEWS_MODELKEYMAPPING_H
#define BRENQUIL_ITEMVIEWS_MODELKEYMAPPING_H

#include "brenquil_global.h"

#include <QList>
#include <QSharedPointer>

namespace morvu {

// One redirect: a read of (iKeyColumn, iKeyRole) is answered from
// (iMappedColumn, iMappedRole) of the same row. iKeyColumn -1 applies to every
// column.
struct struKeyMapping
{
    int iKeyColumn;
    int iKeyRole;
    int iMappedColumn;
    int iMappedRole;
};

// A small table of column and role redirects that a model mixes in. Records are
// only appended; copies share them, and the last owner frees them.
class BRENQUIL_EXPORT ModelKeyMapping
{
public:
    ModelKeyMapping();
    ModelKeyMapping(const ModelKeyMapping& other);
    ModelKeyMapping& operator=(const ModelKeyMapping& other);
    ModelKeyMapping(ModelKeyMapping&& other) noexcept;
    ModelKeyMapping& operator=(ModelKeyMapping&& other) noexcept;
    virtual ~ModelKeyMapping();

    void AddMapping(int column, int role, int mappedColumn, int mappedRole);
    // An exact record ends the walk at once; otherwise the last wildcard (-1)
    // record of the role wins. The outputs are untouched when nothing matches.
    bool GetMapping(int column, int role, int& mappedColumn, int& mappedRole) const;

private:
    QList<QSharedPointer<struKeyMapping>> m_listMapping;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_MODELKEYMAPPING_H
