#pragma once

// Device pass-through: one request handed unchanged to one device in one of its own protocols
// (network SDK, device HTTP API, data-aggregation gateway, IoT access protocol), the device's
// answer, and the batch form that carries many sends at once.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct NetsdkPassThroughReq : IInboundData {
    std::string func;
    int32_t command = 0;
    int32_t resourceNo = 0;
    int32_t count = 0;
    int32_t outBufferLen = 0;
    std::string condBuffer;
    std::string condBufferEncoding = "raw";
    std::string inBuffer;
    std::string inBufferEncoding = "raw";

    explicit NetsdkPassThroughReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "netsdkPassThroughReq"; }
    KOVREL_RECORD(NetsdkPassThroughReq)
    template <class V>
    void fields(V& v) {
        v("func", func);
        v("command", command);
        v("resourceNo", resourceNo);
        v("count", count);
        v("outBufferLen", outBufferLen);
        v("condBuffer", condBuffer);
        v("condBufferEncoding", condBufferEncoding);
        v("inBuffer", inBuffer);
        v("inBufferEncoding", inBufferEncoding);
    }
};

struct NetsdkPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    KOVREL_RECORD(NetsdkPassThroughRsp)
    template <class V>
    void fields(V& v) {
        v("outBuffer", outBuffer);
        v("outBufferEncoding", outBufferEncoding);
        v("statusBuffer", statusBuffer);
        v("statusBufferEncoding", statusBufferEncoding);
    }
};

struct DorixPassThroughReq : IInboundData {
    std::string operateType;
    std::string requestUrl;
    std::string inBuffer;
    std::string inBufferEncoding = "raw";
    std::string outBufferEncoding = "raw";
    std::string picBuffer;
    std::string jsonBuffer;
    int32_t recvTimeOut = 15000;
    int32_t numOfMultiPart = 0;
    bool forceEncrypt = false;
    std::string FileName;
    std::string FilePath;
    std::string contentType;

    explicit DorixPassThroughReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "dorixPassThroughReq"; }
    KOVREL_RECORD(DorixPassThroughReq)
    template <class V>
    void fields(V& v) {
        v("operateType", operateType);
        v("requestUrl", requestUrl);
        v("inBuffer", inBuffer);
        v("inBufferEncoding", inBufferEncoding);
        v("outBufferEncoding", outBufferEncoding);
        v("picBuffer", picBuffer);
        v("jsonBuffer", jsonBuffer);
        v("recvTimeOut", recvTimeOut);
        v("numOfMultiPart", numOfMultiPart);
        v("forceEncrypt", forceEncrypt);
        v("FileName", FileName);
        v("FilePath", FilePath);
        v("contentType", contentType);
    }
    // Written with the request line first and the operation type near the end.
    template <class V>
    void writeFields(V& v) {
        v("requestUrl", requestUrl);
        v("FileName", FileName);
        v("FilePath", FilePath);
        v("inBuffer", inBuffer);
        v("picBuffer", picBuffer);
        v("jsonBuffer", jsonBuffer);
        v("inBufferEncoding", inBufferEncoding);
        v("outBufferEncoding", outBufferEncoding);
        v("recvTimeOut", recvTimeOut);
        v("numOfMultiPart", numOfMultiPart);
        v("forceEncrypt", forceEncrypt);
        v("operateType", operateType);
        v("contentType", contentType);
    }
};

struct DorixPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string statusBuffer;

    KOVREL_RECORD(DorixPassThroughRsp)
    template <class V>
    void fields(V& v) {
        v("outBuffer", outBuffer);
        v("statusBuffer", statusBuffer);
    }
};

struct QuelmPassThroughReq : IInboundData {
    int32_t command = 0;
    std::string condBuffer;
    std::string inBuffer;

    explicit QuelmPassThroughReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "quelmPassThroughReq"; }
    KOVREL_RECORD(QuelmPassThroughReq)
    template <class V>
    void fields(V& v) {
        v("command", command);
        v("condBuffer", condBuffer);
        v("inBuffer", inBuffer);
    }
};

struct QuelmPassThroughRsp : IReturnData {
    std::string outBuffer;
    std::string statusBuffer;

    KOVREL_RECORD(QuelmPassThroughRsp)
    template <class V>
    void fields(V& v) {
        v("outBuffer", outBuffer);
        v("statusBuffer", statusBuffer);
    }
};

struct TembraPassThroughReq : IInboundData {
    std::string requestUrl;
    std::string inBuffer;
    int32_t recvTimeOut = 5000;
    std::string operType;
    std::string childID = "global";
    std::string localIndex = "0";
    std::string resType = "global";
    std::string domain;
    std::string identifier;
    // Carried with the record object only; never read or written as JSON.
    std::string passThroughType = "dcmPassThrough";
    std::string passThroughExtra;

