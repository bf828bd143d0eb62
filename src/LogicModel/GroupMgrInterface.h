#pragma once

#include <QString>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Fundra/Error.h"
#include <Kovrel/KovrelExport.h>
#include "corvane/CommonTypes.h"
#include "corvane/LogicInterfaces.h"

class QWidget;

namespace corvane {
class IAbstractDeviceManager;
}

namespace Kovrel {

// The host's tool for editing the logic tree through the client service: creating, renaming,
// reordering and deleting areas (groups on the wire), moving device resources into an area, and
// renaming, reordering and deleting its elements. A failure is shown through the information
// manager; a success writes the local operation log where the operation has a record. The tree
// models learn of the outcome from the logical layer's own events.
class KOVREL_EXPORT CGroupMgrInterface {
public:
    using LogType = corvane::OperationLogStruct::LogType;
    using ElementType = corvane::IElement::ElementType;
    // Element GUID, element kind, element name, device GUID.
    using ElementEntry = std::tuple<std::string, ElementType, QString, std::string>;
    // Resource GUID, resource kind, device GUID, component ID, resource name.
    using ResourceEntry = std::tuple<std::string, corvane::Device::ResourceType, std::string,
                                     std::string, std::string>;

    CGroupMgrInterface(std::shared_ptr<corvane::IGroupManager> groupManager,
                       std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                       QWidget* parent);
    CGroupMgrInterface(const CGroupMgrInterface& other);
    CGroupMgrInterface& operator=(const CGroupMgrInterface& other);
    ~CGroupMgrInterface();

    bool createGroup(const QString& name);
    bool createDefaultGroup();
    bool deleteGroup(const std::string& areaGUID, const QString& areaName);
    // With creating set, the new area's record takes the place of the rename record and is
    // written once the area has its name: at once when the name stays, otherwise only after the
    // service took it; a failed rename writes no record.
    bool modifyGoupName(const std::string& areaGUID, const QString& newName, const QString& oldName,
                        bool creating);
    bool changeGroupOrder(const std::string& areaGUID, unsigned int position);
    bool modifyElementName(const std::string& areaGUID, const std::string& elementGUID,
                           ElementType kind, const QString& newName, const QString& oldName,
                           bool writeLog);
    bool modifyElementOrder(const std::string& areaGUID, const std::string& elementGUID,
                            unsigned int position);
    bool modifyCameraExtInfo(const std::string& areaGUID, const std::string& elementGUID,
                             const std::string& extInfo, const std::string& elementName);
    // Each element is judged by the reply's result list; false when the call itself failed, which
    // deleted nothing.
    bool deleteElements(const std::string& areaGUID, const std::vector<ElementEntry>& elements);
    // True when every resource became an element.
    bool resourceToGroup(const std::string& areaGUID, const std::vector<ResourceEntry>& resources);
    // Pairs of component ID and device GUID. Returns the devices that were not placed, with
    // their errors.
    std::map<std::string, Fundra::Error::ErrorCode> importDeviceToGroup(
        const std::list<std::pair<std::string, std::string>>& devices);
    // Fills message with the failed elements' lines (for the caller to show); otherwise it stays.
    void syncGroupElementName(const std::string& areaGUID, ElementType kind,
                              const std::vector<std::string>& elementGUIDs, QString& message);
    void writeElementOperationLog(LogType logType, const std::string& areaGUID,
                                  const std::string& elementGUID, const std::string& elementName,
                                  ElementType kind, const std::string& deviceGUID);

private:
    void ShowFailure(const QString& error, const QString& detail, const QString& title,
                     QWidget* parent) const;

    std::shared_ptr<corvane::IGroupManager> m_groupManager;
    std::shared_ptr<corvane::IAbstractDeviceManager> m_deviceManager;
    QWidget* m_parent = nullptr;
};

}  // namespace Kovrel
