#include <Kovrel/JSONStruct/Personnel/PersonnelInfo.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PersonnelInfo)
KOVREL_DEFINE_RECORD(AddPersonnel)
KOVREL_DEFINE_RECORD(PersonnelModification)
KOVREL_DEFINE_RECORD(DeletePersonnelInfo)
KOVREL_DEFINE_RECORD(PersonnelResult)
KOVREL_DEFINE_RECORD(PersonnelResultListData)

}  // namespace personnelcommon
}  // namespace protocol
