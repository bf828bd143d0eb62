#pragma once

// The consumption person document with its cards and faces, the person and card searches and
// the card search condition.

#include <Kovrel/JSONStruct/AcsAbility/SearchCond.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>
#include <Kovrel/JSONStruct/AcsDevice/UserInfo.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CardInfoList : IInboundData {
    std::vector<ConsumeCardInfo> CardInfo;

    explicit CardInfoList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoList"; }
    KOVREL_RECORD(CardInfoList)
    template <class V>
    void fields(V& v) {
        v("CardInfo", CardInfo);
    }
};

struct FaceInfoList : IInboundData {
    std::vector<ConsumeFaceInfo> FaceInfo;

    explicit FaceInfoList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceInfoList"; }
    KOVREL_RECORD(FaceInfoList)
    template <class V>
    void fields(V& v) {
        v("FaceInfo", FaceInfo);
    }
};

struct UserInfoConsumeCfg : IInboundData {
    std::string employeeNo;
    std::string name;
    std::string userType;
    ValidRange Valid;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    bool localUIRight = false;
    std::string userVerifyMode;
    protocol::CardInfoList CardInfoList;
    protocol::FaceInfoList FaceInfoList;

    explicit UserInfoConsumeCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoConsumeCfg"; }
    KOVREL_RECORD(UserInfoConsumeCfg)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
        v("name", name);
        v("userType", userType);
        v("Valid", Valid);
        v("password", password);
        v("doorRight", doorRight);
        v("RightPlan", RightPlan);
        v("localUIRight", localUIRight);
        v("userVerifyMode", userVerifyMode);
        v("CardInfoList", CardInfoList);
        v("FaceInfoList", FaceInfoList);
    }
};

struct UserInfoConsumeSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<UserInfoConsumeCfg> UserInfo;

    explicit UserInfoConsumeSearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoConsumeSearch"; }
    KOVREL_RECORD(UserInfoConsumeSearch)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches);
        v("totalMatches", totalMatches);
        v("UserInfo", UserInfo);
    }
};

struct CardInfoCfg : IInboundData {
    std::string employeeNo;
    std::string cardNo;
    std::string cardType;
    std::string leaderCard;  // a text, not a flag

    explicit CardInfoCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Card"; }
    KOVREL_RECORD(CardInfoCfg)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
        v("cardNo", cardNo);
        v("cardType", cardType);
        v("leaderCard", leaderCard);
    }
};

struct CardInfoSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<CardInfoCfg> CardInfo;

    explicit CardInfoSearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoSearch"; }
    KOVREL_RECORD(CardInfoSearch)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches);
        v("totalMatches", totalMatches);
        v("CardInfo", CardInfo);
    }
};

struct CommonCardInfoSearchCond : IInboundData {
    std::vector<EmployeeNo> EmployeeNoList;
    std::vector<CardNo> CardNoList;

    explicit CommonCardInfoSearchCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CommonCardInfoSearchCond"; }
    KOVREL_RECORD(CommonCardInfoSearchCond)
    template <class V>
    void fields(V& v) {
        v("EmployeeNoList", EmployeeNoList);
        v("CardNoList", CardNoList);
    }
};

}  // namespace protocol
