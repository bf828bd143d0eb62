// The device-list columns of the device row: connection, category, password strength, the
// operations offered, the firmware-upgrade state and a bridge device's region support.

#include <Fundra/Log.h>

#include <QColor>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <iterator>

#include <Kovrel/DeviceModel/DeviceItem.h>
#include <Kovrel/DeviceModel/DevicePixmaps.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/LogText.h>
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "relnet/DeviceCapabilitiesComm.h"
#include "vastrel/ConfigMgr.h"

namespace Kovrel {

namespace {

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The row's texts are shared by every row that shows them (see sharedTranslation): in the
// generic context, and in the row's own for the upgrade state and the access modes.
QString sharedText(const char* key) {
    return sharedTranslation("QObject", key);
}

// An operation's pixmap as the value that every row showing it shares.
QVariant videoDeviceValue(const char* file) {
    return sharedPixmapValue(DevicePixmaps::videoDevice(file));
}

QString ownText(const char* key) {
    return sharedTranslation(CZoreDeviceItem::staticMetaObject.className(), key);
}

bool oemOrEdition() {
    const vastrel::CConfigMgr& config = vastrel::CConfigMgr::Instance();
    return config.getEditionFlag() != 0 || config.getBrandFlag() != 0;
}

template <std::size_t N>
bool contains(const int (&values)[N], int value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// A zero-terminated text in fixed room; one that fills its room is cut there.
template <std::size_t N>
QString fixedText(const char (&text)[N]) {
    return QString::fromUtf8(text, static_cast<int>(strnlen(text, N)));
}

struct CategoryKey {
    int category;
    const char* key;
};

// clang-format off
constexpr CategoryKey kCategoryKeys[] = {
    {-1, "Device"},
    {0, "EncodingDevice"},
    {1, "StorageServer"},
    {4, "IntelligentAnalysisServerFjBwwnFa"},
    {5, "Corvane_Client.AudioEquipmentHarmDGgwjX.msg"},
    {14, "MasterStation"},
    {15, "DoorStation"},
    {16, "IndoorStation"},
    {18, "Semi-DigitalTransferModule"},
    {19, "AccessController"},
    {99, "Corvane_Client.Tolvane.name"},
    {100, nullptr},  // depends on the edition and brand
    {101, "SecurityControlPanel"},
    {102, "AccessController"},
    {103, "SecurityControlPanel"},
    {105, "InformationPublishingServer"},
    {106, "SecurityRadar"},
    {107, "IntelligentInternetOLUdvnoei"},
    {108, "unjKZcVo"},
    {109, "Corvane_Client.PersonnelAccessEquipSHfrUMej.name"},
    {120, "Switchgear"},
    {121, "TheBridgeEquipment"},
    {122, "FiberOpticTransceiverEquipment"},
    {124, "Corvane_Client.Multi-serviceWirelessController.name"},
    {125, "TheWirelessAPRjVRMUcS"},
    {126, "WirelessRouterrZdffVaA"},
    {128, "TheInternetOfThingsOksicWdlx"},
    {130, "Corvane_Client.EnterpriseclassRouteypgXFRmT.name"},
    {150, "InformationDisplayScwgYTiAXO"},
    {151, "Corvane_Client.FireAlarmGatewayqknxBWarh.name"},
    {160, "Corvane_Client.3ad3efb7c22b468f863fff3400aaf5b2.name"},
    {170, "Corvane_Client.IntelligentAnalyzerSyqtyQEQH.name"},
    {171, "Corvane_Client.AnJianJiWMtvDOApss.name"},
    {180, "Corvane_Client.ConsumerDevice.name"},
    {181, "Corvane_Client.EsdDevice.name"},
    {182, "StorageServer"},
    {183, "Corvane_Client.Distributor.name"},
    {190, "Corvane_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},
};
// clang-format on

// Categories that offer the device-status page, and those that offer the online-user list.
constexpr int kDeviceStatusCategories[] = {0,   19,  101, 102, 109, 120, 121, 122,
                                           124, 125, 126, 130, 151, 160, 181, 182};
constexpr int kOnlineUserCategories[] = {0, 107, 182};

// All decimal digits of the text joined; 0 when there are none or they overflow.
int joinedDigits(const std::string& text) {
    long long value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        any = true;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return 0;
    }
    return any ? static_cast<int>(value) : 0;
}

// The decimal number at the start (leading blanks skipped, a sign allowed); 0 when there is
// none or it overflows.
int leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (!any) return 0;
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN) return 0;
    return static_cast<int>(value);
}

// Version number and build number of a firmware text such as "V5.01.10 build 240406". Short
// versions are scaled up to six digits, so that 5.01.10 compares as 501100.
void parseFirmware(const std::string& firmware, int& version, int& build) {
    version = 0;
    build = 0;
    const std::size_t start = firmware.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) return;
    const std::size_t mark = firmware.find("build");
    version = joinedDigits(firmware.substr(0, mark));
    while (version > 0 && version < 100000) version *= 10;
    if (mark == std::string::npos) return;
    build = leadingNumber(firmware.substr(mark + 5));
}

}  // namespace

