// The web configuration of a device: its web ports, the browsers its page works in, the tool
// that opens it and the tool's parameter line.

#include <Fundra/Error.h>
#include <Fundra/Log.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <cstring>

#include "Abilex/AdminAccessProtocol.h"
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/ClientService/ServerSettings.h>
#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include "PeloraOpenSDKComm/PeloraOpenSDKComm.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>
#include <Kovrel/RemoteConfig/RemoteConfigMgr.h>
#include "VuvoNetSDK/VuvoNetSDK.h"
#include "Windows/Windows.h"
#include "relnet/DeviceCapabilitiesComm.h"
#include "relnet/DeviceWebComm.h"
#include "relnet/SystemConfigComm.h"

namespace Kovrel {

namespace {

const char kExtendedTool[] = "DevtuneEx.exe";
const char kBasicTool[] = "Devtune.exe";
const char kBrowserTool[] = "DevtuneChrome.exe";
const char kWindows10Or11[] = "Microsoft Windows 11or10";

// An address that can stand as the host of a URL and as one item of a parameter line: IPv4,
// IPv6 or a host name. Anything else (blanks, quotes, a path, a second URL) is refused before
// it reaches a tool. The name is anchored with \A and \z: "$" also matches before a final line
// break, which would let "cam.example\n" through.
bool isDeviceAddress(const QString& address) {
    if (QuorixGUIToolkit::ParseIp4(address) || QuorixGUIToolkit::ParseIpv6(address)) return true;
    static const QRegularExpression hostName(
        QStringLiteral("\\A(?=.{1,253}\\z)[A-Za-z0-9_](?:[A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?"
                       "(?:\\.[A-Za-z0-9_](?:[A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?)*\\.?\\z"));
    return hostName.match(address).hasMatch();
}

// The device GUID as one segment of a URL path. "." and ".." are refused rather than encoded:
// a URL parser reads "%2E" and "%2e%2E" as the same dot-segments and would climb out of the
// device's path; an empty GUID names no device. Every other character but letters, digits and
// "-._~" is percent-encoded (non-ASCII as its UTF-8 bytes), braces kept as GUIDs are written:
// not only what would end the segment ("/", "?", "#", "%", blanks), but also what a server or
// the device's page may read as more than data ("+" as a blank, ";" and "=" as parameters,
// quotes and parentheses carried into the page's script), so the page gets the GUID back.
bool pathSegment(const std::string& value, QString& segment) {
    if (value.empty() || value == "." || value == "..") return false;
    segment = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value), "{}"));
    return true;
}

// The tools read blanks in a user name or password as 0x7F, so that the item stays one word.
QString withoutBlanks(QString text) {
    return text.replace(QLatin1Char(' '), QChar(0x7F));
}

// One item of a tool's parameter line, written so that the tool's runtime reads it back as
// exactly this one argument: a double quote gets a backslash (and the backslashes before it are
// doubled); an empty item, or one with white space, is put in quotes.
QString toolArgument(const QString& item) {
    static const QRegularExpression whiteSpace(QStringLiteral("[ \\t\\n\\v]"));
    const bool quoted = item.isEmpty() || item.contains(whiteSpace);
    QString argument;
    if (quoted) argument += QLatin1Char('"');
    int backslashes = 0;
    for (const QChar c : item) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            argument += QString(2 * backslashes + 1, QLatin1Char('\\'));
        } else {
            argument += QString(backslashes, QLatin1Char('\\'));
        }
        argument += c;
        backslashes = 0;
    }
    argument += QString(quoted ? 2 * backslashes : backslashes, QLatin1Char('\\'));
    if (quoted) argument += QLatin1Char('"');
    return argument;
}

// The tool gets its parameters as one C string: a NUL in an item would end the line there and
// drop every later item.
bool fitsParameterLine(const QString& item) {
    return !item.contains(QChar(0));
}

