// Orders two arbitrary address texts with IpStandardItem and checks the result
// against a key built the plain way (Latin-1 text split at dots, the first four
// parts read as atoi reads them but saturating, formatted "%03d" each), and
// that the order is asymmetric. The first byte picks where the input splits.
#include "itemviews/StandardItemModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

QString referenceKey(const QString& text)
{
    const QList<QByteArray> parts = text.toLatin1().split('.');
    int numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        errno = 0;
        const long value = std::strtol(parts.at(i).constData(), nullptr, 10);
        numbers[i] = value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
    }
    return QString::asprintf("%03d%03d%03d%03d", numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t split = size > 1 ? data[0] % size : 1;
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString first = QString::fromUtf8(bytes + 1, static_cast<int>(split > 1 ? split - 1 : 0));
    const QString second =
        QString::fromUtf8(bytes + qMax<size_t>(split, 1), static_cast<int>(size - qMax<size_t>(split, 1)));

    const morvu::IpStandardItem a(first);
    const morvu::IpStandardItem b(second);
    const bool less = a < b;
    const bool greater = b < a;
    if (less && greater)
        __builtin_trap();
    if (less != (referenceKey(first) < referenceKey(second)) || greater != (referenceKey(second) < referenceKey(first)))
        __builtin_trap();
    return 0;
}
