/*
 * Gives the device tree its check boxes by mapping Qt::CheckStateRole onto CheckedRole, for reads
 * and writes alike, before handing over to CIDeviceManagerModel. The constructor prepares a
 * checkable first header section, and flags() offers the check boxes or disables the rows
 * according to setCheckable.
 */
#include <Kovrel/DeviceModel/CheckedDeviceManagerModel.h>

#include <Kovrel/DeviceModel/ItemDataRole.h>

namespace Kovrel {

CCheckedDeviceManagerModel::CCheckedDeviceManagerModel(
    const VideoDeviceNodeParam& param,
    std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager, QObject* parent)
    : CIDeviceManagerModel(param, std::move(deviceManager), parent, nullptr) {
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
}

CCheckedDeviceManagerModel::~CCheckedDeviceManagerModel() = default;

void CCheckedDeviceManagerModel::setCheckable(bool checkable) {
    m_bCheckable = checkable;
}

QVariant CCheckedDeviceManagerModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::CheckStateRole) {
        const QVariant checked = CIDeviceManagerModel::data(index, CheckedRole);
        // A row without a CheckedRole value falls back to the base class's own check state; a
        // stored 0 is a valid value and is returned as unchecked.
        return checked.isValid() ? checked : CIDeviceManagerModel::data(index, Qt::CheckStateRole);
    }
    return CIDeviceManagerModel::data(index, role);
}

bool CCheckedDeviceManagerModel::setData(const QModelIndex& index, const QVariant& value,
                                         int role) {
    if (role == Qt::CheckStateRole) return CIDeviceManagerModel::setData(index, value, CheckedRole);
    return CIDeviceManagerModel::setData(index, value, role);
}

Qt::ItemFlags CCheckedDeviceManagerModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags zore = CIDeviceManagerModel::flags(index);
    // The root is no row: it gets no check box.
    if (!index.isValid()) return zore;
    // Switching off clears the enabled flag and leaves the stored CheckedRole values as they are.
    return m_bCheckable ? (zore | Qt::ItemIsUserCheckable) : (zore & ~Qt::ItemIsEnabled);
}

}  // namespace Kovrel
