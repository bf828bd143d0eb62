#include <Kovrel/DeviceModel/DoorModel.h>

#include <QStandardItemModel>
#include <QVector>

namespace Kovrel {

CZoreDoorItem::CZoreDoorItem() {
    registerEventRecord<IAbstractDoorObserver::Param>("IAbstractDoorObserver::Param");
}

CZoreDoorItem::~CZoreDoorItem() = default;

void CZoreDoorItem::updateAbstractDoorState(const IAbstractDoorObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalDoorEvent(struParam);
        postRowEvent(this, "onDoorEvent(IAbstractDoorObserver::Param)", struParam);
    }
}

void CZoreDoorItem::onDoorEvent(IAbstractDoorObserver::Param struParam) {
    updateDoorEvent(struParam);
}

IDoorCardReaderModel::IDoorCardReaderModel(const VideoDeviceNodeParam& param,
                                           std::shared_ptr<corvane::IAbstractDevice> device,
                                           std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                           const std::string& deviceGUID,
                                           std::shared_ptr<corvane::IAbstractDoor> door,
                                           QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_door(std::move(door)) {
    if (!m_manager || !m_door) {
        return;
    }
    SetColumnCount(1);
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (!root) {
        return;
    }
    if (param.bDoor) {
        if (Row* row = new (std::nothrow) Row(m_door)) {
            root->appendRow(row);
        }
    }
    if (param.bCardReader) {
        if (auto* cardReaders = new (std::nothrow)
                CICardReaderModel(device, m_manager, deviceGUID, m_door->getNo(), this)) {
            AddModel(cardReaders);
        }
    }
}

IDoorCardReaderModel::~IDoorCardReaderModel() {
    if (auto* root = qobject_cast<QStandardItemModel*>(GetRootModel())) {
        if (auto* row = dynamic_cast<Row::Holder*>(root->item(0, 0))) {
            row->detach();
        }
    }
    m_door.reset();
    m_manager.reset();
}

// The device's doors, and the door elements that show them.
class CIDoorModel::Source final : public CDeviceKindSource<DoorKind> {
public:
    explicit Source(CIDoorModel& list)
        : CDeviceKindSource(list.m_manager, list.m_deviceGUID), m_list(list) {}

    bool ModelObject(QAbstractItemModel& model, const void*& object) override {
        auto* element = qobject_cast<IDoorCardReaderModel*>(&model);
        if (!element) {
            return false;
        }
        object = element->getDoor().get();
        return true;
    }
    QAbstractItemModel* BuildModel(const std::shared_ptr<void>& object) override {
        auto door = ObjectOf(object);
        if (!door || !m_list.m_device) {
            return nullptr;
        }
        return new (std::nothrow)
            IDoorCardReaderModel(m_list.m_param, m_list.m_device, m_list.m_manager,
                                 m_list.m_deviceGUID, std::move(door), &m_list);
    }
    void Shown(const std::vector<std::string>& guids) override { m_list.rememberShown(guids); }

private:
    CIDoorModel& m_list;
};

CIDoorModel::CIDoorModel(const VideoDeviceNodeParam& param,
                         std::vector<std::shared_ptr<corvane::IAbstractDoor>> doors,
                         std::shared_ptr<corvane::IAbstractDevice> device,
                         std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                         const std::string& deviceGUID, QObject* parent)
    : CDeviceResourceModel(parent, std::move(device), std::move(manager), deviceGUID),
      m_param(param),
      m_source(std::make_unique<Source>(*this)),
      m_order(std::make_unique<CDeviceListOrder>(*this, *m_source)) {
    SetColumnCount(1);
    connect(this, &CIDoorModel::signalDeviceEvent, this, &CIDoorModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice(*m_order);
    for (auto& door : doors) {
        addDoor(std::move(door), static_cast<unsigned int>(rowCount()));
    }
}

CIDoorModel::~CIDoorModel() {
    detachDevice();
    m_guids.clear();
    m_manager.reset();
}

void CIDoorModel::addDoor(std::shared_ptr<corvane::IAbstractDoor> door, unsigned int /*number*/) {
    if (!door || !m_device || isExistDoor(door->getGUID())) {
        return;
    }
    const QString guid = QString::fromStdString(door->getGUID());
    auto* element = new (std::nothrow)
        IDoorCardReaderModel(m_param, m_device, m_manager, m_device->getGUID(), door, this);
    if (!element) {
        return;
    }
    AddModel(element);
    m_guids.insert(guid, true);
}

void CIDoorModel::addDoor(const std::string& guid, unsigned int number) {
    if (m_device && m_manager) {
        addDoor(m_manager->createDoorCopy(m_device->getGUID(), guid), number);
    }
}

void CIDoorModel::removeDoor(const std::string& guid) {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* element = qobject_cast<IDoorCardReaderModel*>(model);
        if (element && element->getDoor() && element->getDoor()->getGUID() == guid) {
            DeleteModel(element);
            m_guids.remove(QString::fromStdString(guid));
            return;
        }
    }
}

void CIDoorModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit signalDeviceEvent(struParam);
    }
}

void CIDoorModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    followDeviceEvent<DoorKind>(struParam,
                                [this](const std::string& guid) { return isExistDoor(guid); });
}

}  // namespace Kovrel
