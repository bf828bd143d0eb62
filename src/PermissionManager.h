#pragma once

#include <QObject>
#include <string>

#include "KovrelExport.h"
#include "QuorixGUIToolkit/ObjectSingleton.h"

class QWidget;

namespace corvane {
class IUserConfig;
}

namespace Kovrel {
class CPermissionManager;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT QuorixGUIToolkit::CObjectSingleton<Kovrel::CPermissionManager>;

namespace Kovrel {

// How a refusal is shown. Callers pass other values too (they show nothing), hence the fixed
// underlying type.
enum ShowNoPrivilegeWay : int {
    NoPrivilegeShowNothing = 0,
    NoPrivilegeShowInformation = 1,  // a pop-up at the bottom right and an event-list entry
};

// Answers whether the logged-in user may use a guarded function or resource: the resource is
// looked up in the static tables, turned into its permission text and put to the user
// configuration. Unknown resources and checks before init are refusals. GUI thread only.
class KOVREL_EXPORT CPermissionManager
    : public QObject,
      public QuorixGUIToolkit::CObjectSingleton<CPermissionManager> {
    Q_OBJECT

public:
    // Not owned; a later call replaces it.
    void init(corvane::IUserConfig* userConfig);

    bool verityResPermission(int moduleType, int resourceId, const std::string& resourceGUID,
                             QWidget* parent, ShowNoPrivilegeWay way);
    bool verityFunPermission(int moduleType, int resourceId, QWidget* parent,
                             ShowNoPrivilegeWay way);

private:
    friend class QuorixGUIToolkit::CObjectSingleton<CPermissionManager>;
    explicit CPermissionManager(QObject* parent = nullptr);
    ~CPermissionManager() override;

    corvane::IUserConfig* m_userConfig = nullptr;
};

}  // namespace Kovrel
