#ifndef BRENQUIL_CORE_XMLPARSER_H
#define BRENQUIL_CORE_XMLPARSER_H

#include "brenquil_global.h"

#include <QList>
#include <QObject>
#include <QString>

// A light XML reader: XmlParser reads a file or a text with Qt's stream reader
// into a plain tree of XmlElement and XmlAttribute objects under an XmlTree, and
// XmlElement::toString writes an element and its subtree back as markup.
//
// Lists hold plain pointers; an element deletes neither its attributes nor its
// children, and a tree does not delete its root. Everything a parser creates has
// the parser as its QObject parent: it stays valid, earlier reads included, until
// the parser is deleted, which deletes all of it. A parser that reads often
// therefore keeps every earlier tree until it goes.

class QXmlStreamReader;
class XmlElement;

class BRENQUIL_EXPORT XmlAttribute : public QObject
{
    Q_OBJECT

public:
    XmlAttribute(XmlElement* owner, QString name, QString value, QObject* parent);
    ~XmlAttribute() override;

    QString name() const;
    QString valueStr() const;

private:
    [[maybe_unused]] XmlElement* m_owner;
    QString m_name;
    QString m_value;
};

class BRENQUIL_EXPORT XmlElement : public QObject
{
    Q_OBJECT

public:
    XmlElement(XmlElement* parentElement, QString name, QObject* parent);
    ~XmlElement() override;

    QString name() const;
    QString valueStr() const;
    void setValue(const QString& value);
    XmlElement* parentElement() const;

    QList<XmlAttribute*> attributes() const;
    // Replaces the list; the attributes it held are not deleted.
    void setAttributes(QList<XmlAttribute*> attributes);
    QList<XmlElement*> children() const;
    // Appends child; its parentElement stays as it was.
    void addChild(XmlElement* child);

    // "<name attributes>value children</name>" for the whole subtree, without
    // declaration, indentation or line breaks. Attribute names and values and
    // element values are escaped (< > & "); element names are written as they
    // are. Any depth; the child lists must form a tree (no element below
    // itself).
    QString toString() const;

private:
    friend class XmlParser;
    static QString toString(const XmlElement* element);

    XmlElement* m_parentElement;
    QString m_name;
    QString m_value;
    QList<XmlAttribute*> m_attributes;
    QList<XmlElement*> m_children;
};

class BRENQUIL_EXPORT XmlTree : public QObject
{
    Q_OBJECT

public:
    explicit XmlTree(QObject* parent = nullptr);
    ~XmlTree() override;

    XmlElement* root() const;
    void setRoot(XmlElement* root);
    // The root's children; empty when there is no root.
    QList<XmlElement*> elements() const;

private:
    XmlElement* m_root = nullptr;
};

class BRENQUIL_EXPORT XmlParser : public QObject
{
    Q_OBJECT

public:
    explicit XmlParser(QObject* parent = nullptr);
    ~XmlParser() override;

    XmlTree* xmlTree() const;

    // The parser's tree on success, null when the file cannot be opened or the
    // XML is malformed (one line on Qt's debug output). After a parse error the
    // tree keeps the elements read before it. Text goes to the element that is
    // open; white-space-only text is dropped. Element and attribute names are
    // local names: namespace prefixes and xmlns declarations are not kept.
    // Entities expand within Qt's limit; external entities are never fetched.
    XmlTree* read(const QString& path);
    XmlTree* readContent(const QString& xml);

private:
    XmlTree* parse(QXmlStreamReader& reader);

    XmlTree* m_tree;
};

#endif // BRENQUIL_CORE_XMLPARSER_H
