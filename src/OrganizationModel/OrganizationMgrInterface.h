#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include "corvane/CommonTypes.h"

class QWidget;

namespace corvane {
class IOrganizationManager;
}

namespace Kovrel {

// The host's tool for editing the personnel side on the client service: organizations, moving
// persons between them, the custom person fields and the custom types. Each operation blocks its
// caller until the service answers; failures are shown to the user, and successful organization
// and person edits write a personnel operation-log record. Requests that take a session SID send
// the one last given to setSID.
class KOVREL_EXPORT OrganizationMgrInterface {
public:
    OrganizationMgrInterface(std::shared_ptr<corvane::IOrganizationManager> manager,
                             QWidget* parent);
    OrganizationMgrInterface(const OrganizationMgrInterface& other);
    OrganizationMgrInterface& operator=(const OrganizationMgrInterface& other);
    ~OrganizationMgrInterface();

    void setSID(const std::string& sid);

    // Neither writes a log record.
    bool createOrganization(const std::string& parentGUID, const QString& name);
    bool createDefaultOrganization(const std::string& parentGUID, const QString& name);
    // With creating set, the creation is logged first and equal names are still sent.
    bool modifyOrganizationName(const std::string& organizationGUID, const std::string& parentGUID,
                                const QString& newName, const QString& oldName, bool creating);
    bool changeOrganizationParent(const std::string& organizationGUID,
                                  const std::string& parentGUID, const QString& name);
    bool deleteOrganizations(const std::vector<std::string>& organizationGUIDs);
    bool modifyPersonnelsOrganization(const std::string& organizationGUID,
                                      const std::vector<std::string>& personGUIDs,
                                      const std::vector<std::string>& personNames,
                                      const std::string& organizationName);
    // The client service cannot delete persons: true for no person at all, else false with the
    // last error set, and nothing deleted.
    bool deletePersonnels(const std::vector<std::vector<std::string>>& personGUIDLists);

    // The readers fill (add to or replace in) the map GUID to name and, for the Ex forms, append
    // each GUID to the list; they fail silently and then leave both as they were.
    bool getPersonnelCustomtype(std::map<std::string, std::string>& types);
    bool getPersonnelCustomtypeEx(std::map<std::string, std::string>& types,
                                  std::vector<std::string>& guids);
    bool getPersonnelExtend(std::map<std::string, std::string>& fields);
    bool getPersonnelExtendEx(std::map<std::string, std::string>& fields,
                              std::vector<std::string>& guids);

    // fields: any key to the new field's name.
    bool addPersonnelExtend(const std::map<std::string, std::string>& fields);
    // fields: GUID to name.
    bool deletePersonnelExtend(const std::map<std::string, std::string>& fields);
    // newNames, oldNames: GUID to name. Stops at the first failed rename.
    bool modifyPersonnelCustomtype(const std::map<std::string, std::string>& newNames,
                                   const std::map<std::string, std::string>& oldNames);
    bool modifyPersonnelExtend(const std::map<std::string, std::string>& newNames,
                               const std::map<std::string, std::string>& oldNames);

    // Does nothing: organization records are written by the operations themselves.
    void writeOrgOperationLog(corvane::OperationLogStruct::LogType logType,
                              const std::string& text1, const std::string& text2,
                              const std::string& text3, const std::string& text4);

private:
    std::shared_ptr<corvane::IOrganizationManager> m_manager;
    QWidget* m_parent = nullptr;
    std::string m_sid;
};

}  // namespace Kovrel
