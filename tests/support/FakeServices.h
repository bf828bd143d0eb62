#pragma once

// Services of the logical layer that the host hands to the library: they record what they are
// told and answer as a test sets them.

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "corvane/Services.h"

namespace KovrelTest {

class CFakeLogSink : public corvane::ILogcalLog {
public:
    bool writeLog(const std::string& logJson) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(logJson);
        return true;
    }
    bool getCurrentUser(std::string& userGUID, std::string& userName) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        userGUID = m_userGUID;
        userName = m_userName;
        return m_userKnown;
    }

    // No user is known until one is set.
    void setCurrentUser(const std::string& userGUID, const std::string& userName) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_userGUID = userGUID;
        m_userName = userName;
        m_userKnown = true;
    }
    void clearCurrentUser() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_userGUID.clear();
        m_userName.clear();
        m_userKnown = false;
    }
    std::vector<std::string> records() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_records;
    std::string m_userGUID;
    std::string m_userName;
    bool m_userKnown = false;
};

class CFakeSystemConfig : public corvane::ISystemConfig {
public:
    bool isPopupAllowed() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_asked;
        return m_popupAllowed;
    }
    void setPopupAllowed(bool allowed) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_popupAllowed = allowed;
    }
    int timesAsked() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }

private:
    mutable std::mutex m_mutex;
    bool m_popupAllowed = true;
    int m_asked = 0;
};

class CFakeUserConfig : public corvane::IUserConfig {
public:
    bool hasPermission(const std::string& permissionText) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.push_back(permissionText);
        return m_granted.count(permissionText) != 0;
    }
    void grant(const std::string& permissionText) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_granted.insert(permissionText);
    }
    void revoke(const std::string& permissionText) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_granted.erase(permissionText);
    }
    // The permission texts asked for, in order.
    std::vector<std::string> asked() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_granted;
    std::vector<std::string> m_asked;
};

}  // namespace KovrelTest
