#include <Kovrel/JSONStruct/Log/LogRecords.h>

namespace protocol {

// Nothing reads the found keys of the log's records.
KOVREL_DEFINE_RECORD_UNRECORDED(Log)
KOVREL_DEFINE_RECORD_UNRECORDED(LogQueryCondition)
KOVREL_DEFINE_RECORD_UNRECORDED(LogFilterCondition)
KOVREL_DEFINE_RECORD_UNRECORDED(LogCodition)
KOVREL_DEFINE_RECORD_UNRECORDED(LogFilterConditionSupported)
KOVREL_DEFINE_RECORD_UNRECORDED(LogData)
KOVREL_DEFINE_RECORD_UNRECORDED(LogFilterConditionSupportedData)
KOVREL_DEFINE_RECORD_UNRECORDED(LogConfig)
KOVREL_DEFINE_RECORD_UNRECORDED(LogConfigResponse)
KOVREL_DEFINE_RECORD_UNRECORDED(LogConfigResponseData)

}  // namespace protocol
