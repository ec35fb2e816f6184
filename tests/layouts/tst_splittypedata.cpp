/*
 * Pins the numbers of the split types and the spelling under which they travel through signals.
 * The numbers are compared while compiling, so a changed value stops the build. What remains for
 * run time is a string-based connection, where SplitTypeRelay sends values to itself and keeps the
 * last one received.
 */
#include "TestFixture.h"

#include "layouts/SplitTypeData.h"

#include <type_traits>

using namespace morvu;

// The type holds any stored number: the underlying type is fixed to int.
static_assert(std::is_same<std::underlying_type<struSplitTypeData::SplitType>::type, int>::value, "");
// Both names must denote one type, so values pass between them without a cast.
static_assert(std::is_same<SplitTypeData::SplitType, struSplitTypeData::SplitType>::value, "");

// The numbers are stored in layout files: never renumber.
namespace {
constexpr bool numbered(const int* names, const int* numbers, int n)
{
    for (int i = 0; i < n; ++i) {
        if (names[i] != numbers[i])
            return false;
    }
    return true;
}
using S = struSplitTypeData;
constexpr int splitNames[] = {
    S::SplitNone,       S::SplitStandard1,      S::SplitStandard2,      S::SplitStandard3,      S::SplitStandard4,
    S::SplitStandard5,  S::SplitStandard7,      S::SplitStandard8,      S::SplitStandard15,     S::SplitStandard16,
    S::SplitStandard17, S::SplitStandard18,     S::SplitWide100,        S::SplitWide101,        S::SplitWide102,
    S::SplitWide103,    S::SplitWide104,        S::SplitWide105,        S::SplitWide106,        S::SplitWide107,
    S::SplitWide108,    S::SplitCustom201,      S::SplitCustom202,      S::SplitCustom203,      S::SplitCustom204,
    S::SplitCustom205,  S::SplitFixedCustom300, S::SplitFixedCustom301, S::SplitFixedCustom302, S::SplitFixedCustom303,
    S::SplitAdHoc400};
constexpr int splitNumbers[] = {0,   1,   2,   3,   4,   5,   7,   8,   15,  16,  17,  18,  100, 101, 102, 103,
                                104, 105, 106, 107, 108, 201, 202, 203, 204, 205, 300, 301, 302, 303, 400};
// The size check catches a list that grew on one side; 31 must be raised with the lists, or the
// new tail is not compared.
static_assert(sizeof splitNames == sizeof splitNumbers && numbered(splitNames, splitNumbers, 31), "split types");
} // namespace

namespace morvu {

// Declares its signal and slot with the spelling that the layout classes use.
class SplitTypeRelay : public QObject
{
    Q_OBJECT
public:
    // No sent value is -1, so it shows that the slot has not run.
    int received = -1;
signals:
    void SignalClickedBtn(SplitTypeData::SplitType type);
public slots:
    void OnClickedBtn(SplitTypeData::SplitType type) { received = type; }
};

} // namespace morvu

class tst_SplitTypeData : public QObject
{
    Q_OBJECT
private slots:
    void splitTypeSpellingConnects();
};

void tst_SplitTypeData::splitTypeSpellingConnects()
{
    SplitTypeRelay relay;
    // SIGNAL and SLOT are matched as text at run time, so another spelling of the same type would
    // compile but fail to connect.
    QVERIFY(connect(&relay, SIGNAL(SignalClickedBtn(SplitTypeData::SplitType)), &relay,
                    SLOT(OnClickedBtn(SplitTypeData::SplitType))));
    emit relay.SignalClickedBtn(struSplitTypeData::SplitCustom203);
    // Sender and receiver share a thread, so the slot has run when emit returns.
    QCOMPARE(relay.received, 203);
    emit relay.SignalClickedBtn(static_cast<SplitTypeData::SplitType>(999)); // unlisted numbers travel too
    QCOMPARE(relay.received, 999);
}

BRENQUIL_TEST_MAIN(tst_SplitTypeData)
#include "tst_splittypedata.moc"
