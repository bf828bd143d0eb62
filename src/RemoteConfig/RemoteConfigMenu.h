#pragma once

#include <memory>
#include <string>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/Menu.h"
#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>

namespace corvane {
class IAbstractDeviceManager;
}

namespace QuorixGUIToolkit {
class CAction;
}

namespace Kovrel {

// The pop-up menu of one device in the host's device lists: "BasicSettings" opens the web
// configuration, "AdvancedConfig" the display library. The host fills it with the device's
// record before showing it. GUI thread only.
class KOVREL_EXPORT CRemoteConfigMenu : public QuorixGUIToolkit::CMenu {
    Q_OBJECT

public:
    explicit CRemoteConfigMenu(QWidget* parent = nullptr);
    ~CRemoteConfigMenu() override;

    void setRemoteConfigInfo(const RemoteConfigInfo& info);
    void setProxyWebConfigActionVisible(bool visible);

public slots:
    void onShowProxyWebConfigWnd();
    void onShowMoreRemConfigWnd();

private:
    int WaitForPalcotGetUserID(const std::string& deviceGUID);

    QuorixGUIToolkit::CAction* m_basicAction = nullptr;
    QuorixGUIToolkit::CAction* m_advancedAction = nullptr;
    RemoteConfigInfo m_info;
    QWidget* m_parentWidget = nullptr;
    std::shared_ptr<corvane::IAbstractDeviceManager> m_deviceManager;
};

}  // namespace Kovrel
