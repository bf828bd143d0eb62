#include <Kovrel/JSONStruct/AcsCapability/ProgressDocuments.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CardReaderStatus)
KOVREL_DEFINE_RECORD(CredDownloadStatus)
KOVREL_DEFINE_RECORD(FingerStatus)
KOVREL_DEFINE_RECORD(FingerPrintProgress)
KOVREL_DEFINE_RECORD(FingerPrintDeleteProcess)

}  // namespace protocol
