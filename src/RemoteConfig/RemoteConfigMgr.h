#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "Abilex/AccessAbility.h"
#include "Palcot/Palcot.h"

class QWidget;

namespace Kovrel {

struct RemoteConfigInfo;

// Errors of the device network SDK in the zore library's form.
namespace comm_method {
// The SDK's last error as (module, code): the device's model code under module 72 when the SDK
// has one that is a model error, else the SDK error under module 50. log writes both codes.
void getLastSDKError(int& module, int& code, bool log);
bool IsModelErrorCode(int code);
}  // namespace comm_method

// What the consumer-cloud bridge said about the browsers that a device page works in.
struct WebSupportFlags {
    bool ieOnly = false;
    bool nonIeOnly = false;
    bool listAnswered = false;
    bool secondKindIe = false;
    bool secondKindNonIe = false;
    bool proxy = false;
};

// The work behind the remote-configuration controller: the display library, the external
// configuration tools and the web configuration. GUI thread only; every outside call blocks.
class CRemoteConfigMgr : public QObject {
    Q_OBJECT

public:
    explicit CRemoteConfigMgr(QObject* parent = nullptr);
    ~CRemoteConfigMgr() override;

    // ---- the display library ----
    bool InitDisplayLibrary(int languageType, const std::string& path);
    bool SetDisplayLanguage(int languageType);
    bool SetDisplayDefaultPath(const std::string& path);
    void SetDisplayStreamKey(const std::string& key);
    void SetDisplayStreamKeys(const std::map<int, std::string>& keysByChannel);
    bool HideDisplayNodes(bool keepExtraNode);
    void ShowDisplayOnlyNode(int subItem, int parentItem);
    bool LocateDisplayNode(int subItem, int parentItem);
    bool SetDisplayNodeMode(int subItem, int parentItem, bool show);
    bool ShowDeviceDisplay(int userID, const std::string& userName, const std::string& password,
                           QWidget* displayParent, bool cloudFlag, bool optionFlag,
                           int optionValue);
    bool ShowDecoderDisplay(int userID, const std::string& userName, QWidget* displayParent,
                            bool optionFlag);
    bool ShowMatrixDisplay(int userID, const std::string& userName, bool keepNode,
                           QWidget* displayParent);
    void ShowSimpleDisplay(int userID, const std::string& userName, QWidget* displayParent);
    bool ShowMatrixConfigDisplay(int userID, const std::string& userName, QWidget* displayParent);
    bool ShowDecoderConfigDisplay(int userID, const std::string& userName, QWidget* displayParent);
    bool ShowDecoderSubsysDisplay(int userID, const std::string& userName, QWidget* displayParent);
    bool ShowEncoderSubsysDisplay(int userID, const std::string& userName, QWidget* displayParent);
    void ReportDisplayError();
    uint8_t DisplaySkinIndex() const;

    void SetSkinName(const QString& skinName) { m_skinName = skinName; }
    void SetVersionType(int versionType) { m_versionType = versionType; }
    int LanguageIndex() const { return m_languageIndex; }

    // ---- the configuration tools ----
    bool IsToolLimitReached();
    // The tool in the client's folder, else in the folder above it.
    QString ToolPath(const QString& toolFileName) const;
    void LaunchTool(const QString& toolPath, const QString& parameters);

    // ---- the device's web access settings through the IoT pass-through ----
    bool GetHTTPAccessCfg(Abilex::HTTPAccess::HTTPAccessCfg::EnabledData& record,
                          const std::string& deviceGUID);
    bool GetHTTPSAccessCfg(Abilex::HTTPAccess::HTTPSAccessCfg::EnabledData& record,
                           const std::string& deviceGUID);
    bool GetUPnPPortStatusList(Abilex::UPnPMgr::GetUPnPPortStatusList::EnabledData& record,
                               const std::string& deviceGUID);

    // ---- the web configuration ----
    void ShowWebBrowserCfg(const RemoteConfigInfo& info, QWidget* parent);
    void ShowWebBrowserCfgWithPelora(const RemoteConfigInfo& info, QWidget* parent);
    static int SelectWebMode(const WebSupportFlags& flags);
    QString WebLanguageCode() const;
    QString PeloraLanguageCode() const;
    std::string getSystemVersion();

    bool ExtendedToolProbed() const { return m_extToolProbed; }
    bool ExtendedToolUsable() const { return m_extToolUsable; }
    bool ProxyAsked() const { return m_proxyAsked; }
    bool ProxyServesPage() const { return m_proxyServesPage; }

private:
    void ReportDisplayError(QWidget* parent);
    AB_REM_DEVICE_DISPLAY DisplayBlock(const std::string& userName, size_t nameBytes,
                                       QWidget* displayParent) const;
    bool ShowConfig(int (*show)(int, const AB_REM_DEVICE_DISPLAY*), int userID,
                    const AB_REM_DEVICE_DISPLAY& block, QWidget* displayParent);
    struct PassThroughAnswer {
        std::string requestUrl;
        std::string outBuffer;
        int module = 0;
        int code = 0;
    };
    bool PassThroughRead(const std::string& deviceGUID, const char* domain, const char* identifier,
                         const char* operType, PassThroughAnswer& answer);
    static void ReadAnswer(Abilex::IAbilityData& record, const std::string& outBuffer);

    // Starts the extended tool once, hidden, to learn whether it can run here; may switch
    // toolPath to the basic tool.
    void ProbeExtendedTool(QString& toolPath);
    void ReadSdkPorts(const RemoteConfigInfo& info, int& httpPort, int& httpsPort, bool& useHttps);
    void ReadPassThroughPorts(const RemoteConfigInfo& info, int& httpPort, int& httpsPort,
                              bool& useHttps);
    // The local web service's port; false after a failure, which is logged and shown.
    bool LocalWebPort(int& port, QWidget* parent);
    void Show(const QString& text, QWidget* parent);

    int m_languageIndex = 0;
    int m_versionType = 0;
    QString m_skinName = QStringLiteral("BlackRedSkin");
    bool m_proxyAsked = false;
    bool m_proxyServesPage = false;
    bool m_extToolUsable = false;
    bool m_extToolProbed = false;
};

}  // namespace Kovrel
