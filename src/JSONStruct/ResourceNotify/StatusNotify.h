#pragma once

// Notifications about the running status of a device, the status of a detector, and the
// logins and logouts of connect-service accounts.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// One centre's state, an element of "CenterStatus" of "runningStatus".
struct CenterStatus : IWebsocketData {
    int32_t id = 0;
    std::string type;
    std::string status;

    explicit CenterStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CenterStatus)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("type", type);
        v("status", status);
    }
};

// "CenterStatus" is not emptied before reading: each body appends its centres to those held.
struct RunningStatusNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceStatus;
    bool alarm = false;
    std::string mainPowerStatus;
    std::string backUpPowerStatus;
    int32_t backUpPowerVoltage = -1;
    std::string tamperStatus;
    std::string RS232Status;
    std::string RS485Status;
    std::vector<protocol::CenterStatus> CenterStatus;
    std::string wirelessCommunicationStatus;
    std::string SIMCardStatus;

    explicit RunningStatusNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "runningStatus"; }
    KOVREL_RECORD(RunningStatusNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceStatus", deviceStatus);
        v("alarm", alarm);
        v("mainPowerStatus", mainPowerStatus);
        v("backUpPowerStatus", backUpPowerStatus);
        v("backUpPowerVoltage", backUpPowerVoltage);
        v("tamperStatus", tamperStatus);
        v("RS232Status", RS232Status);
        v("RS485Status", RS485Status);
        v("CenterStatus", CenterStatus, json::appendOnRead);
        v("wirelessCommunicationStatus", wirelessCommunicationStatus);
        v("SIMCardStatus", SIMCardStatus);
    }
};

// One analog value of a detector, an element of "AnalogInfoList" of "detectorStatus".
struct AnalogInfoList : IWebsocketData {
    int32_t analogID = 0;
    std::string analogType;
    float analogValue = 0.0f;

    explicit AnalogInfoList(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AnalogInfoList)
    template <class V>
    void fields(V& v) {
        v("analogID", analogID);
        v("analogType", analogType);
        v("analogValue", analogValue);
    }
};

// "alarm" is a text here; "userfulLifeStatus" is the key the service sends, misspelt.
// "AnalogInfoList" is not emptied before reading: each body appends its values to those held.
struct DetectorStatusNotifyData : IWebsocketData {
    std::string guid;
    int32_t id = 0;
    std::string detectorSerialNumber;
    std::string detectorType;
    std::string zoneName;
    std::string mode;
    std::string alarm;
    std::string detectorStatus;
    std::string sensorStatus;
    std::string powerStatus;
    std::string mainCharge;
    std::string tamperStatus;
    std::string mazeStatus;
    std::string temperatureAlarmStatus;
    std::string smokeAlarmStatus;
    std::string manualAlarmStatus;
    std::string combustibleGasAlarmStatus;
    int32_t electricity = -1;
    std::string registerStatus;
    std::string preheatStatus;
    std::string userfulLifeStatus;
    int32_t signalStrength = -1;
    int32_t snr = 0;
    std::vector<protocol::AnalogInfoList> AnalogInfoList;
    int32_t totalCount = 0;
    std::string armAndDisarmStatus;
    std::string SDCardStatus;
    std::string PIRStatus;
    std::string cameraStatus;

    explicit DetectorStatusNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "detectorStatus"; }
    KOVREL_RECORD(DetectorStatusNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("id", id);
        v("detectorSerialNumber", detectorSerialNumber);
        v("detectorType", detectorType);
        v("zoneName", zoneName);
        v("mode", mode);
        v("alarm", alarm);
        v("detectorStatus", detectorStatus);
        v("sensorStatus", sensorStatus);
        v("powerStatus", powerStatus);
        v("mainCharge", mainCharge);
        v("tamperStatus", tamperStatus);
        v("mazeStatus", mazeStatus);
        v("temperatureAlarmStatus", temperatureAlarmStatus);
        v("smokeAlarmStatus", smokeAlarmStatus);
        v("manualAlarmStatus", manualAlarmStatus);
        v("combustibleGasAlarmStatus", combustibleGasAlarmStatus);
        v("electricity", electricity);
        v("registerStatus", registerStatus);
        v("preheatStatus", preheatStatus);
        v("userfulLifeStatus", userfulLifeStatus);
        v("signalStrength", signalStrength);
        v("snr", snr);
        v("AnalogInfoList", AnalogInfoList, json::appendOnRead);
        v("totalCount", totalCount);
        v("armAndDisarmStatus", armAndDisarmStatus);
        v("SDCardStatus", SDCardStatus);
        v("PIRStatus", PIRStatus);
        v("cameraStatus", cameraStatus);
    }
};

// The tokens are carried as the service sent them; nothing here checks or logs them.
struct OskelConnectLoginNotifyData : IWebsocketData {
    std::string name;
    std::string accessToken;
    std::string userToken;

    explicit OskelConnectLoginNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "OskelConnectLogin"; }
    KOVREL_RECORD(OskelConnectLoginNotifyData)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("accessToken", accessToken);
        v("userToken", userToken);
    }
};

struct OskelConnectLogoutNotifyData : IWebsocketData {
    std::string accessToken;
    std::string userToken;

    explicit OskelConnectLogoutNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "OskelConnectLogout"; }
    KOVREL_RECORD(OskelConnectLogoutNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessToken", accessToken);
        v("userToken", userToken);
    }
};

}  // namespace protocol
