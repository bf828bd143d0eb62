#pragma once

#include <QByteArray>
#include <mutex>
#include <string>
#include <vector>

#include "Fundra/Singleton.h"
#include "KovrelExport.h"

namespace Kovrel {
class CRCCLoadManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT Fundra::CSingleton<Kovrel::CRCCLoadManager>;

namespace Kovrel {

// Registers the compiled resource files (".rcc") of the current skin with Qt and swaps them when
// the skin changes. A skin is a sub-folder of the resource path; its files register in name
// order. Each file is read whole (a regular file only, opened without blocking) and Qt is given
// its bytes, so a file changed or cut short later does not reach the resources. setRccPath and
// setRccSkinType belong to one thread (the GUI thread). Only its singleton makes it, so it is final
// and its destructor need not be virtual.
class KOVREL_EXPORT CRCCLoadManager final : public Fundra::CSingleton<CRCCLoadManager> {
public:
    ~CRCCLoadManager();

    // Only stores the folder that holds one sub-folder per skin.
    virtual void setRccPath(const std::string& path);
    // True when every file of the new skin was registered and every file registered for the old
    // one unregistered. A new skin that cannot be registered whole is taken back: the old skin
    // stays current, with its resources.
    bool setRccSkinType(const std::string& skin);
    std::string getRccSkinType();

private:
    friend class Fundra::CSingleton<CRCCLoadManager>;
    friend class RCCLoadManagerTest;
    CRCCLoadManager();

    // A file as registered: Qt reads its resources from these bytes, which therefore live at
    // least as long as the registration.
    struct RegisteredFile {
        std::string path;
        QByteArray data;
    };

    // Full paths of the skin's readable "*.rcc" entries, in name order: its files, and anything
    // else under such a name (a FIFO, a device) but folders, which its registration refuses.
    virtual std::vector<std::string> getRccFilesPath(const std::string& skin);
    // Registering stops at the first file that cannot be read or that Qt refuses, with a line in
    // the log; what was registered before it is added to `registered`. Unregistering tries every
    // file.
    bool registerRccFiles(const std::vector<std::string>& files,
                          std::vector<RegisteredFile>& registered);
    bool unresiterRccFiles(const std::vector<RegisteredFile>& files);

    std::string m_skinType;
    // The current skin's files as they were registered (the map root is always empty).
    std::vector<RegisteredFile> m_registeredFiles;
    std::string m_rccPath;
    std::mutex m_skinMutex;
};

}  // namespace Kovrel
