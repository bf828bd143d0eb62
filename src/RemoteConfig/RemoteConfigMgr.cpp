#include <Kovrel/RemoteConfig/RemoteConfigMgr.h>

#include <Fundra/Error.h>
#include <Fundra/Log.h>
#include <Fundra/ProcessUtil.h>
#include <cjson/cJSON.h>

#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <limits>

#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "VuvoNetSDK/VuvoNetSDK.h"
#include "Windows/Windows.h"
#include "relnet/DeviceWebComm.h"

namespace Kovrel {

namespace {

// A reading of the display library's node tree that shows only what a client user configures.
struct HiddenNodes {
    int parentItem;
    std::vector<int> subItems;  // -1 hides the whole parent node
};

std::vector<HiddenNodes> hiddenNodes(bool keepExtraNode) {
    auto range = [](std::vector<int>& items, int first, int last) {
        for (int item = first; item <= last; ++item) items.push_back(item);
    };
    HiddenNodes basic{0, {}};
    range(basic.subItems, 0, 11);
    basic.subItems.insert(basic.subItems.end(), {14, 15, 17, 18, 19, 20, 21, 23});
    HiddenNodes network{2, {}};
    range(network.subItems, 0, 8);
    range(network.subItems, 10, 29);
    range(network.subItems, 32, 42);
    std::vector<HiddenNodes> nodes = {basic,
                                      {1, {-1}},
                                      network,
                                      {3, {1, 2, 3, 6, 7, 8, 9}},
                                      {16, {2, 1, 4, 5, 6, 7, 8, 10, 11, 12}},
                                      {15, {-1}},
                                      {17, {-1}},
                                      {18, {-1}},
                                      {19, {-1}},
                                      {20, {-1}},
                                      {21, {-1}}};
    if (!keepExtraNode) nodes.push_back({24, {-1}});
    nodes.push_back({25, {0, 1, 4}});
    nodes.push_back({26, {-1}});
    return nodes;
}

constexpr int kToolLimit = 50;

}  // namespace

// ---- SDK errors ----

namespace comm_method {

bool IsModelErrorCode(int code) {
    static const struct {
        int first;
        int last;
    } ranges[] = {
        {0x100001, 0x100007},   {0x100100, 0x100105}, {0x200001, 0x20000E}, {0x300001, 0x300005},
        {0x400001, 0x40001A},   {0x500001, 0x500009}, {0x50000C, 0x50000E}, {0x500025, 0x500028},
        {0x500030, 0x500030},   {0x500032, 0x50003D}, {0x500060, 0x50007E}, {0x500080, 0x500083},
        {0x600001, 0x600003},   {0x600005, 0x600005}, {0x600007, 0x600007}, {0x60000A, 0x60000D},
        {0x600010, 0x600012},   {0x700001, 0x700005}, {0x700007, 0x700014}, {0x800001, 0x800001},
        {0x900001, 0x900004},   {0xA00001, 0xA00003}, {0xB00001, 0xB00001}, {0xC00001, 0xC00002},
        {0xD00001, 0xD00001},   {0xE00001, 0xE00002}, {0xF00001, 0xF00011}, {0x1100001, 0x1100002},
        {0x1400001, 0x1400009},
    };
    for (const auto& range : ranges) {
        if (code >= range.first && code <= range.last) return true;
    }
    return false;
}

void getLastSDKError(int& module, int& code, bool log) {
    const int error = static_cast<int>(NDX_GetLastError());
    int modelCode = -1;
    int devSelfCode = -1;
    NDX_GetLastErrorModelCode(&modelCode, &devSelfCode);
    if (log) {
        FUNDRA_LOG_ERROR("NDX_GetLastError: [%d]", error);
        FUNDRA_LOG_ERROR("NDX_GetLastErrorModelCode, ErrModelCode:[0x%x], MErrDevSelfEx:[0x%x].",
                         static_cast<unsigned>(modelCode), static_cast<unsigned>(devSelfCode));
    }
    if (IsModelErrorCode(modelCode)) {
        module = 72;
        code = modelCode;
    } else {
        module = 50;
        code = error;
    }
}

}  // namespace comm_method

CRemoteConfigMgr::CRemoteConfigMgr(QObject* parent) : QObject(parent) {}

CRemoteConfigMgr::~CRemoteConfigMgr() = default;

// ---- the display library ----

void CRemoteConfigMgr::ReportDisplayError(QWidget* parent) {
    int code = 0;
    const char* text = AB_REM_GetLastErrorInfo(&code);
    CInformationMgr::Instance().ShowInfoAtRightBottomANDAddEvent(
        QuorixGUIToolkit::ConvertToUnicode(text, nullptr), parent);
}

void CRemoteConfigMgr::ReportDisplayError() {
    ReportDisplayError(nullptr);
}

bool CRemoteConfigMgr::InitDisplayLibrary(int languageType, const std::string& path) {
    if (AB_REM_InitwithPath(path.c_str()) == 0) {
        ReportDisplayError(nullptr);
        return false;
    }
    SetDisplayLanguage(languageType);
    m_languageIndex = languageType;
    SetDisplayDefaultPath(path);
    // Started again so that the language and the default path apply from the first page on.
    if (AB_REM_Cleanup() == 0) {
        ReportDisplayError();
        return false;
    }
    if (AB_REM_InitwithPath(path.c_str()) == 0) {
        ReportDisplayError();
        return false;
    }
    AB_REM_WND_PROPERTY property;
    std::memset(&property, 0, sizeof(property));
    property.iWidth = 800;
    property.iHeight = 600;
    if (AB_REM_SetWndProperty(&property) == 0) ReportDisplayError();
    return true;
}

bool CRemoteConfigMgr::SetDisplayLanguage(int languageType) {
    const int language = languageType >= 1 && languageType <= 36 ? languageType : 0;
    if (AB_REM_SetLanguageType(language) == 0) {
        ReportDisplayError(nullptr);
        return false;
    }
    return true;
}

bool CRemoteConfigMgr::SetDisplayDefaultPath(const std::string& path) {
    if (AB_REM_SetDefaultFilePath(path.c_str(), -1) == 0) {
        ReportDisplayError(nullptr);
        return false;
    }
    return true;
}

void CRemoteConfigMgr::SetDisplayStreamKey(const std::string& key) {
    // At most 31 bytes, so that the field stays zero-terminated.
    char field[AB_REM_STREAM_KEY_LEN] = {};
    std::memcpy(field, key.data(), std::min<size_t>(key.size(), AB_REM_STREAM_KEY_LEN - 1));
    AB_REM_SetStreamKey(0, 0, field, true);
}

void CRemoteConfigMgr::SetDisplayStreamKeys(const std::map<int, std::string>& keysByChannel) {
    for (const auto& entry : keysByChannel) {
        char field[AB_REM_STREAM_KEY_LEN] = {};
        std::memcpy(field, entry.second.data(),
                    std::min<size_t>(entry.second.size(), AB_REM_STREAM_KEY_LEN - 1));
        AB_REM_SetStreamKey(0, entry.first, field, true);
    }
}

bool CRemoteConfigMgr::HideDisplayNodes(bool keepExtraNode) {
    bool allHidden = true;
    for (const HiddenNodes& nodes : hiddenNodes(keepExtraNode)) {
        for (int subItem : nodes.subItems) {
            allHidden = AB_REM_HideOneNode(subItem, nodes.parentItem) != 0 && allHidden;
        }
    }
    return allHidden;
}

void CRemoteConfigMgr::ShowDisplayOnlyNode(int subItem, int parentItem) {
    AB_REM_ShowOnlyOneNode(subItem, parentItem);
}

bool CRemoteConfigMgr::LocateDisplayNode(int subItem, int parentItem) {
    return AB_REM_LocateToNode(subItem, parentItem, -1) != 0;
}

bool CRemoteConfigMgr::SetDisplayNodeMode(int subItem, int parentItem, bool show) {
    return NDX_SetRemConfigNode(subItem, parentItem, show) == 1;
}

uint8_t CRemoteConfigMgr::DisplaySkinIndex() const {
    if (m_skinName == QLatin1String("GreyRedSkin")) return 3;
    if (m_skinName == QLatin1String("BlueSkin")) return 2;
    return static_cast<uint8_t>(m_versionType & 0xFF);
}

AB_REM_DEVICE_DISPLAY CRemoteConfigMgr::DisplayBlock(const std::string& userName, size_t nameBytes,
                                                     QWidget* displayParent) const {
    AB_REM_DEVICE_DISPLAY block;
    std::memset(&block, 0, sizeof(block));
    std::memcpy(block.szUserName, userName.data(), std::min(userName.size(), nameBytes));
    block.hParentWnd = displayParent;
    block.bySkinIndex = DisplaySkinIndex();
    return block;
}

bool CRemoteConfigMgr::ShowConfig(int (*show)(int, const AB_REM_DEVICE_DISPLAY*), int userID,
                                  const AB_REM_DEVICE_DISPLAY& block, QWidget* displayParent) {
    if (show(userID, &block) == 0) {
        ReportDisplayError(displayParent);
        return false;
    }
    return true;
}

bool CRemoteConfigMgr::ShowDeviceDisplay(int userID, const std::string& userName,
                                         const std::string& password, QWidget* displayParent,
                                         bool cloudFlag, bool optionFlag, int optionValue) {
    AB_REM_DEVICE_DISPLAY block = DisplayBlock(userName, sizeof(block.szUserName), displayParent);
    block.byCloudDevice = cloudFlag ? 1 : 0;
    block.byOptionFlag = optionFlag ? 1 : 0;
    block.iOptionValue = optionValue;
    std::memcpy(block.szPassword, password.data(),
                std::min(password.size(), sizeof(block.szPassword)));
    return ShowConfig(&AB_REM_ShowDeviceConfig, userID, block, displayParent);
}

bool CRemoteConfigMgr::ShowDecoderDisplay(int userID, const std::string& userName,
                                          QWidget* displayParent, bool optionFlag) {
    AB_REM_DEVICE_DISPLAY block = DisplayBlock(userName, sizeof(block.szUserName), displayParent);
    block.byOptionFlag = optionFlag ? 1 : 0;
    return ShowConfig(&AB_REM_ShowDeviceConfig, userID, block, displayParent);
}

bool CRemoteConfigMgr::ShowMatrixDisplay(int userID, const std::string& userName, bool keepNode,
                                         QWidget* displayParent) {
    if (!keepNode) NDX_SetRemConfigNode(0, 9, false);
    const AB_REM_DEVICE_DISPLAY block =
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName), displayParent);
    const bool shown = ShowConfig(&AB_REM_ShowDeviceConfig, userID, block, displayParent);
    if (shown) NDX_SetRemConfigNode(-1, -1, true);
    return shown;
}

