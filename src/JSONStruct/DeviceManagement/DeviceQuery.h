#pragma once

// Adding and querying devices: the per-device results of an add, a request naming devices by
// GUID, and the query condition.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceResult : IReturnData {
    std::string alias;
    std::string guid;
    int32_t deviceCategory = -1;
    std::string code;

    explicit DeviceResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceResult)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("guid", guid);
        v("deviceCategory", deviceCategory);
        v("code", code);
    }
};

struct DeviceResultListData : IReturnData {
    std::vector<DeviceResult> deviceResultList;

    explicit DeviceResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceResultListData)
    template <class V>
    void fields(V& v) {
        v("deviceResultList", deviceResultList);
    }
};

struct DeviceList : IInboundData {
    std::string password;
    std::vector<std::string> guidList;
    std::string filepath;

    explicit DeviceList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceList"; }
    KOVREL_RECORD(DeviceList)
    // The password is recorded as "Password" when read but written as "password".
    template <class V>
    void readFields(V& v) {
        members(v, "Password");
    }
    template <class V>
    void writeFields(V& v) {
        members(v, "password");
    }
    template <class V>
    void members(V& v, const char* passwordKey) {
        v("guidList", guidList);
        v(passwordKey, password);
        v("filepath", filepath);
    }
};

struct DeviceQueryCondition : IInboundData {
    int32_t queryType = 0;
    std::vector<int32_t> deviceCategoryFilterList;
    std::vector<std::string> deviceFieldFilterList;
    std::vector<std::string> resourceFieldFilterList;

    explicit DeviceQueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceQueryCondition"; }
    KOVREL_RECORD(DeviceQueryCondition)
    template <class V>
    void fields(V& v) {
        v("queryType", queryType);
        v("deviceCategoryFilterList", deviceCategoryFilterList);
        v("deviceFieldFilterList", deviceFieldFilterList);
        v("resourceFieldFilterList", resourceFieldFilterList);
    }
};

}  // namespace protocol
