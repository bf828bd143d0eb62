/*
 * Turns each edit of a media group into a request record, sends it through the matching relnet
 * call and reports a failure through CInformationMgr. The single-target operations show the
 * calling thread's last error over m_parent. The two batch operations, deleting elements and
 * importing files, match the reply's list against the caller's entries and show an error per
 * entry, without a parent widget. Nothing is remembered between calls, so the operations need no
 * particular order.
 */
#include <Kovrel/MediaModel/MediaGroupMgrInterface.h>

#include <QObject>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/ClientService/MediaElement.h>
#include <Kovrel/JSONStruct/ClientService/MediaGroup.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include "corvane/MediaOrganizationInterfaces.h"
#include "relnet/MediaGroupComm.h"

namespace Kovrel {

namespace {

// Gives the UTF-8 bytes that the request records carry; showing a name goes the other way with
// QString::fromUtf8.
std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The calling thread's last error, under the title and after the detail.
void showLastError(const QString& detail, const char* titleKey, QWidget* parent) {
    // A null key gives an empty title. The key is looked up at run time, and tr returns the key
    // itself when no translation is installed for it.
    const QString title = titleKey ? QObject::tr(titleKey) : QString();
    // The error is read here and not passed in, so this has to run on the thread that made the
    // failed call, before another call there can replace it.
    QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(
        Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfo(), detail, title, parent);
}

// The error of one item of a batch reply, given as "module-code" text.
void showItemError(const std::string& code, const QString& detail) {
    // The item's error comes from the reply, not from the thread's last error: the batch call
    // itself succeeded, so the last error says nothing about this item.
    const Fundra::Error::ErrorCode error = protocol::Str2ErrorCode(code);
    QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(
        Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfoByCode(
            static_cast<int>(error.module), static_cast<int>(error.code)),
        detail, QString(), nullptr);
}

// Limits what is serialized to one key, so fields still holding their defaults stay out of the
// body. The list is assigned, not extended: a second call on the same record would replace the
// first key.
template <class Record>
void writeOnly(Record& record, const char* key) {
    record.ignoreMode = protocol::SerializationIgnoreItemFeatures::WriteOnlyListed;
    record.ignoreItems = {key};
}

const char* const kCreateFailed = "Corvane_Client.21a7ddcd12004fb788d236f2be0c1812.msg";

}  // namespace

// The parent is kept as a plain pointer and is not owned; it has to outlive any call that may show
// an error over it.
CMediaGroupMgrInterface::CMediaGroupMgrInterface(
    std::shared_ptr<corvane::IMediaGroupManager> manager, QWidget* parent)
    : m_manager(std::move(manager)), m_parent(parent) {}

// A copy shares the manager with the original and points at the same parent widget.
CMediaGroupMgrInterface::CMediaGroupMgrInterface(const CMediaGroupMgrInterface& other) = default;
CMediaGroupMgrInterface& CMediaGroupMgrInterface::operator=(const CMediaGroupMgrInterface& other) =
    default;
CMediaGroupMgrInterface::~CMediaGroupMgrInterface() = default;

// The name goes out as given, without a check for an empty one. The reply is dropped, so the
// caller learns whether the call succeeded but not the new group's GUID.
bool CMediaGroupMgrInterface::createMediaGroup(const QString& name) {
    protocol::MediaGroupAdd request;
    request.name = toUtf8(name);
    protocol::MediaGroupAddData reply;
    const bool ok = relnet::CAddMediaGroupComm::request(reply, request);
    if (!ok) showLastError(QString(), kCreateFailed, m_parent);
    return ok;
}

bool CMediaGroupMgrInterface::createDefaultMediaGroup() {
    // The record has no such key, so nothing is written: the service names the group itself.
    protocol::MediaGroupAdd request;
    writeOnly(request, "defaultName");
    protocol::MediaGroupAddData reply;
    const bool ok = relnet::CAddMediaGroupComm::request(reply, request);
    if (!ok) showLastError(QString(), kCreateFailed, m_parent);
    return ok;
}

bool CMediaGroupMgrInterface::deleteMediaGroup(const std::string& groupGUID,
                                               const QString& groupName) {
    protocol::MediaGroupDelete request;
    // The service takes a list of GUIDs; with one entry, the single result of the call speaks for
    // this group.
    request.mediaGroupGuidList.push_back(groupGUID);
    const bool ok = relnet::CDeleteMediaGroupsComm::request(request);
    if (!ok) {
        showLastError(groupName, "Corvane_Client.b5ba8bdbe2ac43fa83522617a08df6b9.msg", m_parent);
    }
    return ok;
}

bool CMediaGroupMgrInterface::modifyMediaGroupName(const std::string& groupGUID,
                                                   const QString& newName, const QString& oldName) {
    // The comparison is exact and case-sensitive: "Lobby" to "lobby" is still sent, while "Lobby"
    // to "Lobby" returns here.
    if (newName == oldName) return true;
    protocol::MediaGroupModify request;
    request.name = toUtf8(newName);
    writeOnly(request, "name");
    const bool ok = relnet::CModifyMediaGroupComm::request(groupGUID, request);
    // The detail is the name from before the edit, by which the user can recognise the group.
    if (!ok) showLastError(oldName, "ModificationFailed", m_parent);
    return ok;
}

bool CMediaGroupMgrInterface::modifyMediaElementName(const std::string& groupGUID,
                                                     const std::string& elementGUID,
                                                     const QString& newName,
                                                     const QString& oldName) {
    if (newName == oldName) return true;
    protocol::MediaElementModify request;
    request.name = toUtf8(newName);
    writeOnly(request, "name");
    // The two GUIDs address the element and travel beside the record, whose body is limited to the
    // new name.
    const bool ok =
        relnet::CModifyMediaGroupSingleMediaElementComm::request(groupGUID, elementGUID, request);
    if (!ok) showLastError(oldName, "ModificationFailed", m_parent);
    return ok;
}

// True means that the call went through, not that each element is gone. With elements A, B and C
// and a reply listing B, B's error is shown, A and C count as deleted and the result is still
// true.
bool CMediaGroupMgrInterface::deleteMediaElements(const std::string& groupGUID,
                                                  const std::list<MediaElementEntry>& elements) {
    protocol::MediaElementDelete request;
    for (const MediaElementEntry& entry : elements) {
        request.mediaElementGuidList.push_back(std::get<0>(entry));
    }
    protocol::MediaElementDeleteResultListData reply;
    // A call that failed deleted nothing: its empty list must not read as every element gone.
    if (!relnet::CDeleteMediaGroupMediaElementsComm::request(reply, groupGUID, request)) {
        // Read once before the first message, so each element gets the same text even if showing a
        // message changes the thread's last error.
        const QString error = Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfo();
        for (const MediaElementEntry& entry : elements) {
            QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(
                error, std::get<1>(entry), QString(), nullptr);
        }
        return false;
    }
    // Each element is judged by the reply's list: an element listed there was not deleted.
    for (const MediaElementEntry& entry : elements) {
        for (const protocol::MediaElementDeleteResult& result :
             reply.mediaElementDeleteResultList) {
            if (result.guid == std::get<0>(entry)) {
                showItemError(result.code, std::get<1>(entry));
                // One message per entry is enough, even if the reply lists the GUID twice.
                break;
            }
        }
    }
    return true;
}

// Unlike the deletion, one failed file makes the result false. Take files a, b and c and a reply
// that gives a a GUID, b an empty GUID with a code, and c no entry: a passes silently, b shows its
// own error, c shows ImportingFailed.
bool CMediaGroupMgrInterface::resourceToMediaGroup(const std::string& groupGUID,
                                                   const std::list<MediaFileEntry>& files) {
    protocol::MediaGroupImport request;
    request.guid = groupGUID;
    for (const MediaFileEntry& file : files) {
        protocol::MediaElement element;
        element.name = std::get<0>(file);
        element.type = static_cast<int32_t>(std::get<1>(file));
        element.filePath = std::get<2>(file);
        element.fileSize = std::get<3>(file);
        element.duration = std::get<4>(file);
        request.mediaElementList.push_back(std::move(element));
    }
    protocol::MediaGroupImportResultData reply;
    // The result is not tested here: a reply that stays empty names no file, so each file ends in
    // the not-found branch below.
    relnet::CImportToMediaGroupComm::request(reply, groupGUID, request);
    bool allImported = true;
    for (const MediaFileEntry& file : files) {
        const std::string& name = std::get<0>(file);
        const QString detail = QString::fromUtf8(name.c_str());
        const protocol::MediaElementResult* found = nullptr;
        for (const protocol::MediaElementResult& result :
             reply.mediaGroupImportResult.mediaElementResultList) {
            // Matched by name, because a file has no GUID before it is imported. Two files of one
            // name both take the first result with that name.
            if (result.mediaName == name) {
                found = &result;
                break;
            }
        }
        if (found == nullptr) {
            allImported = false;
            QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(
                QObject::tr("ImportingFailed"), detail, QString(), nullptr);
        } else if (found->guid.empty()) {
            allImported = false;
            showItemError(found->code, detail);
        }
    }
    return allImported;
}

}  // namespace Kovrel
