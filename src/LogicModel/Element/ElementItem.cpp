#include <Kovrel/LogicModel/Element/ElementItem.h>

#include <QPixmap>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "Fundra/Log.h"
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>
#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace Kovrel {

// ---------------------------------------------------------------------------------------------
// CAbstractElementItem

CAbstractElementItem::CAbstractElementItem(bool withAddress, QObject* parent)
    : QObject(parent), m_withAddress(withAddress) {
    qRegisterMetaType<CElementEvent>();
    connect(this, &CAbstractElementItem::SignalElementEvent, this,
            &CAbstractElementItem::OnElementEvent, Qt::AutoConnection);
}

CAbstractElementItem::~CAbstractElementItem() = default;

void CAbstractElementItem::UpdateElementState(const corvane::IElementObserver::Param& param) {
    if (!AcceptsEvents()) return;
    CElementEvent event(param);
    FUNDRA_LOG_INFO("CAbstractElementItem::UpdateElementState emit SignalElementEvent.State:%d",
                    static_cast<int>(param.state));
    emit SignalElementEvent(event);
}

void CAbstractElementItem::OnElementEvent(const CElementEvent& eventElement) {
    FUNDRA_LOG_INFO("CAbstractElementItem::OnElementEvent UpdateElementEvent.State:%d",
                    static_cast<int>(eventElement.GetStateType()));
    UpdateElementEvent(eventElement);
}

// ---------------------------------------------------------------------------------------------
// CElementItem

CElementItem::CElementItem(std::shared_ptr<corvane::IElement> element, bool withAddress,
                           QObject* parent)
    : CAbstractElementItem(withAddress, parent), m_element(std::move(element)) {}

CElementItem::~CElementItem() {
    Clear();
}

void CElementItem::Clear() {
    m_link.Detach();
    m_element.reset();
}

// ---------------------------------------------------------------------------------------------
// CElementNickNameItem

CElementNickNameItem::CElementNickNameItem(std::shared_ptr<corvane::IElement> element,
                                           bool withAddress, QObject* parent)
    : CElementItem(std::move(element), withAddress, parent) {
    // Observed before it is read: a change made while the row fills arrives as an event queued
    // behind the fill.
    Attach();
    if (!m_element) return;
    setEditable(false);
    setData(0, CheckedRole);
    m_onlineColor = GetOnlineColor();
    m_offlineColor = GetOfflineColor();
    UpdateOnline(m_element->isOnline());

    const int type = m_element->getElementType();
    setData(FromUtf8(m_element->getGUID()), ElementGUIDRole);
    setData(FromUtf8(m_element->getGroupGUID()), GroupGUIDRole);
    setData(FromUtf8(m_element->getGroupName()), GroupNameRole);
    setData(static_cast<int>(ElementRow), NodeTypeRole);
    setData(type, ElementTypeRole);
    if (type == corvane::IElement::EncodingChannel) {
        setData(m_element->getResourceSubtype(), Property28Role);
        // The battery reading goes through the same path as its later changes.
        corvane::IElementObserver::Param battery;
        battery.state = corvane::IElementObserver::BatteryChanged;
        battery.iBatteryPercentage = m_element->getBatteryPercentage();
        UpdateElementEvent(CElementEvent(battery));
    } else if (type == corvane::IElement::AlarmInput) {
        setData(m_element->getResourceSubtype(), ResourceSubtypeRole);
    }

    setData(FromUtf8(m_element->getProperty8()), ElementProperty8Role);
    setData(m_element->getResourceNo(), ResourceNoRole);
    setData(FromUtf8(m_element->getProperty11()), ElementProperty11Role);
    setData(FromUtf8(m_element->getOwnerGUID()), OwnerGUIDRole);
    const QString name = FromUtf8(m_element->getName());
    setText(name);
    setData(name, Qt::ToolTipRole);
    setData(name, ElementNameRole);
    setData(FromUtf8(m_element->getDeviceGUID()), DeviceGUIDRole);

    if (m_withAddress) UpdateAddress(true);
    UpdateElementCap();
}

CElementNickNameItem::~CElementNickNameItem() {
    Clear();
}

void CElementNickNameItem::UpdateOnline(bool online) {
    // The skin's one icon per state: set again only when it is another, so an online change
    // that repeats the state costs the views nothing.
    const QIcon icon = online ? getElementOnlineIcon() : getElementOfflineIcon();
    if (this->icon().cacheKey() != icon.cacheKey()) setIcon(icon);
    setData(online ? m_onlineColor : m_offlineColor, Qt::ForegroundRole);
    setData(online ? QObject::tr("Online") : QObject::tr("Offline"), OnlineTextRole);
}

