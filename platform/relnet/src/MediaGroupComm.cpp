#include "relnet/MediaGroupComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/ClientService/MediaElement.h>
#include <Kovrel/JSONStruct/ClientService/MediaGroup.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CAddMediaGroupComm::request(protocol::MediaGroupAddData& reply,
                                 const protocol::MediaGroupAdd& group) {
    CallInfo info;
    info.name = "CAddMediaGroupComm";
    info.requests = {&group};
    info.reply = &reply;
    return Dispatch(info);
}

bool CDeleteMediaGroupsComm::request(const protocol::MediaGroupDelete& groups) {
    CallInfo info;
    info.name = "CDeleteMediaGroupsComm";
    info.requests = {&groups};
    return Dispatch(info);
}

bool CModifyMediaGroupComm::request(const std::string& groupGuid,
                                    const protocol::MediaGroupModify& group) {
    CallInfo info;
    info.name = "CModifyMediaGroupComm";
    info.guids = {groupGuid};
    info.requests = {&group};
    return Dispatch(info);
}

bool CModifyMediaGroupSingleMediaElementComm::request(const std::string& groupGuid,
                                                      const std::string& elementGuid,
                                                      const protocol::MediaElementModify& element) {
    CallInfo info;
    info.name = "CModifyMediaGroupSingleMediaElementComm";
    info.guids = {groupGuid, elementGuid};
    info.requests = {&element};
    return Dispatch(info);
}

bool CDeleteMediaGroupMediaElementsComm::request(protocol::MediaElementDeleteResultListData& reply,
                                                 const std::string& groupGuid,
                                                 const protocol::MediaElementDelete& elements) {
    CallInfo info;
    info.name = "CDeleteMediaGroupMediaElementsComm";
    info.guids = {groupGuid};
    info.requests = {&elements};
    info.reply = &reply;
    return Dispatch(info);
}

bool CImportToMediaGroupComm::request(protocol::MediaGroupImportResultData& reply,
                                      const std::string& groupGuid,
                                      const protocol::MediaGroupImport& files) {
    CallInfo info;
    info.name = "CImportToMediaGroupComm";
    info.guids = {groupGuid};
    info.requests = {&files};
    info.reply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
