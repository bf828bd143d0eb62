#pragma once

// Client-service bodies of the security questions and the password reset. Answers, check codes
// and passwords only pass through these records; none is built in.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SafetyProblem : IInboundData {
    std::string problemID;
    std::string answer1;
    std::string answer2;
    std::string answer3;

    explicit SafetyProblem(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "safetyProblem"; }
    KOVREL_RECORD(SafetyProblem)
    template <class V>
    void fields(V& v) {
        v("problemID", problemID);
        v("answer1", answer1);
        v("answer2", answer2);
        v("answer3", answer3);
    }
};

struct ServerSafetyProblem : IReturnData {
    std::string problemID;

    KOVREL_RECORD(ServerSafetyProblem)
    template <class V>
    void fields(V& v) {
        v("problemID", problemID);
    }
};

struct UserExist : IInboundData {
    std::string name;

    explicit UserExist(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "userExist"; }
    KOVREL_RECORD(UserExist)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

struct UserIsExist : IReturnData {
    bool bExist = false;

    KOVREL_RECORD(UserIsExist)
    template <class V>
    void fields(V& v) {
        v("bExist", bExist);
    }
};

struct CheckAnswer : IInboundData {
    std::string answer1;
    std::string answer2;
    std::string answer3;

    explicit CheckAnswer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "checkAnswer"; }
    KOVREL_RECORD(CheckAnswer)
    template <class V>
    void fields(V& v) {
        v("answer1", answer1);
        v("answer2", answer2);
        v("answer3", answer3);
    }
};

struct CheckAnswerResult : IReturnData {
    bool adopt = false;
    std::string checkCode;
    std::string falseID;
    int32_t LockRetryTimes = -1;
    int64_t tmLock = 0;

    KOVREL_RECORD(CheckAnswerResult)
    template <class V>
    void fields(V& v) {
        v("adopt", adopt);
        v("checkCode", checkCode);
        v("falseID", falseID);
        v("LockRetryTimes", LockRetryTimes);
        v("tmLock", tmLock, json::int64AsInt32);
    }
};

struct ResetPassword : IInboundData {
    std::string userName;
    std::string password;
    std::string checkCode;

    explicit ResetPassword(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resetPassword"; }
    KOVREL_RECORD(ResetPassword)
    template <class V>
    void fields(V& v) {
        v("userName", userName);
        v("password", password);
        v("checkCode", checkCode);
    }
};

struct UserSafeProblemIsSet : IReturnData {
    bool isSet = false;

    KOVREL_RECORD(UserSafeProblemIsSet)
    template <class V>
    void fields(V& v) {
        v("isSet", isSet);
    }
};

struct ServerSafetyProblemData : IReturnData {
    ServerSafetyProblem serverSafetyProblem;

    explicit ServerSafetyProblemData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ServerSafetyProblemData)
    template <class V>
    void fields(V& v) {
        v("serverSafetyProblem", serverSafetyProblem);
    }
};

struct UserIsExistData : IReturnData {
    UserIsExist userIsExist;

    explicit UserIsExistData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UserIsExistData)
    template <class V>
    void fields(V& v) {
        v("userIsExist", userIsExist);
    }
};

struct CheckAnswerResultData : IReturnData {
    CheckAnswerResult checkAnswerResult;

    explicit CheckAnswerResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CheckAnswerResultData)
    template <class V>
    void fields(V& v) {
        v("checkAnswerResult", checkAnswerResult);
    }
};

struct UserSafeProblemIsSetData : IReturnData {
    protocol::UserSafeProblemIsSet UserSafeProblemIsSet;

    explicit UserSafeProblemIsSetData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UserSafeProblemIsSetData)
    template <class V>
    void fields(V& v) {
        v("UserSafeProblemIsSet", UserSafeProblemIsSet);
    }
};

}  // namespace protocol