void CRemoteConfigMgr::ShowSimpleDisplay(int userID, const std::string& userName,
                                         QWidget* displayParent) {
    const AB_REM_DEVICE_DISPLAY block =
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName) - 1, displayParent);
    ShowConfig(&AB_REM_ShowDeviceConfig, userID, block, displayParent);
}

bool CRemoteConfigMgr::ShowMatrixConfigDisplay(int userID, const std::string& userName,
                                               QWidget* displayParent) {
    return ShowConfig(
        &AB_REM_ShowMatrixConfig, userID,
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName), displayParent),
        displayParent);
}

bool CRemoteConfigMgr::ShowDecoderConfigDisplay(int userID, const std::string& userName,
                                                QWidget* displayParent) {
    return ShowConfig(
        &AB_REM_ShowDecoderConfig, userID,
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName), displayParent),
        displayParent);
}

bool CRemoteConfigMgr::ShowDecoderSubsysDisplay(int userID, const std::string& userName,
                                                QWidget* displayParent) {
    return ShowConfig(
        &AB_REM_ShowDecoderSubsysConfig, userID,
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName), displayParent),
        displayParent);
}

bool CRemoteConfigMgr::ShowEncoderSubsysDisplay(int userID, const std::string& userName,
                                                QWidget* displayParent) {
    return ShowConfig(
        &AB_REM_ShowEncoderSubsysConfig, userID,
        DisplayBlock(userName, sizeof(AB_REM_DEVICE_DISPLAY::szUserName), displayParent),
        displayParent);
}

