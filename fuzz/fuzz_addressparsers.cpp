// Arbitrary bytes, read both as UTF-8 and as raw UTF-16 (NULs and lone
// surrogates included), through the address and name parsers. Beyond not
// crashing, the relations the parsers promise each other must hold.
#include "core/InputValidator.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace morvu;

namespace {

void require(bool condition)
{
    if (!condition)
        abort();
}

void check(const QString& text)
{
    const bool ip4 = ParseIp4(text);
    require(!ParseIp4Detach0(text) || ip4);
    require(!IsAvailableIpv4(text) || ip4);
    require(!IsNetMask(text) || ip4);
    require(!IsIPv4Gateway(text) || ip4);

    const QString full = IPToFullString(text);
    require(full.isEmpty() != ip4);
    if (ip4) {
        const QString back = FullStringToIP(full);
        require(ParseIp4(back));
        require(IPToFullString(back) == full);
    }
    const QString stripped = FullStringToIP(text);
    require(stripped.size() <= text.size());

    const bool v6 = ParseIpv6(text);
    require(ParseIpv6Multicast(text) == v6);
    require(IsMulticast(text) == (v6 || ParseIpv4Multicast(text)));

    if (ParseMacAddress(text))
        require(text.size() == 17);
    if (IsInputValid(text))
        require(IsInputValidV2(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));

    QString wide(int(size / 2), Qt::Uninitialized);
    if (size >= 2)
        memcpy(wide.data(), data, (size / 2) * 2);
    check(wide);
    return 0;
}
