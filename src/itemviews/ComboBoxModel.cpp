/*
 * Builds a one-column combined model that starts with a single, non-editable "All" row, added in
 * the constructor before a caller can add another model.
 */
#include "itemviews/ComboBoxModel.h"

#include "itemviews/ItemDataRole.h"

#include <QStandardItemModel>

namespace morvu {

ComboBoxModel::ComboBoxModel(QObject* parent) : Combination_Model(parent)
{
    SetColumnCount(1);
    // Owned by this object as its parent; setItem below passes the item to it.
    auto* all = new QStandardItemModel(1, 1, this);
    auto* item = new QStandardItem(tr("All"));
    item->setToolTip(tr("All"));
    item->setData(0, AllItemRole);
    item->setEditable(false);
    all->setItem(0, 0, item);
    AddModel(all);
}

ComboBoxModel::~ComboBoxModel() = default;

bool ComboBoxModel::AddComboBoxModel(QAbstractItemModel* model)
{
    return AddModel(model);
}

} // namespace morvu
