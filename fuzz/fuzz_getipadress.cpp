// Steps arbitrary address text: the first four bytes give n, the rest is the
// address as UTF-8. Any input must give a result without overflow or crash.
#include "core/ShareTools.h"

#include <QString>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int32_t n = 0;
    if (size >= sizeof(n)) {
        std::memcpy(&n, data, sizeof(n));
        data += sizeof(n);
        size -= sizeof(n);
    }
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString stepped = ShareTools::getIPAdress(address, n);
    // Four parts or more always give exactly four.
    if (address.trimmed().count(QLatin1Char('.')) >= 3 && stepped.count(QLatin1Char('.')) < 3)
        __builtin_trap();
    return 0;
}
