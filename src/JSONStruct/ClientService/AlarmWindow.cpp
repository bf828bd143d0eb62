#include <Kovrel/JSONStruct/ClientService/AlarmWindow.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AlarmSubscribe)
KOVREL_DEFINE_RECORD(AlarmUI)
KOVREL_DEFINE_RECORD(JumpUiTo)
KOVREL_DEFINE_RECORD(AutoBackupParam)
KOVREL_DEFINE_RECORD(AutoBackupConfig)
KOVREL_DEFINE_RECORD(AutoBackupFile)
KOVREL_DEFINE_RECORD(AutoBackupFileInfo)
KOVREL_DEFINE_RECORD(AutoBackupName)
KOVREL_DEFINE_RECORD(DeleteAutoBackFile)
KOVREL_DEFINE_RECORD(AutobackupImportFile)
KOVREL_DEFINE_RECORD(AutoBackupConfigData)
KOVREL_DEFINE_RECORD(AutoBackupFileListData)

}  // namespace protocol
