#ifndef BRENQUIL_ITEMVIEWS_LOCATIONCOMBOBOX_H
#define BRENQUIL_ITEMVIEWS_LOCATIONCOMBOBOX_H

#include "brenquil_global.h"
#include "itemviews/ComboBox.h"
#include "itemviews/TableView.h"

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QVBoxLayout;

namespace morvu {

// A combo box's pop-up: an item view with, above it, an optional search box
// (LocationViewWidget) that finds and highlights rows of that view by
// keywords. Relays the view's presses and clicks. The view becomes a child of
// the container; a view that is replaced is deleted.
class BRENQUIL_EXPORT FilterViewContainer : public QWidget
{
    Q_OBJECT
public:
    FilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~FilterViewContainer() override;

    // Null is ignored; the view already installed only has its settings
    // applied again.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View();
    // Clears the search text, when there is a search box.
    void ClearFilterText();

Q_SIGNALS:
    void SignalPressed(const QModelIndex& miIndex);
    void SignalClicked(const QModelIndex& miIndex);

protected:
    // With a combo box as parent, a press outside closes the pop-up without
    // reopening it from the combo box.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QAbstractItemView> m_pView;
    bool m_bShowSearch;
    QVBoxLayout* m_pLayout;
};

// An editable ComboBox whose pop-up is a FilterViewContainer over a tree,
// placed under the combo box (above it when there is more room there) and
// clamped to the screen. The default pop-up is a parentless tool-tip window
// owned by the combo box. A click on a top-level item makes its row current.
class BRENQUIL_EXPORT LocationComboBox : public ComboBox
{
    Q_OBJECT
public:
    // locationIsModel: the pop-up's model is also the combo box's own.
    explicit LocationComboBox(QWidget* parent = nullptr, bool locationIsModel = true);
    ~LocationComboBox() override;

    void SetLocationModel(QAbstractItemModel* model);
    QAbstractItemModel* LocationModel() const;
    // Replaces (and deletes) the pop-up; null is ignored, the pop-up already
    // installed is kept.
    void SetViewContainer(FilterViewContainer* container);
    QAbstractItemView* LocationView() const;
    void SetLocationView(QAbstractItemView* view);
    // Pop-up width and height in pixels; -1: the combo box's width, and the
    // rows' height (up to maxVisibleItems rows).
    void SetViewSize(int width, int height);

    void showPopup() override;
    // Also clears the search text.
    void hidePopup() override;

protected:
    void ShowCompletionList();
    // Depth first over column 0: the first item whose display text contains
    // text, case-sensitive; a parent is tested before its children.
    QModelIndex ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text);
    // Whether the mouse cursor is over the combo box or over its pop-up.
    bool IsAtValidRect();

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    FilterViewContainer* ViewContainer() const;

private Q_SLOTS:
    // A child item or an index of another model only hides the pop-up.
    void OnSetCurrentIndex(const QModelIndex& miIndex);
    void OnLocationViewItem();

private:
    bool m_bLocationIsModel;
    QPointer<FilterViewContainer> m_pContainer;
    int m_iViewWidth;
    int m_iViewHeight;
};

// A non-editable LocationComboBox for multi-level models: its one item shows
// the text of the tree's current item; the pop-up (300 px high) has a search
// box. Presses and current-item changes are reported as model indexes.
class BRENQUIL_EXPORT MultilevelComboBox : public LocationComboBox
{
    Q_OBJECT
public:
    explicit MultilevelComboBox(QWidget* parent = nullptr);
    ~MultilevelComboBox() override;

    // The tree's model; the combo box's own model is not touched.
    void SetModel(QAbstractItemModel* model);
    QModelIndex GetCurrentIndex() const;
    // Invalid: empties the combo box. An index of another model is ignored.
    void SetCurrentIndex(const QModelIndex& index);

Q_SIGNALS:
    void SignalPressed(QModelIndex miIndex);
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalCurrentChanged(QModelIndex miCurrent, QModelIndex miPrevious);

protected Q_SLOTS:
    void OnPressed(const QModelIndex& miIndex);
    // Not connected here: the owner may connect the model's dataChanged to it.
    void OnDataChanged(const QModelIndex& miTopLeft, const QModelIndex& miRightBottom);
    void OnCurrentSelChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious);

private:
    void ShowText(const QString& text);
    QMetaObject::Connection m_selectionConnection;
};

// The tree of the location pop-up: no root decoration, no header.
class BRENQUIL_EXPORT ComboBoxTreeView : public TreeView
{
    Q_OBJECT
public:
    explicit ComboBoxTreeView(QWidget* parent = nullptr);
    ~ComboBoxTreeView() override;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_LOCATIONCOMBOBOX_H
