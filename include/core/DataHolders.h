#ifndef BRENQUIL_CORE_DATAHOLDERS_H
#define BRENQUIL_CORE_DATAHOLDERS_H

#include "brenquil_global.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <QVector>

namespace morvu {

// Two values, usually a key and its data.
struct BRENQUIL_EXPORT PairData
{
public:
    PairData();
    PairData(const QVariant& first, const QVariant& second);
    PairData(const PairData& other);
    PairData& operator=(const PairData& other);
    virtual ~PairData();

    QVariant GetFirst() const;
    QVariant GetSecond() const;
    void SetFirst(const QVariant& first);
    void SetSecond(const QVariant& second);

    bool operator==(const PairData& other) const;

private:
    QVariant m_first;
    QVariant m_second;
};

// A small dictionary: pairs in insertion order, keyed by their first value
// (compared with QVariant::operator==, so the int 1 finds the string "1").
// Lookups scan from the front and take the first match. A base class: Action
// and the picture lists' items derive from it.
class BRENQUIL_EXPORT MultiPairData
{
public:
    MultiPairData();
    MultiPairData(const MultiPairData& other);
    MultiPairData& operator=(const MultiPairData& other);
    virtual ~MultiPairData();

    // Appends (key, value) when key is new, even with an invalid value; for a
    // known key an invalid value erases the pair, any other replaces its data.
    void InsertPairData(const QVariant& key, const QVariant& value);
    void RemovePairData(const QVariant& key);
    // Invalid when no pair has key.
    QVariant GetPairData(const QVariant& key) const;

private:
    int IndexOf(const QVariant& key) const;

    QVector<PairData> m_pairs;
};

// Binds an id to a property name, a value and any number of weakly held
// objects, so that one SetMappedValue writes the value into every bound
// object's property. Objects destroyed while bound are skipped and dropped.
class BRENQUIL_EXPORT DataObjectMapper
{
public:
    struct ObjectMapperParam
    {
        uint id = 0;
        QByteArray propertyName;
        QVariant value; // invalid until the first SetMappedValue
        QList<QPointer<QObject>> objects;
    };

    DataObjectMapper();
    DataObjectMapper(const DataObjectMapper& other);
    DataObjectMapper(DataObjectMapper&& other) noexcept;
    DataObjectMapper& operator=(const DataObjectMapper& other);
    DataObjectMapper& operator=(DataObjectMapper&& other) noexcept;
    ~DataObjectMapper();

    // A new id makes a record (a null object gives a null entry). For a known
    // id the object is added once and gets the record's value at once when it
    // has one; the record keeps the property name it was made with.
    void AddMapping(uint id, const QByteArray& propertyName, QObject* object);
    // False for an unknown id. Writes the property even when the value is
    // unchanged or invalid.
    bool SetMappedValue(uint id, const QVariant& value);
    QVariant GetMappedValue(uint id) const;
    void RemoveMapping(uint id);
    void RemoveMapping(uint id, QObject* object);
    void RemoveMapping(QObject* object);
    // Unbinds every object; ids, names and values stay.
    void ClearAllMappingObjects();
    void ClearAllMapping();

private:
    ObjectMapperParam* MappedStructAt(uint id) const;

    QList<ObjectMapperParam> m_mappings;
};

class BRENQUIL_EXPORT Point
{
public:
    Point();
    Point(int x, int y);
    Point(const Point& other) = default;
    Point(Point&& other) = default;
    Point& operator=(const Point& other) = default;
    Point& operator=(Point&& other) = default;
    Point& operator=(const QPoint& point);

    // Both coordinates strictly positive.
    bool IsPlusPoint() const;
    // Both coordinates strictly negative.
    bool IsMinusPoint() const;

    int x;
    int y;
};

} // namespace morvu

// Item models carry lists of these under a role (the table delegate's combo
// lists), as the meta-type "QList<morvu::MultiPairData>".
Q_DECLARE_METATYPE(morvu::MultiPairData)
Q_DECLARE_METATYPE(QList<morvu::MultiPairData>)

#endif // BRENQUIL_CORE_DATAHOLDERS_H
