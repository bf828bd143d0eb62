#include "QuorixGUIToolkit/GenericDS.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cerrno>
#include <vector>

namespace QuorixGUIToolkit {

struct CGenericDS::Element {
    QString name;
    QString text;
    std::vector<std::unique_ptr<Element>> children;
};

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

// Only a regular file is read. The open does not block and the kind is taken from the open
// descriptor itself: a FIFO in the file's place would hold a blocking open (or read) until some
// writer came, and a check of the name before the open could be raced by a swap.
bool OpenRegularFile(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // From here on the file closes the descriptor.
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

}  // namespace

CGenericDS::CGenericDS() = default;
CGenericDS::~CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS&) = default;
CGenericDS& CGenericDS::operator=(const CGenericDS&) = default;

bool CGenericDS::LoadXML(const QString& path) {
    m_document.reset();
    m_element = nullptr;
    QFile file;
    if (path.startsWith(QLatin1Char(':'))) {
        // Qt's compiled resources live in memory: nothing there can block.
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
    } else if (!OpenRegularFile(path, file)) {
        return false;
    }
    if (file.size() > kMaxDocumentSize) return false;
    return LoadXMLData(file.read(kMaxDocumentSize + 1));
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
