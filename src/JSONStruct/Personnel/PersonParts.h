#pragma once

// The single parts of a person: basic, access-control, resident and additional data, one
// private-data item and the device extension. E-mail, phone, password, address and credential
// number pass through the calling thread's sensitive-field codec.

#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

// The person's basic data. The optional texts are left out while empty, whatever the filter says;
// an empty e-mail or phone does not reach the encoder either.
struct Basic : IInboundData {
    std::string guid;
    std::string orgGUID;
    std::string name;
    int32_t gender = 1;
    std::string sn;
    std::string email;
    std::string phone;
    std::string effectiveTime;
    std::string expireTime;
    std::string amount = "0";  // money amounts travel as text
    std::string recharge = "0";
    int32_t remainingTimes = 0;
    int32_t times = 0;
    std::string remark;

    explicit Basic(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "basic"; }
    KOVREL_RECORD(Basic)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("orgGUID", orgGUID);
        v("name", name);
        v("gender", gender);
        v("sn", sn);
        v("email", email, sensitiveText | json::omitEmpty);
        v("phone", phone, sensitiveText | json::omitEmpty);
        v("effectiveTime", effectiveTime);
        v("expireTime", expireTime);
        v("amount", amount, json::omitEmpty);
        v("recharge", recharge, json::omitEmpty);
        v("remainingTimes", remainingTimes);
        v("times", times);
        v("remark", remark, json::omitEmpty);
    }
};

struct Accesscontrol : IInboundData {
    std::string password;
    bool visitor = false;
    int32_t visitTimes = 0;
    bool superUser = false;
    bool closeDoorDelay = false;
    bool devOperatePremession = false;
    bool blackList = false;
    bool customType = false;
    int32_t customTypeID = 0;
    bool onlyVerify = false;
    std::string onlyVerifyDeviceGuid;

    explicit Accesscontrol(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accesscontrol"; }
    KOVREL_RECORD(Accesscontrol)
    template <class V>
    void fields(V& v) {
        v("password", password, sensitiveText);
        v("visitor", visitor);
        v("visitTimes", visitTimes);
        v("superUser", superUser);
        v("closeDoorDelay", closeDoorDelay);
        v("devOperatePremession", devOperatePremession);
        v("blackList", blackList);
        v("customType", customType);
        v("customTypeID", customTypeID);
        v("onlyVerify", onlyVerify);
        v("onlyVerifyDeviceGuid", onlyVerifyDeviceGuid);
    }
};

struct Resident : IInboundData {
    std::string floorNo;
    std::string roomNo;
    int32_t bindDevType = 0;
    std::string bindDevGUID;

    explicit Resident(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resident"; }
    KOVREL_RECORD(Resident)
    // Read and written room first, although the floor is declared first.
    template <class V>
    void fields(V& v) {
        v("roomNo", roomNo);
        v("floorNo", floorNo);
        v("bindDevType", bindDevType);
        v("bindDevGUID", bindDevGUID);
    }
};

struct Addition : IInboundData {
    std::string birthDate;
    std::string address;
    int32_t credentials = 0;
    std::string credentialsNo;
    std::string post;
    std::string hireDate;
    int32_t hireDuration = 0;

    explicit Addition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "addition"; }
    KOVREL_RECORD(Addition)
    template <class V>
    void fields(V& v) {
        v("birthDate", birthDate);
        v("address", address, sensitiveText);
        v("credentials", credentials);
        v("credentialsNo", credentialsNo, sensitiveText);
        v("post", post);
        v("hireDate", hireDate);
        v("hireDuration", hireDuration);
    }
};

// A person's value of one private property.
struct PrivateData : IInboundData {
    std::string privateGUID;
    std::string content;

    explicit PrivateData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "privateData"; }
    KOVREL_RECORD(PrivateData)
    template <class V>
    void fields(V& v) {
        v("privateGUID", privateGUID);
        v("content", content);
    }
};

struct Ext : IReturnData {
    std::string deviceSN;

    explicit Ext(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Ext)
    template <class V>
    void fields(V& v) {
        v("deviceSN", deviceSN);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
