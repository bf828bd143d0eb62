/*
 * Expands KOVREL_DEFINE_RECORD once for each record struct of the matching header, as the
 * counterpart of the KOVREL_RECORD line inside that struct; a record added there gets its own line
 * here.
 */
#include <Kovrel/JSONStruct/DeviceManagement/TalvoAccess.h>

namespace protocol {

KOVREL_DEFINE_RECORD(TalvoSMSPort)
KOVREL_DEFINE_RECORD(TalvoSMSPortData)
KOVREL_DEFINE_RECORD(TalvoPreview)
KOVREL_DEFINE_RECORD(SessionIDData)
KOVREL_DEFINE_RECORD(PushStream)
KOVREL_DEFINE_RECORD(TalvoVoice)
KOVREL_DEFINE_RECORD(TalvoFindRecFileParam)
KOVREL_DEFINE_RECORD(RecFileInfo)
KOVREL_DEFINE_RECORD(TalvoRecFindResult)
KOVREL_DEFINE_RECORD(StreamSever)
KOVREL_DEFINE_RECORD(PlayBackbyTime)
KOVREL_DEFINE_RECORD(PlayBackbyName)
KOVREL_DEFINE_RECORD(TalvoPlayBackParam)
KOVREL_DEFINE_RECORD(TalvoPlayBackOperateParam)

}  // namespace protocol
