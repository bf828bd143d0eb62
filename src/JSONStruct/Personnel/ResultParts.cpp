#include <Kovrel/JSONStruct/Personnel/ResultParts.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(PersonnelList)
KOVREL_DEFINE_RECORD(Certificate)
KOVREL_DEFINE_RECORD(GuidData)
KOVREL_DEFINE_RECORD(FailureRecord)
KOVREL_DEFINE_RECORD(ErrorCodes)
KOVREL_DEFINE_RECORD(PercentData)

}  // namespace personnelcommon
}  // namespace protocol
