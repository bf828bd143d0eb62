#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

namespace QuorixGUIToolkit {

// An element of an XML document, read whole into memory. After LoadXML the object stands for
// the document element; GetChild and GetChildByName hand out further elements of the same
// document (they share it, so they stay usable after the first object is gone). An element
// that is not there (bad index, unknown name, nothing loaded) has no name, no children and no
// text.
class QUORIXGUITOOLKIT_EXPORT CGenericDS {
public:
    CGenericDS();
    ~CGenericDS();
    CGenericDS(const CGenericDS&);
    CGenericDS& operator=(const CGenericDS&);

    // True when the file was read and parsed; the object then stands for its document element.
    // On failure the object stands for nothing. Only a file (or a compiled resource) is read, and
    // it is read whole.
    bool LoadXML(const QString& path);
    // The same from a document already in memory, in the encoding its first bytes or its XML
    // declaration name.
    bool LoadXMLData(const QByteArray& document);

    bool IsValid() const;
    QString GetName() const;
    // Child elements only; text and comments are not children.
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;
    // The first child element of that name (exact, case included).
    CGenericDS GetChildByName(const QString& name) const;
    // The element's own text (outer blanks trimmed); true when there is some.
    bool GetValue(QString& text) const;

    struct Element;

private:
    std::shared_ptr<const Element> m_document;
    const Element* m_element = nullptr;
};

}  // namespace QuorixGUIToolkit
