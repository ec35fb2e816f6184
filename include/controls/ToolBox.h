#ifndef BRENQUIL_CONTROLS_TOOLBOX_H
#define BRENQUIL_CONTROLS_TOOLBOX_H

#include "brenquil_global.h"

#include <QIcon>
#include <QString>
#include <QToolBox>

namespace morvu {

class CustomToolBoxPrivate;

// A QToolBox that reports every inserted page.
class BRENQUIL_EXPORT ToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit ToolBox(QWidget* parent = nullptr);
    ~ToolBox() override;

Q_SIGNALS:
    void SingnalItemInserted(int iIndex);

protected:
    void itemInserted(int index) override;
};

// A column of pages, each a title button over its widget, that open and close
// independently (any number at once). A title click only reports: the host
// opens or closes the page with SetExpandOrCollapseIndex. The page widgets stay
// the caller's; one deleted elsewhere takes its page with it. QToolBox's own
// page functions are not for use here.
// Invalid indexes are ignored; getters then answer false, null or empty.
class BRENQUIL_EXPORT CustomToolBox : public ToolBox
{
    Q_OBJECT
public:
    explicit CustomToolBox(QWidget* parent = nullptr);
    ~CustomToolBox() override;

    // The index of the new (collapsed) page; -1 for a null widget. An index
    // out of range appends.
    int AddItem(QWidget* widget, const QString& text);
    int AddItem(QWidget* widget, const QIcon& icon, const QString& text);
    int InsertItem(int index, QWidget* widget, const QString& text);
    int InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    // The widget is kept (hidden, still a child of the tool box).
    void RemoveItem(int index);
    int GetItemCount() const;

    void SetExpandOrCollapseIndex(int index, bool expand);
    void SetExpandOrCollapseWidget(QWidget* widget, bool expand);
    bool IsExpanded(int index) const;

    QWidget* GetWidget(int index) const;
    int IndexOf(QWidget* widget) const;

    void SetItemEnabled(int index, bool enabled);
    bool IsItemEnabled(int index) const;
    // The widget shows only when the page is visible and expanded.
    void SetItemVisible(int index, bool visible);
    bool IsItemVisible(int index) const;
    void SetItemTitleVisible(int index, bool visible);

    void SetItemText(int index, const QString& text);
    QString GetItemText(int index) const;
    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    void SetItemToolTip(int index, const QString& toolTip);
    QString GetItemToolTip(int index) const;

Q_SIGNALS:
    void SignalClickedItem(int iIndex);
    // The expanded state at the click (the click does not change it).
    void SignalClickedItem(int iIndex, bool bExpanded);
    void SignalExpandOrCollapse(int iIndex, bool bExpanded);

protected:
    void changeEvent(QEvent* e) override;

private Q_SLOTS:
    void OnButtonClicked();
    void OnWidgetDestroyed(QObject* object);

private:
    friend class CustomToolBoxPrivate;
    CustomToolBoxPrivate* d;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TOOLBOX_H
