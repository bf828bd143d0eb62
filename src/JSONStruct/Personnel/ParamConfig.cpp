#include <Kovrel/JSONStruct/Personnel/ParamConfig.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(IDReaderConfig)
KOVREL_DEFINE_RECORD(NormalCard)
KOVREL_DEFINE_RECORD(SmartCard)
KOVREL_DEFINE_RECORD(IssueCardConfig)
KOVREL_DEFINE_RECORD(FingerprintConfig)
KOVREL_DEFINE_RECORD(FaceConfig)
KOVREL_DEFINE_RECORD(ParamContent)
KOVREL_DEFINE_RECORD(ParamConfig)
KOVREL_DEFINE_RECORD(ParamConfigList)

}  // namespace personnelcommon
}  // namespace protocol
