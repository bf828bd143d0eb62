#pragma once

// Person passwords, the counts of persons and credentials, the rule that numbers persons, and a
// custom person attribute. Passwords here travel as they are: they do not pass through the
// sensitive-field codec.

#include "JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct PersonPwdInfo : IInboundData {
    std::string personGuid;
    std::string oldPassword;

    const char* GetName() const override { return "personPwdInfo"; }
    KOVREL_RECORD(PersonPwdInfo)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("oldPassword", oldPassword);
    }
};

struct AutoGenPersonList : IInboundData {
    std::vector<PersonPwdInfo> personPwdInfoList;

    explicit AutoGenPersonList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "autoGenPersonList"; }
    KOVREL_RECORD(AutoGenPersonList)
    template <class V>
    void fields(V& v) {
        v("personPwdInfoList", personPwdInfoList);
    }
};

struct PersonPwdResult : IReturnData {
    std::string personGuid;
    std::string oldPassword;
    std::string newPassword;

    KOVREL_RECORD(PersonPwdResult)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("oldPassword", oldPassword);
        v("newPassword", newPassword);
    }
};

struct PersonPwdResultListData : IReturnData {
    std::vector<PersonPwdResult> personPwdResultList;

    explicit PersonPwdResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonPwdResultListData)
    template <class V>
    void fields(V& v) {
        v("personPwdResultList", personPwdResultList);
    }
};

struct PersonPasswordRepeat : IReturnData {
    std::string personName;
    std::string personGuid;
    std::string repeatPassword;

    KOVREL_RECORD(PersonPasswordRepeat)
    template <class V>
    void fields(V& v) {
        v("personName", personName);
        v("personGuid", personGuid);
        v("repeatPassword", repeatPassword);
    }
};

struct PersonPasswordRepeatListData : IReturnData {
    std::vector<PersonPasswordRepeat> personPasswordRepeatList;

    explicit PersonPasswordRepeatListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonPasswordRepeatListData)
    template <class V>
    void fields(V& v) {
        v("personPasswordRepeatList", personPasswordRepeatList);
    }
};

struct PersonPwd : IInboundData {
    std::string personPwd;

    explicit PersonPwd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PersonPwd"; }
    KOVREL_RECORD(PersonPwd)
    template <class V>
    void fields(V& v) {
        v("PersonPwd", personPwd);
    }
};

struct PersonPwdRes : IReturnData {
    std::string personPassword;
    bool personPwdDumpState = false;

    explicit PersonPwdRes(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonPwdRes)
    template <class V>
    void fields(V& v) {
        v("PersonPassword", personPassword);
        v("PersonPwdDumpState", personPwdDumpState);
    }
};

struct PersonPasswordStatusChange : IInboundData {
    bool show = true;

    explicit PersonPasswordStatusChange(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personPasswordStatusChange"; }
    KOVREL_RECORD(PersonPasswordStatusChange)
    template <class V>
    void fields(V& v) {
        v("show", show);
    }
};

struct NumberPersonnel : IReturnData {
    int32_t numPerson = 0;
    int32_t numFace = 0;
    int32_t numCard = 0;
    int32_t numFinger = 0;
    int32_t numIris = 0;
    int32_t numVoiceprint = 0;
    int32_t numPP = 0;
    int32_t maxNumPerson = 0;
    int32_t maxNumFace = 0;
    int32_t maxNumCard = 0;
    int32_t maxNumFinger = 0;
    int32_t maxNumIris = 0;
    int32_t maxNumVoiceprint = 0;
    int32_t maxNumPP = 0;

    KOVREL_RECORD(NumberPersonnel)
    template <class V>
    void fields(V& v) {
        v("NumPerson", numPerson);
        v("NumFace", numFace);
        v("NumCard", numCard);
        v("NumFinger", numFinger);
        v("NumIris", numIris);
        v("NumVoiceprint", numVoiceprint);
        v("NumPP", numPP);
        v("MaxNumPerson", maxNumPerson);
        v("MaxNumFace", maxNumFace);
        v("MaxNumCard", maxNumCard);
        v("MaxNumFinger", maxNumFinger);
        v("MaxNumIris", maxNumIris);
        v("MaxNumVoiceprint", maxNumVoiceprint);
        v("MaxNumPP", maxNumPP);
    }
};

struct NumberPersonnelData : IReturnData {
    NumberPersonnel numberPersonnel;

    explicit NumberPersonnelData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(NumberPersonnelData)
    template <class V>
    void fields(V& v) {
        v("NumberPersonnel", numberPersonnel);
    }
};

struct PersonnelSNRule : IInboundData {
    std::string prefix;
    int32_t length = 8;
    bool random = false;
    bool ruleInited = false;

    explicit PersonnelSNRule(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelSNRule"; }
    KOVREL_RECORD(PersonnelSNRule)
    template <class V>
    void fields(V& v) {
        v("prefix", prefix);
        v("length", length);
        v("random", random);
        v("ruleInited", ruleInited);
    }
};

struct DefaultSnData : IReturnData {
    std::string defaultSn;

    explicit DefaultSnData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DefaultSnData)
    template <class V>
    void fields(V& v) {
        v("defaultSn", defaultSn);
    }
};

struct PersonnelCustomAttribute : IInboundData {
    std::string customAttribute;

    explicit PersonnelCustomAttribute(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelCustomAttribute"; }
    KOVREL_RECORD(PersonnelCustomAttribute)
    template <class V>
    void fields(V& v) {
        v("customAttribute", customAttribute);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
