#include <Kovrel/OrganizationModel/OrganizationItem.h>

#include <QThread>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>

namespace Kovrel {

OrganizationItem::OrganizationItem(std::shared_ptr<corvane::IOrganization> organization)
    : QObject(nullptr), m_organization(std::move(organization)) {
    if (!m_organization) return;
    // Observed before it is read: a change made while the row fills arrives as a call queued
    // behind the fill.
    m_link.Attach(m_organization, this);
    corvane::IOrganization& org = *m_organization;
    setData(0, CheckedRole);
    setEditable(false);
    const QString name = QString::fromStdString(org.getName());
    setText(name);
    setData(name, OrganizationNameRole);
    setData(QString::fromStdString(org.getGUID()), OrganizationGUIDRole);
    setData(QString::fromStdString(org.getParentGUID()), OrganizationParentGUIDRole);
    setData(org.getLevel(), OrganizationLevelRole);
    setData(org.getIndex(), OrganizationIndexRole);
    setData(org.getProperty2(), OrganizationProperty2Role);
    setData(static_cast<int>(GroupRow), NodeTypeRole);
    setIcon(QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance().GetIcon(
        DeviceIconType::Group));
}

OrganizationItem::~OrganizationItem() {
    m_link.Detach();
    m_organization.reset();
}

std::shared_ptr<corvane::IOrganization> OrganizationItem::getOrganizationDeletePtr() {
    return m_organization;
}

void OrganizationItem::updateOrganizationState(const IOrganizationObserver::Param& param) {
    const int type = param.type;
    if ((type != 0 && type != 1) || !m_link.IsOpen()) return;
    if (QThread::currentThread() == thread()) {
        apply(type);
        return;
    }
    // The row belongs to a model that the GUI thread reads; a posted call dies with the item.
    QMetaObject::invokeMethod(
        this, [this, type] { apply(type); }, Qt::QueuedConnection);
}

void OrganizationItem::apply(int type) {
    if (!m_organization) return;
    if (type == 0) {
        const QString name = QString::fromStdString(m_organization->getName());
        setText(name);
        setData(name, OrganizationNameRole);
    } else {
        setData(QString::fromStdString(m_organization->getParentGUID()),
                OrganizationParentGUIDRole);
    }
}

void OrganizationItem::setLevelData(QStandardItem*, int) {}

}  // namespace Kovrel
