/*
 * Maps JSON objects to plain structs. Each struct names its keys once, in fields, which hands a
 * visitor the key together with the member, and its constructor passes the given node to FromJSON.
 * Larger messages are built by nesting: the element types stand before the structs that hold them
 * by value or in a vector, so the order of the definitions matters. Records derived from
 * IInboundData also return a name through GetName, while those derived from IReturnData define
 * none here.
 */
#pragma once

// Personnel access configuration, the download results and progress of access groups, and the
// paged query of download details.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct FingerPrintCfg : IInboundData {
    // Kept as text, so a number such as 0012345678 does not lose its leading zeros or have to fit
    // 32 bits.
    std::string cardNo;
    int32_t fingerPrintID = 0;
    std::vector<int32_t> leaderFP;

    // The default argument makes this the default constructor as well, which a vector needs to
    // create elements by itself. Being explicit, it does not let a cJSON pointer turn into a
    // record unnoticed.
    explicit FingerPrintCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintCfg"; }
    KOVREL_RECORD(FingerPrintCfg)
    template <class V>
    void fields(V& v) {
        // The visitor sees only what is listed here: a new member without its own line is not
        // passed to it, and a changed string changes the key but not the member.
        v("cardNo", cardNo);
        v("fingerPrintID", fingerPrintID);
        v("leaderFP", leaderFP);
    }
};

// Its members are strings and start out empty by themselves, so unlike the numbers and flags of
// other records they need no initialiser.
struct CardCfgInfo : IInboundData {
    std::string cardNo;
    std::string belongGroup;
    std::string leaderCard;  // a text, not a flag

    explicit CardCfgInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardCfgInfo"; }
    KOVREL_RECORD(CardCfgInfo)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("belongGroup", belongGroup);
        v("leaderCard", leaderCard);
    }
};

struct UserCfgInfo : IInboundData {
    std::string belongGroup;
    std::string userVerifyMode;

    explicit UserCfgInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserCfgInfo"; }
    KOVREL_RECORD(UserCfgInfo)
    template <class V>
    void fields(V& v) {
        v("belongGroup", belongGroup);
        v("userVerifyMode", userVerifyMode);
    }
};

struct PersonnelConfigInfo : IInboundData {
    std::string personnelGuid;
    std::string employeeNo;
    // The type is qualified because the member has the same name: inside this struct the bare name
    // means the member, not the type.
    protocol::UserCfgInfo UserCfgInfo;
    std::vector<CardCfgInfo> CardCfgInfoList;
    std::vector<FingerPrintCfg> FingerPrintCfgList;

    explicit PersonnelConfigInfo(const cJSON* node = nullptr) { FromJSON(node); }
    // Begins with a small letter, unlike the type. The key under which a parent stores these
    // records is separate from it and is set in the parent's own fields, as
    // personnelConfigInfoList is below.
    const char* GetName() const override { return "personnelConfigInfo"; }
    KOVREL_RECORD(PersonnelConfigInfo)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("employeeNo", employeeNo);
        v("UserCfgInfo", UserCfgInfo);
        v("CardCfgInfoList", CardCfgInfoList);
        v("FingerPrintCfgList", FingerPrintCfgList);
    }
};

// Top of the configuration tree: one operationType applies to the whole list, and each entry
// brings its own user settings, cards and fingerprints.
struct AccessParamCfg : IInboundData {
    int32_t operationType = 0;
    std::vector<PersonnelConfigInfo> personnelConfigInfoList;

    explicit AccessParamCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessParamCfg"; }
    KOVREL_RECORD(AccessParamCfg)
    template <class V>
    void fields(V& v) {
        v("operationType", operationType);
        v("personnelConfigInfoList", personnelConfigInfoList);
    }
};

struct DownloadedPersonData : IReturnData {
    // Bare strings, not records, so an entry has no keys of its own.
    std::vector<std::string> downloadedPerson;

    explicit DownloadedPersonData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DownloadedPersonData)
    template <class V>
    void fields(V& v) {
        v("downloadedPerson", downloadedPerson);
    }
};

struct DownloadedCard : IReturnData {
    std::string personnelGuid;
    std::string employeeNo;
    std::string employeeName;
    // One record carries the person's fields once and the card numbers as a list of strings; these
    // are not CardCfgInfo records, so no group or leader goes with them.
    std::vector<std::string> cardNoList;

    explicit DownloadedCard(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DownloadedCard)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("employeeNo", employeeNo);
        v("employeeName", employeeName);
        v("cardNoList", cardNoList);
    }
};

// Adds one level around the list: the rows sit under downloadedCardList and not at the top of the
// object.
struct DownloadedCardListData : IReturnData {
    std::vector<DownloadedCard> downloadedCardList;

    explicit DownloadedCardListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DownloadedCardListData)
    template <class V>
    void fields(V& v) {
        v("downloadedCardList", downloadedCardList);
    }
};

struct DeviceDownloadProgress : IReturnData {
    std::string deviceGuid;
    int32_t deviceProgress = 0;
    int32_t downloadState = 0;  // a number here, a text in the details query

    explicit DeviceDownloadProgress(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceDownloadProgress)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("deviceProgress", deviceProgress);
        v("downloadState", downloadState);
    }
};

