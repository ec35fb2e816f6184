#ifndef BRENQUIL_PICTURES_PICDATAMODEL_H
#define BRENQUIL_PICTURES_PICDATAMODEL_H

// The host's own data per picture: a DataItem of value pairs for each picture
// serial number, held by a PicDataModel. The model never owns its items.
#include "brenquil_global.h"
#include "core/DataHolders.h"

#include <QMap>

namespace morvu {

// One picture's value pairs, under a class name of its own.
class BRENQUIL_EXPORT DataItem : public MultiPairData
{
public:
    DataItem();
    virtual ~DataItem();
};

// Serial number -> item. Copies share the map until one changes it, and hold
// the same item pointers; removing entries or destroying a model deletes none.
class BRENQUIL_EXPORT PicDataModel
{
public:
    PicDataModel();
    PicDataModel(const PicDataModel& other);
    PicDataModel& operator=(const PicDataModel& other);
    virtual ~PicDataModel();

    // Sets the entry of uLsh, adding it or replacing the one there.
    void AddItem(uint uLsh, DataItem* pItem);
    // The same as AddItem.
    void ModifyItem(uint uLsh, DataItem* pItem);
    // The item of uLsh, or null when there is no entry.
    DataItem* GetItem(uint uLsh) const;
    void DelItem(uint uLsh);
    int GetItemNum() const;
    void ClearAll();

private:
    QMap<uint, DataItem*> m_mapItems;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PICDATAMODEL_H
