#include <Kovrel/RemoteConfig/RemoteConfigController.h>

#include <QWidget>
#include <algorithm>
#include <new>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/ClientService/ServerConfig.h>
#include "Palcot/Palcot.h"
#include <Kovrel/RemoteConfig/RemoteConfigMgr.h>
#include "relnet/SystemConfigComm.h"

template class QuorixGUIToolkit::CObjectSingleton<Kovrel::CRemoteConfigController>;

namespace Kovrel {

namespace {

bool isOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

CRemoteConfigController::CRemoteConfigController(QObject* parent)
    : QObject(parent), m_manager(new (std::nothrow) CRemoteConfigMgr(parent)) {}

// The manager belongs to the parent object that it was made with, not to the controller.
CRemoteConfigController::~CRemoteConfigController() = default;

bool CRemoteConfigController::IsUsable() const {
    return Instance() != nullptr && m_manager != nullptr;
}

std::string CRemoteConfigController::getProfileSavedPath() {
    protocol::ConfigFilePathData reply;
    relnet::CGetSystemConfigFile::request(reply);
    return reply.ConfigFilePath.filePath;
}

void CRemoteConfigController::InitRemoteConfig(int languageType) {
    if (!IsUsable()) return;
    m_manager->InitDisplayLibrary(languageType, getProfileSavedPath());
}

void CRemoteConfigController::UninitRemoteConfig() {
    if (!IsUsable()) return;
    AB_REM_Cleanup();
}

bool CRemoteConfigController::SetRemoteConfigLanguageType(int languageType) {
    return IsUsable() && m_manager->SetDisplayLanguage(languageType);
}

void CRemoteConfigController::SetRemoteLanguageType(int languageType) {
    if (IsUsable()) m_manager->SetDisplayLanguage(languageType);
}

bool CRemoteConfigController::SetRemoteDisplayMode(int subItem, int parentItem, bool show) {
    return IsUsable() && m_manager->SetDisplayNodeMode(subItem, parentItem, show);
}

bool CRemoteConfigController::SetRemoteLocateToNode(int SubItemType, int ParentItemType) {
    return m_manager != nullptr && m_manager->LocateDisplayNode(SubItemType, ParentItemType);
}

void CRemoteConfigController::setRemoteSkinType(QString skinName) {
    if (IsUsable()) m_manager->SetSkinName(skinName);
}

void CRemoteConfigController::setRemoteVersionType(int versionType) {
    if (IsUsable()) m_manager->SetVersionType(versionType);
}

void CRemoteConfigController::setProfileSavedPath(std::string path) {
    m_profilePath = std::move(path);
}

void CRemoteConfigController::setPeloraDisplayAccount(std::string userName, std::string password) {
    m_peloraUserName = std::move(userName);
    m_peloraPassword = std::move(password);
}

bool CRemoteConfigController::isNeedShowRemoteConfigMenu(const RemoteConfigInfo& info) const {
    return isOneOf(info.iDeviceType, {0, 4, 107, 120, 124, 130, 182});
}

bool CRemoteConfigController::PrepareDisplay(const RemoteConfigInfo& info, QWidget* parent,
                                             std::initializer_list<int> streamKeyTypes,
                                             bool profilePath, QWidget*& displayParent) {
    if (!IsUsable()) return false;
    if (info.lUserID == -1) {
        CInformationMgr::Instance().ShowLastErrorInfo(
            CErrorInfoMgr::Instance().GetErrorInfo(),
            tr("Device") + QString::fromStdString(info.strAddress), tr("LoginFailed"), parent);
        return false;
    }
    if (info.bStreamEncrypt && isOneOf(info.iDeviceType, streamKeyTypes)) {
        m_manager->SetDisplayStreamKey(info.strStreamKey);
    }
    m_manager->SetDisplayDefaultPath(profilePath ? getProfileSavedPath() : std::string());
    // The library's dialog belongs to the window that holds the caller's widget.
    QWidget* holder = parent != nullptr ? qobject_cast<QWidget*>(parent->parent()) : nullptr;
    displayParent = holder != nullptr ? holder : parent;
    return true;
}

void CRemoteConfigController::ShowDeviceDisplay(const RemoteConfigInfo& info,
                                                QWidget* displayParent) {
    m_manager->ShowDeviceDisplay(info.lUserID, info.strUserName, info.strPassword, displayParent,
                                 info.iCloudMode == 1, info.bDisplayFlag, info.iDisplayValue);
}

bool CRemoteConfigController::ShowRemoteConfig(const RemoteConfigInfo& info, QWidget* parent,
                                               bool forceLibrary, bool showAllNodes) {
    QWidget* displayParent = nullptr;
    if (!PrepareDisplay(info, parent, {0, 100, 107, 182}, false, displayParent)) return false;
    if ((info.bSupportWeb || info.bSupportProxyWeb) && !forceLibrary) {
        if (info.strAddress.empty()) return false;
        m_manager->ShowWebBrowserCfg(info, parent);
        return true;
    }
    const int type = info.iDeviceType;
    if (isOneOf(type, {0, 4, 100, 107, 182})) {
        if (!showAllNodes) m_manager->HideDisplayNodes(false);
        ShowDeviceDisplay(info, displayParent);
    } else if (isOneOf(type, {14, 15, 16, 18})) {
        m_manager->ShowDeviceDisplay(info.lUserID, info.strUserName, info.strPassword,
                                     displayParent, false, false, 0);
    } else if (type == 1) {
        m_manager->ShowMatrixDisplay(info.lUserID, info.strUserName, false, displayParent);
    } else if (isOneOf(type, {2, 101, 103, 160})) {
        m_manager->ShowDecoderDisplay(info.lUserID, info.strUserName, displayParent, false);
    } else if (isOneOf(type, {19, 102, 181, 109})) {
        m_manager->ShowDecoderDisplay(info.lUserID, info.strUserName, displayParent,
                                      info.bDisplayFlag);
    }
    return true;
}

bool CRemoteConfigController::ShowRemoteLibConfig(const RemoteConfigInfo& info, QWidget* parent,
                                                  bool showAllNodes, bool keepExtraNode,
                                                  std::pair<int, int> onlyNode) {
    QWidget* displayParent = nullptr;
    if (!PrepareDisplay(info, parent, {0, 100, 182}, true, displayParent)) return false;
    const int type = info.iDeviceType;
    if (isOneOf(type, {0, 4, 100, 107, 182, 128})) {
        if (!showAllNodes) {
            m_manager->HideDisplayNodes(keepExtraNode);
            if (onlyNode.first > 0 && onlyNode.second > 0) {
                m_manager->ShowDisplayOnlyNode(onlyNode.first, onlyNode.second);
            }
        }
        ShowDeviceDisplay(info, displayParent);
    } else if (isOneOf(type, {14, 15, 16, 18})) {
        m_manager->ShowDeviceDisplay(info.lUserID, info.strUserName, info.strPassword,
                                     displayParent, false, false, 0);
    } else if (type == 1) {
        m_manager->ShowMatrixDisplay(info.lUserID, info.strUserName, false, displayParent);
    } else if (isOneOf(type, {2, 101, 103, 160, 106, 120, 121, 122, 124, 125, 126, 130, 190})) {
        m_manager->ShowDecoderDisplay(info.lUserID, info.strUserName, displayParent, false);
    } else if (isOneOf(type, {19, 102, 181})) {
        m_manager->ShowDecoderDisplay(info.lUserID, info.strUserName, displayParent,
                                      info.bDisplayFlag);
    }
    return true;
}

bool CRemoteConfigController::ShowWebRemoteConfig(const RemoteConfigInfo& info, QWidget* parent) {
    QWidget* displayParent = nullptr;
    if (!PrepareDisplay(info, parent, {0, 107, 182}, true, displayParent)) return false;
    const bool webFlag = info.bSupportWeb || info.bSupportProxyWeb;
    if (info.iAccessMode == 1) {
        if (info.iDeviceType == 102 && !webFlag) {
            CInformationMgr::Instance().ShowInformationAtScreenRightBottom(
                tr("DeviceNotSupportediDbsFCJu"), parent, false, false, false);
            return false;
        }
        m_manager->ShowWebBrowserCfg(info, parent);
        return true;
    }
    if (!webFlag) return true;
    if (info.strAddress.empty()) {
        CInformationMgr::Instance().ShowInformationAtScreenRightBottom(
            tr("DeviceNotSupportediDbsFCJu"), parent, false, false, false);
        return false;
    }
    m_manager->ShowWebBrowserCfg(info, parent);
    return true;
}

bool CRemoteConfigController::ShowWebRemoteConfigWithPelora(const RemoteConfigInfo& info,
                                                            QWidget* parent) {
    if (!IsUsable()) return false;
    m_manager->SetDisplayDefaultPath(getProfileSavedPath());
    m_manager->ShowWebBrowserCfgWithPelora(info, parent);
    return true;
}

bool CRemoteConfigController::ShowPeloraRemoteConfig(long userID, QWidget* parent) {
    if (userID < 0 || m_manager == nullptr) return false;
    m_manager->ShowDeviceDisplay(static_cast<int>(userID), m_peloraUserName, m_peloraPassword,
                                 parent, true, false, 0);
    return true;
}

void CRemoteConfigController::ShowRemoteConfig(int userID, std::string userName, QWidget* parent) {
    if (m_manager != nullptr) m_manager->ShowSimpleDisplay(userID, userName, parent);
}

}  // namespace Kovrel
