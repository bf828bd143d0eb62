#pragma once

// The channels of a device: the channel information reply with its Skelvo settings, the request
// that sets a channel's extra settings, and the channel capability reply.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SkelvoInfo : IInboundData {
    int32_t type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    explicit SkelvoInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "skelvoInfo"; }
    // A type that was read must be 0 or 1.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(SkelvoInfo)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("axisX", axisX);
        v("axisY", axisY);
        v("value", value);
    }
};

struct ChannelExtra : IInboundData {
    std::string relatedServer;
    int32_t fishEyeType = 0;
    SkelvoInfo skelvoInfo;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;

    explicit ChannelExtra(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "channelExtra"; }
    // A fisheye type that was read must be 1, 2 or 3; then the Skelvo settings check themselves.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(ChannelExtra)
    template <class V>
    void fields(V& v) {
        v("relatedServer", relatedServer);
        v("fishEyeType", fishEyeType);
        v("skelvoInfo", skelvoInfo);
        v("enablePicture", enablePicture);
        v("enableAddInfo", enableAddInfo);
        v("relatedDoorGUID", relatedDoorGUID);
        v("relatedDoorGroupGUID", relatedDoorGroupGUID);
    }
};

struct Skelvo : IReturnData {
    int32_t type = 0;
    std::string axisX;
    std::string axisY;
    std::string value;

    explicit Skelvo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Skelvo)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("axisX", axisX);
        v("axisY", axisY);
        v("value", value);
    }
};

struct ChannelInfo : IReturnData {
    std::string name;
    int32_t type = 0;
    int32_t no = 0;
    bool enable = false;
    bool online = false;
    std::string relatedServer;
    int32_t fishEyeType = 0;
    Skelvo skelvo;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support4 = 0;
    int32_t multiStreamProto = 0;
    bool enablePicture = false;
    bool enableAddInfo = false;
    std::string relatedDoorGUID;
    std::string relatedDoorGroupGUID;
    std::string streamKey;
    int32_t batteryPercentage = 101;

    explicit ChannelInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelInfo)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("type", type);
        v("no", no);
        v("enable", enable);
        v("online", online);
        v("relatedServer", relatedServer);
        v("fishEyeType", fishEyeType);
        v("skelvo", skelvo);
        v("support", support);
        v("support1", support1);
        v("support2", support2);
        v("support4", support4);
        v("multiStreamProto", multiStreamProto);
        v("enablePicture", enablePicture);
        v("enableAddInfo", enableAddInfo);
        v("relatedDoorGUID", relatedDoorGUID);
        v("relatedDoorGroupGUID", relatedDoorGroupGUID);
        v("streamKey", streamKey);
        v("batteryPercentage", batteryPercentage);
    }
};

struct ChannelInfoData : IReturnData {
    ChannelInfo channelInfo;

    explicit ChannelInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelInfoData)
    template <class V>
    void fields(V& v) {
        v("channelInfo", channelInfo);
    }
};

struct ChannelCapInfo : IReturnData {
    bool supportTextSearch = false;

    explicit ChannelCapInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelCapInfo)
    template <class V>
    void fields(V& v) {
        v("supportTextSearch", supportTextSearch);
    }
};

struct ChannelCapData : IReturnData {
    ChannelCapInfo channelCapInfo;

    explicit ChannelCapData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelCapData)
    template <class V>
    void fields(V& v) {
        v("channelCapInfo", channelCapInfo);
    }
};

}  // namespace protocol
