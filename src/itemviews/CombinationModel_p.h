#ifndef BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_P_H
#define BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_P_H

#include "brenquil_internal_p.h"
#include "itemviews/CombinationModel.h"

#include <QObject>
#include <QVector>

namespace morvu {

// The pending changes of a CombinationModel: rows a source has inserted and
// that are not copied yet, rows whose copies are being removed while the source
// still has them, and the block of a source being removed.
class BRENQUIL_AUTOTEST_EXPORT CombinationModelPrivate : public QObject
{
public:
    struct struPendingRange
    {
        QModelIndex miRangeParent;
        int iRangeFirst = -1;
        int iRangeLast = -1;
        bool bRangeActive = false;

        void Rest()
        {
            miRangeParent = QModelIndex();
            iRangeFirst = -1;
            iRangeLast = -1;
            bRangeActive = false;
        }
        int Count() const { return iRangeLast - iRangeFirst + 1; }
        // Shifts rows under that source parent.
        bool AppliesTo(const QModelIndex& parent) const
        {
            return bRangeActive && miRangeParent.isValid() && iRangeFirst >= 0 && iRangeLast >= 0
                   && miRangeParent == parent;
        }
    };

    explicit CombinationModelPrivate(CombinationModel* owner) : q(owner) {}

    void OnSourceRowsInserted(QModelIndex miParent, int iFirst, int iLast);
    void OnSourceRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnSourceDataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight);
    void OnSourceRemoveKeyRole(QModelIndex miSource, int iRole);
    void OnDestroyed(QObject* pObject);
    void OnRowsInsertedThis(QModelIndex miCur, int iFirst, int iLast);
    void OnRowsRemovedThis(QModelIndex miCur, int iFirst, int iLast);

    static bool IsInRange(const struPendingRange& range, int row, QModelIndex parent);
    QStandardItemModel* ListedSender() const;
    void Recopy(QStandardItemModel* model);
    void ForgetSources();

    CombinationModel* q;
    QVector<QObject*> m_vecObjects; // the sources as objects, for their destroyed signal
    bool m_bRootSet = false;        // a valid root index was set
    struPendingRange m_insertedRange;
    struPendingRange m_removedRange;
    struPendingRange m_removingModelRange;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBINATIONMODEL_P_H
