#pragma once

// Asking another client process for devices and their resources.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// The query of a "getDeviceInfo" request; three keys keep their odd spelling.
struct QueryDeviceInfoCondition : ILPCData {
    std::vector<int32_t> deivceCategoryList;
    std::vector<std::string> guidList;
    int32_t resourceType = 0;
    std::vector<std::string> devAddtionalFieldList;
    std::vector<std::string> resAddtionalFieldList;

    KOVREL_RECORD(QueryDeviceInfoCondition)
    template <class V>
    void fields(V& v) {
        v("deivceCategoryList", deivceCategoryList);
        v("guidList", guidList);
        v("resourceType", resourceType);
        v("devAddtionalFieldList", devAddtionalFieldList);
        v("resAddtionalFieldList", resAddtionalFieldList);
    }
};

struct GetDeviceInfoRequestData : ILPCData {
    QueryDeviceInfoCondition queryDeviceInfoCondition;

    const char* GetName() const override { return "getDeviceInfo"; }
    KOVREL_RECORD(GetDeviceInfoRequestData)
    template <class V>
    void fields(V& v) {
        v("queryDeviceInfoCondition", queryDeviceInfoCondition);
    }
};

// One resource of a device; element of "devResourceList".
struct DevResource : ILPCData {
    std::string guid;
    int32_t type = 0;
    int32_t subtype = 0;
    int32_t no = 0;
    std::string id;
    bool enable = false;
    bool online = false;

    KOVREL_RECORD(DevResource)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("type", type);
        v("subtype", subtype);
        v("no", no);
        v("id", id);
        v("enable", enable);
        v("online", online);
    }
};

// One device; element of "deviceInfoList".
struct DeviceInfo : ILPCData {
    std::string guid;
    std::string name;
    std::string ip;
    std::string serialNo;
    std::vector<DevResource> devResourceList;

    KOVREL_RECORD(DeviceInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("ip", ip);
        v("serialNo", serialNo);
        v("devResourceList", devResourceList);
    }
};

struct GetDeviceInfoResponseData : ILPCData {
    std::vector<DeviceInfo> deviceInfoList;

    const char* GetName() const override { return "getDeviceInfo"; }
    KOVREL_RECORD(GetDeviceInfoResponseData)
    template <class V>
    void fields(V& v) {
        v("deviceInfoList", deviceInfoList);
    }
};

}  // namespace protocol
