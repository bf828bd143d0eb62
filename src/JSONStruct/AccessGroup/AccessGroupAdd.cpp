/*
 * Defines the records for adding, removing and querying access groups, and the checks on what is
 * to be added. The Check methods run their tests in a fixed order and stop at the first that
 * fails, so errorText is not touched by later tests.
 */
#include <Kovrel/JSONStruct/AccessGroup/AccessGroupAdd.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(PersonnelAdd)
KOVREL_DEFINE_RECORD(ObjectAdd)
KOVREL_DEFINE_RECORD(AccessGroupAddParam)
KOVREL_DEFINE_RECORD(AccessGroupAddedResult)
KOVREL_DEFINE_RECORD(AccessGroupAddedResultData)
KOVREL_DEFINE_RECORD(GuidRemove)
KOVREL_DEFINE_RECORD(AccessGroupRemove)
KOVREL_DEFINE_RECORD(RemoveResult)
KOVREL_DEFINE_RECORD(RemoveResultListData)
KOVREL_DEFINE_RECORD(PersonnelRes)
KOVREL_DEFINE_RECORD(ObjectRes)
KOVREL_DEFINE_RECORD(AccessGroupQueryResponse)
KOVREL_DEFINE_RECORD(AccessGroupQueryResponseData)
KOVREL_DEFINE_RECORD(AccessGroupQueryResponseListData)

bool PersonnelAdd::Check(std::string& errorText) const {
    return CheckNotEmpty(errorText, "personnelGuid", personnelGuid) &&
           CheckNotEmpty(errorText, "personnelNo", personnelNo) &&
           CheckNameLength(errorText, "personnelName", personnelName, 128);
}

// The texts are tested before the numbers, so an object with an empty deviceGuid and objectNo 0
// fails on deviceGuid.
bool ObjectAdd::Check(std::string& errorText) const {
    if (!CheckNotEmpty(errorText, "deviceGuid", deviceGuid) ||
        !CheckNotEmpty(errorText, "objectGuid", objectGuid) ||
        !CheckNotEmpty(errorText, "objectGroupGuid", objectGroupGuid) ||
        !CheckNameLength(errorText, "objectName", objectName, 64)) {
        return false;
    }
    if (objectNo <= 0) {
        errorText = "objectNo is not correct.";
        return false;
    }
    // 1 is the only type accepted; the values 0 and 2 are both refused.
    if (objectType != 1) {
        errorText = "objectType is not correct.";
        return false;
    }
    return true;
}

// Covers the group's own members and passes each list on as a whole; it does not itself call Check
// on the entries.
bool AccessGroupAddParam::Check(std::string& errorText) const {
    return CheckNameLength(errorText, "name", name, 128) &&
           CheckNotEmpty(errorText, "secheduleGuid", secheduleGuid) &&
           CheckNotEmpty(errorText, "personnelAddList", personnelAddList) &&
           CheckNotEmpty(errorText, "objectAddList", objectAddList);
}

}  // namespace protocol
