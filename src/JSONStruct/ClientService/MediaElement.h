#pragma once

// Client-service bodies on media elements, the media files (pictures, sounds, videos) that the
// client keeps in media groups: one element, element queries, deletion, renaming, and the
// per-element results of deletion and of imports into a media group.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct MediaElement : IReturnData {
    std::string guid;
    std::string name;
    int32_t type = 0;  // the logical layer's media type code
    int32_t sequence = 0;
    std::string filePath;
    int64_t fileSize = 0;  // sizes and durations beyond 32 bits: read truncated from the double
    int64_t duration = 0;

    explicit MediaElement(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaElement)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("type", type);
        v("sequence", sequence);
        v("filePath", filePath);
        v("fileSize", fileSize);
        v("duration", duration);
    }
};

struct QueryMediaElementsCondition : IInboundData {
    int32_t mediaElementType = 0;
    std::vector<std::string> additionalFieldList;

    explicit QueryMediaElementsCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryMediaElementsCondition"; }
    KOVREL_RECORD(QueryMediaElementsCondition)
    template <class V>
    void fields(V& v) {
        v("mediaElementType", mediaElementType);
        v("additionalFieldList", additionalFieldList);
    }
};

// Lists of element records keep their key out of the present-key set; lists of texts record it.
struct QueryMediaElementsResult : IReturnData {
    int32_t mediaElementType = 0;
    std::vector<MediaElement> mediaElementList;

    KOVREL_RECORD(QueryMediaElementsResult)
    template <class V>
    void fields(V& v) {
        v("mediaElementType", mediaElementType);
        v("mediaElementList", mediaElementList, json::notRecorded);
    }
};

struct QuerySingleMediaElementCondition : IInboundData {
    std::vector<std::string> additionalFieldList;

    explicit QuerySingleMediaElementCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "querySingleMediaElementCondition"; }
    KOVREL_RECORD(QuerySingleMediaElementCondition)
    template <class V>
    void fields(V& v) {
        v("additionalFieldList", additionalFieldList);
    }
};

struct MediaElementDelete : IInboundData {
    std::vector<std::string> mediaElementGuidList;

    explicit MediaElementDelete(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaElementDelete"; }
    KOVREL_RECORD(MediaElementDelete)
    template <class V>
    void fields(V& v) {
        v("mediaElementGuidList", mediaElementGuidList);
    }
};

struct MediaElementDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;  // the item's error code as "module-code" text

    KOVREL_RECORD(MediaElementDeleteResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct MediaElementModify : IInboundData {
    std::string name;
    int32_t insertSequence = 0;

    explicit MediaElementModify(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaElementModify"; }
    KOVREL_RECORD(MediaElementModify)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("insertSequence", insertSequence);
    }
};

struct MediaElementResult : IReturnData {
    std::string guid;
    std::string mediaName;
    std::string code;  // the item's error code as "module-code" text

    KOVREL_RECORD(MediaElementResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("mediaName", mediaName);
        v("code", code);
    }
};

struct MediaElementData : IReturnData {
    MediaElement mediaElement;

    explicit MediaElementData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaElementData)
    template <class V>
    void fields(V& v) {
        v("mediaElement", mediaElement);
    }
};

struct QueryMediaElementsResultData : IReturnData {
    QueryMediaElementsResult queryMediaElementsResult;

    explicit QueryMediaElementsResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(QueryMediaElementsResultData)
    template <class V>
    void fields(V& v) {
        v("queryMediaElementsResult", queryMediaElementsResult);
    }
};

struct MediaElementDeleteResultListData : IReturnData {
    std::vector<MediaElementDeleteResult> mediaElementDeleteResultList;

    explicit MediaElementDeleteResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MediaElementDeleteResultListData)
    template <class V>
    void fields(V& v) {
        v("mediaElementDeleteResultList", mediaElementDeleteResultList, json::notRecorded);
    }
};

}  // namespace protocol