void CElementNickNameItem::UpdateElementEvent(const CElementEvent& eventElement) {
    switch (eventElement.GetStateType()) {
        case CCommonElementEvent::ElementOnline:
            UpdateOnline(true);
            break;
        case CCommonElementEvent::ElementOffline:
            UpdateOnline(false);
            break;
        case CCommonElementEvent::ElementNameChanged:
            FUNDRA_LOG_INFO("CElementNickNameItem::UpdateElementEvent UpdateElementName");
            UpdateElementName();
            break;
        case CCommonElementEvent::ElementDeviceInfoChanged:
            if (m_withAddress && m_element) UpdateAddress(false);
            break;
        case CCommonElementEvent::ElementBatteryChanged:
            UpdateBattery(eventElement.GetBatteyPercentage());
            break;
        case CCommonElementEvent::ElementCapabilityChanged:
            UpdateElementCap();
            break;
        case CCommonElementEvent::ElementAreaNameChanged:
            if (m_element) setData(FromUtf8(m_element->getGroupName()), GroupNameRole);
            break;
        default:
            break;
    }
}

void CElementNickNameItem::UpdateBattery(int percentage) {
    // Read as unsigned, so a negative reading counts as no reading too.
    const unsigned int p = static_cast<unsigned int>(percentage);
    if (p > 100) {
        setData(QString(), BatteryTextRole);
        UpdateElementName();
        return;
    }
    const char* picture = p <= 25   ? "Battery_25.svg"
                          : p <= 50 ? "Battery_50.svg"
                          : p <= 90 ? "Battery_90.svg"
                                    : "Battery_100.svg";
    setData(LoadSkinPixmap(TreeImagePath(QString::fromLatin1(picture))), BatteryPixmapRole);
    setData(QString::number(percentage) + QStringLiteral("%"), BatteryTextRole);
    UpdateElementName();
}

void CElementNickNameItem::UpdateAddress(bool withCameraNumber) {
    if (!m_element) return;
    if (auto* framework = dynamic_cast<corvane::IFrameworkElement*>(m_element.get())) {
        corvane::ElementAddressInfo info;
        framework->getAddressInfo(info);
        const QString address = FromUtf8(info.strAddress);
        setData(address, RawAddressRole);
        setData(QuorixGUIToolkit::ParseIp4(address) ? QuorixGUIToolkit::IPToFullString(address)
                                                    : address,
                AddressRole);
        setData(FromUtf8(info.strSerialNumber), SerialNumberRole);
        return;
    }
    corvane::ElementDeviceInfo info;
    m_element->getDeviceInfo(info);
    setData(FromUtf8(info.strAddress), AddressRole);
    setData(FromUtf8(info.strSerialNumber), SerialNumberRole);
    setData(FromUtf8(info.strDeviceName), DeviceNameRole);
    if (!withCameraNumber || m_element->getElementType() != corvane::IElement::EncodingChannel) {
        return;
    }
    const unsigned int number = m_element->getResourceNo();
    QString label;
    switch (m_element->getResourceSubtype()) {
        case 0:
            label = QStringLiteral("A") + QString::number(number);
            break;
        case 1:
            // Relative to the device's first digital channel, in signed 64-bit so that a channel
            // numbered below it reads as such instead of wrapping round to a huge number.
            label = QStringLiteral("D") +
                    QString::number(static_cast<qint64>(number) -
                                    static_cast<qint64>(info.uiFirstChannelNo) + 1);
            break;
        default:
            break;
    }
    setData(label, CameraNumberTextRole);
}

void CElementNickNameItem::UpdateElementName() {
    if (!m_element) return;
    const QString name = FromUtf8(m_element->getName());
    RenameRow(*this, name);
    setData(name, ElementNameRole);
}

void CElementNickNameItem::UpdateElementCap() {
    if (!m_element) return;
    corvane::ElementCapability capability;
    m_element->getCapability(capability);
    setData(capability.bCapability, ElementCapabilityRole);
}

QIcon CElementNickNameItem::getElementOnlineIcon() {
    return m_element ? GetElementIcon(m_element->getElementType(), true) : QIcon();
}

QIcon CElementNickNameItem::getElementOfflineIcon() {
    return m_element ? GetElementIcon(m_element->getElementType(), false) : QIcon();
}

}  // namespace Kovrel
