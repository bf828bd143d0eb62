#include <Kovrel/PermissionManager.h>

#include <Kovrel/InformationMgr.h>
#include <Kovrel/Managers/PermissionTables.h>
#include "corvane/Services.h"

template class QuorixGUIToolkit::CObjectSingleton<Kovrel::CPermissionManager>;

namespace Kovrel {

CPermissionManager::CPermissionManager(QObject* parent)
    : QObject(parent), QuorixGUIToolkit::CObjectSingleton<CPermissionManager>(parent) {}

CPermissionManager::~CPermissionManager() = default;

void CPermissionManager::init(corvane::IUserConfig* userConfig) {
    m_userConfig = userConfig;
}

bool CPermissionManager::verityResPermission(int moduleType, int resourceId,
                                             const std::string& resourceGUID, QWidget* parent,
                                             ShowNoPrivilegeWay way) {
    std::string text;
    if (const PermissionResourceItem* item = FindPermissionResource(moduleType, resourceId)) {
        text = PermissionText(*item, 0, resourceGUID);
    }
    if (!text.empty() && m_userConfig != nullptr && m_userConfig->hasPermission(text)) return true;
    if (way == NoPrivilegeShowInformation) {
        CInformationMgr::Instance().ShowInfoAtRightBottomANDAddEvent(tr("TheUserHasNoPermission"),
                                                                     parent);
    }
    return false;
}

bool CPermissionManager::verityFunPermission(int moduleType, int resourceId, QWidget* parent,
                                             ShowNoPrivilegeWay way) {
    return verityResPermission(moduleType, resourceId, std::string(), parent, way);
}

}  // namespace Kovrel
