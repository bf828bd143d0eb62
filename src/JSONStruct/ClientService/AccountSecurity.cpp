#include <Kovrel/JSONStruct/ClientService/AccountSecurity.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SafetyProblem)
KOVREL_DEFINE_RECORD(ServerSafetyProblem)
KOVREL_DEFINE_RECORD(UserExist)
KOVREL_DEFINE_RECORD(UserIsExist)
KOVREL_DEFINE_RECORD(CheckAnswer)
KOVREL_DEFINE_RECORD(CheckAnswerResult)
KOVREL_DEFINE_RECORD(ResetPassword)
KOVREL_DEFINE_RECORD(UserSafeProblemIsSet)
KOVREL_DEFINE_RECORD(ServerSafetyProblemData)
KOVREL_DEFINE_RECORD(UserIsExistData)
KOVREL_DEFINE_RECORD(CheckAnswerResultData)
KOVREL_DEFINE_RECORD(UserSafeProblemIsSetData)

}  // namespace protocol
