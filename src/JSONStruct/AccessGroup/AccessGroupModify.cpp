#include <Kovrel/JSONStruct/AccessGroup/AccessGroupModify.h>

#include <cstdint>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PersonnelRemove)
KOVREL_DEFINE_RECORD(ObjectRemove)
KOVREL_DEFINE_RECORD(AccessGroupModifyParam)
KOVREL_DEFINE_RECORD(AccessGroupsModifyParam)
KOVREL_DEFINE_RECORD(AccessGroupModifyResult)
KOVREL_DEFINE_RECORD(AccessGroupModifyResultData)
KOVREL_DEFINE_RECORD(AccessGroupDown)
KOVREL_DEFINE_RECORD(AccessDownload)

bool AccessGroupModifyParam::Check(std::string& errorText) const {
    if (CheckFieldExist(errorText, *this, "name", false) &&
        !CheckNameLength(errorText, "name", name, 128)) {
        return false;
    }
    if (CheckFieldExist(errorText, *this, "secheduleGuid", false) &&
        !CheckNotEmpty(errorText, "secheduleGuid", secheduleGuid)) {
        return false;
    }
    for (const PersonnelAdd& person : personnelAddList) {
        if (!person.Check(errorText)) return false;
    }
    for (const ObjectAdd& object : objectAddList) {
        if (!object.Check(errorText)) return false;
    }
    return true;
}

// Taken as unsigned, so a negative mode is out of range too.
bool AccessGroupDown::Check(std::string& errorText) const {
    if (static_cast<uint32_t>(downloadMode) <= 1) return true;
    errorText = "downloadMode value is not correct.";
    return false;
}

bool AccessDownload::Check(std::string& errorText) const {
    if (!CheckNotEmpty(errorText, "accessGroupDownList", accessGroupDownList)) return false;
    for (const AccessGroupDown& group : accessGroupDownList) {
        if (!group.Check(errorText)) return false;
    }
    return true;
}

}  // namespace protocol
