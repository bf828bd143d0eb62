#include <Kovrel/JSONStruct/ClientService/ServerConfig.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SystemConfigAdd)
KOVREL_DEFINE_RECORD(SystemServerConfig)
KOVREL_DEFINE_RECORD(EmailAddConfig)
KOVREL_DEFINE_RECORD(EmailConfig)
KOVREL_DEFINE_RECORD(UpdateFilePath)
KOVREL_DEFINE_RECORD(FilePath)
KOVREL_DEFINE_RECORD(UpdateConfigFilePath)
KOVREL_DEFINE_RECORD(ConfigFilePath)
KOVREL_DEFINE_RECORD(SystemServerConfigData)
KOVREL_DEFINE_RECORD(EmailConfigData)
KOVREL_DEFINE_RECORD(FilePathData)
KOVREL_DEFINE_RECORD(ConfigFilePathData)

}  // namespace protocol