// ---- the configuration tools ----

bool CRemoteConfigMgr::IsToolLimitReached() {
    Fundra::ProcessUtil::CNamedProcessIterator processes("Devtune.exe", nullptr);
    int running = 0;
    while (processes.NextProcessEntry() != nullptr) {
        if (++running >= kToolLimit) return true;
    }
    return false;
}

QString CRemoteConfigMgr::ToolPath(const QString& toolFileName) const {
    const QString path = QuorixGUIToolkit::GetTargetPathFile(toolFileName);
    if (QFileInfo::exists(path)) return path;
    return QuorixGUIToolkit::GetTargetPathFile(QStringLiteral("../") + toolFileName);
}

void CRemoteConfigMgr::LaunchTool(const QString& toolPath, const QString& parameters) {
    const QByteArray file = QuorixGUIToolkit::ConvertFromUnicode(toolPath, nullptr);
    const QByteArray folder =
        QuorixGUIToolkit::ConvertFromUnicode(QFileInfo(toolPath).absolutePath(), nullptr);
    const QByteArray line = parameters.toUtf8();
    ShellExecuteA(nullptr, "open", file.constData(), line.constData(), folder.constData(), SW_SHOW);
}

// ---- the device's web access settings ----

bool CRemoteConfigMgr::PassThroughRead(const std::string& deviceGUID, const char* domain,
                                       const char* identifier, const char* operType,
                                       PassThroughAnswer& answer) {
    protocol::TembraPassThroughRspData reply;
    protocol::TembraPassThroughReq request;
    request.domain = domain;
    request.identifier = identifier;
    request.operType = operType;
    answer.requestUrl = request.requestUrl;
    if (!relnet::CTEMBRAPassThroughComm::request(reply, request, deviceGUID)) {
        const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
        answer.module = static_cast<int>(error.module);
        answer.code = static_cast<int>(error.code);
        return false;
    }
    answer.outBuffer = reply.tembraPassThroughRsp.outBuffer;
    return true;
}

