#pragma once

// Client-service bodies on media groups, the groups that hold the client's media files: queries
// with their elements, adding, deleting, renaming or moving a group, and importing files into one.

#include <Kovrel/JSONStruct/ClientService/MediaElement.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct QueryMediaGroupCondition : IInboundData {
    bool containElements = false;
    std::vector<std::string> additionalFieldList;

    explicit QueryMediaGroupCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryMediaGroupCondition"; }
    KOVREL_RECORD(QueryMediaGroupCondition)
    template <class V>
    void fields(V& v) {
        v("containElements", containElements);
        v("additionalFieldList", additionalFieldList);
    }
};

struct MediaGroup : IReturnData {
    std::string guid;
    int32_t sequence = 0;
    std::string name;
    std::vector<MediaElement> mediaElementList;

    KOVREL_RECORD(MediaGroup)
    template <class V>
    void fields(V& v) {
        // The group's element list is read without entering its key, like a group's elements.
        v("guid", guid);
        v("sequence", sequence);
        v("name", name);
        v("mediaElementList", mediaElementList, json::notRecorded);
    }
};

struct MediaGroupAdd : IInboundData {
    std::string name;

    explicit MediaGroupAdd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupAdd"; }
    KOVREL_RECORD(MediaGroupAdd)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

struct MediaGroupDelete : IInboundData {
    std::vector<std::string> mediaGroupGuidList;

    explicit MediaGroupDelete(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupDelete"; }
    KOVREL_RECORD(MediaGroupDelete)
    template <class V>
    void fields(V& v) {
        v("mediaGroupGuidList", mediaGroupGuidList);
    }
};

struct MediaGroupDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;  // the item's error code as "module-code" text

    KOVREL_RECORD(MediaGroupDeleteResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct MediaGroupModify : IInboundData {
    std::string name;
    int32_t insertSequence = 0;

    explicit MediaGroupModify(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupModify"; }
    KOVREL_RECORD(MediaGroupModify)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("insertSequence", insertSequence);
    }
};

struct ModifyGroupCondition : IInboundData {
    int32_t allSmartRule = -1;  // a number, not a flag; -1 until a value is given

    explicit ModifyGroupCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ModifyGroupCondition"; }
    KOVREL_RECORD(ModifyGroupCondition)
    template <class V>
    void fields(V& v) {
        v("allSmartRule", allSmartRule);
    }
};

struct MediaGroupImport : IInboundData {
    std::string guid;
    std::string name;
    std::vector<MediaElement> mediaElementList;

    explicit MediaGroupImport(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaGroupImport"; }
    KOVREL_RECORD(MediaGroupImport)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("mediaElementList", mediaElementList);
    }
};

struct MediaGroupImportResult : IReturnData {
    std::vector<MediaElementResult> mediaElementResultList;

    KOVREL_RECORD(MediaGroupImportResult)
    template <class V>
    void fields(V& v) {
        v("mediaElementResultList", mediaElementResultList);
    }
};

struct MediaGroupListData : IReturnData {
    std::vector<MediaGroup> mediaGroupList;

    explicit MediaGroupListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaGroupListData)
    template <class V>
    void fields(V& v) {
        v("mediaGroupList", mediaGroupList);
    }
};

struct MediaGroupAddData : IReturnData {
    MediaGroup mediaGroup;

    explicit MediaGroupAddData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaGroupAddData)
    template <class V>
    void fields(V& v) {
        v("mediaGroup", mediaGroup);
    }
};

struct MediaGroupDeleteResultListData : IReturnData {
    std::vector<MediaGroupDeleteResult> mediaGroupDeleteResultList;

    explicit MediaGroupDeleteResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaGroupDeleteResultListData)
    template <class V>
    void fields(V& v) {
        v("mediaGroupDeleteResultList", mediaGroupDeleteResultList);
    }
};

struct MediaGroupImportResultData : IReturnData {
    MediaGroupImportResult mediaGroupImportResult;

    explicit MediaGroupImportResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaGroupImportResultData)
    template <class V>
    void fields(V& v) {
        v("mediaGroupImportResult", mediaGroupImportResult);
    }
};

}  // namespace protocol
