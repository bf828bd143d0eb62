#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDetailNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(AdditionModifiedNotifyData)
KOVREL_DEFINE_RECORD(AccessControlModifiedNotifyData)
KOVREL_DEFINE_RECORD(ResidentModifiedNotifyData)
KOVREL_DEFINE_RECORD(PersonPrivateData)
KOVREL_DEFINE_RECORD(PrivateDataModifiedNotifyData)
KOVREL_DEFINE_RECORD(PersonSimple)
KOVREL_DEFINE_RECORD(ParentModifiedNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
