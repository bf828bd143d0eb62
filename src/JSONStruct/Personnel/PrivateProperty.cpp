#include <Kovrel/JSONStruct/Personnel/PrivateProperty.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PrivateProperty)
KOVREL_DEFINE_RECORD(PrivatePropertyList)
KOVREL_DEFINE_RECORD(PrivatePropertyDeleteList)
KOVREL_DEFINE_RECORD(PrivatePropertyResult)
KOVREL_DEFINE_RECORD(PrivatePropertyResultListData)
KOVREL_DEFINE_RECORD(CustomTypeName)
KOVREL_DEFINE_RECORD(CustomTypeList)
KOVREL_DEFINE_RECORD(CustomType)
KOVREL_DEFINE_RECORD(CustomTypeListData)
KOVREL_DEFINE_RECORD(ParentModification)

}  // namespace personnelcommon
}  // namespace protocol
