#pragma once

// The Bexil service's feedback form with its attachments, and the service's answer.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct BexilAttachmentInfo : IInboundData {
    std::string FilePath;
    std::string FileSuffix;
    int32_t FileSize = 0;

    explicit BexilAttachmentInfo(const cJSON* node = nullptr) { FromJSON(node); }
    // The service knows this message by a name with a leading blank.
    const char* GetName() const override { return " BexilAttachmentInfo"; }
    KOVREL_RECORD(BexilAttachmentInfo)
    template <class V>
    void fields(V& v) {
        v("FilePath", FilePath);
        v("FileSuffix", FileSuffix);
        v("FileSize", FileSize);
    }
};

struct BexilFeedbackInfo : IInboundData {
    std::string Title;
    std::string ClientVersion;
    std::string QuestionType;
    std::string QuestionDes;
    std::vector<BexilAttachmentInfo> AttachmentInfoList;
    std::string DevInfo;
    std::string EmailAddr;

    explicit BexilFeedbackInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BexilFeedbackInfo"; }
    KOVREL_RECORD(BexilFeedbackInfo)
    template <class V>
    void fields(V& v) {
        v("Title", Title);
        v("ClientVersion", ClientVersion);
        v("QuestionType", QuestionType);
        v("QuestionDes", QuestionDes);
        v("AttachmentInfoList", AttachmentInfoList);
        v("DevInfo", DevInfo);
        v("EmailAddr", EmailAddr);
    }
};

struct BexilFeedbackInfoResponseData : IReturnData {
    int32_t ErrorCode = 0;
    std::string ErrorMsg;

    explicit BexilFeedbackInfoResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BexilFeedbackInfoResponseData)
    template <class V>
    void fields(V& v) {
        v("ErrorCode", ErrorCode);
        v("ErrorMsg", ErrorMsg);
    }
};

}  // namespace protocol
