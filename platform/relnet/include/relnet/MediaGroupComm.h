#pragma once

// Client-service calls on media groups and their media elements.

#include <string>

namespace protocol {
struct MediaElementDelete;
struct MediaElementDeleteResultListData;
struct MediaElementModify;
struct MediaGroupAdd;
struct MediaGroupAddData;
struct MediaGroupDelete;
struct MediaGroupImport;
struct MediaGroupImportResultData;
struct MediaGroupModify;
}  // namespace protocol

namespace relnet {

// Creates a media group.
class CAddMediaGroupComm {
public:
    static bool request(protocol::MediaGroupAddData& reply, const protocol::MediaGroupAdd& group);
};

// Deletes the listed media groups.
class CDeleteMediaGroupsComm {
public:
    static bool request(const protocol::MediaGroupDelete& groups);
};

// Changes one media group.
class CModifyMediaGroupComm {
public:
    static bool request(const std::string& groupGuid, const protocol::MediaGroupModify& group);
};

// Changes one media element of a media group.
class CModifyMediaGroupSingleMediaElementComm {
public:
    static bool request(const std::string& groupGuid, const std::string& elementGuid,
                        const protocol::MediaElementModify& element);
};

// Deletes media elements of a media group; the reply lists the elements that stayed.
class CDeleteMediaGroupMediaElementsComm {
public:
    static bool request(protocol::MediaElementDeleteResultListData& reply,
                        const std::string& groupGuid, const protocol::MediaElementDelete& elements);
};

// Imports media files into a media group; the reply holds one result per file.
class CImportToMediaGroupComm {
public:
    static bool request(protocol::MediaGroupImportResultData& reply, const std::string& groupGuid,
                        const protocol::MediaGroupImport& files);
};

}  // namespace relnet
