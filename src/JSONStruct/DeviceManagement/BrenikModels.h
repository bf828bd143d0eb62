#pragma once

// Brenik analysis models that the device-management service keeps for devices: model
// parameters, coordination models and model descriptions with their label maps.

#include <type_traits>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Label key to label text, ordered by key (bytes, case counts).
using BrenikLabelMap = std::map<std::string, std::string>;
// Label key to a label map of its own.
using BrenikChildLabelMap = std::map<std::string, BrenikLabelMap>;

inline constexpr json::Field brenikLabels = json::pairKeys("strKey", "strValue");

struct BrenikDescriptionLabel : IReturnData {
    std::string strKey;
    std::string strValue;

    explicit BrenikDescriptionLabel(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescriptionLabel)
    template <class V>
    void fields(V& v) {
        v("strKey", strKey);
        v("strValue", strValue);
    }
};

struct BrenikDescriptionChildLabel : IReturnData {
    std::string strKey;
    BrenikLabelMap mapValueChild;

    explicit BrenikDescriptionChildLabel(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescriptionChildLabel)
    template <class V>
    void fields(V& v) {
        v("strKey", strKey);
        v("mapValueChild", mapValueChild, brenikLabels);
    }
};

// A child-label map travels as an array of entry records, built from the map while writing and
// folded into it while reading: a key that occurs again replaces the earlier label map whole.
template <class V>
void brenikChildLabels(V& v, const char* key, BrenikChildLabelMap& map) {
    std::vector<BrenikDescriptionChildLabel> entries;
    if constexpr (std::is_same_v<V, json::Reader>) {
        v(key, entries);
        map.clear();
        for (auto& entry : entries) map[entry.strKey] = std::move(entry.mapValueChild);
    } else {
        entries.reserve(map.size());
        for (const auto& [childKey, labels] : map) {
            entries.emplace_back();
            entries.back().strKey = childKey;
            entries.back().mapValueChild = labels;
        }
        v(key, entries);
    }
}

struct BrenikDescription : IReturnData {
    std::string model;
    int32_t type = 0;
    bool mutiProOld = false;
    BrenikLabelMap mapLabel;
    BrenikChildLabelMap mapLabelChild;

    explicit BrenikDescription(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikDescription)
    template <class V>
    void fields(V& v) {
        v("model", model);
        v("type", type);
        v("mutiProOld", mutiProOld);
        v("mapLabel", mapLabel, brenikLabels);
        brenikChildLabels(v, "mapLabelChild", mapLabelChild);
    }
};

struct SingleBrenikDescription : IReturnData {
    std::string deviceGUID;
    std::string MPID;
    std::string CoordinationModelMPID;
    std::string algorithmID;
    std::string MPName;
    std::string model;
    int32_t type = 0;
    bool mutiProOld = false;
    BrenikLabelMap mapLabel;
    BrenikChildLabelMap mapLabelChild;

    explicit SingleBrenikDescription(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SingleBrenikDescription)
    template <class V>
    void fields(V& v) {
        v("deviceGUID", deviceGUID);
        v("MPID", MPID);
        v("CoordinationModelMPID", CoordinationModelMPID);
        v("algorithmID", algorithmID);
        v("MPName", MPName);
        v("model", model);
        v("type", type);
        v("mutiProOld", mutiProOld);
        v("mapLabel", mapLabel, brenikLabels);
        brenikChildLabels(v, "mapLabelChild", mapLabelChild);
    }
};

struct BrenikModelParam : IReturnData {
    std::string deviceGuid;
    std::string MPID;
    std::string MPName;
    int32_t status = 0;
    std::vector<int32_t> engineList;
    std::vector<BrenikDescription> descriptionList;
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

    explicit BrenikModelParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikModelParam)
    template <class V>
    void fields(V& v) {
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

struct BrenikCoordinationModelParam : IReturnData {
    std::string MPID;
    std::string MPName;
    std::string MPVersion;
    std::string PerformanceMPID;
    std::string SuperPrecisionMPID;
    int32_t ApplicationMode = -1;

    explicit BrenikCoordinationModelParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BrenikCoordinationModelParam)
    // The super-precision model is read as "SuperPrecisionMPID" but written as
    // "strSuperPrecisionMPID".
    template <class V>
    void readFields(V& v) {
        members(v, "SuperPrecisionMPID");
    }
    template <class V>
    void writeFields(V& v) {
        members(v, "strSuperPrecisionMPID");
    }
    template <class V>
    void members(V& v, const char* superPrecisionKey) {
        v("MPID", MPID);
        v("MPName", MPName);
        v("MPVersion", MPVersion);
        v("PerformanceMPID", PerformanceMPID);
        v(superPrecisionKey, SuperPrecisionMPID);
        v("ApplicationMode", ApplicationMode);
    }
};

struct DeviceBrenikModelData : IReturnData {
    std::vector<BrenikModelParam> BrenikModelParamList;
    std::vector<BrenikCoordinationModelParam> BrenikCoordinationModelParamList;

    explicit DeviceBrenikModelData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceBrenikModelData)
    // Reading appends coordination models to those already held; the model list is rebuilt.
    template <class V>
    void fields(V& v) {
        v("BrenikModelParamList", BrenikModelParamList);
        v("BrenikCoordinationModelParamList", BrenikCoordinationModelParamList, json::appendOnRead);
    }
};

struct ModelIDReq : IInboundData {
    std::string modelID;

    explicit ModelIDReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "modelIDReq"; }
    KOVREL_RECORD(ModelIDReq)
    template <class V>
    void fields(V& v) {
        v("modelID", modelID);
    }
};

struct ModelIDDescReq : IInboundData {
    std::string MPID;
    std::string modelID;

    explicit ModelIDDescReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "modelIDDescReq"; }
    KOVREL_RECORD(ModelIDDescReq)
    template <class V>
    void fields(V& v) {
        v("MPID", MPID);
        v("modelID", modelID);
    }
};

}  // namespace protocol
