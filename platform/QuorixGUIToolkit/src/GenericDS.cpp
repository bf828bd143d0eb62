#include "QuorixGUIToolkit/GenericDS.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <vector>

namespace QuorixGUIToolkit {

struct CGenericDS::Element {
    ~Element();

    QString name;
    QString text;
    std::vector<std::unique_ptr<Element>> children;
};

// Freed level by level rather than by each element freeing its children, so that no depth of a
// tree reaches the stack.
CGenericDS::Element::~Element() {
    std::vector<std::unique_ptr<Element>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<Element> element = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<Element>& child : element->children)
            pending.push_back(std::move(child));
        element->children.clear();
    }
}

namespace {

// Builds the element tree iteratively, so a deeply nested document cannot exhaust the stack.
std::shared_ptr<const CGenericDS::Element> Parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    std::unique_ptr<CGenericDS::Element> root;
    std::vector<CGenericDS::Element*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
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
    // Only a file (or one of Qt's compiled resources) is a document: a FIFO or a device in its
    // place would hold the reader.
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return LoadXMLData(file.readAll());
}

bool CGenericDS::LoadXMLData(const QByteArray& document) {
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
