#include "QuorixGUIToolkit/GenericDS.h"

#include <Kovrel/Files/OutsideFile.h>

#include <QFile>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <vector>

namespace QuorixGUIToolkit {

struct CGenericDS::Element {
    QString name;
    QString text;
    std::vector<std::unique_ptr<Element>> children;
};

namespace {

// The text of a document as Qt's reader would decode it from bytes: the first bytes pick UTF-8,
// 16 or 32 (with or without a byte-order mark), and an encoding named in the XML declaration
// takes over. False when that encoding is unknown or the bytes are not valid in it, as the reader
// would refuse them too.
bool DecodeDocument(const QByteArray& document, QString& text) {
    int mib = 106;  // UTF-8
    if (document.size() >= 4) {
        const auto* b = reinterpret_cast<const uchar*>(document.constData());
        if ((b[0] == 0 && b[1] == 0 && b[2] == 0xfe && b[3] == 0xff) ||
            (b[0] == 0xff && b[1] == 0xfe && b[2] == 0 && b[3] == 0)) {
            mib = 1017;  // UTF-32 with its mark
        } else if (b[0] == 0x3c && b[1] == 0 && b[2] == 0 && b[3] == 0) {
            mib = 1019;  // UTF-32LE
        } else if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0x3c) {
            mib = 1018;  // UTF-32BE
        } else if ((b[0] == 0xfe && b[1] == 0xff) || (b[0] == 0xff && b[1] == 0xfe)) {
            mib = 1015;  // UTF-16 with its mark
        } else if (b[0] == 0x3c && b[1] == 0) {
            mib = 1014;  // UTF-16LE
        } else if (b[0] == 0 && b[1] == 0x3c) {
            mib = 1013;  // UTF-16BE
        }
    }
    QTextCodec* codec = QTextCodec::codecForMib(mib);
    // The declaration comes first, so the reader's first token carries it; nothing past it is
    // parsed yet.
    QXmlStreamReader declaration(document);
    declaration.readNext();
    const QStringRef named = declaration.documentEncoding();
    if (!named.isEmpty()) codec = QTextCodec::codecForName(named.toLatin1());
    if (codec == nullptr) return false;
    QTextDecoder decoder(codec);
    text = decoder.toUnicode(document);
    return !decoder.hasFailure();
}

// An internal subset is where entities and attribute defaults are declared: the only means for a
// small document to yield a large one, and something the configuration files never carry. Qt's
// reader expands a subset while it parses it, before it reports anything, and it parses one even
// where it then finds it misplaced (after the document element, or in a second declaration), so
// the check looks past the first document type declaration for any '[' at all. A document type
// declaration followed by a CDATA section or a bracket in some text is refused too; one without a
// '[' after it is read as before.
bool MayDeclareAnInternalSubset(const QString& text) {
    const int declared = text.indexOf(QLatin1String("<!DOCTYPE"));
    return declared >= 0 && text.indexOf(QLatin1Char('['), declared) >= 0;
}

// Builds the element tree iteratively, so a deeply nested document cannot exhaust the stack.
std::shared_ptr<const CGenericDS::Element> Parse(const QByteArray& document) {
    QString text;
    if (!DecodeDocument(document, text) || MayDeclareAnInternalSubset(text)) return nullptr;
    // Read from the decoded text, so that the reader sees exactly what was checked.
    QXmlStreamReader reader(text);
    std::unique_ptr<CGenericDS::Element> root;
    std::vector<CGenericDS::Element*> open;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (++elements > CGenericDS::kMaxElements) return nullptr;
                auto element = std::make_unique<CGenericDS::Element>();
                element->name = reader.name().toString();
                CGenericDS::Element* raw = element.get();
                if (open.empty()) {
                    root = std::move(element);
                } else {
                    open.back()->children.push_back(std::move(element));
                }
                open.push_back(raw);
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!open.empty()) {
                    open.back()->text = open.back()->text.trimmed();
                    open.pop_back();
                }
                break;
            case QXmlStreamReader::Characters:
                if (!open.empty() && !reader.isWhitespace()) open.back()->text += reader.text();
                break;
            default:
                break;
        }
    }
    if (reader.hasError() || !root) return nullptr;
    return std::shared_ptr<const CGenericDS::Element>(std::move(root));
}

}  // namespace

CGenericDS::CGenericDS() = default;
CGenericDS::~CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS&) = default;
CGenericDS& CGenericDS::operator=(const CGenericDS&) = default;

bool CGenericDS::LoadXML(const QString& path) {
    m_document.reset();
    m_element = nullptr;
    QByteArray document;
    if (path.startsWith(QLatin1Char(':'))) {
        // Qt's compiled resources live in memory: nothing there can block.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDocumentSize) return false;
        document = file.read(kMaxDocumentSize + 1);
    } else if (Kovrel::ReadOutsideFile(path, kMaxDocumentSize, document) !=
               Kovrel::OutsideFileStatus::Read) {
        return false;
    }
    return LoadXMLData(document);
}

bool CGenericDS::LoadXMLData(const QByteArray& document) {
    m_document.reset();
    m_element = nullptr;
    if (document.size() > kMaxDocumentSize) return false;
    m_document = Parse(document);
    m_element = m_document.get();
    return m_element != nullptr;
}

bool CGenericDS::IsValid() const {
    return m_element != nullptr;
}

QString CGenericDS::GetName() const {
    return m_element ? m_element->name : QString();
}

int CGenericDS::GetChildrenCount() const {
    return m_element ? static_cast<int>(m_element->children.size()) : 0;
}

CGenericDS CGenericDS::GetChild(int index) const {
    CGenericDS child;
    if (m_element && index >= 0 && index < GetChildrenCount()) {
        child.m_document = m_document;
        child.m_element = m_element->children[static_cast<size_t>(index)].get();
    }
    return child;
}

CGenericDS CGenericDS::GetChildByName(const QString& name) const {
    CGenericDS child;
    if (!m_element) return child;
    for (const auto& element : m_element->children) {
        if (element->name == name) {
            child.m_document = m_document;
            child.m_element = element.get();
            break;
        }
    }
    return child;
}

bool CGenericDS::GetValue(QString& text) const {
    if (!m_element || m_element->text.isEmpty()) return false;
    text = m_element->text;
    return true;
}

}  // namespace QuorixGUIToolkit
