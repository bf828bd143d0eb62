#include <Kovrel/JSONStruct/PersonnelNotify/MoneyNotify.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(MoneyChangedNotifyData)
KOVREL_DEFINE_RECORD(MoneyOperationNotifyData)

}  // namespace personnelcommon
}  // namespace protocol
