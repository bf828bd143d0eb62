#include <Kovrel/JSONStruct/Personnel/PersonPassword.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PersonPwdInfo)
KOVREL_DEFINE_RECORD(AutoGenPersonList)
KOVREL_DEFINE_RECORD(PersonPwdResult)
KOVREL_DEFINE_RECORD(PersonPwdResultListData)
KOVREL_DEFINE_RECORD(PersonPasswordRepeat)
KOVREL_DEFINE_RECORD(PersonPasswordRepeatListData)
KOVREL_DEFINE_RECORD(PersonPwd)
KOVREL_DEFINE_RECORD(PersonPwdRes)
KOVREL_DEFINE_RECORD(PersonPasswordStatusChange)
KOVREL_DEFINE_RECORD(NumberPersonnel)
KOVREL_DEFINE_RECORD(NumberPersonnelData)
KOVREL_DEFINE_RECORD(PersonnelSNRule)
KOVREL_DEFINE_RECORD(DefaultSnData)
KOVREL_DEFINE_RECORD(PersonnelCustomAttribute)

}  // namespace personnelcommon
}  // namespace protocol
