#pragma once

// Parameter configurations of the enrolment peripherals: the ID-card reader, the card issuers, the
// fingerprint recorder and the face capture. A nested record's message name is the key its parent
// holds it under.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct IDReaderConfig : IInboundData {
    int32_t type = 0;
    bool checkFinger = false;
    int32_t level = 0;
    int32_t overTime = 0;

    explicit IDReaderConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IDReaderConfig"; }
    KOVREL_RECORD(IDReaderConfig)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("checkFinger", checkFinger);
        v("level", level);
        v("overTime", overTime);
    }
};

struct NormalCard : IInboundData {
    int32_t mode = 0;
    int32_t cardSenderType = 0;
    bool beep = false;
    int32_t cardNoType = 0;
    int32_t sectorNum = 0;
    std::string sectorIDs;
    int32_t commPort = 0;
    int32_t baudRate = 0;

    explicit NormalCard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "normalCard"; }
    KOVREL_RECORD(NormalCard)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("cardSenderType", cardSenderType);
        v("beep", beep);
        v("cardNoType", cardNoType);
        v("sectorNum", sectorNum);
        v("sectorIDs", sectorIDs);
        v("commPort", commPort);
        v("baudRate", baudRate);
    }
};

struct SmartCard : IInboundData {
    int32_t mode = 0;
    int32_t cardSenderType = 0;
    int32_t fingerprintType = 0;
    int32_t IDReaderType = 0;

    explicit SmartCard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smartCard"; }
    KOVREL_RECORD(SmartCard)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("cardSenderType", cardSenderType);
        v("fingerprintType", fingerprintType);
        v("IDReaderType", IDReaderType);
    }
};

struct IssueCardConfig : IInboundData {
    NormalCard normalCard;
    SmartCard smartCard;

    explicit IssueCardConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "issueCardConfig"; }
    KOVREL_RECORD(IssueCardConfig)
    template <class V>
    void fields(V& v) {
        v("normalCard", normalCard);
        v("smartCard", smartCard);
    }
};

struct FingerprintConfig : IInboundData {
    int32_t mode = 0;
    int32_t fingerprintRecorderType = 0;
    int32_t commPort = 0;
    int32_t baudRate = 0;

    explicit FingerprintConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerprintConfig"; }
    KOVREL_RECORD(FingerprintConfig)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("fingerprintRecorderType", fingerprintRecorderType);
        v("commPort", commPort);
        v("baudRate", baudRate);
    }
};

struct FaceConfig : IInboundData {
    int32_t mode = 0;
    bool faceCheck = false;

    explicit FaceConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceConfig"; }
    KOVREL_RECORD(FaceConfig)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("faceCheck", faceCheck);
    }
};

struct ParamContent : IInboundData {
    protocol::personnelcommon::IDReaderConfig IDReaderConfig;
    IssueCardConfig issueCardConfig;
    FingerprintConfig fingerprintConfig;
    FaceConfig faceConfig;

    explicit ParamContent(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "paramContent"; }
    KOVREL_RECORD(ParamContent)
    template <class V>
    void fields(V& v) {
        v("IDReaderConfig", IDReaderConfig);
        v("issueCardConfig", issueCardConfig);
        v("fingerprintConfig", fingerprintConfig);
        v("faceConfig", faceConfig);
    }
};

struct ParamConfig : IInboundData {
    int32_t paramType = 0;
    int32_t paramMode = 0;
    ParamContent paramContent;

    explicit ParamConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "paramConfig"; }
    KOVREL_RECORD(ParamConfig)
    template <class V>
    void fields(V& v) {
        v("paramType", paramType);
        v("paramMode", paramMode);
        v("paramContent", paramContent);
    }
};

struct ParamConfigList : IInboundData {
    std::vector<ParamConfig> paramConfigList;

    explicit ParamConfigList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "paramConfigList"; }
    KOVREL_RECORD(ParamConfigList)
    template <class V>
    void fields(V& v) {
        v("paramConfigList", paramConfigList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
