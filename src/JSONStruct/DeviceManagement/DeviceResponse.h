#pragma once

// The device-management service's full description of one device, with its login-failure and
// upgrade state and the lists of its resources.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceResources.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponseElements.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct LoginFailParam : IReturnData {
    bool lock = false;
    int32_t retryTimes = 0;
    int32_t lockTime = 0;

    explicit LoginFailParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LoginFailParam)
    template <class V>
    void fields(V& v) {
        v("lock", lock);
        v("retryTimes", retryTimes);
        v("lockTime", lockTime);
    }
};

struct DeviceUpgrade : IInboundData {
    int32_t state = 0;
    int32_t progress = 0;
    std::string code = "0-0";
    std::string version;
    std::string newVersion;
    std::string content;

    explicit DeviceUpgrade(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceUpgrade"; }
    KOVREL_RECORD(DeviceUpgrade)
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("progress", progress);
        v("code", code);
        v("version", version);
        v("newVersion", newVersion);
        v("content", content);
    }
};

struct DeviceResponse : IReturnData {
    std::string guid;
    std::string alias;
    int32_t deviceCategory = 0;
    int32_t deviceType = 0;
    int32_t deviceClass = 0;
    int32_t addMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string serialNo;
    std::string remark;
    int32_t loginMode = 0;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;
    int32_t deviceMode = 0;
    bool encrypt = false;
    std::string streamKey;
    bool isOnline = false;
    bool isAuthenticationSuccess = false;
    std::string code;
    std::string loginIp;
    int32_t loginPort = 0;
    int32_t httpPort = 0;
    LoginFailParam loginFailParam;
    int32_t startChanNo = 0;
    int32_t startDChanNo = 0;
    int32_t startTalkDChan = 0;
    int32_t audioChanNum = 0;
    int32_t encodeType = 0;
    std::string softwareVersion;
    bool supportWeb = false;
    bool supportWebInsert = false;
    bool showClientRemote = true;
    bool supportClientVCAConfig = false;
    bool securityHasSet = true;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support4 = 0;
    int32_t multiStreamProto = 0;
    std::string componentId;
    int32_t encryptLevel = 0;
    int32_t sdkLoginMode = 0;
    int32_t supportVEXO = 0;
    bool loginAbnormalEnable = false;
    std::string loginTime;
    std::string ipAddress;
    int32_t failTimes = -1;
    DeviceUpgrade deviceUpgrade;
    std::vector<Channel> channelList;
    std::vector<AlarmInput> alarmInputList;
    std::vector<AlarmOutput> alarmOutputList;
    std::vector<Door> doorList;
    std::vector<CardReader> cardReaderList;
    std::vector<LaneController> laneControllerList;
    std::vector<Relay> relayList;
    std::vector<Partition> partitionList;
    std::vector<Zone> zoneList;
    std::vector<Radar> radarList;
    std::vector<SwitchPort> portList;
    std::vector<Task> taskList;
    std::vector<AudioInput> audioInputList;
    std::vector<Broadcast> broadcastList;
    bool AudioCompliance = false;
    std::string access_key;
    std::string secret_key;
    bool analyzeSupportNewTask = false;
    bool supportTextSearch = false;
    int32_t textSearchMaxNum = 128;

    explicit DeviceResponse(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceResponse)
    // Written with the TLS use before the mapping mode, read the other way round; the remark and
    // the authentication result are read but never written.
    template <class V>
    void readFields(V& v) {
        members(v, false);
    }
    template <class V>
    void writeFields(V& v) {
        members(v, true);
    }
    template <class V>
    void members(V& v, bool writing) {
        v("guid", guid);
        v("alias", alias);
        v("deviceCategory", deviceCategory);
        v("deviceType", deviceType);
        v("deviceClass", deviceClass);
        v("addMode", addMode);
        v("address", address);
        v("port", port);
        v("deviceInfo", deviceInfo);
        v("username", username);
        v("password", password);
        v("serialNo", serialNo);
        v("remark", remark, json::readOnly);
        v("loginMode", loginMode);
        v("enableDDNS", enableDDNS);
        if (writing) {
            v("useTls", useTls);
            v("upnpMappingMode", upnpMappingMode);
        } else {
            v("upnpMappingMode", upnpMappingMode);
            v("useTls", useTls);
        }
        v("deviceMode", deviceMode);
        v("encrypt", encrypt);
        v("streamKey", streamKey);
        v("isOnline", isOnline);
        v("isAuthenticationSuccess", isAuthenticationSuccess, json::readOnly);
        v("code", code);
        v("loginIp", loginIp);
        v("loginPort", loginPort);
        v("httpPort", httpPort);
        v("loginFailParam", loginFailParam);
        v("startChanNo", startChanNo);
        v("startDChanNo", startDChanNo);
        v("startTalkDChan", startTalkDChan);
        v("audioChanNum", audioChanNum);
        v("encodeType", encodeType);
        v("softwareVersion", softwareVersion);
        localiseSoftwareVersion(v);
        v("supportWeb", supportWeb);
        v("supportWebInsert", supportWebInsert);
        v("showClientRemote", showClientRemote);
        v("supportClientVCAConfig", supportClientVCAConfig);
        v("securityHasSet", securityHasSet);
        v("support", support);
        v("support1", support1);
        v("support2", support2);
        v("support4", support4);
        v("multiStreamProto", multiStreamProto);
        v("componentId", componentId);
        v("encryptLevel", encryptLevel);
        v("sdkLoginMode", sdkLoginMode);
        v("supportVEXO", supportVEXO);
        v("loginAbnormalEnable", loginAbnormalEnable);
        v("loginTime", loginTime);
        v("ipAddress", ipAddress);
        v("failTimes", failTimes);
        v("deviceUpgrade", deviceUpgrade);
        v("access_key", access_key);
        v("secret_key", secret_key);
        v("channelList", channelList);
        v("taskList", taskList);
        v("alarmInputList", alarmInputList);
        v("alarmOutputList", alarmOutputList);
        v("radarList", radarList);
        v("doorList", doorList);
        v("cardReaderList", cardReaderList);
        v("laneControllerList", laneControllerList);
        v("relayList", relayList);
        v("partitionList", partitionList);
        v("zoneList", zoneList);
        v("portList", portList);
        v("audioInputList", audioInputList);
        v("broadcastList", broadcastList);
        v("AudioCompliance", AudioCompliance);
        v("analyzeSupportNewTask", analyzeSupportNewTask);
        v("supportTextSearch", supportTextSearch);
        v("textSearchMaxNum", textSearchMaxNum);
    }
    // A device whose encoding is 6 reports its software version in UTF-8; it is kept in the local
    // code page. Writing sends the text as held.
    void localiseSoftwareVersion(const json::Reader& v);
    void localiseSoftwareVersion(const json::Writer&) {}
};

struct DeviceResponseListData : IReturnData {
    std::vector<DeviceResponse> deviceResponseList;

    explicit DeviceResponseListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceResponseListData)
    template <class V>
    void fields(V& v) {
        v("deviceResponseList", deviceResponseList);
    }
};

}  // namespace protocol
