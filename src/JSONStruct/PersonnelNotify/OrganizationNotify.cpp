#include <Kovrel/JSONStruct/PersonnelNotify/OrganizationNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(OrganizationContent)
KOVREL_DEFINE_RECORD(OrganizationAddedNotifyData)
KOVREL_DEFINE_RECORD(OrganizationModifiedNotifyData)
KOVREL_DEFINE_RECORD(OrganizationRemovedNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
