#ifndef BRENQUIL_ITEMVIEWS_STANDARDITEMMODEL_H
#define BRENQUIL_ITEMVIEWS_STANDARDITEMMODEL_H

#include "brenquil_global.h"
#include "itemviews/ModelKeyMapping.h"

#include <QMap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

namespace morvu {

// A QStandardItem that answers the toolkit's display and decoration overrides
// and greys its text while the toolkit's own enabled bit (kept under
// StandardItemFlagsRole, independent of flags()) is clear.
class BRENQUIL_EXPORT StandardItem : public QStandardItem
{
public:
    StandardItem();
    explicit StandardItem(const QString& text);
    StandardItem(const QIcon& icon, const QString& text);
    StandardItem(const StandardItem& other);
    StandardItem(StandardItem&& other);
    StandardItem& operator=(const StandardItem& other);
    ~StandardItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;

    void SetEnabled(bool enabled);
    // setData for every entry in ascending role order; always true.
    bool SetItemData(const QMap<int, QVariant>& roles);

protected:
    explicit StandardItem(const QStandardItem& other);
};

// A QStandardItemModel with column and role redirects, keyword colouring of
// rows (keywords under HeaderKeywordsRole of header section 0) and a signal for
// roles set to an invalid value. Items it makes itself are StandardItems.
class BRENQUIL_EXPORT StandardItemModel : public QStandardItemModel, public ModelKeyMapping
{
    Q_OBJECT
public:
    explicit StandardItemModel(QObject* parent = nullptr);
    ~StandardItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void SignalRemoveKeyRole(QModelIndex miIndex, int iRole);

public Q_SLOTS:
    void OnRemoveAllRows();
};

// A QStandardItem that orders dotted IPv4 texts by their numbers: each of the
// first four parts is formatted as "%03d" and the keys compare as text, so
// 1000.0.0.0 still comes before 999.0.0.0. The display text always decides.
class BRENQUIL_EXPORT IpStandardItem : public QStandardItem
{
public:
    explicit IpStandardItem(const QString& text);
    IpStandardItem(const QIcon& icon, const QString& text);
    IpStandardItem(int rows, int columns = 1);
    IpStandardItem(const IpStandardItem& other);
    IpStandardItem& operator=(const IpStandardItem& other);
    ~IpStandardItem() override;

    bool operator<(const QStandardItem& other) const override;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_STANDARDITEMMODEL_H
