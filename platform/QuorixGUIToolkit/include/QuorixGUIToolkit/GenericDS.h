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
    // On failure the object stands for nothing. Only a regular file is read (opened without
    // blocking), up to kMaxDocumentSize; a document that declares an internal DTD subset (where
    // entities would let a small file yield a huge one), or passes kMaxElements, kMaxDepth or
    // kMaxAttributes, is refused.
    bool LoadXML(const QString& path);
    // The same from a document already in memory.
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

    // Documents larger than this are refused: the toolkit reads configuration files, not data.
    static constexpr qint64 kMaxDocumentSize = 16 * 1024 * 1024;
    // So are documents of more elements: each costs about a hundred bytes in memory, and a file
    // under the size bound could otherwise yield half a gigabyte of them.
    static constexpr int kMaxElements = 1 << 20;
    // Configuration documents are a few levels deep and their elements carry a few attributes;
    // the reader's check of each attribute against the others of its element is quadratic.
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxAttributes = 256;

    struct Element;

private:
    std::shared_ptr<const Element> m_document;
    const Element* m_element = nullptr;
};

}  // namespace QuorixGUIToolkit
