#ifndef BRENQUIL_ITEMVIEWS_ITEMDATAROLE_H
#define BRENQUIL_ITEMVIEWS_ITEMDATAROLE_H

#include "brenquil_global.h"

#include <QMetaType>

namespace morvu {

// The toolkit's item-data roles. Hosts fill their models under these numbers,
// so they are external interface: never renumber. 255 is Qt::UserRole - 1, the
// rest are Qt::UserRole (256) plus an offset.
enum ItemDataRole : int {
    // Cell roles (item data).
    ItemFlagsRole = 255,          // int (Qt::ItemFlags) stored as data
    NoneRole = 356,               // hit test found no pixmap; page tag of the paged table view
    DecorationOverrideRole = 358, // any: answered for Qt::DecorationRole
    DisplayOverrideRole = 359,    // any: answered for Qt::DisplayRole
    AllItemRole = 360,            // int: 0 on the leading "All" item of the combo-box model
    StandardItemFlagsRole = 361,  // int (Qt::ItemFlags) kept by StandardItem
    ComboListRole = 366,          // QStringList or QList<MultiPairData>: combo-box editor items
    ComboIndexRole = 367,         // int: combo item to select; -1/absent: by text
    ComboDataRole = 368,          // any: item data of a combo entry / of the chosen item
    DateEditRole = 369,           // QDate or QDateTime: DateTimeEdit editor
    YearMonthDayEditRole = 370,   // QDate: YearMonthDayEdit editor
    EditRegExpRole = 376,         // QRegExp: pattern of the line-edit editor's validator
    EditMaxLengthRole = 377,      // int: maximum length of the line-edit editor
    FillColorRole = 416,          // QColor: fills the cell after painting it
    PixmapAlignmentRole = 426,    // uint (Qt::Alignment): AlignLeft (default) or AlignRight
    PixmapShowStateRole = 427,    // uint (QStyle::StateFlag): draw pixmaps only in this state
    ItemPixmap1Role = 436,        // QPixmap
    ItemPixmap2Role = 437,        // QPixmap
    ItemPixmap3Role = 438,        // QPixmap
    MorePixmap1Role = 439,        // QPixmap, after the item pixmaps
    MorePixmap2Role = 440,        // QPixmap
    ItemPixmap1TipRole = 466,     // QString: tool tip over item pixmap 1
    ItemPixmap2TipRole = 467,     // QString
    ItemPixmap3TipRole = 468,     // QString
    MorePixmap1TipRole = 469,     // QString
    MorePixmap2TipRole = 470,     // QString
    HandCursorRole = 476,         // any: pointing-hand cursor over the cell

    // Header roles (horizontal header data).
    HeaderCheckedCountRole =
        257, // int, section 0: checked rows counted by the host; as item data: the paged tree's page tag
    HeaderCheckableRole = 386,    // bool: check-box section (section 0: check-all)
    HeaderSectionWidthRole = 388, // uint: section width applied when the model is set
    HeaderKeywordsRole = 407,     // QStringList, section 0: rows to mark by keyword
    HeaderPixmapRole = 1257       // QPixmap: clickable pixmap near the section's right end
};

} // namespace morvu

Q_DECLARE_METATYPE(morvu::ItemDataRole)

#endif // BRENQUIL_ITEMVIEWS_ITEMDATAROLE_H
