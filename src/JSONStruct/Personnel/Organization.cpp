#include <Kovrel/JSONStruct/Personnel/Organization.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(Organization)
KOVREL_DEFINE_RECORD(OrganizationsAddList)
KOVREL_DEFINE_RECORD(OrganizationsDelList)
KOVREL_DEFINE_RECORD(OrganizationInfo)
KOVREL_DEFINE_RECORD(OrganizationInfoData)
KOVREL_DEFINE_RECORD(OrganizationInfoListData)

}  // namespace personnelcommon
}  // namespace protocol