void CZoreDeviceItem::setDeviceConnnectionInfo(std::shared_ptr<corvane::IAbstractDevice> device) {
    if (!device) return;
    const int mode = device->getAccessMode();
    const QString address = utf8(device->getAddress());
    const QString identifier = utf8(device->getAccessIdentifier());
    const unsigned port = device->getPort();
    const QString modeNumber = QString::number(mode);
    // Sorts by mode, then address, then port: "<mode>-<address>:<port in five digits>".
    auto sortable = [&] {
        const QString full = QuorixGUIToolkit::ParseIp4(address)
                                 ? QuorixGUIToolkit::IPToFullString(address)
                                 : address;
        QString text;
        text.reserve(modeNumber.size() + full.size() + 7);
        text += modeNumber;
        text += QLatin1Char('-');
        text += full;
        text += QLatin1Char(':');
        text += QStringLiteral("%1").arg(port, 5, 10, QLatin1Char('0'));
        return text;
    };

    QString modeText;
    QString addressPart;
    QString connection;
    switch (mode) {
        case 0:
            modeText = ownText("IPDomain");
            addressPart = address + QLatin1Char(':') + QString::number(port);
            connection = sortable();
            break;
        case 3:
            modeText = ownText("IPDomain");
            addressPart = address + QLatin1Char(':') + identifier;
            connection = QStringLiteral("%1-%2").arg(modeNumber, addressPart);
            break;
        case 6:
            modeText = ownText("Tembra CMS");
            addressPart = identifier;
            connection = QStringLiteral("%1-%2").arg(modeNumber, identifier);
            break;
        case 7: {
            const int cloudAccessType = device->getCloudAccessType();
            if (cloudAccessType == 1) {
                modeText =
                    oemOrEdition() ? sharedText("CloudP2P") : sharedText("OskelTheConnectwhklbdGk");
            } else {
                modeText = ownText("ParseDeviceDomain");
            }
            if (cloudAccessType == 2) {
                addressPart = identifier;
                connection = QStringLiteral("%1-%2").arg(modeNumber, identifier);
            }
            break;
        }
        case 8:
            modeText = QStringLiteral("Tembra");
            addressPart = address + QLatin1Char(':') + QString::number(port);
            connection = sortable();
            break;
        case 9:
            modeText = QStringLiteral("Tembra");
            addressPart = identifier;
            connection = QStringLiteral("%1-%2").arg(modeNumber, identifier);
            break;
        default:
            break;
    }
    setData(modeText, AccessModeTextRole);
    setData(addressPart, ConnectionAddressRole);
    setData(connection, ConnectionTextRole);
}

void CZoreDeviceItem::setDeviceCategotyInfo(corvane::Device::DeviceCategory category) {
    const int value = static_cast<int>(category);
    for (const CategoryKey& entry : kCategoryKeys) {
        if (entry.category != value) continue;
        const char* key = entry.key;
        if (!key) key = oemOrEdition() ? "CloudP2PDevice" : "DQprFGsIdilwrNicNx";
        setData(sharedText(key), DeviceCategoryTextRole);
        break;
    }
    setData(value, DeviceCategoryValueRole);
}

