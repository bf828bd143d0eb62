#pragma once

// The client service's calls on logical groups and their elements.

#include <string>
#include <vector>

namespace protocol {
struct ElementDelete;
struct ElementDeleteResultListData;
struct ElementModify;
struct GroupAdd;
struct GroupAddData;
struct GroupDelete;
struct GroupModify;
struct ResourceToGroup;
struct ResourceToGroupResultListData;
struct SyncElementNameRspListData;
}  // namespace protocol

namespace relnet {

// Creates a group; with a device list, places those devices in groups instead.
class CAddGroupComm {
public:
    static bool request(protocol::GroupAddData& reply, const protocol::GroupAdd& request);
};

class CDeleteGroupsComm {
public:
    static bool request(const protocol::GroupDelete& request);
};

// Changes the written members of one group (its name, its place in the order).
class CModifyGroupComm {
public:
    static bool request(const std::string& groupGuid, const protocol::GroupModify& request);
};

// Changes the written members of one element of a group.
class CModifyGroupSingleElementComm {
public:
    static bool request(const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::ElementModify& request);
};

class CDeleteGroupElementsComm {
public:
    static bool request(protocol::ElementDeleteResultListData& reply, const std::string& groupGuid,
                        const protocol::ElementDelete& request);
};

// Makes device resources elements of a group.
class CResourceToGroupComm {
public:
    static bool request(protocol::ResourceToGroupResultListData& reply,
                        const std::string& groupGuid, const protocol::ResourceToGroup& request);
};

// Asks the service to take the names of the given elements of one kind from their devices again.
// The handler sees the group GUID followed by the element GUIDs, and the kind as its one number.
class CSyncGroupElementName {
public:
    static bool request(protocol::SyncElementNameRspListData& reply, const std::string& groupGuid,
                        int elementType, const std::vector<std::string>& elementGuids);
};

}  // namespace relnet
