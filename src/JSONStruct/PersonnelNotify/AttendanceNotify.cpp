#include <Kovrel/JSONStruct/PersonnelNotify/AttendanceNotify.h>

namespace protocol {
namespace attendancecommon {

KOVREL_DEFINE_RECORD(CalculateStateChangeNotifyData)
KOVREL_DEFINE_RECORD(MailSendingNotifyData)
KOVREL_DEFINE_RECORD(GeneralNotifyData)
KOVREL_DEFINE_RECORD(AttendanceCorrectCheckNotifyData)

}  // namespace attendancecommon
}  // namespace protocol