void CZoreDeviceItem::setDeviceSaftyStatus(int level) {
    static const char* const kLevelKeys[] = {
        "Risky",
        "WeakPasswor",
        "InThePassword",
        "StrongPassword",
        "PleaseChangeTheInitialLoginPassword",
        "PleaseResetYourLoginPassword",
    };
    setData(level, PasswordSecurityLevelRole);
    if (level == 6) {
        setData(sharedText("Corvane_Client.bb376b8b3bcf4b0cb1f8a95e22b17e9d.name"),
                PasswordSecurityTextRole);
        setData(sharedText("Corvane_Client.ba63a3c61e41479fbe30831975a5a793.name"),
                PasswordSecurityTipRole);
        setData(videoDeviceValue("Tip2.svg"), PasswordSecurityIconRole);
        setData(1, PasswordSecurityFlagRole);
        return;
    }
    const bool known = level >= 0 && level < static_cast<int>(std::size(kLevelKeys));
    setData(sharedText(known ? kLevelKeys[level] : ""), PasswordSecurityTextRole);
    setData(0, PasswordSecurityFlagRole);
    setData(QVariant(), PasswordSecurityIconRole);
}

void CZoreDeviceItem::setOperationItems(std::shared_ptr<corvane::IAbstractDevice> device) {
    if (!device) return;
    const int category = static_cast<int>(device->getDeviceCategory());
    const int cloudAccessType = device->getCloudAccessType();
    const int mode = device->getAccessMode();
    const int editionFlag = vastrel::CConfigMgr::Instance().getEditionFlag();

    setData(videoDeviceValue(cloudAccessType == 1 && editionFlag == 1 ? "EditDis.svg" : "Edit.svg"),
            EditIconRole);
    setData(sharedText("Modify"), EditTextRole);
    setData(videoDeviceValue(mode == 6 || mode == 9 ? "ConfigDis.svg" : "Config.svg"),
            ConfigIconRole);
    setData(sharedText("RemoteConfiguration"), ConfigTextRole);
    if (device->isSupportApplication()) {
        setData(videoDeviceValue("common_menu.svg"), ApplicationIconRole);
    }
    setData(sharedText("Application"), ApplicationTextRole);
    if (contains(kDeviceStatusCategories, category) || cloudAccessType == 2) {
        setData(videoDeviceValue("DeviceStatus.svg"), DeviceStatusOpIconRole);
        setData(sharedText("DeviceStatus"), DeviceStatusOpTextRole);
    }
    const bool onlineUsers = contains(kOnlineUserCategories, category) || cloudAccessType == 2;
    setData(videoDeviceValue(onlineUsers ? "OnlineUser.svg" : "OnlineUserDis.svg"),
            OnlineUserIconRole);
    setData(sharedText("OnlineUser"), OnlineUserTextRole);
    if (category == 4) {
        setData(videoDeviceValue("Password.svg"), PasswordIconRole);
        setData(sharedText("Corvane_Client.72aa05d0745c4823a7260e0235b1c8b8.name"),
                PasswordTextRole);
    }
    setData(videoDeviceValue(cloudAccessType == 1 ? "RefreshDis.svg" : "Refresh.svg"),
            RefreshIconRole);
    setData(sharedText("Refresh"), RefreshTextRole);
}

