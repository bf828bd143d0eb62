#pragma once

// Client-service calls of the personnel side: organizations, moving persons between them, the
// custom person fields (private properties) and the custom types. Most carry the session's SID,
// which the handler sees as the last of the call's texts.

#include <string>

namespace protocol {
namespace personnelcommon {
struct CustomTypeListData;
struct Organization;
struct OrganizationInfo;
struct OrganizationInfoListData;
struct OrganizationsAddList;
struct OrganizationsDelList;
struct ParentModification;
struct PrivatePropertyDeleteList;
struct PrivatePropertyList;
struct PrivatePropertyResultListData;
}  // namespace personnelcommon
}  // namespace protocol

namespace relnet {

class CreateOrganizationComm {
public:
    static bool request(protocol::personnelcommon::OrganizationInfoListData& reply,
                        const protocol::personnelcommon::OrganizationsAddList& organizations,
                        const std::string& sid);
};

class ModifySingleOrganizationComm {
public:
    static bool request(const protocol::personnelcommon::Organization& organization,
                        const std::string& organizationGuid, const std::string& sid);
};

// The reply names the organizations that were deleted.
class DeleteOrganizationComm {
public:
    static bool request(protocol::personnelcommon::OrganizationInfoListData& reply,
                        const protocol::personnelcommon::OrganizationsDelList& organizations,
                        const std::string& sid);
};

// Moves persons into another organization.
class ModifyOrgOfPersonnelComm {
public:
    static bool request(protocol::personnelcommon::OrganizationInfo& reply,
                        const protocol::personnelcommon::ParentModification& modification,
                        const std::string& sid);
};

class FindCustomTypeComm {
public:
    static bool request(protocol::personnelcommon::CustomTypeListData& reply);
};

// Renames one custom type.
class ModifyCustomTypeComm {
public:
    static bool request(std::string guid, std::string name, std::string sid);
};

class FindPrivatePropertyComm {
public:
    static bool request(protocol::personnelcommon::PrivatePropertyResultListData& reply);
};

class AddPrivatePropertyComm {
public:
    static bool request(protocol::personnelcommon::PrivatePropertyResultListData& reply,
                        const protocol::personnelcommon::PrivatePropertyList& properties,
                        const std::string& sid);
};

class DeletePrivatePropertyComm {
public:
    static bool request(protocol::personnelcommon::PrivatePropertyResultListData& reply,
                        const protocol::personnelcommon::PrivatePropertyDeleteList& properties,
                        const std::string& sid);
};

// Renames one custom person field.
class ModifyPrivatePropertyComm {
public:
    static bool request(std::string guid, std::string name, std::string sid);
};

}  // namespace relnet
