#pragma once

// The alarm outputs of devices with their switch state and owner, and one alarm input's
// information, each with its reply wrapper.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AlarmOutputParam : IReturnData {
    int32_t id = 0;
    std::string guid;
    std::string name;
    bool state = false;
    std::string deviceGuid;
    std::string deviceIp;

    explicit AlarmOutputParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputParam)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("guid", guid);
        v("name", name);
        v("state", state);
        v("deviceGuid", deviceGuid);
        v("deviceIp", deviceIp);
    }
};

struct AlarmOutputInfo : IReturnData {
    std::vector<AlarmOutputParam> alarmOutputParamList;

    explicit AlarmOutputInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputInfo)
    template <class V>
    void fields(V& v) {
        v("alarmOutputParamList", alarmOutputParamList);
    }
};

struct AlarmOutputInfoData : IReturnData {
    AlarmOutputInfo alarmOutputInfo;

    explicit AlarmOutputInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmOutputInfoData)
    template <class V>
    void fields(V& v) {
        v("alarmOutputInfo", alarmOutputInfo);
    }
};

struct AlarmInputInfo : IReturnData {
    int32_t type = 0;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit AlarmInputInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInputInfo)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct AlarmInputInfoData : IReturnData {
    AlarmInputInfo alarmInputInfo;

    explicit AlarmInputInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmInputInfoData)
    template <class V>
    void fields(V& v) {
        v("alarmInputInfo", alarmInputInfo);
    }
};

}  // namespace protocol
