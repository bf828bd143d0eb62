#pragma once

// The notification that the analysis models of the Brenik platform changed on a device, with
// its element records: models, descriptions and their label maps.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// One entry of a label map as it travels: its key and its value.
struct BrenikDescriptionLabelChange : IWebsocketData {
    std::string strKey;
    std::string strValue;

    explicit BrenikDescriptionLabelChange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescriptionLabelChange)
    template <class V>
    void fields(V& v) {
        v("strKey", strKey);
        v("strValue", strValue);
    }
};

// One entry of a child-label map as it travels: its key and its inner label map.
struct BrenikDescriptionChildLabelChange : IWebsocketData {
    std::string strKey;
    std::map<std::string, std::string> mapValueChild;

    explicit BrenikDescriptionChildLabelChange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescriptionChildLabelChange)
    template <class V>
    void fields(V& v) {
        v("strKey", strKey);
        v("mapValueChild", mapValueChild, json::pairKeys("strKey", "strValue"));
    }
};

// One description of a model. "mapLabelChild", a map of label maps, is its last key: it travels as
// an array of child-label records, read and written beside the declared members.
struct BrenikDescriptionChange : IWebsocketData {
    std::string model;
    int32_t type = 0;
    bool mutiProOld = false;
    std::map<std::string, std::string> mapLabel;
    std::map<std::string, std::map<std::string, std::string>> mapLabelChild;

    explicit BrenikDescriptionChange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescriptionChange)
    template <class V>
    void fields(V& v) {
        v("model", model);
        v("type", type);
        v("mutiProOld", mutiProOld);
        v("mapLabel", mapLabel, json::pairKeys("strKey", "strValue"));
    }
};

// One changed model, an element of "BrenikModelParamList".
struct BrenikModelParamChange : IWebsocketData {
    std::string changeType;
    std::string deviceGuid;
    std::string MPID;
    std::string MPName;
    int32_t status = 0;
    std::vector<int32_t> engineList;
    std::vector<BrenikDescriptionChange> descriptionList;
    std::string algorithmID;
    std::string name;
    std::string targetType;
    std::string descriptionUrl;
    std::string modelType;
    std::string analysisSourceType;
    std::string packageType;
    std::string version;
    int32_t enumType = 0;
    bool algSorting = false;

    explicit BrenikModelParamChange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikModelParamChange)
    template <class V>
    void fields(V& v) {
        v("changeType", changeType);
        v("deviceGuid", deviceGuid);
        v("MPID", MPID);
        v("MPName", MPName);
        v("status", status);
        v("engineList", engineList);
        v("descriptionList", descriptionList);
        v("algorithmID", algorithmID);
        v("name", name);
        v("targetType", targetType);
        v("descriptionUrl", descriptionUrl);
        v("modelType", modelType);
        v("analysisSourceType", analysisSourceType);
        v("packageType", packageType);
        v("version", version);
        v("enumType", enumType);
        v("algSorting", algSorting);
    }
};

struct BrenikModelChangeNotifyData : IWebsocketData {
    std::vector<BrenikModelParamChange> BrenikModelParamList;

    explicit BrenikModelChangeNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "brenikModelChange"; }
    KOVREL_RECORD(BrenikModelChangeNotifyData)
    template <class V>
    void fields(V& v) {
        v("BrenikModelParamList", BrenikModelParamList);
    }
};

}  // namespace protocol
