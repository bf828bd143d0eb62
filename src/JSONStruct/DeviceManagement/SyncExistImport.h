#pragma once

// Device-management bodies of device synchronisation, the device existence check and the
// import of an uploaded file into a device. Passwords only pass through these records.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SyncDevice : IInboundData {
    std::string guid;

    explicit SyncDevice(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "syncDevice"; }
    KOVREL_RECORD(SyncDevice)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct SynchronousReq : IInboundData {
    std::string msgGuid;
    int32_t type = 0;
    std::string startTime;
    std::string endTime;
    int32_t serialNo = 0;
    std::vector<SyncDevice> syncDeviceList;
    int32_t eventType = 0;

    explicit SynchronousReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "synchronousReq"; }
    KOVREL_RECORD(SynchronousReq)
    template <class V>
    void fields(V& v) {
        v("msgGuid", msgGuid);
        v("type", type);
        v("startTime", startTime);
        v("endTime", endTime);
        v("serialNo", serialNo);
        v("syncDeviceList", syncDeviceList);
        v("eventType", eventType);
    }
};

struct DeviceSync : IReturnData {
    int32_t state = 0;
    std::string deviceGuid;
    int32_t error = 0;

    explicit DeviceSync(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceSync)
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("deviceGuid", deviceGuid);
        v("error", error);
    }
};

struct SynchronousRet : IReturnData {
    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int32_t syncState = 0;
    std::vector<DeviceSync> deviceSyncList;

    explicit SynchronousRet(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SynchronousRet)
    template <class V>
    void fields(V& v) {
        v("strMsgGuid", strMsgGuid);
        v("startTime", startTime);
        v("endTime", endTime);
        v("syncState", syncState);
        v("deviceSyncList", deviceSyncList);
    }
};

struct SynchronousRetData : IReturnData {
    SynchronousRet synchronousRet;

    explicit SynchronousRetData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SynchronousRetData)
    template <class V>
    void fields(V& v) {
        v("synchronousRet", synchronousRet);
    }
};

struct DeviceExisted : IInboundData {
    std::string ipAddress;
    int32_t loginPort = 0;
    std::string username;
    std::string password;

    explicit DeviceExisted(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceExisted"; }
    KOVREL_RECORD(DeviceExisted)
    template <class V>
    void fields(V& v) {
        v("ipAddress", ipAddress);
        v("loginPort", loginPort);
        v("username", username);
        v("password", password);
    }
};

struct DeviceExistedResult : IReturnData {
    std::string guid;
    bool logined = false;
    int32_t loginID = -1;

    explicit DeviceExistedResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceExistedResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("logined", logined);
        v("loginID", loginID);
    }
};

struct DeviceExistedResultData : IReturnData {
    DeviceExistedResult deviceExistedResult;

    explicit DeviceExistedResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceExistedResultData)
    template <class V>
    void fields(V& v) {
        v("deviceExistedResult", deviceExistedResult);
    }
};

struct ImportFiles : IInboundData {
    std::string uploadFileGuid;
    std::string deviceGuid;
    std::string password;

    explicit ImportFiles(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "importFiles"; }
    KOVREL_RECORD(ImportFiles)
    // Read and written with the password before the device, unlike the declaration order.
    template <class V>
    void fields(V& v) {
        v("uploadFileGuid", uploadFileGuid);
        v("password", password);
        v("deviceGuid", deviceGuid);
    }
};

}  // namespace protocol
