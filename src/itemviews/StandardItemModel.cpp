/*
 * Provides standard items whose displayed values can be overridden, a model that redirects reads
 * and colours keywords, and an item that sorts by address. A read enters the model, which may swap
 * in another column and role of the same row, and then reaches the item, which prefers override
 * roles over the stored values. The model's prototype makes cells created on demand use the same
 * item type. The address item turns both texts into fixed-width keys on the stack and compares
 * those.
 */
#include "itemviews/StandardItemModel.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/KeywordColour_p.h"

#include <QBrush>
#include <QPalette>

#include <climits>
#include <cstring>

namespace morvu {

namespace {

const int enabledBit = Qt::ItemIsEnabled;

} // namespace

StandardItem::StandardItem() = default;
StandardItem::StandardItem(const QString& text) : QStandardItem(text) {}
StandardItem::StandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text) {}
StandardItem::StandardItem(const StandardItem& other) : QStandardItem(other) {}
// QStandardItem cannot be moved: the move copies.
StandardItem::StandardItem(StandardItem&& other) : QStandardItem(other) {}
StandardItem::StandardItem(const QStandardItem& other) : QStandardItem(other) {}
StandardItem::~StandardItem() = default;

StandardItem& StandardItem::operator=(const StandardItem& other)
{
    QStandardItem::operator=(other);
    return *this;
}

// Override roles replace only what is shown. EditRole is not redirected, so an editor still gets
// the stored text.
QVariant StandardItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = QStandardItem::data(DisplayOverrideRole);
        if (value.isValid())
            return value;
        break;
    }
    case Qt::DecorationRole: {
        const QVariant value = QStandardItem::data(DecorationOverrideRole);
        if (value.isValid())
            return value;
        break;
    }
    case Qt::ForegroundRole: {
        // Flags that were never stored count as enabled; only a stored value without the bit gives
        // the disabled text colour.
        const QVariant flags = QStandardItem::data(StandardItemFlagsRole);
        if (flags.isValid() && !(flags.toInt() & enabledBit))
            return QVariant::fromValue(QPalette().brush(QPalette::Disabled, QPalette::WindowText));
        break;
    }
    default:
        break;
    }
    return QStandardItem::data(role);
}

QStandardItem* StandardItem::clone() const
{
    // QStandardItemModel clones its prototype through this; a plain QStandardItem here would lose
    // the role overrides in data().
    return new StandardItem(*this);
}

void StandardItem::SetEnabled(bool enabled)
{
    const QVariant stored = QStandardItem::data(StandardItemFlagsRole);
    // Starts from enabled when nothing is stored, matching data(), and leaves the other stored
    // bits as they are.
    int flags = stored.isValid() ? stored.toInt() : enabledBit;
    if (enabled)
        flags |= enabledBit;
    else
        flags &= ~enabledBit;
    QStandardItem::setData(flags, StandardItemFlagsRole);
}

bool StandardItem::SetItemData(const QMap<int, QVariant>& roles)
{
    // QMap iterates in ascending role order; roles absent from the map keep their values.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        setData(it.value(), it.key());
    return true;
}

StandardItemModel::StandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    // The model takes ownership of the prototype.
    setItemPrototype(new StandardItem);
}

StandardItemModel::~StandardItemModel() = default;

QVariant StandardItemModel::data(const QModelIndex& index, int role) const
{
    QModelIndex readIndex = index;
    int readRole = role;
    int mappedColumn = 0;
    int mappedRole = 0;
    // A mapping redirects the read to another column of the same row and parent.
    if (GetMapping(index.column(), role, mappedColumn, mappedRole)) {
        readIndex = this->index(index.row(), mappedColumn, index.parent());
        readRole = mappedRole;
    }

    if (role == Qt::ForegroundRole) {
        const QVariant keywords = headerData(0, Qt::Horizontal, HeaderKeywordsRole);
        // The keywords sit on header section 0 and serve the whole model. The nested call tests
        // the text as displayed, mapping included, and ends there because its role is not
        // ForegroundRole. A match takes precedence over the item's own colour.
        if (keywords.isValid() && MatchesKeywords(keywords, data(index, Qt::DisplayRole).toString()))
            return KeywordColour();
    }
    return QStandardItemModel::data(readIndex, readRole);
}

