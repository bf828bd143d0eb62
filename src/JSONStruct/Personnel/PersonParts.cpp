#include <Kovrel/JSONStruct/Personnel/PersonParts.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(Basic)
KOVREL_DEFINE_RECORD(Accesscontrol)
KOVREL_DEFINE_RECORD(Resident)
KOVREL_DEFINE_RECORD(Addition)
KOVREL_DEFINE_RECORD(PrivateData)
KOVREL_DEFINE_RECORD(Ext)

}  // namespace personnelcommon
}  // namespace protocol
