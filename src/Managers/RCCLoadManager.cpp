#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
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

// Qt takes the header of resource data in memory on trust and reads through its offsets (it
// checks them against the size only for files it opens itself, and lets negative ones pass): a
// file too short for its header, or whose offsets point outside it, is refused here.
bool HasSoundHeader(const QByteArray& data) {
    // "qres", the version, the offsets of the tree, the data and the names, and from version 3
    // the flags: big-endian 32-bit words.
    if (data.size() < 20 || !data.startsWith("qres")) return false;
    const auto word = [&data](int at) { return qFromBigEndian<quint32>(data.constData() + at); };
    const quint32 version = word(4);
    if (version < 1 || version > 3 || (version == 3 && data.size() < 24)) return false;
    const auto size = static_cast<quint32>(data.size());
    return word(8) < size && word(12) < size && word(16) < size;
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
    if (!registerRccFiles(getRccFilesPath(skin), registered)) {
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
        if (!HasSoundHeader(data) || !QResource::registerResource(Bytes(data), QString())) {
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
