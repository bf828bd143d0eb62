#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PersonnelContent)
KOVREL_DEFINE_RECORD(PersonnelAddedNotifyData)
KOVREL_DEFINE_RECORD(PersonnelRemovedNotifyData)
KOVREL_DEFINE_RECORD(PersonnelNameModifiedNotifyData)
KOVREL_DEFINE_RECORD(PersonnelGenderModifiedNotifyData)
KOVREL_DEFINE_RECORD(PersonnelSnModifiedNotifyData)
KOVREL_DEFINE_RECORD(PersonnelValidityModifiedNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