// A null text when an item does not fit the line.
QString parameterLine(const QStringList& items) {
    QStringList arguments;
    arguments.reserve(items.size());
    for (const QString& item : items) {
        if (!fitsParameterLine(item)) {
            FUNDRA_LOG_ERROR("A parameter of the configuration tool holds a NUL character.");
            return QString();
        }
        arguments << toolArgument(item);
    }
    return arguments.join(QLatin1Char(' '));
}

// The user name and password are refused before anything is asked or started.
bool credentialsFit(const QString& userName, const QString& password) {
    if (fitsParameterLine(userName) && fitsParameterLine(password)) return true;
    FUNDRA_LOG_ERROR("The user name or password holds a NUL character.");
    return false;
}

// The loopback page of the local web service that passes the configuration to the device.
QString localDispatchUrl(int port, const QUrlQuery& query = QUrlQuery()) {
    QString url = QStringLiteral("http://127.0.0.1:%1/dispatchConfig.html").arg(port);
    if (!query.isEmpty()) url += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    return url;
}

// The external IPv4 text of a port state, which need not end in a zero.
std::string externalIpOf(const NDX_UPNP_PORT_STATE& entry) {
    return std::string(entry.szExternalIp, strnlen(entry.szExternalIp, sizeof(entry.szExternalIp)));
}

// Starts a tool hidden and without arguments. The path goes as the application name too, so
// that a blank in it cannot make a shorter prefix of it the program that runs.
bool startHidden(const QString& toolPath, PROCESS_INFORMATION& process) {
    STARTUPINFOW startup;
    GetStartupInfoW(&startup);
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    const std::wstring application = toolPath.toStdWString();
    std::wstring commandLine = L"\"" + application + L"\"";
    if (CreateProcessW(application.c_str(), &commandLine[0], nullptr, nullptr, 1, CREATE_NO_WINDOW,
                       nullptr, nullptr, &startup, &process) == 0) {
        FUNDRA_LOG_ERROR("[harvenlo]Failed to Create ConfigBrowserEdge process.");
        return false;
    }
    return true;
}

struct LanguageCode {
    int index;
    const char* code;
};

QString languageCode(const LanguageCode* table, size_t size, int index) {
    for (size_t i = 0; i < size; ++i) {
        if (table[i].index == index) return QString::fromLatin1(table[i].code);
    }
    return QStringLiteral("en");
}

}  // namespace

QString CRemoteConfigMgr::WebLanguageCode() const {
    static const LanguageCode table[] = {
        {0, "en"},  {1, "zh"},  {2, "el"},     {3, "nl"},     {4, "cs"},  {6, "fr"},  {7, "it"},
        {8, "ru"},  {9, "ko"},  {10, "th"},    {11, "zh_TW"}, {15, "pt"}, {16, "es"}, {17, "pl"},
        {18, "hu"}, {19, "de"}, {20, "hr"},    {22, "vi"},    {23, "ja"}, {24, "tr"}, {27, "ro"},
        {29, "sr"}, {30, "et"}, {33, "pt-br"}, {34, "ar"},    {35, "uk"}, {36, "id"},
    };
    return languageCode(table, sizeof(table) / sizeof(table[0]), m_languageIndex);
}

QString CRemoteConfigMgr::PeloraLanguageCode() const {
    static const LanguageCode table[] = {
        {1, "zh"},  {2, "el"},  {4, "cs"},  {6, "fr"},  {7, "it"},  {8, "ru"},
        {15, "pt"}, {16, "es"}, {17, "pl"}, {19, "de"}, {24, "tr"},
    };
    return languageCode(table, sizeof(table) / sizeof(table[0]), m_languageIndex);
}

int CRemoteConfigMgr::SelectWebMode(const WebSupportFlags& flags) {
    if (flags.proxy) return 1;
    if (!flags.listAnswered) {
        if (flags.ieOnly) return 2;
        if (flags.nonIeOnly) return 3;
        return 0;
    }
    if (flags.ieOnly) return 4;
    if (flags.nonIeOnly) return 5;
    if (flags.secondKindIe) return 6;
    if (flags.secondKindNonIe) return 7;
    return 0;
}

