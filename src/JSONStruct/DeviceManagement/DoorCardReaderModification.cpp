#include <Kovrel/JSONStruct/DeviceManagement/DoorCardReaderModification.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DoorModification)
KOVREL_DEFINE_RECORD(CardReaderModification)

bool DoorModification::Check(std::string& errorText) const {
    if (!CheckAnyFieldExist(errorText, *this)) return false;
    errorText.clear();
    if (CheckFieldExist(errorText, *this, "name", false)) {
        return CheckFormat(errorText, "name", name, "^.{1,32}$");
    }
    return true;
}

bool CardReaderModification::Check(std::string& errorText) const {
    errorText.clear();
    if (!CheckFieldExist(errorText, *this, "name", true)) return false;
    return CheckNotEmpty(errorText, "name", name);
}

}  // namespace protocol