void CZoreDeviceItem::setUpgrade(std::shared_ptr<corvane::IAbstractDevice> device) {
    if (!device) return;
    const corvane::UpgradeInfo upgrade = device->getUpgradeInfo();
    setData(upgrade.iState, UpgradeStateRole);
    setData(fixedText(upgrade.szErrorCode), UpgradeInfo1Role);
    setData(fixedText(upgrade.szCurrentVersion), UpgradeInfo2Role);
    setData(fixedText(upgrade.szNewVersion), UpgradeInfo3Role);
    setData(fixedText(upgrade.szText4), UpgradeInfo4Role);

    const vastrel::CConfigMgr& config = vastrel::CConfigMgr::Instance();
    const bool blackRed = config.getSkinType() == "BlackRedSkin";
    QPixmap pixmap;
    int value = -1;
    QString stateText;
    QString detail;
    QString tip;
    // Parsed once: every device row takes one of these.
    static const QColor kLight(0xCC, 0xCC, 0xCC);
    static const QColor kDark(0x66, 0x66, 0x66);
    QColor color = blackRed ? kLight : kDark;

    int version = 0;
    int build = 0;
    parseFirmware(device->getFirmwareVersion(), version, build);
    const int state = upgrade.iState;
    // Firmware of this range needs an upgrade before the device may be trusted with others.
    const bool warn = config.getEditionFlag() != 1 && config.getBrandFlag() == 0 &&
                      version >= 501010 && version <= 502005 && build < 240407 &&
                      (state == 0 || state == 1 || state == 6);
    if (warn) {
        pixmap = DevicePixmaps::videoDevice("TipWarn.svg");
        setData(true, UpgradeWarnRole);
    } else {
        setData(false, UpgradeWarnRole);
        switch (state) {
            case 0:
                stateText = ownText("NoAvailableVersion");
                stateText.chop(1);
                break;
            case 1:
                stateText = ownText("Upgradeable");
                detail = ownText("CurrentVersion") + QLatin1Char('\n') +
                         fixedText(upgrade.szCurrentVersion) + QStringLiteral("\n\n") +
                         ownText("UpgradedVersion") + QLatin1Char('\n') +
                         fixedText(upgrade.szNewVersion);
                pixmap = DevicePixmaps::videoDevice("Tip2.svg");
                break;
            case 2:
                stateText = ownText("Waiting");
                break;
            case 3:
                value = upgrade.iProgress;
                tip = ownText("Downloading").remove(QStringLiteral("..."));
                break;
            case 4:
                value = upgrade.iProgress;
                tip = ownText("InTheUpgrade");
                break;
            case 5:
                stateText = ownText("Upgraded");
                detail = ownText("CurrentVersion") + fixedText(upgrade.szNewVersion);
                color = QColor(QStringLiteral("#34D14E"));
                pixmap = DevicePixmaps::videoDevice("Online.svg");
                break;
            case 6: {
                stateText = ownText("UpgradingFailed");
                const Fundra::Error::ErrorCode error =
                    protocol::Str2ErrorCode(fixedText(upgrade.szErrorCode).toStdString());
                detail = Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorMessageByCode(
                    static_cast<int>(error.module), static_cast<int>(error.code));
                color = QColor(QStringLiteral("#F5252C"));
                pixmap = DevicePixmaps::videoDevice("Error.svg");
                break;
            }
            default:
                break;
        }
    }
    if (!device->isOnline()) color = blackRed ? kDark : kLight;

    setData(sharedColorValue(color), UpgradeColorRole);
    setData(sharedPixmapValue(pixmap), UpgradePixmapRole);
    setData(value, UpgradeValueRole);
    setData(stateText, UpgradeStateTextRole);
    setData(detail, UpgradeDetailRole);
    setData(tip, UpgradeTipRole);
    setData(2, UpgradeMarkRole);
}

void CZoreDeviceItem::setConfigRegion(std::shared_ptr<corvane::IAbstractDevice> device) {
    if (!device) return;
    const int category = static_cast<int>(device->getDeviceCategory());
    int region = 0;
    if (category == 121 && device->getAccessMode() == 8) {
        region = 1;
    } else if (category == 121) {
        const std::string serialNumber = device->getSerialNumber();
        protocol::CapabilitiesQueryCondition condition;
        condition.capabilitiesFieldFilterList.push_back("SwitchCapabilities");
        protocol::CapabilitiesData reply;
        if (relnet::CDeviceCapabilitiesComm::request(reply, device->getGUID(), condition)) {
            if (reply.capabilities.SwitchCapabilities.supportRegion) {
                region = 1;
                FUNDRA_LOG_INFO("DeviceItem:Bridge Device Support Region; sn[%s],category[%d]",
                                protocol::json::TextForLog(serialNumber).c_str(), category);
            } else {
                FUNDRA_LOG_INFO(
                    "DeviceItem:Bridge Device is not Support Region; sn[%s],category[%d]",
                    protocol::json::TextForLog(serialNumber).c_str(), category);
            }
        } else {
            FUNDRA_LOG_INFO(
                "Bridge Device region :get deviceCapabilitiesData failed; sn[%s],category[%d]",
                protocol::json::TextForLog(serialNumber).c_str(), category);
        }
    }
    setData(region, BridgeRegionRole);
}

}  // namespace Kovrel
