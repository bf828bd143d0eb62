#include <Kovrel/RemoteConfig/RemoteConfigMenu.h>

#include <QIcon>

#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/RemoteConfig/RemoteConfigController.h>
#include "corvane/DeviceInterfaces.h"
#include "vastrel/DeviceManagerDelegate.h"

namespace Kovrel {

CRemoteConfigMenu::CRemoteConfigMenu(QWidget* parent)
    : QuorixGUIToolkit::CMenu(parent), m_parentWidget(parent) {
    m_basicAction = new QuorixGUIToolkit::CAction(
        LoadSkinIcon(QStringLiteral(":/Corvane/OskelDevice/Images/OskelDevice/Basic.png")),
        tr("BasicSettings"), this);
    connect(m_basicAction, SIGNAL(triggered(bool)), this, SLOT(onShowProxyWebConfigWnd()));
    m_advancedAction = new QuorixGUIToolkit::CAction(
        LoadSkinIcon(QStringLiteral(":/Corvane/OskelDevice/Images/OskelDevice/Advanced.png")),
        tr("AdvancedConfig"), this);
    connect(m_advancedAction, SIGNAL(triggered(bool)), this, SLOT(onShowMoreRemConfigWnd()));
    addAction(m_basicAction);
    addAction(m_advancedAction);
    m_deviceManager = std::make_shared<vastrel::CDeviceManagerDelegate>();
}

CRemoteConfigMenu::~CRemoteConfigMenu() = default;

void CRemoteConfigMenu::setRemoteConfigInfo(const RemoteConfigInfo& info) {
    m_info = info;
}

void CRemoteConfigMenu::setProxyWebConfigActionVisible(bool visible) {
    if (m_basicAction != nullptr) m_basicAction->setVisible(visible);
}

// Without a controller (before the host made it, or after it deleted it) nothing opens.
void CRemoteConfigMenu::onShowProxyWebConfigWnd() {
    if (CRemoteConfigController* controller = CRemoteConfigController::Instance()) {
        controller->ShowWebRemoteConfig(m_info, this);
    }
}

void CRemoteConfigMenu::onShowMoreRemConfigWnd() {
    if (CRemoteConfigController* controller = CRemoteConfigController::Instance()) {
        controller->ShowRemoteLibConfig(m_info, m_parentWidget, false, m_info.bKeepExtraNode,
                                        {0, 0});
    }
}

int CRemoteConfigMenu::WaitForPalcotGetUserID(const std::string& deviceGUID) {
    if (deviceGUID.empty() || !m_deviceManager) return -1;
    const std::shared_ptr<corvane::IAbstractDevice> device =
        m_deviceManager->createDeviceCopy(deviceGUID);
    return device ? device->getUserID() : -1;
}

}  // namespace Kovrel
