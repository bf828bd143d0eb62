#pragma once

#include <cstdint>
#include <string>

#include <Kovrel/KovrelExport.h>

namespace Kovrel {

// One device to configure remotely, filled by the host and copied by value into menus.
struct KOVREL_EXPORT RemoteConfigInfo {
    std::string strDeviceGUID;
    int32_t lUserID = -1;  // login handle in the device SDK; -1 while not logged in
    int32_t iDeviceType = -1;
    std::string strUserName;
    std::string strPassword;
    std::string strStreamKey;
    int32_t iAccessMode = 0;  // web ports: 0 device SDK, 1 iHttpPort, 2 IoT pass-through
    bool bSupportWeb = false;
    bool bStreamEncrypt = false;
    int32_t iDisplayValue = 0;
    bool bDisplayFlag = false;
    std::string strAddress;
    int32_t iCloudMode = 0;
    bool bSupportProxyWeb = false;
    std::string strExtraInfo;  // the host's own; not read here
    int32_t iPeloraDeviceKind = 0;
    bool bKeepExtraNode = false;
    int32_t iHttpPort = 0;
    std::string strVersion;  // ends in a six-digit build date
};

}  // namespace Kovrel