namespace {

// A device's answer as it may go into a log line: whole, with whatever secrets it holds masked.
std::string answerForLog(const std::string& outBuffer) {
    return protocol::json::TextForLog(outBuffer, std::numeric_limits<size_t>::max());
}

}  // namespace

void CRemoteConfigMgr::ReadAnswer(Abilex::IAbilityData& record, const std::string& outBuffer) {
    // A text that does not parse hands the record null, which leaves it as constructed.
    cJSON* tree = cJSON_Parse(outBuffer.c_str());
    record.FromJSON(tree);
    cJSON_Delete(tree);
}

bool CRemoteConfigMgr::GetHTTPAccessCfg(Abilex::HTTPAccess::HTTPAccessCfg::EnabledData& record,
                                        const std::string& deviceGUID) {
    PassThroughAnswer answer;
    if (!PassThroughRead(deviceGUID, "HTTPAccess", "HTTPAccessCfg", "GET", answer)) {
        FUNDRA_LOG_ERROR("Failed To Get HTTP Access Cfg:[%s].Error code is %d-%d.",
                         answer.requestUrl.c_str(), answer.module, answer.code);
        return false;
    }
    FUNDRA_LOG_INFO("Get HTTP Access Cfg:[%s].", answerForLog(answer.outBuffer).c_str());
    ReadAnswer(record, answer.outBuffer);
    return true;
}

bool CRemoteConfigMgr::GetHTTPSAccessCfg(Abilex::HTTPAccess::HTTPSAccessCfg::EnabledData& record,
                                         const std::string& deviceGUID) {
    PassThroughAnswer answer;
    if (!PassThroughRead(deviceGUID, "HTTPAccess", "HTTPSAccessCfg", "GET", answer)) {
        FUNDRA_LOG_ERROR("Failed To Get HTTPS Access Cfg:[%s].Error code is %d-%d.",
                         answer.requestUrl.c_str(), answer.module, answer.code);
        return false;
    }
    FUNDRA_LOG_INFO("Get HTTPS AccessCfg:[%s].", answerForLog(answer.outBuffer).c_str());
    ReadAnswer(record, answer.outBuffer);
    return true;
}

bool CRemoteConfigMgr::GetUPnPPortStatusList(
    Abilex::UPnPMgr::GetUPnPPortStatusList::EnabledData& record, const std::string& deviceGUID) {
    PassThroughAnswer answer;
    if (!PassThroughRead(deviceGUID, "UPnPMgr", "GetUPnPPortStatusList", "OPERATE", answer)) {
        FUNDRA_LOG_ERROR("Failed To Get UPnPPort Status List:[%s].Error code is %d-%d.",
                         answer.requestUrl.c_str(), answer.module, answer.code);
        return false;
    }
    FUNDRA_LOG_INFO("Get UPnPPort Status List:[%s].", answerForLog(answer.outBuffer).c_str());
    ReadAnswer(record, answer.outBuffer);
    return true;
}

// ---- the system ----

std::string CRemoteConfigMgr::getSystemVersion() {
    HMODULE ntdll = LoadLibraryA("ntdll.dll");
    if (ntdll == nullptr) return std::string();
    std::string version;
    const auto query =
        reinterpret_cast<RtlGetNtVersionNumbersFn>(GetProcAddress(ntdll, "RtlGetNtVersionNumbers"));
    if (query != nullptr) {
        DWORD major = 0;
        DWORD minor = 0;
        DWORD build = 0;
        query(&major, &minor, &build);
        FUNDRA_LOG_INFO("[pellokar] dwMajor is %d ,dwMinor is %d", static_cast<int>(major),
                        static_cast<int>(minor));
        if (major == 10 && minor == 0) version = "Microsoft Windows 11or10";
    }
    FreeLibrary(ntdll);
    return version;
}

}  // namespace Kovrel
