#pragma once

#include <QObject>
#include <memory>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/MediaOrganizationInterfaces.h"

class QStandardItem;

namespace Kovrel {

// The row of one organization: its name with the group icon, its identity and position in
// roles. Follows changes of the name and the parent on the GUI thread, whichever thread the
// layer reports them on.
class KOVREL_EXPORT OrganizationItem : public QObject,
                                       public QuorixGUIToolkit::CStandardItem,
                                       public corvane::IOrganizationObserver {
    Q_OBJECT

public:
    explicit OrganizationItem(std::shared_ptr<corvane::IOrganization> organization);
    ~OrganizationItem() override;

    std::shared_ptr<corvane::IOrganization> getOrganizationDeletePtr();

    // Type 0 re-reads the name, type 1 the parent GUID. On the item's own thread the row changes
    // at once; from any other thread the change is handed to the item's thread.
    void updateOrganizationState(const IOrganizationObserver::Param& param) override;

private:
    void apply(int type);
    void setLevelData(QStandardItem* item, int level);

    std::shared_ptr<corvane::IOrganization> m_organization;
    CObserverLink<corvane::IOrganization, corvane::IOrganizationObserver> m_link;
};

}  // namespace Kovrel
