#ifndef BRENQUIL_CORE_GENERICDS_H
#define BRENQUIL_CORE_GENERICDS_H

#include "brenquil_global.h"

#include <QSharedPointer>
#include <QString>

class QDomDocument;
class QDomElement;

namespace morvu {

// A handle on one element (the current element) of a DOM document. Every handle
// that reaches the same document sees the changes made through any other one.
//
// Sharing:
// - A copy (or an assigned handle) shares the current-element and document
//   references themselves: when either later moves its current element
//   (loadXML, loadXmlString, CreateASRoot), the other moves with it.
// - GetChild and GetChildByName give a handle with an element of its own; when
//   something was found its document refers to the same DOM, otherwise it is a
//   new empty document.
// - CreateChild gives a handle with an element of its own that shares this
//   handle's document reference.
//
// Loading never fails on content: a file that is not well-formed XML (also
// truncated or binary input, or one nested deeper than 1024 elements) loads as
// an empty document with a null current element, and every handle on that
// document then sees it empty. Entities expand within Qt's limit; external
// entities are never fetched. CreateChild refuses to nest deeper than 1024
// elements, so every document can be written.
//
// Saving: SaveXML refuses a document without a root element (false, the file is
// not touched), so loading a damaged file and saving it again never wipes it.
// Writers must check the result.
//
// Not for use from several threads at once.
class BRENQUIL_EXPORT GenericDS
{
public:
    // A null current element on a new empty document of its own.
    GenericDS();
    GenericDS(const GenericDS& other);
    GenericDS& operator=(const GenericDS& other);
    virtual ~GenericDS();

    // False for a null path or a file that cannot be opened for reading; true
    // otherwise, also when the content is not XML (see above). Namespaces are
    // not processed.
    bool loadXML(const QString& path);
    // Parses with namespace processing. False on a parse error, leaving the
    // document and the current element as they were.
    bool loadXmlString(const QString& xml);
    // Replaces the file atomically with the document as UTF-8 text. False, with
    // the old file intact, when the document has no root element or anything in
    // the write fails.
    bool SaveXML(const QString& path);
    QString toString(int indent) const;
    // Empties the document, then gives it an XML declaration and a root element
    // called name, which becomes the current element. Always true.
    bool CreateASRoot(const QString& name);

    bool isNodeEmpty();
    QString GetName() const;
    // Element children only; text, comments and other nodes are not counted.
    int GetChildrenCount() const;
    GenericDS GetChild(int index) const;
    // The first element called name anywhere below the current element, in
    // document order; the current element itself is not a candidate.
    GenericDS GetChildByName(const QString& name) const;
    bool hasChild(const QString& name);

    GenericDS CreateChild(const QString& name);
    bool RemoveChild(int index);
    // Removes the first element called name below the current element (as
    // GetChildByName finds it) when it is a direct child; true only when it
    // removed it.
    bool RemoveChild(const QString& name);
    bool SetValue(const QString& text);
    bool SetAttribute(const QString& name, const QString& value);

    bool GetValue(QString& out) const;
    QString GetValue() const;
    QString GetAttribute(const QString& name, const QString& defaultValue) const;

private:
    GenericDS(const QSharedPointer<QDomElement>& element, const QSharedPointer<QDomDocument>& document);

    QSharedPointer<QDomElement> m_element;
    QSharedPointer<QDomDocument> m_document;
};

} // namespace morvu

#endif // BRENQUIL_CORE_GENERICDS_H
