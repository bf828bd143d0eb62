#include "relnet/GroupComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/ClientService/Element.h>
#include <Kovrel/JSONStruct/ClientService/Group.h>
#include <Kovrel/JSONStruct/ClientService/ResourceGroup.h>
#include "relnet/Relnet.h"

namespace relnet {

namespace {

bool call(const char* name, std::vector<std::string> guids,
          std::vector<const protocol::IJSONStruct*> requests, protocol::IJSONStruct* reply) {
    CallInfo info;
    info.name = name;
    info.guids = std::move(guids);
    info.requests = std::move(requests);
    info.reply = reply;
    return Dispatch(info);
}

}  // namespace

bool CAddGroupComm::request(protocol::GroupAddData& reply, const protocol::GroupAdd& request) {
    return call("CAddGroupComm", {}, {&request}, &reply);
}

bool CDeleteGroupsComm::request(const protocol::GroupDelete& request) {
    return call("CDeleteGroupsComm", {}, {&request}, nullptr);
}

bool CModifyGroupComm::request(const std::string& groupGuid, const protocol::GroupModify& request) {
    return call("CModifyGroupComm", {groupGuid}, {&request}, nullptr);
}

bool CModifyGroupSingleElementComm::request(const std::string& groupGuid,
                                            const std::string& elementGuid,
                                            const protocol::ElementModify& request) {
    return call("CModifyGroupSingleElementComm", {groupGuid, elementGuid}, {&request}, nullptr);
}

bool CDeleteGroupElementsComm::request(protocol::ElementDeleteResultListData& reply,
                                       const std::string& groupGuid,
                                       const protocol::ElementDelete& request) {
    return call("CDeleteGroupElementsComm", {groupGuid}, {&request}, &reply);
}

bool CResourceToGroupComm::request(protocol::ResourceToGroupResultListData& reply,
                                   const std::string& groupGuid,
                                   const protocol::ResourceToGroup& request) {
    return call("CResourceToGroupComm", {groupGuid}, {&request}, &reply);
}

bool CSyncGroupElementName::request(protocol::SyncElementNameRspListData& reply,
                                    const std::string& groupGuid, int elementType,
                                    const std::vector<std::string>& elementGuids) {
    CallInfo info;
    info.name = "CSyncGroupElementName";
    info.guids.push_back(groupGuid);
    info.guids.insert(info.guids.end(), elementGuids.begin(), elementGuids.end());
    info.numbers.push_back(elementType);
    info.reply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
