#ifndef BRENQUIL_CORE_INPUTVALIDATOR_H
#define BRENQUIL_CORE_INPUTVALIDATOR_H

#include "brenquil_global.h"
#include "layouts/SplitTypeData.h"

#include <QIntValidator>
#include <QRegExp>
#include <QRegExpValidator>
#include <QString>

class QTextCodec;

namespace morvu {

// Address and name checks with exact, hand-written rules. All are pure and
// accept any text (empty, huge, NULs, non-ASCII); malformed input gives false,
// an empty text, or (FullStringToIP) the input unchanged.
//
// Terms: "dot parts" are QString::split at "." keeping empty parts; an
// "octet" is a part that QString::toUInt (base 10) converts, to at most 255.
// toUInt's own rules apply, so surrounding blanks and a leading "+" pass
// (" 1.+2.3.4 " is an address).

// Exactly four dot parts, each an octet.
BRENQUIL_EXPORT bool ParseIp4(const QString& text);
// ParseIp4, and the fourth part is neither 0 nor 255.
BRENQUIL_EXPORT bool ParseIp4Detach0(const QString& text);
// "0.0.0.0" (no gateway), or ParseIp4Detach0.
BRENQUIL_EXPORT bool IsIPv4Gateway(const QString& text);
// ParseIp4 with a first part of 1 to 223 (no multicast, no reserved range).
BRENQUIL_EXPORT bool IsAvailableIpv4(const QString& text);
// A contiguous mask from 0.0.0.0 to 255.255.255.252, exactly as text.
BRENQUIL_EXPORT bool IsNetMask(const QString& text);
// Text that begins with four dot-joined digit runs, the first 224 to 239 and
// none above 255. What follows them is not examined ("224.1.1.1abc" passes),
// and a run that toInt cannot convert counts as 0.
BRENQUIL_EXPORT bool ParseIpv4Multicast(const QString& text);
// ParseIpv6 or ParseIpv4Multicast: every IPv6 text counts, multicast or not.
BRENQUIL_EXPORT bool IsMulticast(const QString& text);

// IPv6 text: "::"; or three to eight ":"-parts (a "%zone" suffix is dropped),
// each empty or a hexadecimal number up to ffff as QString::toUInt(16) reads
// it, the last possibly an IPv4 address; "::" compresses zero groups once.
BRENQUIL_EXPORT bool ParseIpv6(const QString& text);
// Same as ParseIpv6: any IPv6 text counts, multicast or not.
BRENQUIL_EXPORT bool ParseIpv6Multicast(const QString& text);

// "0.1.22.255" -> "000.001.022.255"; empty when ParseIp4 fails.
BRENQUIL_EXPORT QString IPToFullString(const QString& text);
// Strips leading zeros of each of exactly four dot parts ("010.000.0.007" ->
// "10.0.0.7"); other texts come back unchanged. Parts are not otherwise tested.
BRENQUIL_EXPORT QString FullStringToIP(const QString& text);

// Six groups of two hexadecimal digits joined by ":" (no other separator).
BRENQUIL_EXPORT bool ParseMacAddress(const QString& text);

// Character filters for names: true when the text has none of ' \ / : * ? " < > |
// (IsInputValidV2 allows the single quote). Only characters are tested: "." and
// ".." pass.
BRENQUIL_EXPORT bool IsInputValid(const QString& text);
BRENQUIL_EXPORT bool IsInputValidV2(const QString& text);

// 201-205, 300-303 or 400.
BRENQUIL_EXPORT bool IsCustomSplitType(struSplitTypeData::SplitType type);
// 201-205: the custom layouts the user can edit.
BRENQUIL_EXPORT bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type);

// Only rules out day 30/31 of February and day 31 of April, June, September and
// November. Nothing else is tested: (2, 29), day 0 and month 13 give true.
BRENQUIL_EXPORT bool ParseMonthValid(int month, int day);

// Limits a line edit's text to a number of bytes in a text codec, and can
// forbid text. The codec is the toolkit codec (GetGuiTextCodec) at construction;
// a later InitGuiTextCodec does not reach an existing validator, SetTextCodec
// does. A null codec means the toolkit codec of the moment.
//
// validate cuts the text back in one call to what cutting one character at a
// time would leave: the character before the cursor goes (at cursor 0 the last
// one, and the cursor moves to the end), first until the text fits the limit,
// then until the forbidden expression no longer matches or the text is empty.
// So the character removed is the one before the cursor, not necessarily the
// forbidden one. It answers Intermediate when it cut anything, and never
// Invalid by itself.
//
// The expression names what is forbidden, except the base class's default
// ".*", which leaves only the length limit. Note that an expression that
// matches empty text (for example QRegExp()'s empty pattern) forbids every
// text. An invalid expression never matches. A negative limit means none.
class BRENQUIL_EXPORT RegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit RegExpValidator(int maxLength, QObject* parent = nullptr);
    explicit RegExpValidator(const QRegExp& forbidden, QObject* parent = nullptr);
    RegExpValidator(int maxLength, const QRegExp& forbidden, QObject* parent = nullptr);
    ~RegExpValidator() override;

    void SetTextCodec(QTextCodec* codec);

    State validate(QString& input, int& pos) const override;

private:
    void InitValidator();

    int m_nMaxLength;
    QTextCodec* m_pTextCodec; // not owned; Qt keeps codecs for the process
};

// A stricter integer validator: a blank, a leading "0" (but "0" itself when
// bottom is 0), a negative number when bottom >= 0, and any number outside
// bottom..top are Invalid, not Intermediate; so with a bottom of 10 or more a
// value cannot be typed digit by digit. Empty text is Intermediate, and so is
// "-" alone when bottom < 0. The cursor is never changed.
class BRENQUIL_EXPORT IntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit IntValidator(QObject* parent = nullptr);
    IntValidator(int bottom, int top, QObject* parent = nullptr);
    ~IntValidator() override;

    State validate(QString& input, int& pos) const override;
};

} // namespace morvu

#endif // BRENQUIL_CORE_INPUTVALIDATOR_H
