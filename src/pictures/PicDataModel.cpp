/*
 * Maps uLsh numbers to item pointers, without deleting an item when its entry is replaced, removed
 * or cleared.
 */
#include "pictures/PicDataModel.h"

namespace morvu {

DataItem::DataItem() = default;
DataItem::~DataItem() = default;

PicDataModel::PicDataModel() = default;
PicDataModel::PicDataModel(const PicDataModel& other) = default;
PicDataModel& PicDataModel::operator=(const PicDataModel& other) = default;
PicDataModel::~PicDataModel() = default;

void PicDataModel::AddItem(uint uLsh, DataItem* pItem)
{
    m_mapItems.insert(uLsh, pItem);
}

// Same insert as AddItem: it replaces the pointer under a known number and adds an unknown one.
void PicDataModel::ModifyItem(uint uLsh, DataItem* pItem)
{
    AddItem(uLsh, pItem);
}

// Null for an unknown number.
DataItem* PicDataModel::GetItem(uint uLsh) const
{
    return m_mapItems.value(uLsh, nullptr);
}

void PicDataModel::DelItem(uint uLsh)
{
    m_mapItems.remove(uLsh);
}

int PicDataModel::GetItemNum() const
{
    return m_mapItems.size();
}

void PicDataModel::ClearAll()
{
    m_mapItems.clear();
}

} // namespace morvu
