#include <Kovrel/JSONStruct/ResourceNotify/MediaNotify.h>

namespace protocol {

KOVREL_DEFINE_RECORD(MediaGroupAddedNotifyData)
KOVREL_DEFINE_RECORD(MediaGroupRemovedNotifyData)
KOVREL_DEFINE_RECORD(MediaGroupNameChangedNotifyData)
KOVREL_DEFINE_RECORD(MediaElementAddedNotifyData)
KOVREL_DEFINE_RECORD(MediaElementNameChangedNotifyData)
KOVREL_DEFINE_RECORD(MediaElementRemovedNotifyData)

}  // namespace protocol
