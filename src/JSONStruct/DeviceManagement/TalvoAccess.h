/*
 * Binds JSON bodies to plain structs: a constructor hands the cJSON node to FromJSON, and a fields
 * template pairs each key with its member. The visitor V decides what happens to a pair, so one
 * list can serve different visitors, and they meet the keys in the order of the calls. Structs
 * derived from IInboundData also give a body name through GetName; those derived from IReturnData
 * do not. Larger bodies hold smaller ones by value, so the smaller ones must be declared first.
 */
#pragma once

// Device-management bodies for devices on the Talvo platform-access protocol: stream media
// ports, preview, voice and push, record search and playback. Codes pass through unchanged;
// keys keep the protocol's blanks and capitals (" FileName ", "stopTime" beside "StopTime").

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct TalvoSMSPort : IReturnData {
    std::string strIP;
    int32_t videoPort = 0;
    int32_t videoPortVIC = 0;
    int32_t audioPort = 0;
    int32_t playbackPort = 0;

    // The null default makes this the default constructor too, while explicit keeps a bare cJSON
    // pointer from turning into a record unasked. Member initialisers run before the body, so
    // FromJSON starts from an empty strIP and zero ports.
    explicit TalvoSMSPort(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TalvoSMSPort)
    template <class V>
    void fields(V& v) {
        v("strIP", strIP);
        v("videoPort", videoPort);
        v("videoPortVIC", videoPortVIC);
        v("audioPort", audioPort);
        v("playbackPort", playbackPort);
    }
};

// Puts the ports one level down: strIP sits at {"talvoSMSPort": {"strIP": ...}}, not at the top of
// the body.
struct TalvoSMSPortData : IReturnData {
    TalvoSMSPort talvoSMSPort;

    explicit TalvoSMSPortData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TalvoSMSPortData)
    template <class V>
    void fields(V& v) {
        v("talvoSMSPort", talvoSMSPort);
    }
};

struct TalvoPreview : IInboundData {
    int32_t channel = 0;
    int32_t linkMode = 0;
    int32_t streamType = 0;
    std::string strIP;
    int32_t videoPort = 0;
    bool isDailPreview = false;

    explicit TalvoPreview(const cJSON* node = nullptr) { FromJSON(node); }
    // The body name starts in lower case, unlike the type's. It is a string literal, so the
    // pointer stays valid for the whole run and must not be freed.
    const char* GetName() const override { return "talvoPreview"; }
    KOVREL_RECORD(TalvoPreview)
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("linkMode", linkMode);
        v("streamType", streamType);
        v("strIP", strIP);
        v("videoPort", videoPort);
        v("isDailPreview", isDailPreview);
    }
};

struct SessionIDData : IReturnData {
    int32_t sessionID = 0;
    std::string deviceID;

    explicit SessionIDData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SessionIDData)
    template <class V>
    void fields(V& v) {
        v("sessionID", sessionID);
        v("deviceID", deviceID);
    }
};

struct PushStream : IInboundData {
    int32_t streamSessionID = 0;
    int32_t streamType = 0;

    explicit PushStream(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pushStream"; }
    KOVREL_RECORD(PushStream)
    template <class V>
    void fields(V& v) {
        v("streamSessionID", streamSessionID);
        v("streamType", streamType);
    }
};

struct TalvoVoice : IInboundData {
    int32_t channel = 0;
    std::string strIP;
    int32_t audioPort = 0;

    explicit TalvoVoice(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "talvoVoice"; }
    KOVREL_RECORD(TalvoVoice)
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("strIP", strIP);
        v("audioPort", audioPort);
    }
};

struct TalvoFindRecFileParam : IInboundData {
    // Plain integers keep no record of presence: a 0 in this search may be the initial value or
    // one that was sent.
    int32_t SearchType = 0;
    int32_t Channel = 0;
    int32_t RecordType = 0;
    std::string StartTime;
    std::string stopTime;
    int32_t StartIndex = 0;
    int32_t MaxFileCountPer = 0;
    int32_t TimeType = 0;

    explicit TalvoFindRecFileParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TalvoFindRecFileParam"; }
    KOVREL_RECORD(TalvoFindRecFileParam)
    template <class V>
    void fields(V& v) {
        v("SearchType", SearchType);
        v("Channel", Channel);
        v("RecordType", RecordType);
        v("StartTime", StartTime);
        v("stopTime", stopTime);
        v("StartIndex", StartIndex);
        v("MaxFileCountPer", MaxFileCountPer);
        v("TimeType", TimeType);
    }
};

