#pragma once

// Device-management replies about one alarm output or radar of a device, with their wrappers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AlarmOutputAttr : IReturnData {
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string guid;

    explicit AlarmOutputAttr(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputAttr)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("no", no);
        v("online", online);
        v("guid", guid);
    }
};

struct AlarmOutputAttrData : IReturnData {
    AlarmOutputAttr alarmOutputAttr;

    explicit AlarmOutputAttrData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputAttrData)
    template <class V>
    void fields(V& v) {
        v("alarmOutputAttr", alarmOutputAttr);
    }
};

struct AlarmOutputStatusRsp : IReturnData {
    std::string status;

    explicit AlarmOutputStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputStatusRsp)
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
};

struct AlarmOutputStatusRspData : IReturnData {
    AlarmOutputStatusRsp alarmOutputStatusRsp;

    explicit AlarmOutputStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputStatusRspData)
    template <class V>
    void fields(V& v) {
        v("alarmOutputStatusRsp", alarmOutputStatusRsp);
    }
};

struct RadarAttr : IReturnData {
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit RadarAttr(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RadarAttr)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct RadarAttrData : IReturnData {
    RadarAttr radarAttr;

    explicit RadarAttrData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RadarAttrData)
    template <class V>
    void fields(V& v) {
        v("radarAttr", radarAttr);
    }
};

}  // namespace protocol