bool StandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool result = QStandardItemModel::setData(index, value, role);
    // An invalid value means the role is being cleared; listeners hear of it after the base model
    // has handled the write.
    if (!value.isValid())
        Q_EMIT SignalRemoveKeyRole(index, role);
    return result;
}

void StandardItemModel::OnRemoveAllRows()
{
    // Unlike clear(), this leaves columns and headers in place.
    removeRows(0, rowCount(QModelIndex()), QModelIndex());
}

namespace {

// One part as the C library's atoi reads it (blanks, a sign, digits), but
// saturating at the int limits instead of overflowing.
int readPart(const QChar* begin, const QChar* end)
{
    auto latin1 = [](QChar c) { return c.unicode() > 0xff ? '?' : static_cast<char>(c.unicode()); };
    const QChar* p = begin;
    while (p != end) {
        const char c = latin1(*p);
        if (c != ' ' && (c < '\t' || c > '\r'))
            break;
        ++p;
    }
    bool negative = false;
    if (p != end && (latin1(*p) == '+' || latin1(*p) == '-')) {
        negative = latin1(*p) == '-';
        ++p;
    }
    qint64 value = 0;
    while (p != end) {
        const char c = latin1(*p);
        if (c < '0' || c > '9')
            break;
        // Stops growing once past the int range, so qint64 cannot overflow, while the loop still
        // consumes the remaining digits. The extra 1 leaves room for the magnitude of INT_MIN.
        if (value <= qint64(INT_MAX) + 1)
            value = value * 10 + (c - '0');
        ++p;
    }
    if (negative)
        value = -value;
    return static_cast<int>(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// Writes n as "%03d" would, returns the end.
char* formatPart(char* out, int n)
{
    char digits[12];
    int count = 0;
    const bool negative = n < 0;
    // Unsigned subtraction gives the magnitude even for INT_MIN, whose negation does not fit an
    // int. Digits come out lowest first and are written back in reverse: 7 gives "007", -5 gives
    // "-05".
    quint32 magnitude = negative ? 0u - static_cast<quint32>(n) : static_cast<quint32>(n);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative)
        *out++ = '-';
    // Width 3 counts the sign.
    for (int pad = 3 - count - (negative ? 1 : 0); pad > 0; --pad)
        *out++ = '0';
    while (count)
        *out++ = digits[--count];
    return out;
}

// The sort key of an address text, without allocating: four parts, missing
// ones 0, further ones ignored.
void ipKey(const QString& text, char* key)
{
    int parts[4] = {0, 0, 0, 0};
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        const QChar* stop = p;
        while (stop != end && *stop != QLatin1Char('.'))
            ++stop;
        parts[i] = readPart(p, stop);
        if (stop == end)
            break;
        p = stop + 1;
    }
    char* out = key;
    for (int part : parts)
        out = formatPart(out, part);
    *out = '\0';
}

} // namespace

IpStandardItem::IpStandardItem(const QString& text) : QStandardItem(text) {}
IpStandardItem::IpStandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text) {}
IpStandardItem::IpStandardItem(int rows, int columns) : QStandardItem(rows, columns) {}
IpStandardItem::IpStandardItem(const IpStandardItem& other) : QStandardItem(other) {}
IpStandardItem::~IpStandardItem() = default;

IpStandardItem& IpStandardItem::operator=(const IpStandardItem& other)
{
    QStandardItem::operator=(other);
    return *this;
}

bool IpStandardItem::operator<(const QStandardItem& other) const
{
    // Four parts of at most 11 characters each.
    char mine[48];
    char theirs[48];
    ipKey(text(), mine);
    ipKey(other.text(), theirs);
    // ASCII keys: byte order is QString's order.
    return std::strcmp(mine, theirs) < 0;
}

} // namespace morvu
