#include <Kovrel/RCCLoadManager.h>

#include <QDir>
#include <QResource>
#include <QString>
#include <QStringList>

template class Fundra::CSingleton<Kovrel::CRCCLoadManager>;

namespace Kovrel {

CRCCLoadManager::CRCCLoadManager() = default;

CRCCLoadManager::~CRCCLoadManager() = default;

void CRCCLoadManager::setRccPath(const std::string& path) {
    if (&path != &m_rccPath) m_rccPath = path;
}

// The new skin comes in whole before the old one goes: a file that Qt refuses takes back what
// was registered of the new skin and leaves the old skin current and registered.
bool CRCCLoadManager::setRccSkinType(const std::string& skin) {
    const std::vector<std::string> files = getRccFilesPath(skin);
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (QResource::registerResource(QString::fromStdString(*file), QString())) continue;
        unresiterRccFiles(std::vector<std::string>(files.begin(), file));
        return false;
    }
    // The old skin goes by the very names it was registered with: its folder may have changed
    // since (a file renamed or removed), and a fresh listing would miss what Qt still holds.
    const bool unregistered = unresiterRccFiles(m_registeredFiles);
    m_registeredFiles = files;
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
    const QStringList names = QDir(folder).entryList(QStringList{QStringLiteral("*.rcc")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    std::vector<std::string> files;
    files.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        files.push_back((folder + QLatin1Char('/') + name).toStdString());
    return files;
}

bool CRCCLoadManager::registerRccFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (!QResource::registerResource(QString::fromStdString(file), QString())) return false;
    }
    return true;
}

// Every file is tried: one that Qt no longer holds must not keep the rest registered.
bool CRCCLoadManager::unresiterRccFiles(const std::vector<std::string>& files) {
    bool all = true;
    for (const std::string& file : files) {
        all = QResource::unregisterResource(QString::fromStdString(file), QString()) && all;
    }
    return all;
}

}  // namespace Kovrel
