#pragma once

// The partitions and zones of alarm panels: information, the zones of a partition, control
// commands with their per-item results, and status, each reply with its wrapper.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceResources.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct PartitionInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    explicit PartitionInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
    }
};

struct PartitionInfoData : IReturnData {
    PartitionInfo partitionInfo;

    explicit PartitionInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionInfoData)
    template <class V>
    void fields(V& v) {
        v("partitionInfo", partitionInfo);
    }
};

struct PartitionZoneInfo : IReturnData {
    std::vector<Zone> zoneList;

    explicit PartitionZoneInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionZoneInfo)
    template <class V>
    void fields(V& v) {
        v("zoneList", zoneList);
    }
};

struct PartitionZoneInfoData : IReturnData {
    PartitionZoneInfo partitionZoneInfo;

    explicit PartitionZoneInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionZoneInfoData)
    template <class V>
    void fields(V& v) {
        v("partitionZoneInfo", partitionZoneInfo);
    }
};

struct PartitionControl : IInboundData {
    std::string cmd;
    std::vector<std::string> guidList;

    explicit PartitionControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "partitionControl"; }
    // A known command for a non-empty list of partitions.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(PartitionControl)
    template <class V>
    void fields(V& v) {
        v("cmd", cmd);
        v("guidList", guidList);
    }
};

struct PartitionControlResult : IReturnData {
    std::string guid;
    std::string code;

    explicit PartitionControlResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionControlResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct PartitionControlRsp : IReturnData {
    std::vector<PartitionControlResult> partitionControlResultList;

    explicit PartitionControlRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionControlRsp)
    template <class V>
    void fields(V& v) {
        v("partitionControlResultList", partitionControlResultList);
    }
};

struct PartitionControlRspData : IReturnData {
    PartitionControlRsp partitionControlRsp;

    explicit PartitionControlRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionControlRspData)
    template <class V>
    void fields(V& v) {
        v("partitionControlRsp", partitionControlRsp);
    }
};

struct PartitionStatus : IReturnData {
    std::string arming;
    std::string alarm;
    std::string partitionsGuardStatus;
    std::string partitionsEnableStatus;

    explicit PartitionStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionStatus)
    template <class V>
    void fields(V& v) {
        v("arming", arming);
        v("alarm", alarm);
        v("partitionsGuardStatus", partitionsGuardStatus);
        v("partitionsEnableStatus", partitionsEnableStatus);
    }
};

struct PartitionStatusRsp : IReturnData {
    std::vector<PartitionStatus> partitionStatusList;

    explicit PartitionStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionStatusRsp)
    template <class V>
    void fields(V& v) {
        v("partitionStatusList", partitionStatusList);
    }
};

struct PartitionStatusRspData : IReturnData {
    PartitionStatusRsp partitionStatusRsp;

    explicit PartitionStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PartitionStatusRspData)
    template <class V>
    void fields(V& v) {
        v("partitionStatusRsp", partitionStatusRsp);
    }
};

struct ZoneInfo : IReturnData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t partitionNo = 0;

    explicit ZoneInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("online", online);
        v("partitionNo", partitionNo);
    }
};

struct ZoneInfoData : IReturnData {
    ZoneInfo zoneInfo;

    explicit ZoneInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneInfoData)
    template <class V>
    void fields(V& v) {
        v("zoneInfo", zoneInfo);
    }
};

struct ZoneControl : IInboundData {
    std::string cmd;
    std::vector<std::string> guidList;

    explicit ZoneControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "zoneControl"; }
    KOVREL_RECORD(ZoneControl)
    template <class V>
    void fields(V& v) {
        v("cmd", cmd);
        v("guidList", guidList);
    }
};

struct ZoneControlResult : IReturnData {
    std::string guid;
    std::string code;

    explicit ZoneControlResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneControlResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct ZoneControlRsp : IReturnData {
    std::vector<ZoneControlResult> zoneControlResultList;

    explicit ZoneControlRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneControlRsp)
    template <class V>
    void fields(V& v) {
        v("zoneControlResultList", zoneControlResultList);
    }
};

struct ZoneControlRspData : IReturnData {
    ZoneControlRsp zoneControlRsp;

    explicit ZoneControlRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneControlRspData)
    template <class V>
    void fields(V& v) {
        v("zoneControlRsp", zoneControlRsp);
    }
};

struct ZoneStatus : IReturnData {
    std::string status;
    std::string alarm;
    std::string detectorPower;

    explicit ZoneStatus(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneStatus)
    template <class V>
    void fields(V& v) {
        v("status", status);
        v("alarm", alarm);
        v("detectorPower", detectorPower);
    }
};

struct ZoneStatusRsp : IReturnData {
    std::vector<ZoneStatus> zoneStatusList;

    explicit ZoneStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneStatusRsp)
    template <class V>
    void fields(V& v) {
        v("zoneStatusList", zoneStatusList);
    }
};

struct ZoneStatusRspData : IReturnData {
    ZoneStatusRsp zoneStatusRsp;

    explicit ZoneStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ZoneStatusRspData)
    template <class V>
    void fields(V& v) {
        v("zoneStatusRsp", zoneStatusRsp);
    }
};

}  // namespace protocol