struct RecFileInfo : IReturnData {
    std::string FileName;
    std::string StartTime;
    std::string stopTime;
    int32_t FileSize = 0;
    int32_t FileMainType = 0;
    int32_t FileSubType = 0;
    int32_t FileIndex = 0;
    // Handed on beside StartTime and stopTime, which stay text and are not shifted by these two
    // numbers here.
    int32_t TimeDiffH = 0;
    int32_t TimeDiffM = 0;

    explicit RecFileInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RecFileInfo)
    template <class V>
    void fields(V& v) {
        v(" FileName ", FileName);
        v("StartTime", StartTime);
        v("stopTime", stopTime);
        v("FileSize", FileSize);
        v("FileMainType", FileMainType);
        v("FileSubType", FileSubType);
        v("FileIndex", FileIndex);
        v("TimeDiffH", TimeDiffH);
        v("TimeDiffM", TimeDiffM);
    }
};

struct TalvoRecFindResult : IReturnData {
    std::vector<RecFileInfo> RecFileInfoList;

    explicit TalvoRecFindResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TalvoRecFindResult)
    template <class V>
    void fields(V& v) {
        // This key has a blank in front but none behind, unlike " FileName " inside the entries;
        // trimming it or evening the two out would name a different key.
        v(" RecFileInfoList", RecFileInfoList);
    }
};

struct StreamSever : IInboundData {
    std::string StreamIP;
    int32_t StreamPlayBackPort = 0;

    explicit StreamSever(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "StreamSever"; }
    KOVREL_RECORD(StreamSever)
    template <class V>
    void fields(V& v) {
        v("StreamIP", StreamIP);
        v("StreamPlayBackPort", StreamPlayBackPort);
    }
};

struct PlayBackbyTime : IInboundData {
    std::string StartTime;
    std::string StopTime;
    int32_t LocalOrUTC = 0;
    int32_t DuplicateSegment = 0;

    explicit PlayBackbyTime(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PlayBackbyTime"; }
    KOVREL_RECORD(PlayBackbyTime)
    template <class V>
    void fields(V& v) {
        v("StartTime", StartTime);
        v("StopTime", StopTime);
        v("LocalOrUTC", LocalOrUTC);
        v("DuplicateSegment", DuplicateSegment);
    }
};

struct PlayBackbyName : IInboundData {
    std::string FileName;
    int32_t SeekType = 0;
    int32_t FileOffset = 0;
    int32_t FileSpan = 0;

    explicit PlayBackbyName(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PlayBackbyName"; }
    KOVREL_RECORD(PlayBackbyName)
    template <class V>
    void fields(V& v) {
        // No blanks surround this key, whereas RecFileInfo binds its FileName under " FileName ";
        // a name copied from a search result therefore travels under a different key here.
        v("FileName", FileName);
        v("SeekType", SeekType);
        v("FileOffset", FileOffset);
        v("FileSpan", FileSpan);
    }
};

struct TalvoPlayBackParam : IInboundData {
    int32_t Channel = 0;
    int32_t PlayBackMode = 0;
    int32_t StreamPackage = 0;
    // The member takes the name of its type, so the type is written with protocol::. Unqualified,
    // the name would mean first the struct and then the member within one class, which C++ does
    // not allow.
    protocol::PlayBackbyName PlayBackbyName;
    protocol::PlayBackbyTime PlayBackbyTime;
    protocol::StreamSever StreamSever;

    explicit TalvoPlayBackParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TalvoPlayBackParam"; }
    KOVREL_RECORD(TalvoPlayBackParam)
    template <class V>
    void fields(V& v) {
        v("Channel", Channel);
        v("PlayBackMode", PlayBackMode);
        v("StreamPackage", StreamPackage);
        // The name and time blocks are both visited whatever PlayBackMode holds: a request filled
        // only with times still passes PlayBackbyName to the visitor, with an empty FileName and
        // FileOffset 0.
        v("PlayBackbyName", PlayBackbyName);
        v("PlayBackbyTime", PlayBackbyTime);
        v("StreamSever", StreamSever);
    }
};

struct TalvoPlayBackOperateParam : IInboundData {
    int32_t OperateMode = 0;
    // Keyed "SessionID" here, "sessionID" in SessionIDData and "streamSessionID" in PushStream, so
    // making the spellings uniform would change the messages.
    int32_t SessionID = 0;

    explicit TalvoPlayBackOperateParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TalvoPlayBackOperateParam"; }
    KOVREL_RECORD(TalvoPlayBackOperateParam)
    template <class V>
    void fields(V& v) {
        v("OperateMode", OperateMode);
        v("SessionID", SessionID);
    }
};

}  // namespace protocol
