#include "relnet/PersonnelComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/Personnel/Organization.h>
#include <Kovrel/JSONStruct/Personnel/PrivateProperty.h>
#include "relnet/Relnet.h"

namespace relnet {

namespace pc = protocol::personnelcommon;

bool CreateOrganizationComm::request(pc::OrganizationInfoListData& reply,
                                     const pc::OrganizationsAddList& organizations,
                                     const std::string& sid) {
    CallInfo info;
    info.name = "CreateOrganizationComm";
    info.guids = {sid};
    info.requests = {&organizations};
    info.reply = &reply;
    return Dispatch(info);
}

bool ModifySingleOrganizationComm::request(const pc::Organization& organization,
                                           const std::string& organizationGuid,
                                           const std::string& sid) {
    CallInfo info;
    info.name = "ModifySingleOrganizationComm";
    info.guids = {organizationGuid, sid};
    info.requests = {&organization};
    return Dispatch(info);
}

bool DeleteOrganizationComm::request(pc::OrganizationInfoListData& reply,
                                     const pc::OrganizationsDelList& organizations,
                                     const std::string& sid) {
    CallInfo info;
    info.name = "DeleteOrganizationComm";
    info.guids = {sid};
    info.requests = {&organizations};
    info.reply = &reply;
    return Dispatch(info);
}

bool ModifyOrgOfPersonnelComm::request(pc::OrganizationInfo& reply,
                                       const pc::ParentModification& modification,
                                       const std::string& sid) {
    CallInfo info;
    info.name = "ModifyOrgOfPersonnelComm";
    info.guids = {sid};
    info.requests = {&modification};
    info.reply = &reply;
    return Dispatch(info);
}

bool FindCustomTypeComm::request(pc::CustomTypeListData& reply) {
    CallInfo info;
    info.name = "FindCustomTypeComm";
    info.reply = &reply;
    return Dispatch(info);
}

bool ModifyCustomTypeComm::request(std::string guid, std::string name, std::string sid) {
    CallInfo info;
    info.name = "ModifyCustomTypeComm";
    info.guids = {std::move(guid), std::move(name), std::move(sid)};
    return Dispatch(info);
}

bool FindPrivatePropertyComm::request(pc::PrivatePropertyResultListData& reply) {
    CallInfo info;
    info.name = "FindPrivatePropertyComm";
    info.reply = &reply;
    return Dispatch(info);
}

bool AddPrivatePropertyComm::request(pc::PrivatePropertyResultListData& reply,
                                     const pc::PrivatePropertyList& properties,
                                     const std::string& sid) {
    CallInfo info;
    info.name = "AddPrivatePropertyComm";
    info.guids = {sid};
    info.requests = {&properties};
    info.reply = &reply;
    return Dispatch(info);
}

bool DeletePrivatePropertyComm::request(pc::PrivatePropertyResultListData& reply,
                                        const pc::PrivatePropertyDeleteList& properties,
                                        const std::string& sid) {
    CallInfo info;
    info.name = "DeletePrivatePropertyComm";
    info.guids = {sid};
    info.requests = {&properties};
    info.reply = &reply;
    return Dispatch(info);
}

bool ModifyPrivatePropertyComm::request(std::string guid, std::string name, std::string sid) {
    CallInfo info;
    info.name = "ModifyPrivatePropertyComm";
    info.guids = {std::move(guid), std::move(name), std::move(sid)};
    return Dispatch(info);
}

}  // namespace relnet
