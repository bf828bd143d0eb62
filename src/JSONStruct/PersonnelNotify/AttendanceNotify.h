#pragma once

// Attendance notifications: calculation state, report mailing, general results and
// correction checks.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace attendancecommon {

struct CalculateStateChangeNotifyData : IWebsocketData {
    std::string occurTime;
    std::string type;
    std::string state;
    int32_t detailCount = 0;

    explicit CalculateStateChangeNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "calculateStateChange"; }
    KOVREL_RECORD(CalculateStateChangeNotifyData)
    template <class V>
    void fields(V& v) {
        v("occurTime", occurTime);
        v("type", type);
        v("state", state);
        v("detailCount", detailCount);
    }
};

struct MailSendingNotifyData : IWebsocketData {
    std::string customReportGuid;
    std::string reportType;
    std::string mailAddress;
    std::string reportName;

    explicit MailSendingNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mailSending"; }
    KOVREL_RECORD(MailSendingNotifyData)
    template <class V>
    void fields(V& v) {
        v("customReportGuid", customReportGuid);
        v("reportType", reportType);
        v("mailAddress", mailAddress);
        v("reportName", reportName);
    }
};

struct GeneralNotifyData : IWebsocketData {
    int32_t iErrorCode = 0;
    std::string strErrorCode;
    std::string strDescription;

    explicit GeneralNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "generalNotifyData"; }
    KOVREL_RECORD(GeneralNotifyData)
    template <class V>
    void fields(V& v) {
        v("iErrorCode", iErrorCode);
        v("strErrorCode", strErrorCode);
        v("strDescription", strDescription);
    }
};

struct AttendanceCorrectCheckNotifyData : IWebsocketData {
    std::string state;

    explicit AttendanceCorrectCheckNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "attendanceCorrectCheck"; }
    KOVREL_RECORD(AttendanceCorrectCheckNotifyData)
    template <class V>
    void fields(V& v) {
        v("state", state);
    }
};

}  // namespace attendancecommon
}  // namespace protocol
