#ifndef BRENQUIL_LAYOUTS_SPLITTYPEDATA_H
#define BRENQUIL_LAYOUTS_SPLITTYPEDATA_H

#include "brenquil_global.h"

#include <QMetaType>

namespace morvu {

// The split-layout type numbers. The numbers are what layout files, signals and
// exported methods carry; the names are only for reading code. The underlying
// type is int, so any stored number (also one that is not listed) is a valid
// value of the type.
struct struSplitTypeData
{
    enum SplitType : int {
        SplitNone = 0, // no type: searches that find nothing, nothing laid out yet

        // Standard layouts (4, 8, 15 and 18 are the square grids 3x3 .. 6x6).
        SplitStandard1 = 1, // one window: maximise and restore do nothing
        SplitStandard2 = 2,
        SplitStandard3 = 3,
        SplitStandard4 = 4,
        SplitStandard5 = 5,
        SplitStandard7 = 7,
        SplitStandard8 = 8,
        SplitStandard15 = 15,
        SplitStandard16 = 16,
        SplitStandard17 = 17,
        SplitStandard18 = 18,

        // Wide-screen layouts.
        SplitWide100 = 100,
        SplitWide101 = 101,
        SplitWide102 = 102,
        SplitWide103 = 103,
        SplitWide104 = 104,
        SplitWide105 = 105,
        SplitWide106 = 106,
        SplitWide107 = 107,
        SplitWide108 = 108,

        // Custom layouts the user edits (stored in the custom-layout file).
        SplitCustom201 = 201,
        SplitCustom202 = 202,
        SplitCustom203 = 203,
        SplitCustom204 = 204,
        SplitCustom205 = 205,

        // Fixed custom layouts: rebuilt when shown again, not editable.
        SplitFixedCustom300 = 300,
        SplitFixedCustom301 = 301,
        SplitFixedCustom302 = 302,
        SplitFixedCustom303 = 303,

        // A configuration handed to the layout manager at run time.
        SplitAdHoc400 = 400
    };
};

// Signal and slot signatures spell the type "SplitTypeData::SplitType"; this
// name makes that spelling the same type, so such declarations compile and
// string-based connections match the declared signature.
typedef struSplitTypeData SplitTypeData;

} // namespace morvu

Q_DECLARE_METATYPE(morvu::struSplitTypeData::SplitType)

#endif // BRENQUIL_LAYOUTS_SPLITTYPEDATA_H
