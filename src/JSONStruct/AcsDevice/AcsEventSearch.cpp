#include <Kovrel/JSONStruct/AcsDevice/AcsEventSearch.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AcsEventCond)
KOVREL_DEFINE_RECORD(FaceTemperatureEventCond)
KOVREL_DEFINE_RECORD(QRCodeEventCond)
KOVREL_DEFINE_RECORD(IDCardInfoEventCond)
KOVREL_DEFINE_RECORD(Info)
KOVREL_DEFINE_RECORD(AcsEventSearch)
KOVREL_DEFINE_RECORD(AcsEventData)

}  // namespace protocol