void CRemoteConfigMgr::Show(const QString& text, QWidget* parent) {
    CInformationMgr::Instance().ShowInformationAtScreenRightBottom(text, parent, false, false,
                                                                   false);
}

void CRemoteConfigMgr::ProbeExtendedTool(QString& toolPath) {
    m_extToolProbed = true;
    PROCESS_INFORMATION process;
    if (!startHidden(toolPath, process)) return;
    int waits = 0;
    for (;;) {
        const DWORD waited = WaitForSingleObject(process.hProcess, 1000);
        FUNDRA_LOG_INFO("[telmarin]WaitForSingleObject runing.");
        if (++waits > 10) {
            FUNDRA_LOG_ERROR("[telmarin]WaitForSingleObject time more than 10s.");
            break;
        }
        if (waited != WAIT_TIMEOUT) break;
    }
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process.hProcess, &exitCode) != 0) {
        if (exitCode == 0) {
            m_extToolUsable = true;
        } else {
            FUNDRA_LOG_INFO("Devtune Ex.exe return error Code is %d", static_cast<int>(exitCode));
            m_extToolUsable = false;
            toolPath = ToolPath(QLatin1String(kBasicTool));
        }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void CRemoteConfigMgr::ReadSdkPorts(const RemoteConfigInfo& info, int& httpPort, int& httpsPort,
                                    bool& useHttps) {
    Abilex::AdminAccessProtocolXML protocols{std::string()};
    int count = 0;
    Abilex::AdminAccessProtocolXML::GetAdminAccessProtocol(protocols, count, info.lUserID);
    if (protocols.iHttpPort == -1 && info.iDeviceType == 108) {
        httpPort = info.iHttpPort;
        return;
    }
    httpPort = protocols.iHttpPort;
    httpsPort = protocols.iHttpsPort;
    if (protocols.bRedirectToHttps) {
        useHttps = true;
    } else if (!protocols.bHttpEnabled) {
        useHttps = protocols.bHttpsEnabled;
    }

    NDX_NAT_CFG natConfig;
    std::memset(&natConfig, 0, sizeof(natConfig));
    uint32_t returned = 0;
    int module = 0;
    int code = 0;
    if (NDX_GetDVRConfig(info.lUserID, NDX_GET_NAT_CFG, -1, &natConfig, sizeof(natConfig),
                         &returned) == 0) {
        comm_method::getLastSDKError(module, code, true);
        FUNDRA_LOG_ERROR("NDX_GetDVRConfig failed, [%d]-[%d].", module, code);
        return;
    }
    NDX_UPNP_NAT_STATE state;
    std::memset(&state, 0, sizeof(state));
    if (NDX_GetUpnpNatState(info.lUserID, &state) == 0) {
        comm_method::getLastSDKError(module, code, true);
        FUNDRA_LOG_ERROR("NDX_GetUpnpNatState failed, [%d]-[%d].", module, code);
        return;
    }
    httpPort = state.struHttp.wInternalPort;
    httpsPort = state.struHttps.wInternalPort;
    if (natConfig.wEnableUpnp != 0) {
        // A mapping that the router took on the address the client uses is the way in.
        auto mapped = [&info](const NDX_UPNP_PORT_STATE& entry) {
            return entry.dwEnabled != 0 && entry.dwStatus == NDX_UPNP_MAPPED &&
                   externalIpOf(entry) == info.strAddress;
        };
        if (mapped(state.struHttp)) httpPort = state.struHttp.wExternalPort;
        if (mapped(state.struHttps)) httpsPort = state.struHttps.wExternalPort;
    }
}

void CRemoteConfigMgr::ReadPassThroughPorts(const RemoteConfigInfo& info, int& httpPort,
                                            int& httpsPort, bool& useHttps) {
    Abilex::HTTPAccess::HTTPAccessCfg::EnabledData http;
    Abilex::HTTPAccess::HTTPSAccessCfg::EnabledData https;
    GetHTTPAccessCfg(http, info.strDeviceGUID);
    GetHTTPSAccessCfg(https, info.strDeviceGUID);
    httpPort = http.port;
    httpsPort = https.port;
    if (https.redirectHTTPToHTTPS) {
        useHttps = true;
    } else if (!http.enabled) {
        useHttps = https.enabled;
    }
    Abilex::UPnPMgr::GetUPnPPortStatusList::EnabledData upnp;
    GetUPnPPortStatusList(upnp, info.strDeviceGUID);
}

bool CRemoteConfigMgr::LocalWebPort(int& port, QWidget* parent) {
    protocol::ServerPortData serverPort;
    if (!relnet::CGetServerPortCommon::request(serverPort)) {
        const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
        FUNDRA_LOG_ERROR("Failed to CGetServerPortCommon. [error-%d-%d].",
                         static_cast<int>(error.module), static_cast<int>(error.code));
        Show(tr("FailedToGetRemoteConfiguration"), parent);
        return false;
    }
    port = serverPort.serverPort.nginxPort;
    return true;
}

void CRemoteConfigMgr::ShowWebBrowserCfg(const RemoteConfigInfo& info, QWidget* parent) {
    if (IsToolLimitReached()) {
        Show(tr("NoMoreBasicConfigurationWindowsAreAllowed"), parent);
        return;
    }
    const QString address = QString::fromStdString(info.strAddress);
    const QString userName = QString::fromStdString(info.strUserName);
    const QString password = QString::fromStdString(info.strPassword);
    const QString failure = tr("FailedToGetRemoteConfiguration");
    if (!isDeviceAddress(address)) {
        FUNDRA_LOG_ERROR("The device address is not an IP address or host name.");
        Show(failure, parent);
        return;
    }
    if (!credentialsFit(userName, password)) {
        Show(failure, parent);
        return;
    }

    protocol::CapabilitiesQueryCondition condition;
    condition.capabilitiesFieldFilterList.push_back("softHardwareCapabilities");
    protocol::CapabilitiesData capabilities;
    if (!relnet::CDeviceCapabilitiesComm::request(capabilities, info.strDeviceGUID, condition)) {
        const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
        FUNDRA_LOG_ERROR("Failed to CDeviceCapabilitiesComm. [error-%d-%d].",
                         static_cast<int>(error.module), static_cast<int>(error.code));
        Show(failure, parent);
        return;
    }
    const protocol::SoftHardwareCapabilities& soft =
        capabilities.capabilities.softHardwareCapabilities;

    int httpPort = -1;
    int httpsPort = -1;
    bool useHttps = false;
    switch (info.iAccessMode) {
        case 0:
            if (info.lUserID >= 0) ReadSdkPorts(info, httpPort, httpsPort, useHttps);
            break;
        case 1:
            httpPort = info.iHttpPort;
            break;
        case 2:
            if (info.lUserID >= 0) ReadPassThroughPorts(info, httpPort, httpsPort, useHttps);
            break;
        default:
            return;
    }
    if (info.iAccessMode != 1) {
        if (httpPort < 0) httpPort = 80;
        if (httpsPort < 0) httpsPort = 443;
    }

    const bool direct = soft.webLocation != "remote" && !soft.supportClientProxyInsert;
    WebSupportFlags flags;
    if (direct) {
        const QString deviceUrl = useHttps
                                      ? QStringLiteral("https://%1:%2").arg(address).arg(httpsPort)
                                      : QStringLiteral("http://%1:%2").arg(address).arg(httpPort);
        PeloraOpenSDKComm::tagDeviceWebSupport support;
        PeloraOpenSDKComm::GetDeviceWebSupportAbility(deviceUrl.toStdString(), support);
        const std::vector<std::string>& kinds = support.browserKinds;
        if (kinds.empty()) {
            flags.ieOnly = true;
        } else if (kinds.size() == 1) {
            flags.listAnswered = true;
            flags.ieOnly = kinds[0] == "IE";
            flags.nonIeOnly = kinds[0] == "NONIE";
        } else if (kinds.size() == 2) {
            flags.listAnswered = true;
            flags.secondKindIe = kinds[0] == "IE";
            flags.secondKindNonIe = kinds[0] == "NONIE";
        }
    } else {
        flags.proxy = true;
    }
    bool restrictedBrowser = false;
    if ((info.iDeviceType == 120 || info.iDeviceType == 121) && !soft.supportIEBrowser) {
        flags.ieOnly = false;
        flags.nonIeOnly = true;
        restrictedBrowser = true;
    }

    QString toolPath = ToolPath(QLatin1String(kExtendedTool));
    if (!m_extToolProbed) ProbeExtendedTool(toolPath);
    // An extended tool that the probe found unusable is not started in its place.
    if (!m_extToolUsable) toolPath = ToolPath(QLatin1String(kBasicTool));

    const QString scheme = useHttps ? QStringLiteral("https") : QStringLiteral("http");
    const int port = useHttps ? httpsPort : httpPort;
    const QString host = QuorixGUIToolkit::ParseIpv6(address)
                             ? QLatin1Char('[') + address + QLatin1Char(']')
                             : address;
    const uint timestamp = QDateTime::currentDateTime().toTime_t();

    QString dispatchUrl;
    if (direct) {
        dispatchUrl = scheme + QStringLiteral("://%1:%2").arg(host).arg(port);
    } else {
        int webPort = 0;
        if (!LocalWebPort(webPort, parent)) return;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("timestamp"), QString::number(timestamp));
        dispatchUrl = localDispatchUrl(webPort, query);
        if (!m_proxyAsked && m_extToolUsable) {
            std::string page;
            if (!relnet::CDeviceGetHttpFromNginx::request(page, info.strDeviceGUID,
                                                          std::to_string(webPort))) {
                const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
                FUNDRA_LOG_ERROR("Failed to CDeviceGetHttpFromNginx. [error-%d-%d].",
                                 static_cast<int>(error.module), static_cast<int>(error.code));
                m_proxyServesPage = false;
            } else {
                m_proxyServesPage = page.find("text/html") != std::string::npos;
            }
            m_proxyAsked = true;
        }
        toolPath =
            ToolPath(QLatin1String(m_proxyAsked && m_proxyServesPage ? kExtendedTool : kBasicTool));
    }

    const int mode = SelectWebMode(flags);
    const bool windows10Or11 = getSystemVersion() == kWindows10Or11;
    const QString extended = ToolPath(QLatin1String(kExtendedTool));
    const QString basic = ToolPath(QLatin1String(kBasicTool));
    const QString browser = ToolPath(QLatin1String(kBrowserTool));
    const QString browserMessage = tr("Corvane_Client.UseEdgeChromeFireFox.msg");
    const bool proxyPage = m_proxyAsked && m_proxyServesPage;
    QString tool;
    switch (mode) {
        case 1:
            if (!m_extToolUsable) {
                tool = browser;
            } else if (proxyPage) {
                tool = extended;
            } else {
                Show(failure, parent);
                return;
            }
            break;
        case 2:
        case 4:
        case 6:
            tool = basic;
            break;
        case 3:
            if (restrictedBrowser && !windows10Or11) {
                Show(browserMessage, parent);
                return;
            }
            if (m_extToolUsable) {
                tool = extended;
            } else if (restrictedBrowser) {
                Show(browserMessage, parent);
                return;
            } else {
                tool = browser;
            }
            break;
        case 5:
            if (m_extToolUsable) {
                tool = extended;
            } else if (restrictedBrowser) {
                Show(browserMessage, parent);
                return;
            } else {
                tool = browser;
            }
            break;
        case 7:
            tool = m_extToolUsable ? extended : browser;
            break;
        default:
            tool = toolPath;
            break;
    }

    QString webLocation = QString::fromStdString(soft.webLocation);
    if (soft.supportClientProxyInsert && info.iDeviceType != 108) {
        webLocation = QStringLiteral("remoteVideo");
    }
    const QString parameters = parameterLine({
        dispatchUrl,
        withoutBlanks(userName),
        withoutBlanks(password),
        address,
        QString::number(httpPort),
        QString::number(httpsPort),
        QStringLiteral("Error"),
        useHttps ? QStringLiteral("1") : QStringLiteral("0"),
        WebLanguageCode(),
        webLocation,
        QString::fromStdString(soft.deviceId),
    });
    if (parameters.isNull()) {
        Show(failure, parent);
        return;
    }
    FUNDRA_LOG_INFO("[REMOTE_CONFIG_DEBUG] strDispatchConfigUrl:%s",
                    protocol::json::TextForLog(dispatchUrl.toStdString()).c_str());
    LaunchTool(tool, parameters);
}

