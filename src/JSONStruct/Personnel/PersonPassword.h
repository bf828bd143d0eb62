#pragma once

// Person passwords, the counts of persons and credentials, the rule that numbers persons, and a
// custom person attribute. Passwords here travel as they are: they do not pass through the
// sensitive-field codec.

#include <Kovrel/JSONStruct/Record.h>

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
    std::string PersonPassword;
    bool PersonPwdDumpState = false;

    explicit PersonPwdRes(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonPwdRes)
    template <class V>
    void fields(V& v) {
        v("PersonPassword", PersonPassword);
        v("PersonPwdDumpState", PersonPwdDumpState);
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
    int32_t NumPerson = 0;
    int32_t NumFace = 0;
    int32_t NumCard = 0;
    int32_t NumFinger = 0;
    int32_t NumIris = 0;
    int32_t NumVoiceprint = 0;
    int32_t NumPP = 0;
    int32_t MaxNumPerson = 0;
    int32_t MaxNumFace = 0;
    int32_t MaxNumCard = 0;
    int32_t MaxNumFinger = 0;
    int32_t MaxNumIris = 0;
    int32_t MaxNumVoiceprint = 0;
    int32_t MaxNumPP = 0;

    KOVREL_RECORD(NumberPersonnel)
    template <class V>
    void fields(V& v) {
        v("NumPerson", NumPerson);
        v("NumFace", NumFace);
        v("NumCard", NumCard);
        v("NumFinger", NumFinger);
        v("NumIris", NumIris);
        v("NumVoiceprint", NumVoiceprint);
        v("NumPP", NumPP);
        v("MaxNumPerson", MaxNumPerson);
        v("MaxNumFace", MaxNumFace);
        v("MaxNumCard", MaxNumCard);
        v("MaxNumFinger", MaxNumFinger);
        v("MaxNumIris", MaxNumIris);
        v("MaxNumVoiceprint", MaxNumVoiceprint);
        v("MaxNumPP", MaxNumPP);
    }
};

struct NumberPersonnelData : IReturnData {
    protocol::personnelcommon::NumberPersonnel NumberPersonnel;

    explicit NumberPersonnelData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(NumberPersonnelData)
    template <class V>
    void fields(V& v) {
        v("NumberPersonnel", NumberPersonnel);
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
