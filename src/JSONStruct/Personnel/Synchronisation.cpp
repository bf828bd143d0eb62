#include <Kovrel/JSONStruct/Personnel/Synchronisation.h>

namespace protocol {
namespace personnelcommon {

KOVREL_DEFINE_RECORD(SynchronousQuery)
KOVREL_DEFINE_RECORD(SynchronousRspData)
KOVREL_DEFINE_RECORD(MessageContent)
KOVREL_DEFINE_RECORD(Message)
KOVREL_DEFINE_RECORD(SynchronouProgress)
KOVREL_DEFINE_RECORD(SynchronouProgressData)
KOVREL_DEFINE_RECORD(ExportFromDevQuery)
KOVREL_DEFINE_RECORD(ExportDevProgressData)
KOVREL_DEFINE_RECORD(ImportPersons)
KOVREL_DEFINE_RECORD(ImportFaces)
KOVREL_DEFINE_RECORD(PersonnelDataFile)
KOVREL_DEFINE_RECORD(ProgressData)
KOVREL_DEFINE_RECORD(PersonnelOrgInfo)

}  // namespace personnelcommon
}  // namespace protocol
