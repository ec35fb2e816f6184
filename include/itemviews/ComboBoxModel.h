#ifndef BRENQUIL_ITEMVIEWS_COMBOBOXMODEL_H
#define BRENQUIL_ITEMVIEWS_COMBOBOXMODEL_H

#include "brenquil_global.h"
#include "itemviews/Combination_Model.h"

namespace morvu {

// A one-column list for combo boxes that offer "All" in front of the real
// entries: the first row is an "All" item (AllItemRole 0, not editable), and
// the rows of the added lists follow it in the order they were added. The
// "All" row stays when a source is cleared or reset.
class BRENQUIL_EXPORT ComboBoxModel : public Combination_Model
{
    Q_OBJECT
public:
    explicit ComboBoxModel(QObject* parent = nullptr);
    ~ComboBoxModel() override;

    // Appends a list after the existing ones. False, changing nothing, for a
    // null model, one already added, or one that reaches this model.
    bool AddComboBoxModel(QAbstractItemModel* model);
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBOBOXMODEL_H
