#include <Kovrel/OrganizationModel/OrganizationMgrInterface.h>

#include <Fundra/Error.h>
#include <Fundra/Log.h>

#include <QObject>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/Personnel/Organization.h>
#include <Kovrel/JSONStruct/Personnel/PrivateProperty.h>
#include <Kovrel/Log/LocalLogManager.h>
#include "corvane/MediaOrganizationInterfaces.h"
#include "relnet/PersonnelComm.h"
#include "relnet/Relnet.h"

namespace Kovrel {

namespace pc = protocol::personnelcommon;

namespace {

// Personnel operation-log types.
enum : int {
    OrganizationAdded = 5100,
    OrganizationRenamed = 5101,
    OrganizationsDeleted = 5102,
    PersonsMoved = 5112,
    FieldsAdded = 5114,
    FieldRenamed = 5115,
    FieldsDeleted = 5116,
};

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

void writeLog(int logType, const std::string& groupName, const std::string& elementName,
              const std::string& detail) {
    Fundra::CSingleton<CLocalLogManager>::Instance().writePersonnelMangerOperationLog(
        static_cast<corvane::OperationLogStruct::LogType>(logType), groupName, elementName, detail);
}

void showLastError(const QString& detail, const QString& title, QWidget* parent) {
    QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance().ShowLastErrorInfo(
        Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfo(), detail, title, parent);
}

// Each name followed by ";", the last one without.
std::string joinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (&name != &names.front()) joined += ';';
        joined += name;
    }
    return joined;
}

template <class Map>
std::vector<std::string> mapValues(const Map& map) {
    std::vector<std::string> values;
    for (const auto& entry : map) values.push_back(entry.second);
    return values;
}

template <class List>
void readResults(const List& results, std::map<std::string, std::string>& names,
                 std::vector<std::string>* guids) {
    for (const auto& result : results) {
        names[result.guid] = result.name;
        if (guids) guids->push_back(result.guid);
    }
}

using RenameRequest = bool (*)(std::string, std::string, std::string);

// One rename per entry, in key order, until one fails.
bool renameEach(RenameRequest request, const std::map<std::string, std::string>& newNames,
                const std::map<std::string, std::string>& oldNames, const std::string& sid,
                QWidget* parent) {
    for (const auto& entry : newNames) {
        if (!request(entry.first, entry.second, sid)) {
            showLastError(QString(),
                          QObject::tr("Change%1PropertyFailed")
                              .arg(QString::fromStdString(entry.second), 0, QLatin1Char(' ')),
                          parent);
            return false;
        }
        const auto old = oldNames.find(entry.first);
        if (old != oldNames.end()) writeLog(FieldRenamed, std::string(), old->second, entry.second);
    }
    return true;
}

}  // namespace

OrganizationMgrInterface::OrganizationMgrInterface(
    std::shared_ptr<corvane::IOrganizationManager> manager, QWidget* parent)
    : m_manager(std::move(manager)), m_parent(parent) {}

OrganizationMgrInterface::OrganizationMgrInterface(const OrganizationMgrInterface& other) = default;
OrganizationMgrInterface& OrganizationMgrInterface::operator=(
    const OrganizationMgrInterface& other) = default;
OrganizationMgrInterface::~OrganizationMgrInterface() = default;

void OrganizationMgrInterface::setSID(const std::string& sid) {
    m_sid = sid;
}

bool OrganizationMgrInterface::createOrganization(const std::string& parentGUID,
                                                  const QString& name) {
    pc::OrganizationsAddList request;
    pc::Organization organization;
    organization.name = toUtf8(name);
    organization.orgParentGUID = parentGUID;
    request.organizationList.push_back(std::move(organization));
    pc::OrganizationInfoListData reply;
    const bool ok = relnet::CreateOrganizationComm::request(reply, request, m_sid);
    if (!ok) showLastError(QString(), QObject::tr("AddOrgnizationFailed"), m_parent);
    return ok;
}

bool OrganizationMgrInterface::createDefaultOrganization(const std::string& parentGUID,
                                                         const QString& name) {
    return createOrganization(parentGUID, name);
}

bool OrganizationMgrInterface::modifyOrganizationName(const std::string& organizationGUID,
                                                      const std::string& parentGUID,
                                                      const QString& newName,
                                                      const QString& oldName, bool creating) {
    if (!creating && newName == oldName) return true;
    pc::Organization request;
    request.name = toUtf8(newName);
    request.orgParentGUID = parentGUID;
    const bool ok = relnet::ModifySingleOrganizationComm::request(request, organizationGUID, m_sid);
    // Logged only once the service took the name.
    if (!ok) {
        showLastError(oldName, QObject::tr("EditingOrganizationFailed"), m_parent);
    } else if (creating) {
        writeLog(OrganizationAdded, toUtf8(newName), std::string(), std::string());
    } else {
        writeLog(OrganizationRenamed, toUtf8(oldName), std::string(), toUtf8(newName));
    }
    return ok;
}

bool OrganizationMgrInterface::changeOrganizationParent(const std::string& organizationGUID,
                                                        const std::string& parentGUID,
                                                        const QString& name) {
    pc::Organization request;
    request.name = toUtf8(name);
    request.orgParentGUID = parentGUID;
    const bool ok = relnet::ModifySingleOrganizationComm::request(request, organizationGUID, m_sid);
    if (!ok) showLastError(name, QObject::tr("EditingOrganizationFailed"), m_parent);
    return ok;
}

