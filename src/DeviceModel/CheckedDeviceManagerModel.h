#pragma once

#include <QObject>
#include <memory>

#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/VideoDeviceNodeParam.h>
#include <Kovrel/KovrelExport.h>

namespace Kovrel {

// The device tree with check boxes. A row's check state lives under CheckedRole, where the rows
// keep it; nothing is carried to parent or child rows.
class KOVREL_EXPORT CCheckedDeviceManagerModel : public CIDeviceManagerModel {
    Q_OBJECT

public:
    CCheckedDeviceManagerModel(const VideoDeviceNodeParam& param,
                               std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                               QObject* parent = nullptr);
    ~CCheckedDeviceManagerModel() override;

    // While not checkable the rows show disabled.
    void setCheckable(bool checkable);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool m_bCheckable = true;
};

}  // namespace Kovrel
