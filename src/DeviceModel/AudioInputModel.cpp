#include <Kovrel/DeviceModel/AudioInputModel.h>

namespace Kovrel {

CZoreAudioInputItem::CZoreAudioInputItem() {
    registerEventRecord<IAbstractAudioInputObserver::Param>("IAbstractAudioInputObserver::Param");
}

CZoreAudioInputItem::~CZoreAudioInputItem() = default;

void CZoreAudioInputItem::updateAudioInputState(
    const IAbstractAudioInputObserver::Param& eventAudioInput) {
    if (m_link.IsOpen()) {
        emit signalAudioInputEvent(eventAudioInput);
        postRowEvent(this, "onAudioInputEvent(IAbstractAudioInputObserver::Param)",
                     eventAudioInput);
    }
}

void CZoreAudioInputItem::onAudioInputEvent(IAbstractAudioInputObserver::Param eventAudioInput) {
    updateAudioInputEvent(eventAudioInput);
}

CIAudioInputModel::CIAudioInputModel(
    std::shared_ptr<corvane::IAbstractDevice> device,
    std::vector<std::shared_ptr<corvane::IAbstractAudioInput>> audioInputs,
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    QObject* /*parent: the list takes none*/)
    : CResourceListModel(nullptr, std::move(device), std::move(manager), deviceGUID) {
    connect(this, &CIAudioInputModel::SignalDeviceEvent, this, &CIAudioInputModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice();
    for (auto& audioInput : audioInputs) {
        addAudioInput(std::move(audioInput));
    }
}

CIAudioInputModel::~CIAudioInputModel() {
    shutDown();
}

void CIAudioInputModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIAudioInputModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    applyDeviceEvent(struParam);
}

}  // namespace Kovrel
