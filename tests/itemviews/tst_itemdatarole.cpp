#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"

#include <type_traits>

using namespace morvu;

// The type holds any stored number: the underlying type is fixed to int.
static_assert(std::is_same<std::underlying_type<ItemDataRole>::type, int>::value, "");

// The numbers are stored in hosts' models: never renumber.
namespace {
constexpr bool numbered(const int* names, const int* numbers, int n)
{
    for (int i = 0; i < n; ++i) {
        if (names[i] != numbers[i])
            return false;
    }
    return true;
}
constexpr int roleNames[] = {
    ItemFlagsRole,         NoneRole,           DecorationOverrideRole, DisplayOverrideRole, AllItemRole,
    StandardItemFlagsRole, ComboListRole,      ComboIndexRole,         ComboDataRole,       DateEditRole,
    YearMonthDayEditRole,  EditRegExpRole,     EditMaxLengthRole,      FillColorRole,       PixmapAlignmentRole,
    PixmapShowStateRole,   ItemPixmap1Role,    ItemPixmap2Role,        ItemPixmap3Role,     MorePixmap1Role,
    MorePixmap2Role,       ItemPixmap1TipRole, ItemPixmap2TipRole,     ItemPixmap3TipRole,  MorePixmap1TipRole,
    MorePixmap2TipRole,    HandCursorRole,     HeaderCheckedCountRole, HeaderCheckableRole, HeaderSectionWidthRole,
    HeaderKeywordsRole,    HeaderPixmapRole};
constexpr int roleNumbers[] = {255, 356, 358, 359, 360, 361, 366, 367, 368, 369, 370, 376, 377, 416, 426, 427,
                               436, 437, 438, 439, 440, 466, 467, 468, 469, 470, 476, 257, 386, 388, 407, 1257};
static_assert(sizeof roleNames == sizeof roleNumbers && numbered(roleNames, roleNumbers, 32), "item-data roles");
} // namespace

// The pins above are checked when this file compiles; the run only reports it.
class tst_ItemDataRole : public QObject
{
    Q_OBJECT
private slots:
    void numbersArePinned() { QCOMPARE(int(sizeof roleNames / sizeof roleNames[0]), 32); }
};

BRENQUIL_TEST_MAIN(tst_ItemDataRole)
#include "tst_itemdatarole.moc"
