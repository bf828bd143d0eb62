/*
 * Turns edits of the logic tree into requests to the client service and reports how they went. An
 * editing method fills a protocol record, sends it through a relnet call, then shows a translated
 * error or, where the operation has a record, writes the local operation log. Log types, type
 * codes and failure titles come from one table keyed by element kind. Element records pass through
 * writeElementOperationLog, which fetches missing names and devices through the two managers. The
 * object keeps just those managers and a parent widget, so no edit leaves state behind for the
 * next.
 */
#include <Kovrel/LogicModel/GroupMgrInterface.h>

#include <QObject>
#include <QStringList>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/ClientService/Element.h>
#include <Kovrel/JSONStruct/ClientService/Group.h>
#include <Kovrel/JSONStruct/ClientService/ResourceGroup.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/Log/LocalLogManager.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "corvane/DeviceInterfaces.h"
#include "relnet/GroupComm.h"

namespace Kovrel {

namespace {

using E = corvane::IElement;

// Per element kind: the log types of adding, changing and deleting one, the code that the log
// record carries as element type, and the titles of a failed deletion and a failed name update.
struct ElementKindLog {
    int kind;
    int added;
    int modified;
    int deleted;
    // Cast to the log's own element type when a record is written; -1 marks a kind that has no
    // row.
    int elementTypeCode;
    const char* deleteFailedTitle;  // null: no title
    const char* updateFailedTitle;  // null: empty title
};

// A new element kind needs a row here and, if it can come from a device resource, one in
// kResourceKinds as well; without its row here it is logged as a camera.
const ElementKindLog kElementKinds[] = {
    {E::EncodingChannel, 103, 104, 105, 0, "DeletingCameraFailed", "UpdatingCameraFailed"},
    {E::AlarmInput, 106, 107, 108, 1, "DeletingAlarmInputFailed", "UpdatingAlarmInputNameFailed"},
    {E::Zone, 109, 110, 111, 40, "DeletingZoneFailed", "UpdatingZoneNameFailed"},
    {E::AccessControlPoint, 112, 113, 114, 51, "FailedToDeleteAlarmObGNWySm",
     "FailedToUpdateTheAccessControlPointName"},
    {E::AlarmOutput, 115, 116, 117, 3, "FailedToDeleteAlarmObGNWySm",
     "UpdatingAlarmOutputNameFailed"},
    {E::Radar, 118, 119, 120, 59, "RadarDeletionFailed", nullptr},
    {E::Task, 121, 122, 123, 61, "TheDeleteTaskPlanFaittOioyRm", "UpdateTaskFailedzZelvTakzH"},
    {E::AudioInput, 124, 125, 126, 62, "Corvane_Client.FailedToDeleteAudioIOYdDBxhN.msg",
     "Corvane_Client.FailedToUpdateAudioIjucxwRRt.msg"},
    {E::TenthKind, 127, 128, 129, 63, "Corvane_Client.f10c759c8816421f8cd92b2e2c221a89.name",
     nullptr},
};

// Any other kind logs as a camera, with no element-type code and no titles.
const ElementKindLog kOtherKind = {0, 103, 104, 105, -1, nullptr, nullptr};

// Returns a reference into static data, so callers may keep it. Zone gives types 109 to 111 and
// code 40; a kind with no row gives kOtherKind, so a change to it is logged as type 104 with code
// -1.
const ElementKindLog& kindLog(int kind) {
    for (const ElementKindLog& entry : kElementKinds) {
        if (entry.kind == kind) return entry;
    }
    return kOtherKind;
}

// Device resource kinds and the element kinds that they become.
struct ResourceKind {
    int resourceType;
    E::ElementType elementKind;
};

const ResourceKind kResourceKinds[] = {
    {1, E::EncodingChannel}, {2, E::AlarmInput}, {4, E::AlarmOutput}, {8, E::AccessControlPoint},
    {16, E::Zone},           {32, E::Radar},     {64, E::Task},       {128, E::AudioInput},
    {256, E::TenthKind},
};

// Compares the whole value, not single bits: 16 gives Zone, while a combination such as 3 matches
// no row and falls back to EncodingChannel.
E::ElementType elementKindOf(int resourceType) {
    for (const ResourceKind& entry : kResourceKinds) {
        if (entry.resourceType == resourceType) return entry.elementKind;
    }
    return E::EncodingChannel;
}

// Radar and TenthKind have no update title and kOtherKind has no title at all; the null test gives
// those an empty string, so tr is never handed a null key.
QString translated(const char* key) {
    return key ? QObject::tr(key) : QString();
}

// The cast checks no range; callers pass the area types 100 to 102 or values that occur in the
// kind table.
CGroupMgrInterface::LogType logType(int value) {
    return static_cast<CGroupMgrInterface::LogType>(value);
}

// Only the one key is written, so the service changes nothing else.
template <class Record>
void writeOnly(Record& record, const char* key) {
    // Callers pass the name of the one field they set, such as "insertSequence" for a move.
    // Assigning ignoreItems replaces the whole list, so a second call on the same record would
    // leave only the later key.
    record.ignoreMode = protocol::SerializationIgnoreItemFeatures::WriteOnlyListed;
    record.ignoreItems = {key};
}

// For an error that came in a reply or was saved earlier; module and code together select the
// text.
QString errorText(const Fundra::Error::ErrorCode& code) {
    return Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfoByCode(
        static_cast<int>(code.module), static_cast<int>(code.code));
}

// Takes no code, so the answer depends on the error that is current at this moment. Callers ask
// directly after their failed request, before another call can replace it.
QString lastErrorText() {
    return Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfo();
}

CLocalLogManager& localLog() {
    return Fundra::CSingleton<CLocalLogManager>::Instance();
}

}  // namespace

// The parent widget is a plain pointer that is not owned; it must outlive this object's use,
// because failures are shown over it. Either manager may be null: requests do not need them, but
// element records are then skipped.
CGroupMgrInterface::CGroupMgrInterface(
    std::shared_ptr<corvane::IGroupManager> groupManager,
    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager, QWidget* parent)
    : m_groupManager(std::move(groupManager)),
      m_deviceManager(std::move(deviceManager)),
      m_parent(parent) {}

// Copies share the managers and the parent widget, so every copy edits the same tree.
CGroupMgrInterface::CGroupMgrInterface(const CGroupMgrInterface& other) = default;
CGroupMgrInterface& CGroupMgrInterface::operator=(const CGroupMgrInterface& other) = default;
CGroupMgrInterface::~CGroupMgrInterface() = default;

void CGroupMgrInterface::ShowFailure(const QString& error, const QString& detail,
                                     const QString& title, QWidget* parent) const {
    QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(error, detail,
                                                                                  title, parent);
}

// Sends the record without writeOnly, and logs type 100 only once the service has accepted it.
bool CGroupMgrInterface::createGroup(const QString& name) {
    protocol::GroupAdd request;
    request.name = ToUtf8(name);
    protocol::GroupAddData reply;
    const bool ok = relnet::CAddGroupComm::request(reply, request);
    if (!ok) {
        ShowFailure(lastErrorText(), QString(), QObject::tr("FailedToCreateGroup"), m_parent);
    } else {
        localLog().writeGroupManageLog(logType(100), ToUtf8(name));
    }
    return ok;
}

// Leaves the choice of name to the service: only the defaultName flag is sent. Success writes no
// record here, since the name is not known to this method; modifyGoupName with creating set can
// write the type 100 record later.
bool CGroupMgrInterface::createDefaultGroup() {
    protocol::GroupAdd request;
    request.defaultName = true;
    writeOnly(request, "defaultName");
    protocol::GroupAddData reply;
    const bool ok = relnet::CAddGroupComm::request(reply, request);
    if (!ok) ShowFailure(lastErrorText(), QString(), QObject::tr("FailedToCreateGroup"), m_parent);
    return ok;
}

// The request carries only the GUID, so the caller supplies the name, which serves both as the
// detail of a failure and as the text of the type 102 record.
bool CGroupMgrInterface::deleteGroup(const std::string& areaGUID, const QString& areaName) {
    protocol::GroupDelete request;
    request.groupGuidList.push_back(areaGUID);
    const bool ok = relnet::CDeleteGroupsComm::request(request);
    if (!ok) {
        ShowFailure(lastErrorText(), areaName, QObject::tr("DeletingGroupFailed"), m_parent);
    } else {
        localLog().writeGroupManageLog(logType(102), ToUtf8(areaName));
    }
    return ok;
}

// Going from "A" to "B" logs type 100 with "B" when creating is set, and otherwise type 101 with
// the old name "A". Going from "A" to "A" sends no request and logs only if creating is set.
bool CGroupMgrInterface::modifyGoupName(const std::string& areaGUID, const QString& newName,
                                        const QString& oldName, bool creating) {
    // The new area is logged once it has its name: at once when no rename is needed, else only
    // after the service took the name.
    if (newName == oldName) {
        if (creating) localLog().writeGroupManageLog(logType(100), ToUtf8(newName));
        return true;
    }
    protocol::GroupModify request;
    request.name = ToUtf8(newName);
    writeOnly(request, "name");
    const bool ok = relnet::CModifyGroupComm::request(areaGUID, request);
    if (!ok) {
        ShowFailure(lastErrorText(), oldName, QObject::tr("ModifyingGroupFailed"), m_parent);
    } else if (creating) {
        localLog().writeGroupManageLog(logType(100), ToUtf8(newName));
    } else {
        localLog().writeGroupManageLog(logType(101), ToUtf8(oldName));
    }
    return ok;
}

// A move has no log record, and a failure is shown with neither detail nor title.
bool CGroupMgrInterface::changeGroupOrder(const std::string& areaGUID, unsigned int position) {
    protocol::GroupModify request;
    request.insertSequence = position;
    writeOnly(request, "insertSequence");
    const bool ok = relnet::CModifyGroupComm::request(areaGUID, request);
    if (!ok) ShowFailure(lastErrorText(), QString(), QString(), m_parent);
    return ok;
}

bool CGroupMgrInterface::modifyElementName(const std::string& areaGUID,
                                           const std::string& elementGUID, ElementType kind,
                                           const QString& newName, const QString& oldName,
                                           bool writeLog) {
    // An unchanged name counts as success without a request, and writes no record even when
    // writeLog is set.
    if (newName == oldName) return true;
    protocol::ElementModify request;
    request.name = ToUtf8(newName);
    writeOnly(request, "name");
    const bool ok = relnet::CModifyGroupSingleElementComm::request(areaGUID, elementGUID, request);
    if (!ok) {
        ShowFailure(lastErrorText(), oldName, QObject::tr("ModifyingCameraFailed"), m_parent);
    } else if (writeLog) {
        // The empty device GUID makes writeElementOperationLog look the element up to find its
        // device. The new name is passed along so that the record does not depend on the local
        // copy having been updated already.
        writeElementOperationLog(logType(kindLog(kind).modified), areaGUID, elementGUID,
                                 ToUtf8(newName), kind, std::string());
    }
    return ok;
}

bool CGroupMgrInterface::modifyElementOrder(const std::string& areaGUID,
                                            const std::string& elementGUID, unsigned int position) {
    protocol::ElementModify request;
    request.insertSequence = position;
    writeOnly(request, "insertSequence");
    const bool ok = relnet::CModifyGroupSingleElementComm::request(areaGUID, elementGUID, request);
    if (!ok) ShowFailure(lastErrorText(), QString(), QString(), m_parent);
    return ok;
}

bool CGroupMgrInterface::modifyCameraExtInfo(const std::string& areaGUID,
                                             const std::string& elementGUID,
                                             const std::string& extInfo,
                                             const std::string& elementName) {
    // Only extInfo goes to the service; elementName is used for the failure detail and the log
    // record.
    protocol::ElementModify request;
    request.extInfo = extInfo;
    writeOnly(request, "extInfo");
    const bool ok = relnet::CModifyGroupSingleElementComm::request(areaGUID, elementGUID, request);
    if (!ok) {
        ShowFailure(lastErrorText(), FromUtf8(elementName), QObject::tr("ModifyingCameraFailed"),
                    m_parent);
    } else {
        writeElementOperationLog(logType(104), areaGUID, elementGUID, elementName,
                                 E::EncodingChannel, std::string());
    }
    return ok;
}

// Sends all GUIDs in one request, then goes through the entries again to log or report each one.
// The result list names the failures: with A and B requested and only B listed, A is logged as
// deleted and B's error is shown. The return value is still true then, because it reflects the
// call and not the single elements.
bool CGroupMgrInterface::deleteElements(const std::string& areaGUID,
                                        const std::vector<ElementEntry>& elements) {
    protocol::ElementDelete request;
    for (const ElementEntry& entry : elements)
        request.elementGuidList.push_back(std::get<0>(entry));
    protocol::ElementDeleteResultListData reply;
    const bool ok = relnet::CDeleteGroupElementsComm::request(reply, areaGUID, request);
    // A call that failed deleted nothing: without this, its empty result list would read as
    // every element deleted, and each would be logged.
    const Fundra::Error::ErrorCode callError = Fundra::Error::GetLastError();
    for (const ElementEntry& entry : elements) {
        const std::string& guid = std::get<0>(entry);
        const ElementType kind = std::get<1>(entry);
        const QString& name = std::get<2>(entry);
        const ElementKindLog& log = kindLog(kind);
        // Every entry gets the same saved error. It was read before this loop because showing a
        // failure or writing a log could change the last error.
        if (!ok) {
            ShowFailure(errorText(callError), name, translated(log.deleteFailedTitle), nullptr);
            continue;
        }
        const protocol::ElementDeleteResult* failed = nullptr;
        for (const auto& result : reply.elementDeleteResultList) {
            if (result.guid == guid) {
                failed = &result;
                break;
            }
        }
        if (!failed) {
            // The deleted element can no longer be relied on for a lookup, so its GUID is left
            // empty and the entry must bring both name and device GUID. If either were empty, the
            // record would depend on a lookup with an empty GUID.
            writeElementOperationLog(logType(log.deleted), areaGUID, std::string(), ToUtf8(name),
                                     kind, std::get<3>(entry));
        } else {
            ShowFailure(errorText(protocol::Str2ErrorCode(failed->code)), name,
                        translated(log.deleteFailedTitle), nullptr);
        }
    }
    return ok;
}

// Success is judged per resource from the result list, not from the call's return value. A
// resource missing from the list counts as failed, so an empty list fails every resource given; an
// empty input returns true, though the request is still sent.
bool CGroupMgrInterface::resourceToGroup(const std::string& areaGUID,
                                         const std::vector<ResourceEntry>& resources) {
    protocol::ResourceToGroup request;
    for (const ResourceEntry& entry : resources) {
        protocol::Resource resource;
        resource.guid = std::get<0>(entry);
        resource.type = static_cast<int32_t>(std::get<1>(entry));
        resource.deviceGuid = std::get<2>(entry);
        resource.componentID = std::get<3>(entry);
        request.resourceList.push_back(std::move(resource));
    }
    protocol::ResourceToGroupResultListData reply;
    relnet::CResourceToGroupComm::request(reply, areaGUID, request);
    bool allPlaced = true;
    for (const ResourceEntry& entry : resources) {
        const std::string& guid = std::get<0>(entry);
        const QString name = FromUtf8(std::get<4>(entry));
        const protocol::ResourceToGroupResult* found = nullptr;
        for (const auto& result : reply.resourceToGroupResultList) {
            if (result.guid == guid) {
                found = &result;
                break;
            }
        }
        // A non-empty elementGuid is what marks a resource as placed; an entry without one carries
        // the error code instead.
        if (found && !found->elementGuid.empty()) {
            const E::ElementType kind = elementKindOf(static_cast<int>(std::get<1>(entry)));
            // The empty name makes the log look up the new element by the GUID the service
            // returned. If the group manager cannot supply a copy of it yet, no record is written,
            // but the resource still counts as placed.
            writeElementOperationLog(logType(kindLog(kind).added), areaGUID, found->elementGuid,
                                     std::string(), kind, std::get<2>(entry));
        } else if (found) {
            allPlaced = false;
            ShowFailure(errorText(protocol::Str2ErrorCode(found->code)), name, QString(), nullptr);
        } else {
            allPlaced = false;
            ShowFailure(QObject::tr("ImportingFailed"), name, QString(), nullptr);
        }
    }
    return allPlaced;
}

// Creates areas from devices by sending only the device list. The result is keyed by device GUID,
// so two pairs with the same device GUID share one entry, and an empty map means that no device
// was reported as failed.
std::map<std::string, Fundra::Error::ErrorCode> CGroupMgrInterface::importDeviceToGroup(
    const std::list<std::pair<std::string, std::string>>& devices) {
    protocol::GroupAdd request;
    for (const auto& device : devices) {
        protocol::DeviceID id;
        id.componentID = device.first;
        id.deviceGuid = device.second;
        request.deviceIDList.push_back(std::move(id));
    }
    writeOnly(request, "deviceIDList");
    protocol::GroupAddData reply;
    const bool ok = relnet::CAddGroupComm::request(reply, request);
    std::map<std::string, Fundra::Error::ErrorCode> failed;
    if (!ok) {
        // A failed call placed none of them: each device is reported with the call's error
        // rather than an empty map, which would read as every device placed.
        const Fundra::Error::ErrorCode callError = Fundra::Error::GetLastError();
        for (const auto& device : devices) failed[device.second] = callError;
        return failed;
    }
    for (const auto& result : reply.deviceToGroupResultList) {
        // An empty code means that the device was placed; a code that parses to 0 is treated the
        // same way below.
        if (result.code.empty()) continue;
        const Fundra::Error::ErrorCode code = protocol::Str2ErrorCode(result.code);
        if (code.code != 0) failed[result.deviceGuid] = code;
    }
    return failed;
}

// Has the service take over names for the listed elements, logs each one that changed and gathers
// the others into message. Without a group manager nothing is sent, since the element names for
// log and message come from its copies.
void CGroupMgrInterface::syncGroupElementName(const std::string& areaGUID, ElementType kind,
                                              const std::vector<std::string>& elementGUIDs,
                                              QString& message) {
    if (!m_groupManager) return;
    protocol::SyncElementNameRspListData reply;
    const bool ok = relnet::CSyncGroupElementName::request(reply, areaGUID, static_cast<int>(kind),
                                                           elementGUIDs);
    QStringList lines;
    // Gives one line per element, such as "Door: " followed by the error text. The element must
    // not be null, which both callers check first.
    auto addLine = [&](const std::shared_ptr<corvane::IElement>& element, const QString& error) {
        lines.append(FromUtf8(element->getName()) + QStringLiteral(": ") + error);
    };
    if (!ok) {
        // A failed call updated none of them; its empty result list must not read as success.
        const QString error = errorText(Fundra::Error::GetLastError());
        for (const std::string& guid : elementGUIDs) {
            // An element that the group manager no longer knows has no name to show, so it is left
            // out of the message.
            if (auto element = m_groupManager->createElementCopy(areaGUID, guid)) {
                addLine(element, error);
            }
        }
    }
    for (const auto& entry : reply.syncElementNameRspList) {
        auto element = m_groupManager->createElementCopy(areaGUID, entry.guid);
        if (!element) continue;
        const Fundra::Error::ErrorCode code = protocol::Str2ErrorCode(entry.code);
        if (code.module == 0 && code.code == 0) {
            // Name, GUID and kind are read from the local copy, so the record shows the name which
            // that copy holds at this moment.
            writeElementOperationLog(logType(kindLog(kind).modified), areaGUID, element->getGUID(),
                                     element->getName(), element->getElementType(), std::string());
        } else {
            addLine(element, errorText(code));
        }
    }
    // With no failed line the caller's text stays as it was, so the caller should pass in an empty
    // string to tell the two outcomes apart.
    if (lines.isEmpty()) return;
    message = translated(kindLog(kind).updateFailedTitle) + QStringLiteral(" ") +
              QObject::tr("FailedItems") + lines.join(QStringLiteral("\n"));
}

// Writes one element record, filling gaps first: an empty device GUID or name is taken from a copy
// of the element. Area and element GUID must therefore be valid unless both are supplied. If a
// needed element or the device cannot be found, no record is written and the caller is not told.
void CGroupMgrInterface::writeElementOperationLog(LogType logType, const std::string& areaGUID,
                                                  const std::string& elementGUID,
                                                  const std::string& elementName, ElementType kind,
                                                  const std::string& deviceGUID) {
    if (!m_groupManager || !m_deviceManager) return;
    std::shared_ptr<corvane::IElement> element;
    // Fetches the copy on first need and keeps it, so a call that lacks both device and name looks
    // the element up once.
    auto lookUp = [&]() -> bool {
        if (!element) element = m_groupManager->createElementCopy(areaGUID, elementGUID);
        return element != nullptr;
    };
    std::string deviceOfElement = deviceGUID;
    if (deviceOfElement.empty()) {
        if (!lookUp()) return;
        deviceOfElement = element->getDeviceGUID();
    }
    std::string name = elementName;
    if (name.empty()) {
        if (!lookUp()) return;
        name = element->getName();
    }
    auto device = m_deviceManager->createDeviceCopy(deviceOfElement);
    if (!device) return;

    const ElementKindLog& log = kindLog(kind);
    // With kind Zone, type 104 becomes 110, while a type already taken from the Zone row, such as
    // 110, passes through unchanged. For a camera the three types map to themselves, so callers
    // may pass either form.
    int type = static_cast<int>(logType);
    // The camera's types stand for "added", "changed" and "deleted" of whatever kind is given.
    if (type == 103)
        type = log.added;
    else if (type == 104)
        type = log.modified;
    else if (type == 105)
        type = log.deleted;

    corvane::GroupNameInfo area;
    m_groupManager->getGroupName(area, areaGUID);
    localLog().writeOperationLog(static_cast<LogType>(type), device->getName(),
                                 device->getDeviceCategory(), area.strGroupName, name,
                                 static_cast<corvane::LocalLog::ElementType>(log.elementTypeCode),
                                 elementGUID, std::string(), std::string(), std::string());
}

}  // namespace Kovrel
