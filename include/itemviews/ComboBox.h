#ifndef BRENQUIL_ITEMVIEWS_COMBOBOX_H
#define BRENQUIL_ITEMVIEWS_COMBOBOX_H

#include "brenquil_global.h"

#include <QComboBox>
#include <QModelIndex>

class QSortFilterProxyModel;

namespace morvu {

class ListView;

// The toolkit's QComboBox: its drop-down list is a ListView (toolkit scroll
// bars and styling) whose items the toolkit's base delegate draws.
class BRENQUIL_EXPORT ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    // Appends an item with text and data; the tip goes under Qt::ToolTipRole.
    void AddItem(const QString& text, const QString& toolTip, const QVariant& data = QVariant());
};

// An editable ComboBox with a completion list of its own: while the user
// types, a pop-up under the edit field lists the items whose text matches the
// typed text as a wildcard pattern, case-insensitive, anywhere in the text.
// Text set by the program does not filter. An invalid pattern lists nothing;
// a list that is open stays open, and empty, when nothing matches.
//
// The completion list is a parentless pop-up window that the combo box owns
// and deletes. Choosing an entry makes it the current item and emits
// SignalActivated with the index in the combo box's model.
class BRENQUIL_EXPORT FilterComboBox : public ComboBox
{
    Q_OBJECT
public:
    explicit FilterComboBox(QWidget* parent = nullptr);
    ~FilterComboBox() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void SignalActivated(const QModelIndex& miIndex);

private Q_SLOTS:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& miIndex);
    void OnModelChanged();

private:
    void ShowGeometry(const QRect& rect);
    bool CompletionKeyPress(QKeyEvent* keyEvent);

    ListView* m_pCompletionList;
    QSortFilterProxyModel* m_pFilterModel;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_COMBOBOX_H
