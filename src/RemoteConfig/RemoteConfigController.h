#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <utility>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/ObjectSingleton.h"
#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>

class QWidget;

namespace Kovrel {
class CRemoteConfigController;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT
    QuorixGUIToolkit::CObjectSingleton<Kovrel::CRemoteConfigController>;

namespace Kovrel {

class CRemoteConfigMgr;

// Where the host's windows open the configuration of one device: in the remote-configuration
// display library, through a web configuration that a configuration tool opens, or not at all,
// by the device's type and flags. Lives between the host's CreateInstance and DeleteInstance;
// GUI thread only.
class KOVREL_EXPORT CRemoteConfigController
    : public QObject,
      public QuorixGUIToolkit::CObjectSingleton<CRemoteConfigController> {
    Q_OBJECT

public:
    void InitRemoteConfig(int languageType);
    void UninitRemoteConfig();
    bool SetRemoteConfigLanguageType(int languageType);
    void SetRemoteLanguageType(int languageType);
    bool SetRemoteDisplayMode(int subItem, int parentItem, bool show);
    bool SetRemoteLocateToNode(int SubItemType, int ParentItemType);
    void setRemoteSkinType(QString skinName);
    void setRemoteVersionType(int versionType);
    void setProfileSavedPath(std::string path);
    // The account that the display library is given for a consumer-cloud device, which is
    // already logged in by its handle: "admin" with no password unless the host sets another.
    void setPeloraDisplayAccount(std::string userName, std::string password);

    bool isNeedShowRemoteConfigMenu(const RemoteConfigInfo& info) const;

    bool ShowRemoteConfig(const RemoteConfigInfo& info, QWidget* parent, bool forceLibrary,
                          bool showAllNodes);
    bool ShowRemoteLibConfig(const RemoteConfigInfo& info, QWidget* parent, bool showAllNodes,
                             bool keepExtraNode, std::pair<int, int> onlyNode);
    bool ShowWebRemoteConfig(const RemoteConfigInfo& info, QWidget* parent);
    bool ShowWebRemoteConfigWithPelora(const RemoteConfigInfo& info, QWidget* parent);
    bool ShowPeloraRemoteConfig(long userID, QWidget* parent);
    void ShowRemoteConfig(int userID, std::string userName, QWidget* parent);

private:
    friend class QuorixGUIToolkit::CObjectSingleton<CRemoteConfigController>;
    explicit CRemoteConfigController(QObject* parent = nullptr);
    ~CRemoteConfigController() override;

    bool IsUsable() const;
    std::string getProfileSavedPath();
    // Steps shared by the record-based entries: usable, logged in, the stream key for the
    // entry's types, the default path; false to stop. displayParent is what the library gets.
    bool PrepareDisplay(const RemoteConfigInfo& info, QWidget* parent,
                        std::initializer_list<int> streamKeyTypes, bool profilePath,
                        QWidget*& displayParent);
    void ShowDeviceDisplay(const RemoteConfigInfo& info, QWidget* displayParent);

    CRemoteConfigMgr* m_manager = nullptr;
    std::string m_profilePath;
    std::string m_peloraUserName = "admin";
    std::string m_peloraPassword;
};

}  // namespace Kovrel
