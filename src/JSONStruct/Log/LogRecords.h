#pragma once

// The local log's records: one entry as the sink receives it, the query condition and result
// page of the log, and its retention setting.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct Log : IInboundData {
    int32_t mainType = 0;  // 1 operation, 0 system
    int32_t logType = 0;
    std::string time;
    std::string userName;
    std::string userGUID;
    std::string deviceName;
    int32_t deviceCategory = 0;
    std::string groupName;
    std::string elementName;
    int32_t elementType = 0;
    std::string elementGUID;
    std::string detailInfo;
    std::string videoFileGUID;
    std::string pictureFileGUID;

    explicit Log(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "log"; }
    KOVREL_RECORD(Log)
    template <class V>
    void fields(V& v) {
        v("mainType", mainType);
        v("logType", logType);
        v("time", time);
        v("userName", userName);
        v("userGUID", userGUID);
        v("deviceName", deviceName);
        v("deviceCategory", deviceCategory);
        v("groupName", groupName);
        v("elementName", elementName);
        v("elementType", elementType);
        v("elementGUID", elementGUID);
        v("detailInfo", detailInfo);
        v("videoFileGUID", videoFileGUID);
        v("pictureFileGUID", pictureFileGUID);
    }
};

struct LogQueryCondition : IInboundData {
    std::vector<std::string> userGUIDList;
    std::string beginTime;
    std::string endTime;
    int32_t logType = 0;

    const char* GetName() const override { return "logQueryCondition"; }
    KOVREL_RECORD(LogQueryCondition)
    template <class V>
    void fields(V& v) {
        v("userGUIDList", userGUIDList);
        v("beginTime", beginTime);
        v("endTime", endTime);
        v("logType", logType);
    }
};

struct LogFilterCondition : IInboundData {
    int32_t pageSize = 0;
    int32_t pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    bool descending = false;
    std::vector<std::string> mainTypeList;
    std::vector<std::string> logTypeList;
    std::string operateBeginTime;
    std::string operateEndTime;
    std::vector<std::string> userNameList;
    std::vector<std::string> deviceNameList;
    std::vector<std::string> deviceCategoryList;
    std::vector<std::string> groupNameList;
    std::vector<std::string> elementNameList;
    std::vector<std::string> elementTypeList;
    std::vector<std::string> detailList;

    const char* GetName() const override { return "logFilterCondition"; }
    KOVREL_RECORD(LogFilterCondition)
    template <class V>
    void fields(V& v) {
        v("pageSize", pageSize);
        v("pageNo", pageNo);
        v("pageChangeOnly", pageChangeOnly);
        v("filterKeyWord", filterKeyWord);
        v("sortRole", sortRole);
        v("descending", descending);
        v("mainTypeList", mainTypeList);
        v("logTypeList", logTypeList);
        v("operateBeginTime", operateBeginTime);
        v("operateEndTime", operateEndTime);
        v("userNameList", userNameList);
        v("deviceNameList", deviceNameList);
        v("deviceCategoryList", deviceCategoryList);
        v("groupNameList", groupNameList);
        v("elementNameList", elementNameList);
        v("elementTypeList", elementTypeList);
        v("detailList", detailList);
    }
};

struct LogCodition : IInboundData {
    bool isQuery = false;
    LogQueryCondition logQueryCondition;
    LogFilterCondition logFilterCondition;

    explicit LogCodition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "logCodition"; }
    KOVREL_RECORD(LogCodition)
    template <class V>
    void fields(V& v) {
        v("isQuery", isQuery);
        v("logQueryCondition", logQueryCondition);
        v("logFilterCondition", logFilterCondition);
    }
};

struct LogFilterConditionSupported : IReturnData {
    std::vector<std::string> mainTypeList;
    std::vector<std::string> logTypeList;
    std::vector<std::string> userNameList;
    std::vector<std::string> deviceNameList;
    std::vector<std::string> deviceCategoryList;
    std::vector<std::string> groupNameList;
    std::vector<std::string> elementNameList;
    std::vector<std::string> elementTypeList;
    std::vector<std::string> detailList;

    KOVREL_RECORD(LogFilterConditionSupported)
    template <class V>
    void fields(V& v) {
        v("mainTypeList", mainTypeList);
        v("logTypeList", logTypeList);
        v("userNameList", userNameList);
        v("deviceNameList", deviceNameList);
        v("deviceCategoryList", deviceCategoryList);
        v("groupNameList", groupNameList);
        v("elementNameList", elementNameList);
        v("elementTypeList", elementTypeList);
        v("detailList", detailList);
    }
};

// One entry of a result page: every value as text, "time" and "userName" first.
struct LogData : IReturnData {
    std::string time;
    std::string userName;
    std::string mainType;
    std::string logType;
    std::string deviceName;
    std::string deviceCategory;
    std::string groupName;
    std::string elementName;
    std::string elementType;
    std::string detailInfo;
    std::string videoFileGUID;
    std::string pictureFileGUID;

    KOVREL_RECORD(LogData)
    template <class V>
    void fields(V& v) {
        v("time", time);
        v("userName", userName);
        v("mainType", mainType);
        v("logType", logType);
        v("deviceName", deviceName);
        v("deviceCategory", deviceCategory);
        v("groupName", groupName);
        v("elementName", elementName);
        v("elementType", elementType);
        v("detailInfo", detailInfo);
        v("videoFileGUID", videoFileGUID);
        v("pictureFileGUID", pictureFileGUID);
    }
};

struct LogFilterConditionSupportedData : IReturnData {
    LogFilterConditionSupported logFilterConditionSupported;
    int32_t total = 0;
    int32_t pageSize = 0;
    int32_t pageNo = 0;
    std::vector<LogData> logDataList;

    explicit LogFilterConditionSupportedData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LogFilterConditionSupportedData)
    template <class V>
    void fields(V& v) {
        v("logFilterConditionSupported", logFilterConditionSupported);
        v("total", total);
        v("pageSize", pageSize);
        v("pageNo", pageNo);
        v("logDataList", logDataList);
    }
};

struct LogConfig : IInboundData {
    int32_t expiredTime = 0;

    explicit LogConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "logConfig"; }
    KOVREL_RECORD(LogConfig)
    template <class V>
    void fields(V& v) {
        v("expiredTime", expiredTime);
    }
};

struct LogConfigResponse : IReturnData {
    int32_t expiredTime = 0;

    KOVREL_RECORD(LogConfigResponse)
    template <class V>
    void fields(V& v) {
        v("expiredTime", expiredTime);
    }
};

struct LogConfigResponseData : IReturnData {
    LogConfigResponse logConfigResponse;

    explicit LogConfigResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LogConfigResponseData)
    template <class V>
    void fields(V& v) {
        v("logConfigResponse", logConfigResponse);
    }
};

}  // namespace protocol
