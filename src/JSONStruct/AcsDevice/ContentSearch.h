#pragma once

// Searching the recordings and pictures stored on a device: its search profile, one request and
// the answer with its matches. The profile's limits, a match's track, size and count come as
// texts and are written back as numbers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CMSearchProfile : IInboundData {
    std::string searchProfile;
    std::string textSearch;  // a text, not a flag
    int32_t maxSearchTimespans = 1;
    int32_t maxSearchTracks = 1;
    int32_t maxSearchSources = 1;
    int32_t maxSearchMetadatas = 1;
    int32_t maxSearchMatchResults = 1;
    int32_t maxSearchTimeout = 5000;
    int32_t maxConcurrentSearches = 1;

    explicit CMSearchProfile(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CMSearchProfile"; }
    KOVREL_RECORD(CMSearchProfile)
    template <class V>
    void fields(V& v) {
        v("searchProfile", searchProfile);
        v("textSearch", textSearch);
        v("maxSearchTimespans", maxSearchTimespans, json::int32FromText);
        v("maxSearchTracks", maxSearchTracks, json::int32FromText);
        v("maxSearchSources", maxSearchSources, json::int32FromText);
        v("maxSearchMetadatas", maxSearchMetadatas, json::int32FromText);
        v("maxSearchMatchResults", maxSearchMatchResults, json::int32FromText);
        v("maxSearchTimeout", maxSearchTimeout, json::int32FromText);
        v("maxConcurrentSearches", maxConcurrentSearches, json::int32FromText);
    }
};

struct TimeSpan : IInboundData {
    std::string StartTime;
    std::string EndTime;
    int32_t LaneNumber = 0;
    std::string CarType;
    std::string IllegalType;

    explicit TimeSpan(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TimeSpan"; }
    KOVREL_RECORD(TimeSpan)
    template <class V>
    void fields(V& v) {
        v("StartTime", StartTime);
        v("EndTime", EndTime);
        v("LaneNumber", LaneNumber);
        v("CarType", CarType);
        v("IllegalType", IllegalType);
    }
};

struct SearchRecPicFileParam : IInboundData {
    std::string SearchID;
    std::vector<int32_t> TrackIDList;
    std::vector<TimeSpan> TimeSpanList;
    std::vector<std::string> ContentTypeList;
    std::string UploadState;
    std::string LockState;
    int32_t MaxResults = 8;
    int32_t searchResultPosition = 0;
    std::string Metadata;

    explicit SearchRecPicFileParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SearchRecPicFileParam"; }
    KOVREL_RECORD(SearchRecPicFileParam)
    template <class V>
    void fields(V& v) {
        v("SearchID", SearchID);
        v("TrackIDList", TrackIDList);
        v("TimeSpanList", TimeSpanList);
        v("ContentTypeList", ContentTypeList);
        v("UploadState", UploadState);
        v("LockState", LockState);
        v("MaxResults", MaxResults);
        v("searchResultPosition", searchResultPosition);
        v("Metadata", Metadata);
    }
};

struct MetadataMatches : IInboundData {
    std::string metadataDescriptor;

    explicit MetadataMatches(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "metadataMatches"; }
    KOVREL_RECORD(MetadataMatches)
    template <class V>
    void fields(V& v) {
        v("metadataDescriptor", metadataDescriptor);
    }
};

struct MediaSegmentDescriptor : IInboundData {
    std::string contenType;
    std::string codecType;
    std::string rateType;
    std::string playbackURI;
    std::string name;
    int32_t size = 0;

    explicit MediaSegmentDescriptor(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "mediaSegmentDescriptor"; }
    KOVREL_RECORD(MediaSegmentDescriptor)
    template <class V>
    void fields(V& v) {
        v("contenType", contenType);
        v("codecType", codecType);
        v("rateType", rateType);
        v("playbackURI", playbackURI);
        v("name", name);
        v("size", size, json::int32FromText);
    }
};

struct SearchMatchItem : IInboundData {
    std::string sourceID;
    int32_t trackID = 0;
    TimeSpan timeSpan;
    MediaSegmentDescriptor mediaSegmentDescriptor;
    MetadataMatches metadataMatches;

    explicit SearchMatchItem(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "searchMatchItem"; }
    KOVREL_RECORD(SearchMatchItem)
    template <class V>
    void fields(V& v) {
        v("sourceID", sourceID);
        v("trackID", trackID, json::int32FromText);
        v("timeSpan", timeSpan);
        v("mediaSegmentDescriptor", mediaSegmentDescriptor);
        v("metadataMatches", metadataMatches);
    }
};

struct CMSearchResult : IInboundData {
    std::string searchID;
    std::string responseStatus;  // a text, not a flag
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    std::vector<SearchMatchItem> matchList;

    explicit CMSearchResult(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CMSearchResult"; }
    KOVREL_RECORD(CMSearchResult)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("responseStatus", responseStatus);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches, json::int32FromText);
        v("matchList", matchList);
    }
};

}  // namespace protocol
