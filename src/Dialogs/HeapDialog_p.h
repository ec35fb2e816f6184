#ifndef BRENQUIL_DIALOGS_HEAPDIALOG_P_H
#define BRENQUIL_DIALOGS_HEAPDIALOG_P_H

#include <QDialog>
#include <QPointer>

namespace morvu {

// Runs a box made on the heap: a parent deleted during exec takes it along,
// and the guard then keeps us from touching it again. 0 in that case.
enum class HeapDialogDelete { Now, Later };

inline int execHeapDialog(QDialog* dlg, HeapDialogDelete when = HeapDialogDelete::Now)
{
    QPointer<QDialog> guard(dlg);
    const int result = dlg->exec();
    if (!guard)
        return 0;
    if (when == HeapDialogDelete::Now)
        delete dlg;
    else
        dlg->deleteLater();
    return result;
}

} // namespace morvu

#endif // BRENQUIL_DIALOGS_HEAPDIALOG_P_H
