#pragma once

// The persons and credentials that an access-control device admits: the person document and the
// person search result, the card document, their validity period and door right plans, and the
// card and face elements of the consumption person document.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ValidRange : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    std::string timeType;

    explicit ValidRange(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Valid"; }
    KOVREL_RECORD(ValidRange)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("beginTime", beginTime);
        v("endTime", endTime);
        v("timeType", timeType);
    }
};

struct Right : IInboundData {
    int32_t doorNo = 0;
    std::string planTemplateNo;  // a text, not a number

    explicit Right(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Right"; }
    KOVREL_RECORD(Right)
    template <class V>
    void fields(V& v) {
        v("doorNo", doorNo);
        v("planTemplateNo", planTemplateNo);
    }
};

struct UserInfoCfg : IInboundData {
    std::string employeeNo;
    std::string name;
    std::string userType;
    bool closeDelayEnabled = false;
    ValidRange Valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    int32_t maxOpenDoorTime = 0;
    int32_t openDoorTime = 0;
    int32_t roomNumber = 0;
    int32_t floorNumber = 0;
    bool doubleLockRight = false;
    bool localUIRight = false;
    std::string userVerifyMode;
    bool checkUser = false;
    std::vector<int32_t> floorNumbers;
    std::vector<std::string> callNumbers;
    std::string gender;

    explicit UserInfoCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfo"; }
    KOVREL_RECORD(UserInfoCfg)
    template <class V>
    void fields(V& v) {
        head(v);
        v("floorNumbers", floorNumbers);
        v("callNumbers", callNumbers);
        v("gender", gender);
    }
    // The floor numbers go out only beside call numbers; without call numbers neither list does.
    template <class V>
    void writeFields(V& v) {
        head(v);
        if (!callNumbers.empty()) {
            if (!floorNumbers.empty()) v("floorNumbers", floorNumbers);
            v("callNumbers", callNumbers);
        }
        v("gender", gender);
    }

private:
    template <class V>
    void head(V& v) {
        v("employeeNo", employeeNo);
        v("name", name);
        v("userType", userType);
        v("closeDelayEnabled", closeDelayEnabled);
        v("Valid", Valid);
        v("belongGroup", belongGroup);
        v("password", password);
        v("doorRight", doorRight);
        v("RightPlan", RightPlan);
        v("maxOpenDoorTime", maxOpenDoorTime);
        v("openDoorTime", openDoorTime);
        v("roomNumber", roomNumber);
        v("floorNumber", floorNumber);
        v("doubleLockRight", doubleLockRight);
        v("localUIRight", localUIRight);
        v("userVerifyMode", userVerifyMode);
        v("checkUser", checkUser);
    }
};

struct UserInfoSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<UserInfoCfg> UserInfo;

    explicit UserInfoSearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoSearch"; }
    KOVREL_RECORD(UserInfoSearch)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches);
        v("totalMatches", totalMatches);
        v("UserInfo", UserInfo);
    }
};

struct AcsCardCfg : IInboundData {
    std::string cardNo;
    bool cardValid = false;
    int32_t cardType = 0;
    bool leaderCard = false;
    int32_t userType = 0;  // a number here, a text in the person document
    ValidRange Valid;
    std::string belongGroup;
    std::string password;
    std::string doorRight;
    std::vector<Right> RightPlan;
    int32_t maxOpenDoorTime = 0;
    int32_t openDoorTime = 0;
    int32_t roomNumber = 0;
    int32_t floorNumber = 0;
    std::string name;
    int32_t employeeNo = 0;  // a number here, a text in the person document
    int32_t departmentNo = 0;
    int32_t schedulePlanNo = 0;
    int32_t schedulePlanType = 0;
    bool checkUser = false;
    std::string simNum;

    explicit AcsCardCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsCardCfg"; }
    KOVREL_RECORD(AcsCardCfg)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("cardValid", cardValid);
        v("cardType", cardType);
        v("leaderCard", leaderCard);
        v("userType", userType);
        v("Valid", Valid);
        v("belongGroup", belongGroup);
        v("password", password);
        v("doorRight", doorRight);
        v("RightPlan", RightPlan);
        v("maxOpenDoorTime", maxOpenDoorTime);
        v("openDoorTime", openDoorTime);
        v("roomNumber", roomNumber);
        v("floorNumber", floorNumber);
        v("name", name);
        v("employeeNo", employeeNo);
        v("departmentNo", departmentNo);
        v("schedulePlanNo", schedulePlanNo);
        v("schedulePlanType", schedulePlanType);
        v("checkUser", checkUser);
        v("simNum", simNum);
    }
};

struct ConsumeCardInfo : IInboundData {
    std::string cardNo;
    std::string cardType;  // a text here, a number in the card document

    explicit ConsumeCardInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfo"; }
    KOVREL_RECORD(ConsumeCardInfo)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("cardType", cardType);
    }
};

struct ConsumeFaceInfo : IInboundData {
    int32_t FDID = 0;
    int32_t faceID = 0;
    std::string modelData;
    std::string faceName;
    std::string facePicURL;
    std::string faceData;
    int32_t facePicSize = 0;

    explicit ConsumeFaceInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceInfo"; }
    KOVREL_RECORD(ConsumeFaceInfo)
    template <class V>
    void fields(V& v) {
        v("FDID", FDID);
        v("faceID", faceID);
        v("modelData", modelData);
        v("faceName", faceName);
        v("facePicURL", facePicURL);
        v("faceData", faceData);
        v("facePicSize", facePicSize);
    }
};

}  // namespace protocol
