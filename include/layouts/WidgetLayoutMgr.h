#ifndef BRENQUIL_LAYOUTS_WIDGETLAYOUTMGR_H
#define BRENQUIL_LAYOUTS_WIDGETLAYOUTMGR_H

#include "brenquil_global.h"
#include "layouts/SplitTypeData.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace morvu {

class LayoutElementConfig;
class LayoutElementMgr;

// Arranges the host's play windows on a parent widget by split layouts read
// from layout files: one grid layout per build, the windows of the layout shown
// and the others hidden. Windows can swap places, one can fill the parent, and
// neighbours are found by direction. Not a Qt object; emits nothing.
//
// The manager owns neither the parent nor the windows; a deleted window counts
// as an empty position and without a parent nothing is built.
class BRENQUIL_EXPORT WidgetLayoutMgr
{
public:
    // Fixed to int, so any number is a value of the type (it finds the window itself).
    enum Direction : int {
        DirectionPrevious = 0, // previous position, wrapping from 0 to the last cell
        DirectionUp = 1,       // the cell directly above
        DirectionNext = 2,     // next position, wrapping from the last cell to 0
        DirectionDown = 3      // the cell directly below
    };

    WidgetLayoutMgr();
    // Leaves the last grid on the parent and the windows as they are.
    virtual ~WidgetLayoutMgr();
    WidgetLayoutMgr(const WidgetLayoutMgr&) = delete;
    WidgetLayoutMgr& operator=(const WidgetLayoutMgr&) = delete;

    // Reads the layout files in order (a type read later replaces one read
    // before), registers the windows and lays out type. False for a null parent,
    // a file that cannot be opened (nothing stays stored) or a type without a
    // stored layout (the windows are registered all the same).
    bool Init(const QString& path, QWidget* parent, QList<QWidget*> widgets, struSplitTypeData::SplitType type);
    bool Init(const QStringList& paths, QWidget* parent, QList<QWidget*> widgets, struSplitTypeData::SplitType type);
    bool ResetWidgets(QList<QWidget*> widgets, struSplitTypeData::SplitType type);
    // Appends a window at the next position; the next build places it.
    void AddWidget(QWidget* widget);

    // Shows a stored type. The type shown already (not maximised) is not rebuilt,
    // custom types always are. An unstored type gives false and leaves the grid,
    // but becomes the current type.
    bool ReDisplay(struSplitTypeData::SplitType type);
    // Shows config as the ad-hoc type 400 and takes ownership of it (it is renamed
    // "400"; a stored object handed back moves to 400).
    bool ReDisplay(LayoutElementConfig* config);
    struSplitTypeData::SplitType GetSplitType() const;
    // Valid until its type is replaced or removed; the manager keeps ownership.
    LayoutElementConfig* GetLayoutElementConfig(struSplitTypeData::SplitType type) const;

    // The windows of all positions in position order, empty positions left out.
    void GetAllWidgets(QList<QWidget*>& out);
    // The first window-count windows in the host's order, whatever was switched.
    void GetLayoutWidgets(QList<QWidget*>& out);
    QWidget* GetWidget(int position) const;
    // 0 also for a window that is not managed.
    int IndexOf(QWidget* widget) const;

    // Exchanges the windows of two positions and rebuilds; false when a position
    // has no entry.
    bool SwitchDisplay(int first, int second);
    bool SwitchDisplay(QWidget* first, QWidget* second);
    // Every window back to the host's order.
    void ResetSwitch();

    // One window fills the parent (nothing in type 1).
    void ShowMaximized(QWidget* widget);
    void ShowMaximized(int position);
    bool Maximized(QWidget* widget) const;
    bool GetMaxState();
    void ShowNormal();

    // The neighbour of a window in the current layout, or null.
    QWidget* GetWidget(QWidget* widget, WidgetLayoutMgr::Direction direction) const;
    // The stored type with the smallest window count in minimum..maximum, the
    // earliest in store order (or in types) among equals; 0 when none.
    struSplitTypeData::SplitType GetSuitableLayoutType(int minimum, int maximum);
    struSplitTypeData::SplitType GetSuitableLayoutType(int minimum, int maximum,
                                                       QVector<struSplitTypeData::SplitType> types);
    int GetWndCountByType(struSplitTypeData::SplitType type);
    QString GetLayoutNameByType(struSplitTypeData::SplitType type);
    int GetVirtualWndCountByType(struSplitTypeData::SplitType type);
    // Both -1 when no cell shows the window (or names the index).
    void GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan);
    void GetWidgetSpanByIndex(struSplitTypeData::SplitType type, int index, int& rowSpan, int& columnSpan);
    // The stored editable custom types (201 to 205) in store order.
    void GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& out) const;

    // Replaces the stored types 201 to 205 by the entries of a file (other types
    // in it replace theirs too). A file that cannot be read keeps what is stored
    // and gives false. The grid is not rebuilt.
    bool ReLoadCustomLayout(const QString& path);
    // Writes the stored layout of source into the file at path as target,
    // replacing the file's entries of target; the store does not change. False,
    // with the file untouched, when source is not stored, the file cannot be
    // read or holds no XML document, or the write fails.
    bool CustomLayoutConfigSaveAs(struSplitTypeData::SplitType source, struSplitTypeData::SplitType target,
                                  const QString& path);

private:
    bool Load(const QString& path);
    bool ReLayout(struSplitTypeData::SplitType type);
    bool ReLayout(LayoutElementConfig* config);
    void SetHideByWndCount(int count);
    void SetHideByName(const QString& text);
    void SetHideExWidget(QWidget* widget);
    bool CheckWidgetValid(QWidget* widget) const;
    void Clear();

    QMap<int, QPointer<QWidget>> m_mapWidgets; // position -> window
    QList<QPointer<QWidget>> m_listWidgets;    // the host's order
    struSplitTypeData::SplitType m_eSplitType;
    QPointer<QWidget> m_pParent;
    LayoutElementMgr* m_pLayoutMgr;
    bool m_bMaximized;
    QList<struSplitTypeData::SplitType> m_listCustomTypes; // 201 to 205
};

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_WIDGETLAYOUTMGR_H
