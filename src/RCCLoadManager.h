#pragma once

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
// order. setRccPath and setRccSkinType belong to one thread (the GUI thread). Only its singleton
// makes it, so it is final and its destructor need not be virtual.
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

    // Full paths of the skin's readable "*.rcc" files, in name order.
    virtual std::vector<std::string> getRccFilesPath(const std::string& skin);
    // Registering stops at the first file that Qt refuses; unregistering tries every file.
    bool registerRccFiles(const std::vector<std::string>& files);
    bool unresiterRccFiles(const std::vector<std::string>& files);

    std::string m_skinType;
    // The current skin's files as they were registered (the map root is always empty).
    std::vector<std::string> m_registeredFiles;
    std::string m_rccPath;
    std::mutex m_skinMutex;
};

}  // namespace Kovrel