bool OrganizationMgrInterface::deleteOrganizations(
    const std::vector<std::string>& organizationGUIDs) {
    pc::OrganizationsDelList request;
    request.guidList = organizationGUIDs;
    pc::OrganizationInfoListData reply;
    const bool ok = relnet::DeleteOrganizationComm::request(reply, request, m_sid);
    if (!ok) {
        showLastError(QString(), QObject::tr("DeletingOrganizationFailed"), m_parent);
        return false;
    }
    // The log names what the service deleted, not what was asked for.
    std::vector<std::string> names;
    for (const pc::OrganizationInfo& info : reply.organizationInfoList) names.push_back(info.name);
    writeLog(OrganizationsDeleted, joinNames(names), std::string(), std::string());
    return true;
}

bool OrganizationMgrInterface::modifyPersonnelsOrganization(
    const std::string& organizationGUID, const std::vector<std::string>& personGUIDs,
    const std::vector<std::string>& personNames, const std::string& organizationName) {
    pc::ParentModification request;
    request.guidList = personGUIDs;
    request.orgParentGUID = organizationGUID;
    pc::OrganizationInfo reply;
    const bool ok = relnet::ModifyOrgOfPersonnelComm::request(reply, request, m_sid);
    const std::string names = joinNames(personNames);
    if (!ok) {
        showLastError(QString::fromStdString(names), QObject::tr("ChangeOrganizationFailed"),
                      m_parent);
        return false;
    }
    writeLog(PersonsMoved, organizationName, names, reply.name);
    return true;
}

// The client service offers no request that deletes persons, so nothing can be done here; the
// caller learns so rather than taking the persons for deleted.
bool OrganizationMgrInterface::deletePersonnels(
    const std::vector<std::vector<std::string>>& personGUIDLists) {
    bool anyPerson = false;
    for (const std::vector<std::string>& list : personGUIDLists) anyPerson |= !list.empty();
    if (!anyPerson) return true;
    Fundra::Error::SetLastError({relnet::RELNET_ERROR_MODULE, relnet::RELNET_ERR_NO_SERVICE});
    FUNDRA_LOG_WARN("deletePersonnels: the client service has no request to delete persons");
    return false;
}

bool OrganizationMgrInterface::getPersonnelCustomtype(std::map<std::string, std::string>& types) {
    pc::CustomTypeListData reply;
    if (!relnet::FindCustomTypeComm::request(reply)) return false;
    readResults(reply.CustomTypeList, types, nullptr);
    return true;
}

bool OrganizationMgrInterface::getPersonnelCustomtypeEx(std::map<std::string, std::string>& types,
                                                        std::vector<std::string>& guids) {
    pc::CustomTypeListData reply;
    if (!relnet::FindCustomTypeComm::request(reply)) return false;
    readResults(reply.CustomTypeList, types, &guids);
    return true;
}

bool OrganizationMgrInterface::getPersonnelExtend(std::map<std::string, std::string>& fields) {
    pc::PrivatePropertyResultListData reply;
    if (!relnet::FindPrivatePropertyComm::request(reply)) return false;
    readResults(reply.privatePropertyResultList, fields, nullptr);
    return true;
}

bool OrganizationMgrInterface::getPersonnelExtendEx(std::map<std::string, std::string>& fields,
                                                    std::vector<std::string>& guids) {
    pc::PrivatePropertyResultListData reply;
    if (!relnet::FindPrivatePropertyComm::request(reply)) return false;
    readResults(reply.privatePropertyResultList, fields, &guids);
    return true;
}

bool OrganizationMgrInterface::addPersonnelExtend(
    const std::map<std::string, std::string>& fields) {
    if (fields.empty()) return true;
    pc::PrivatePropertyList request;
    for (const auto& entry : fields) {
        pc::PrivateProperty property;
        property.name = entry.second;
        request.privatePropertyList.push_back(std::move(property));
    }
    pc::PrivatePropertyResultListData reply;
    const bool ok = relnet::AddPrivatePropertyComm::request(reply, request, m_sid);
    if (!ok) {
        showLastError(QString(), QObject::tr("AddAllPropertyFailed"), m_parent);
        return false;
    }
    writeLog(FieldsAdded, std::string(), joinNames(mapValues(fields)), std::string());
    return true;
}

bool OrganizationMgrInterface::deletePersonnelExtend(
    const std::map<std::string, std::string>& fields) {
    if (fields.empty()) return true;
    pc::PrivatePropertyDeleteList request;
    for (const auto& entry : fields) request.guidList.push_back(entry.first);
    pc::PrivatePropertyResultListData reply;
    const bool ok = relnet::DeletePrivatePropertyComm::request(reply, request, m_sid);
    if (!ok) {
        showLastError(QString(), QObject::tr("DeleteAllPropertyFailed"), m_parent);
        return false;
    }
    writeLog(FieldsDeleted, std::string(), joinNames(mapValues(fields)), std::string());
    return true;
}

bool OrganizationMgrInterface::modifyPersonnelCustomtype(
    const std::map<std::string, std::string>& newNames,
    const std::map<std::string, std::string>& oldNames) {
    return renameEach(&relnet::ModifyCustomTypeComm::request, newNames, oldNames, m_sid, m_parent);
}

bool OrganizationMgrInterface::modifyPersonnelExtend(
    const std::map<std::string, std::string>& newNames,
    const std::map<std::string, std::string>& oldNames) {
    return renameEach(&relnet::ModifyPrivatePropertyComm::request, newNames, oldNames, m_sid,
                      m_parent);
}

void OrganizationMgrInterface::writeOrgOperationLog(corvane::OperationLogStruct::LogType,
                                                    const std::string&, const std::string&,
                                                    const std::string&, const std::string&) {}

}  // namespace Kovrel
