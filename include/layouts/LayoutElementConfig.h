#ifndef BRENQUIL_LAYOUTS_LAYOUTELEMENTCONFIG_H
#define BRENQUIL_LAYOUTS_LAYOUTELEMENTCONFIG_H

#include "brenquil_global.h"
#include "layouts/SplitTypeData.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

namespace morvu {

// One cell of a split layout: a host widget ("QWidget") or an empty cell filled
// by a spacer ("QSpacerItem"); any other kind is ignored when a layout is built.
// A row or column of -1 marks a cell that is not placed.
struct BRENQUIL_EXPORT struLayoutElementData
{
    QString type;
    int id = -1; // index of the host widget the cell shows
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
};

// The name and type of one custom layout, as the custom-layout editor lists them.
struct BRENQUIL_EXPORT LayoutConfigStruct
{
    QString name;
    struSplitTypeData::SplitType type = struSplitTypeData::SplitNone;
};

// One split layout: its name, type, how many host widgets it shows, the grid's
// row and column stretch factors (decimal integers joined by ",", one per row or
// column) and its cells in file order. A plain value: copies copy every field.
class BRENQUIL_EXPORT LayoutElementConfig
{
public:
    LayoutElementConfig();
    LayoutElementConfig(const LayoutElementConfig& other);
    LayoutElementConfig& operator=(const LayoutElementConfig& other);
    virtual ~LayoutElementConfig();

    const QString& GetLayoutName() const;
    void SetLayoutName(const QString& name);
    struSplitTypeData::SplitType GetLayoutSplitType() const;
    void SetLayoutSplitType(struSplitTypeData::SplitType type);
    // The widgets at positions below this count are shown, the others hidden.
    int GetLayoutWndCount() const;
    void SetLayoutWndCount(int count);
    const QString& GetLayoutRowstretch() const;
    void SetLayoutRowstretch(const QString& stretch);
    const QString& GetLayoutColumnstretch() const;
    void SetLayoutColumnstretch(const QString& stretch);

    void AddElementItem(struLayoutElementData item);
    // Null when index is not below Size(). The pointer lets the caller change the
    // cell; it is valid until cells are added or removed.
    struLayoutElementData* GetElementItem(unsigned int index);
    // Nothing when index is not below Size().
    void RemoveElementItem(unsigned int index);
    QVector<struLayoutElementData>* GetElementItems();
    const QVector<struLayoutElementData>* GetElementItems() const;
    int Size() const;
    // Removes the cells only; name, type, count and stretch texts stay.
    void Clear();
    // Unit grid cells covered: the sum of row span times column span over every
    // cell, spacers included; saturates at INT_MAX (and INT_MIN).
    int GetLayoutVirtualWndCount() const;

private:
    QString m_strName;
    struSplitTypeData::SplitType m_eSplitType;
    int m_nWndCount;
    QString m_strRowStretch;
    QString m_strColumnStretch;
    QVector<struLayoutElementData> m_vecElements;
};

// The store of layouts, at most one per split type, owning every layout in it.
// Types are listed in the order of their latest addition (oldest first).
class BRENQUIL_EXPORT LayoutElementMgr
{
public:
    LayoutElementMgr();
    virtual ~LayoutElementMgr();
    LayoutElementMgr(const LayoutElementMgr&) = delete;
    LayoutElementMgr& operator=(const LayoutElementMgr&) = delete;

    // Stores config under its split type and takes ownership; a layout stored
    // under that type before is deleted, and the type moves to the end of the
    // order. An object the store already holds (under any type) is moved to its
    // current type, never deleted. Null is ignored.
    void AddLayoutElementConfig(LayoutElementConfig* config);
    // The stored layout or null; it stays valid until its type is replaced or
    // removed, and the store keeps ownership.
    LayoutElementConfig* GetLayoutElementConfig(struSplitTypeData::SplitType type) const;
    void DelLayoutElementConfig(struSplitTypeData::SplitType type);
    // out holds the stored layouts in store order afterwards.
    void GetLayoutElementConfigs(QVector<LayoutElementConfig*>& out);
    int Size() const;
    void Clear();

private:
    QMap<struSplitTypeData::SplitType, LayoutElementConfig*> m_mapConfigs;
    QVector<struSplitTypeData::SplitType> m_vecOrder;
    // The type each stored object is held under, so that an addition finds a
    // handed-back object without a pass over the whole store.
    QHash<const LayoutElementConfig*, struSplitTypeData::SplitType> m_hashHeldTypes;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_LAYOUTELEMENTCONFIG_H
