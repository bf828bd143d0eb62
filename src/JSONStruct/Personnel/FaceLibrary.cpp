#include <Kovrel/JSONStruct/Personnel/FaceLibrary.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(FDCapacity)
KOVREL_DEFINE_RECORD(FDRecordData)
KOVREL_DEFINE_RECORD(FaceStoreInfo)
KOVREL_DEFINE_RECORD(FengCountData)
KOVREL_DEFINE_RECORD(FaceDataList)
KOVREL_DEFINE_RECORD(FaceDataResult)
KOVREL_DEFINE_RECORD(FaceDataResultListData)
KOVREL_DEFINE_RECORD(SyncFaceModeInfo)
KOVREL_DEFINE_RECORD(SyncFaceModelData)
KOVREL_DEFINE_RECORD(SyncFaceModelResult)
KOVREL_DEFINE_RECORD(SyncFaceModelResultListData)

}  // namespace personnelcommon
}  // namespace protocol
