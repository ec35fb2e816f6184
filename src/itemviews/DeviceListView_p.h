#ifndef BRENQUIL_ITEMVIEWS_DEVICELISTVIEW_P_H
#define BRENQUIL_ITEMVIEWS_DEVICELISTVIEW_P_H

#include "brenquil_internal_p.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableView.h"

namespace morvu {

// The table of the paged table view: stripes the empty area below the rows
// (35 px pitch counted from the row count) and reports every button release
// over the viewport with the role the table delegate's hit test found.
// Only a TableDelegate is asked; any other delegate leaves NoneRole.
class BRENQUIL_AUTOTEST_EXPORT DeviceListView : public TableView
{
    Q_OBJECT
public:
    explicit DeviceListView(QWidget* parent = nullptr);
    ~DeviceListView() override;

Q_SIGNALS:
    void signalClicked(const QModelIndex& miIndex, int enumTypeRole);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Replaces the base view's delegate forwarding, which does not run here.
    bool viewportEvent(QEvent* event) override;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_DEVICELISTVIEW_P_H