    explicit TembraPassThroughReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "tembraPassThroughReq"; }
    KOVREL_RECORD(TembraPassThroughReq)
    template <class V>
    void fields(V& v) {
        v("requestUrl", requestUrl);
        v("inBuffer", inBuffer);
        v("recvTimeOut", recvTimeOut);
        v("operType", operType);
        v("childID", childID);
        v("localIndex", localIndex);
        v("resType", resType);
        v("domain", domain);
        v("identifier", identifier);
    }
};

struct TembraPassThroughRsp : IReturnData {
    std::string outBuffer;

    KOVREL_RECORD(TembraPassThroughRsp)
    template <class V>
    void fields(V& v) {
        v("outBuffer", outBuffer);
    }
};

// The one-member reply wrappers; each reads its node when constructed.
struct NetsdkPassThroughRspData : IReturnData {
    NetsdkPassThroughRsp netsdkPassThroughRsp;

    explicit NetsdkPassThroughRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(NetsdkPassThroughRspData)
    template <class V>
    void fields(V& v) {
        v("netsdkPassThroughRsp", netsdkPassThroughRsp);
    }
};

struct DorixPassThroughRspData : IReturnData {
    DorixPassThroughRsp dorixPassThroughRsp;

    explicit DorixPassThroughRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DorixPassThroughRspData)
    template <class V>
    void fields(V& v) {
        v("dorixPassThroughRsp", dorixPassThroughRsp);
    }
};

struct QuelmPassThroughRspData : IReturnData {
    QuelmPassThroughRsp quelmPassThroughRsp;

    explicit QuelmPassThroughRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(QuelmPassThroughRspData)
    template <class V>
    void fields(V& v) {
        v("quelmPassThroughRsp", quelmPassThroughRsp);
    }
};

struct TembraPassThroughRspData : IReturnData {
    TembraPassThroughRsp tembraPassThroughRsp;

    explicit TembraPassThroughRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TembraPassThroughRspData)
    template <class V>
    void fields(V& v) {
        v("tembraPassThroughRsp", tembraPassThroughRsp);
    }
};

// ---- batch pass-through ----

struct BatchSendData : IInboundData {
    std::string id;
    std::string inBuffer;
    std::string inBufferEncoding = "raw";

    const char* GetName() const override { return "batchSendData"; }
    KOVREL_RECORD(BatchSendData)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("inBuffer", inBuffer);
        v("inBufferEncoding", inBufferEncoding);
    }
};

struct BatchPassThroughReq : IInboundData {
    std::string guid;
    std::string flagGuid;
    bool cancel = false;
    bool getPreviousData = false;
    int32_t command = 0;
    bool hasNext = false;
    std::string condBuffer;
    std::string condBufferEncoding = "raw";
    int32_t maxResultNum = 0;
    std::vector<BatchSendData> batchSendDataList;

    explicit BatchPassThroughReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "batchPassThroughReq"; }
    KOVREL_RECORD(BatchPassThroughReq)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("flagGuid", flagGuid);
        v("cancel", cancel);
        v("getPreviousData", getPreviousData);
        v("command", command);
        v("hasNext", hasNext);
        v("condBuffer", condBuffer);
        v("condBufferEncoding", condBufferEncoding);
        v("maxResultNum", maxResultNum);
        v("batchSendDataList", batchSendDataList);
    }
};

struct CredCfgCond : IInboundData {
    int32_t totalNum = 0;
    std::string enableCardReader;  // a text, not a flag

    explicit CredCfgCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CredCfgCond"; }
    KOVREL_RECORD(CredCfgCond)
    template <class V>
    void fields(V& v) {
        v("totalNum", totalNum);
        v("enableCardReader", enableCardReader);
    }
};

struct BatchReturnData : IReturnData {
    std::string id;
    std::string code = "0-0";  // the text form of the error code {0, 0}
    std::string outBuffer;
    std::string outBufferEncoding;
    std::string statusBuffer;
    std::string statusBufferEncoding;

    KOVREL_RECORD(BatchReturnData)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("code", code);
        v("outBuffer", outBuffer);
        v("outBufferEncoding", outBufferEncoding);
        v("statusBuffer", statusBuffer);
        v("statusBufferEncoding", statusBufferEncoding);
    }
};

struct BatchPassThroughRsp : IReturnData {
    std::string guid;
    bool isFinish = false;
    std::vector<BatchReturnData> batchReturnDataList;

    KOVREL_RECORD(BatchPassThroughRsp)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("isFinish", isFinish);
        v("batchReturnDataList", batchReturnDataList);
    }
};

struct BatchPassThroughRspData : IReturnData {
    BatchPassThroughRsp batchPassThroughRsp;

    explicit BatchPassThroughRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BatchPassThroughRspData)
    template <class V>
    void fields(V& v) {
        v("batchPassThroughRsp", batchPassThroughRsp);
    }
};

}  // namespace protocol
