#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/RCCLoadManager.h>

#include <QDir>
#include <QResource>
#include <QString>
#include <QStringList>
#include <QtEndian>

template class Fundra::CSingleton<Kovrel::CRCCLoadManager>;

namespace Kovrel {

namespace {

// Skins hold images and style sheets; a file beyond this is no skin file.
constexpr qint64 kMaxSkinFileSize = 256 * 1024 * 1024;

// Resource data that Qt may still read after its registration was dropped (an open resource
// file holds it; at exit, resources may be read until the end). It is kept for the process's
// life, reachable, rather than freed under Qt.
std::vector<QByteArray>& KeptResourceData() {
    static auto* kept = new std::vector<QByteArray>();
    return *kept;
}

const uchar* Bytes(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

// Qt takes resource data in memory on trust and reads through its offsets (it checks them
// against the size only for files it opens itself, and lets negative ones pass): its header, and
// every node of its tree, name and data the tree reaches, is checked here against the file before
// it is registered. A node that lies outside, or names or holds bytes outside, would be read by
// Qt at the first use of a path beneath it.
class CResourceTree {
public:
    explicit CResourceTree(const QByteArray& data) : m_data(data) {}

    bool IsSound() {
        // "qres", the version, the offsets of the tree, the data and the names, and from
        // version 3 the flags: big-endian 32-bit words.
        if (m_data.size() < 20 || !m_data.startsWith("qres")) return false;
        const quint32 version = Word(4);
        if (version < 1 || version > 3 || (version == 3 && m_data.size() < 24)) return false;
        m_tree = Word(8);
        m_bytes = Word(12);
        m_names = Word(16);
        m_nodeSize = version >= 2 ? 22 : 14;
        if (m_tree >= Size() || m_bytes >= Size() || m_names >= Size()) return false;
        // Every node is visited once: a child lies after its directory, as Qt's compiler writes
        // them, so no tree can loop, and a tree of n nodes costs n checks.
        const quint64 nodes = (Size() - m_tree) / m_nodeSize;
        if (nodes == 0) return false;
        std::vector<bool> seen(static_cast<size_t>(nodes), false);
        std::vector<quint64> pending{0};
        seen[0] = true;
        while (!pending.empty()) {
            const quint64 node = pending.back();
            pending.pop_back();
            const quint64 at = m_tree + node * m_nodeSize;
            if (!IsSoundName(Word(at))) return false;
            const quint16 flags = Half(at + 4);
            if ((flags & kDirectory) != 0) {
                const quint64 count = Word(at + 6);
                const quint64 first = Word(at + 10);
                if (count == 0) continue;
                if (first <= node || first + count > nodes) return false;
                for (quint64 child = first; child < first + count; ++child) {
                    if (seen[static_cast<size_t>(child)]) return false;
                    seen[static_cast<size_t>(child)] = true;
                    pending.push_back(child);
                }
            } else if (node == 0 || !IsSoundData(Word(at + 10), flags)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr quint16 kCompressed = 1;
    static constexpr quint16 kDirectory = 2;

    quint64 Size() const { return static_cast<quint64>(m_data.size()); }
    quint32 Word(quint64 at) const {
        return qFromBigEndian<quint32>(m_data.constData() + static_cast<qptrdiff>(at));
    }
    quint16 Half(quint64 at) const {
        return qFromBigEndian<quint16>(m_data.constData() + static_cast<qptrdiff>(at));
    }
    // A length in UTF-16 units, a hash, then the name.
    bool IsSoundName(quint64 offset) const {
        const quint64 at = m_names + offset;
        return at + 6 <= Size() && at + 6 + 2 * quint64(Half(at)) <= Size();
    }
    // A length, then the bytes; a compressed one begins with its inflated length.
    bool IsSoundData(quint64 offset, quint16 flags) const {
        const quint64 at = m_bytes + offset;
        if (at + 4 > Size()) return false;
        const quint64 length = Word(at);
        return at + 4 + length <= Size() && ((flags & kCompressed) == 0 || length >= 4);
    }

    const QByteArray& m_data;
    quint64 m_tree = 0;
    quint64 m_bytes = 0;
    quint64 m_names = 0;
    quint64 m_nodeSize = 0;
};

bool HasSoundTree(const QByteArray& data) {
    return CResourceTree(data).IsSound();
}

}  // namespace

CRCCLoadManager::CRCCLoadManager() = default;

// Qt keeps the current skin registered to the end: its bytes must stay.
CRCCLoadManager::~CRCCLoadManager() {
    for (RegisteredFile& file : m_registeredFiles) KeptResourceData().push_back(file.data);
}

void CRCCLoadManager::setRccPath(const std::string& path) {
    if (&path != &m_rccPath) m_rccPath = path;
}

// The new skin comes in whole before the old one goes: a file that cannot be registered takes
// back what was registered of the new skin and leaves the old skin current and registered.
bool CRCCLoadManager::setRccSkinType(const std::string& skin) {
    std::vector<RegisteredFile> registered;
    const std::vector<std::string> files = getRccFilesPath(skin);
    if (files.empty()) {
        FUNDRA_LOG_ERROR("The skin %s holds no skin file: it is switched in empty.", skin.c_str());
    }
    if (!registerRccFiles(files, registered)) {
        unresiterRccFiles(registered);
        return false;
    }
    // The old skin goes by the very data it was registered with: its folder may have changed
    // since (a file renamed, removed or rewritten).
    const bool unregistered = unresiterRccFiles(m_registeredFiles);
    m_registeredFiles = std::move(registered);
    {
        std::lock_guard<std::mutex> lock(m_skinMutex);
        m_skinType = skin;
    }
    // Pictures of the same paths now come from other bytes.
    ForgetSkinPictures();
    return unregistered;
}

std::string CRCCLoadManager::getRccSkinType() {
    std::lock_guard<std::mutex> lock(m_skinMutex);
    return m_skinType;
}

std::vector<std::string> CRCCLoadManager::getRccFilesPath(const std::string& skin) {
    const QString folder =
        QString::fromStdString(m_rccPath) + QLatin1Char('/') + QString::fromStdString(skin);
    // System entries too: a FIFO or a device named as a skin file is a broken skin, reported as
    // such rather than passed over.
    const QStringList names =
        QDir(folder).entryList(QStringList{QStringLiteral("*.rcc")},
                               QDir::Files | QDir::System | QDir::Readable, QDir::Name);
    std::vector<std::string> files;
    files.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        files.push_back((folder + QLatin1Char('/') + name).toStdString());
    return files;
}

bool CRCCLoadManager::registerRccFiles(const std::vector<std::string>& files,
                                       std::vector<RegisteredFile>& registered) {
    for (const std::string& file : files) {
        QByteArray data;
        const OutsideFileStatus status =
            ReadOutsideFile(QString::fromStdString(file), kMaxSkinFileSize, data);
        if (status != OutsideFileStatus::Read) {
            FUNDRA_LOG_ERROR("The skin file %s %s.", file.c_str(),
                             DescribeOutsideFileStatus(status));
            return false;
        }
        if (!HasSoundTree(data) || !QResource::registerResource(Bytes(data), QString())) {
            FUNDRA_LOG_ERROR("The skin file %s is no resource file.", file.c_str());
            return false;
        }
        registered.push_back({file, data});
    }
    return true;
}

// Every file is tried: one that Qt no longer holds must not keep the rest registered.
bool CRCCLoadManager::unresiterRccFiles(const std::vector<RegisteredFile>& files) {
    bool all = true;
    for (const RegisteredFile& file : files) {
        if (QResource::unregisterResource(Bytes(file.data), QString())) continue;
        KeptResourceData().push_back(file.data);
        all = false;
    }
    return all;
}

}  // namespace Kovrel
