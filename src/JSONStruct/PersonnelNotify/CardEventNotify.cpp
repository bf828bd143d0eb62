#include <Kovrel/JSONStruct/PersonnelNotify/CardEventNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(CardLossNotifyData)
KOVREL_DEFINE_RECORD(CardRegainNotifyData)
KOVREL_DEFINE_RECORD(BeginImportCSVNotifyData)
KOVREL_DEFINE_RECORD(EndImportCSVNotifyData)
KOVREL_DEFINE_RECORD(BatchDeleteNotifyData)
KOVREL_DEFINE_RECORD(BatchImportNotifyData)
KOVREL_DEFINE_RECORD(PreviousCardBinding)
KOVREL_DEFINE_RECORD(CurrentCardBinding)
KOVREL_DEFINE_RECORD(CardBindingChangedNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