void CRemoteConfigMgr::ShowWebBrowserCfgWithPelora(const RemoteConfigInfo& info, QWidget* parent) {
    if (IsToolLimitReached()) {
        Show(tr("NoMoreBasicConfigurationWindowsAreAllowed"), parent);
        return;
    }
    const QString userName = QString::fromStdString(info.strUserName);
    const QString password = QString::fromStdString(info.strPassword);
    const QString failure = tr("FailedToGetRemoteConfiguration");
    QString guidSegment;
    if (!pathSegment(info.strDeviceGUID, guidSegment)) {
        FUNDRA_LOG_ERROR("The device GUID cannot stand as a path segment.");
        Show(failure, parent);
        return;
    }
    if (!credentialsFit(userName, password)) {
        Show(failure, parent);
        return;
    }

    // The build date ends the version text; devices built in 2020 or before (or of type 15)
    // have no page that the extended tool serves.
    const QString version = QString::fromStdString(info.strVersion);
    const bool oldDevice =
        version.mid(version.size() - 6, 2).toInt() <= 20 || info.iDeviceType == 15;

    QString toolPath = ToolPath(QLatin1String(kBasicTool));
    if (getSystemVersion() == kWindows10Or11 && !oldDevice) {
        PROCESS_INFORMATION process;
        if (startHidden(toolPath, process)) {
            WaitForSingleObject(process.hProcess, 1000);
            DWORD exitCode = 0;
            if (GetExitCodeProcess(process.hProcess, &exitCode) != 0 && exitCode != 0) {
                toolPath = ToolPath(QLatin1String(kBasicTool));
            }
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

    int webPort = 0;
    if (!LocalWebPort(webPort, parent)) return;
    const QString dispatchUrl = localDispatchUrl(webPort);
    const QString apiPath = QStringLiteral("/api/velkan/") + guidSegment + QLatin1Char('/');
    const QString parameters = parameterLine({
        dispatchUrl,
        withoutBlanks(userName),
        withoutBlanks(password),
        QStringLiteral("None"),
        QStringLiteral("-1"),
        QStringLiteral("-1"),
        QStringLiteral("Error"),
        QStringLiteral("0"),
        PeloraLanguageCode(),
        info.iPeloraDeviceKind == 154 ? QStringLiteral("remotePeloraPha32")
                                      : QStringLiteral("remotePeloraPwa32"),
        QStringLiteral("None"),
        apiPath,
        QStringLiteral("false"),
        QStringLiteral("image"),
    });
    if (parameters.isNull()) {
        Show(failure, parent);
        return;
    }
    LaunchTool(toolPath, parameters);
}

}  // namespace Kovrel
