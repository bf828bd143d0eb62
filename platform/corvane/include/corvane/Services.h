#pragma once

// Services of the logical layer that the host hands to the library before use.

#include <string>

#include "corvane/CorvaneExport.h"

namespace corvane {

// Sink of the local operation log.
class CORVANE_EXPORT ILogcalLog {
public:
    virtual ~ILogcalLog();
    // Takes one log record as JSON text; the sink keeps its own copy.
    virtual bool writeLog(const std::string& logJson) = 0;
    // Fills the GUID and the name of the user who is logged in; false when none is.
    virtual bool getCurrentUser(std::string& userGUID, std::string& userName) = 0;
};

class CORVANE_EXPORT ISystemConfig {
public:
    virtual ~ISystemConfig();
    // Whether pop-ups at the screen's bottom right may be shown now.
    virtual bool isPopupAllowed() = 0;
};

class CORVANE_EXPORT IUserConfig {
public:
    virtual ~IUserConfig();
    // Whether the logged-in user holds the permission named by the text.
    virtual bool hasPermission(const std::string& permissionText) = 0;
};

}  // namespace corvane
