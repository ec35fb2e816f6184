#ifndef BRENQUIL_ITEMVIEWS_KEYWORDCOLOUR_P_H
#define BRENQUIL_ITEMVIEWS_KEYWORDCOLOUR_P_H

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morvu {

// The foreground of rows that match a search keyword.
inline QColor KeywordColour()
{
    return QColor(220, 82, 82);
}

// Whether text contains one of the keywords (case-insensitive); null keywords
// are skipped, an empty one matches every text.
inline bool MatchesKeywords(const QVariant& keywords, const QString& text)
{
    const QStringList list = keywords.toStringList();
    for (const QString& keyword : list) {
        if (keyword.isNull())
            continue;
        if (text.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_KEYWORDCOLOUR_P_H
