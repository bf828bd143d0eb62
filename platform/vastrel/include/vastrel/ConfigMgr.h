#pragma once

#include <string>

#include "vastrel/VastrelExport.h"

namespace vastrel {

// The client's configuration as the common logic library keeps it. The settings are process-wide:
// every CConfigMgr object, whether Instance() or one that a singleton template creates, reads and
// writes the same values. Safe to use from any thread.
class VASTREL_EXPORT CConfigMgr {
public:
    CConfigMgr();
    static CConfigMgr& Instance();

    // Name of the current skin, such as "BlackRedSkin"; empty until set.
    std::string getSkinType() const;
    // Edition flag; 0 until set.
    int getEditionFlag() const;
    // Brand flag, 1 for the OEM brand; 0 until set.
    int getBrandFlag() const;

    void setSkinType(const std::string& skinType);
    void setEditionFlag(int editionFlag);
    void setBrandFlag(int brandFlag);

    // Back to the values before any setter ran.
    void reset();
};

}  // namespace vastrel
