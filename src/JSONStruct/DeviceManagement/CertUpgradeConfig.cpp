#include <Kovrel/JSONStruct/DeviceManagement/CertUpgradeConfig.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CertVerificationReq)
KOVREL_DEFINE_RECORD(CertVerificationResult)
KOVREL_DEFINE_RECORD(CertVerificationResultData)
KOVREL_DEFINE_RECORD(DeviceUpgradeConfig)
KOVREL_DEFINE_RECORD(DeviceUpgradeConfigData)
KOVREL_DEFINE_RECORD(CertificationStandard)
KOVREL_DEFINE_RECORD(CertificationStandardData)

}  // namespace protocol