struct GroupDownloadProgress : IReturnData {
    // Held as a value of its own: nothing in this record derives it from the deviceProgress of the
    // rows below.
    int32_t groupProgress = 0;
    int32_t accessGroupState = 0;
    std::vector<DeviceDownloadProgress> deviceDownloadProgressList;

    explicit GroupDownloadProgress(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupDownloadProgress)
    template <class V>
    void fields(V& v) {
        v("groupProgress", groupProgress);
        v("accessGroupState", accessGroupState);
        v("deviceDownloadProgressList", deviceDownloadProgressList);
    }
};

// The wrapper gives the nested form {"groupDownloadProgress": {"groupProgress": 0, ...}}; merging
// the two structs would move the inner keys up a level.
struct GroupDownloadProgressData : IReturnData {
    GroupDownloadProgress groupDownloadProgress;

    explicit GroupDownloadProgressData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupDownloadProgressData)
    template <class V>
    void fields(V& v) {
        v("groupDownloadProgress", groupDownloadProgress);
    }
};

struct DetailsFilterCondition : IInboundData {
    // Numbers and flags have initialisers because they would otherwise be indeterminate when the
    // constructor body starts; here they are zero and false before FromJSON runs.
    int32_t pageSize = 0;
    int32_t pageNo = 0;
    bool pageChangeOnly = false;
    std::string filterKeyWord;
    std::string sortRole;
    std::string sessionID;
    bool preciseSearch = false;
    bool descending = false;

    explicit DetailsFilterCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DetailsFilterCondition"; }
    KOVREL_RECORD(DetailsFilterCondition)
    template <class V>
    void fields(V& v) {
        v("pageSize", pageSize);
        v("pageNo", pageNo);
        v("pageChangeOnly", pageChangeOnly);
        v("filterKeyWord", filterKeyWord);
        v("sortRole", sortRole);
        v("sessionID", sessionID);
        v("preciseSearch", preciseSearch);
        v("descending", descending);
    }
};

struct DetailsQueryCondition : IInboundData {
    std::string deviceGuid;
    std::string groupGuid;
    std::string personName;
    std::string personGuid;
    // A member separate from the sessionID of DetailsFilterCondition. When both records travel in
    // one DeviceDownloadDetailsCont, nothing here keeps the two equal.
    std::string sessionID;
    std::string downloadState;  // a text here, a number in the progress rows

    explicit DetailsQueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DetailsQueryCondition"; }
    KOVREL_RECORD(DetailsQueryCondition)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("groupGuid", groupGuid);
        v("personName", personName);
        v("personGuid", personGuid);
        v("sessionID", sessionID);
        v("downloadState", downloadState);
    }
};

struct DeviceDownloadDetailsCont : IInboundData {
    // Does not decide which parts exist: both conditions below are held by value, so they are
    // present whether this is true or false.
    bool isQuery = false;
    // Qualified for the same reason as in PersonnelConfigInfo: member and type share one name.
    protocol::DetailsQueryCondition DetailsQueryCondition;
    protocol::DetailsFilterCondition DetailsFilterCondition;

    explicit DeviceDownloadDetailsCont(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceDownloadDetailsCont"; }
    KOVREL_RECORD(DeviceDownloadDetailsCont)
    template <class V>
    void fields(V& v) {
        v("isQuery", isQuery);
        v("DetailsQueryCondition", DetailsQueryCondition);
        v("DetailsFilterCondition", DetailsFilterCondition);
    }
};

struct DownloadDetail : IReturnData {
    std::string groupName;
    std::string deviceGuid;
    std::string personName;
    std::string doorGuid;
    std::string doorGroupGuid;
    int32_t credType = 0;
    // Text beside a numeric credType, so one member can take credentials that are not plain
    // numbers.
    std::string credNo;
    int32_t dwonloadState = 0;  // the key is spelled so in both directions
    std::string credError;
    std::string cardReaderError;

    explicit DownloadDetail(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DownloadDetail)
    template <class V>
    void fields(V& v) {
        v("groupName", groupName);
        v("deviceGuid", deviceGuid);
        v("personName", personName);
        v("doorGuid", doorGuid);
        v("doorGroupGuid", doorGroupGuid);
        v("credType", credType);
        v("credNo", credNo);
        v("dwonloadState", dwonloadState);
        v("credError", credError);
        v("cardReaderError", cardReaderError);
    }
};

struct DeviceDownloadDetailsResponse : IReturnData {
    // Independent of the list's length: total, pageNo and pageSize are stored as given and are not
    // computed from downloadDetailList.
    int32_t total = 0;
    int32_t pageNo = 0;
    int32_t pageSize = 0;
    std::vector<DownloadDetail> downloadDetailList;

    explicit DeviceDownloadDetailsResponse(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceDownloadDetailsResponse)
    template <class V>
    void fields(V& v) {
        v("total", total);
        v("pageNo", pageNo);
        v("pageSize", pageSize);
        v("downloadDetailList", downloadDetailList);
    }
};

// Wraps the page in one more object, as GroupDownloadProgressData does for progress, so total and
// the rows are found under deviceDownloadDetailsResponse.
struct DeviceDownloadDetailsResponseData : IReturnData {
    DeviceDownloadDetailsResponse deviceDownloadDetailsResponse;

    explicit DeviceDownloadDetailsResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceDownloadDetailsResponseData)
    template <class V>
    void fields(V& v) {
        v("deviceDownloadDetailsResponse", deviceDownloadDetailsResponse);
    }
};

}  // namespace protocol
