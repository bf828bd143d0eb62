#include "JSONStruct/AcsDevice/AcsEventSearch.h"

namespace protocol {

KOVREL_DEFINE_RECORD(AcsEventCond)
KOVREL_DEFINE_RECORD(FaceTemperatureEventCond)
KOVREL_DEFINE_RECORD(QRCodeEventCond)
KOVREL_DEFINE_RECORD(IDCardInfoEventCond)
KOVREL_DEFINE_RECORD(Info)
KOVREL_DEFINE_RECORD(AcsEventSearch)

}  // namespace protocol
