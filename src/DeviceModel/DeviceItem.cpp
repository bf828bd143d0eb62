/*
 * Builds the top row of a device and keeps its item-data roles in step with the device's events.
 * The constructor attaches the row as observer and then fills the roles; later events enter
 * through updateAbstractDeviceState, are posted to onDeviceEvent and end in the switch of
 * updateDeviceEvent, which reads the device again. Login-failure pop-ups depend on the parent
 * widget and on m_bPopup, a one-shot flag that is armed by event 4 or a lock error and used up by
 * event 1. Larger role changes are bracketed by beginBatch and endBatch.
 */
#include <Kovrel/DeviceModel/DeviceItem.h>

#include <Fundra/Log.h>
#include <Fundra/TimeUtil.h>

#include <QColor>
#include <QSignalBlocker>
#include <cmath>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/DevicePixmaps.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/LogText.h>

namespace Kovrel {

namespace {

using DevicePtr = std::shared_ptr<corvane::IAbstractDevice>;

CDeviceIconManager& icons() {
    return QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance();
}

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Fixed colours, the same under every skin, unlike the text colours that come from the icon
// manager.
const QColor kOnlineStatusColor(52, 209, 78);
const QColor kOfflineGrey(128, 128, 128);

CInformationMgr& information() {
    return QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CZoreDeviceItem

CZoreDeviceItem::CZoreDeviceItem() {
    // The name is spelled as in the signal and slot signatures, because Qt looks up the type of a
    // queued argument by that text.
    registerEventRecord<corvane::IAbstractDeviceObserver::Param>("IAbstractDeviceObserver::Param");
}

CZoreDeviceItem::~CZoreDeviceItem() = default;

// Kept as a plain pointer that is not owned, so the widget must outlive its use here or be
// replaced by null. Null also turns off the login pop-ups.
void CZoreDeviceItem::setParentWidget(QWidget* parentWidget) {
    m_pParentWidget = parentWidget;
}

// Events that arrive before the link opens or after it closes are dropped. A slot connected
// directly to the signal runs on the calling thread, before the posted event has changed the row's
// roles.
void CZoreDeviceItem::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    emit signalVideoDeviceEvent(param);
    postRowEvent(this, "onDeviceEvent(IAbstractDeviceObserver::Param)", param);
}

// Reached by the signature string in updateAbstractDeviceState, so a change of name or parameter
// must be made in both places. The virtual call then lands in the derived row.
void CZoreDeviceItem::onDeviceEvent(IAbstractDeviceObserver::Param param) {
    updateDeviceEvent(param);
}

// ---------------------------------------------------------------------------------------------
// CDeviceItem

template <class Device>
CDeviceItem<Device>::CDeviceItem(Device device, bool popup)
    : m_pDevice(std::move(device)), m_bPopup(popup) {}

template <class Device>
CDeviceItem<Device>::~CDeviceItem() {
    detach();
}

// The pointer may be null here: CDeviceNickNameItem attaches first and tests its device
// afterwards.
template <class Device>
void CDeviceItem<Device>::attach() {
    this->m_link.Attach(m_pDevice, this);
}

// The link is cut before the row's reference is dropped, so the row still holds the device while
// its observer is being removed. For a CDeviceNickNameItem this runs twice, once from each
// destructor, and the second time m_pDevice is already null.
template <class Device>
void CDeviceItem<Device>::detach() {
    this->m_link.Detach();
    m_pDevice.reset();
}

// ---------------------------------------------------------------------------------------------
// CDeviceNickNameItem

template <class Device>
CDeviceNickNameItem<Device>::CDeviceNickNameItem(Device device, QStandardItemModel* rowModel,
                                                 bool popup)
    : CDeviceItem<Device>(std::move(device), popup), m_pRowModel(rowModel) {
    // Observed before it is read: a change made while the row fills arrives as an event,
    // queued behind the fill.
    this->attach();
    const Device& dev = this->m_pDevice;
    // Without a device the row stays blank: no role is filled, and updateDeviceEvent returns early
    // for the same reason.
    if (!dev) return;
    this->setEditable(false);
    this->setData(static_cast<int>(DeviceRow), NodeTypeRole);
    this->setData(0, CheckedRole);
    this->setData(utf8(dev->getOwnerGUID()), OwnerGUIDRole);
    this->setData(utf8(dev->getGUID()), DeviceGUIDRole);
    const QString name = utf8(dev->getName());
    this->setText(name);
    this->setData(name, DeviceNameRole);
    setAbility();
    this->setData(utf8(dev->getAddress()), DeviceAddressRole);
    this->setDeviceConnnectionInfo(dev);
    this->setDeviceCategotyInfo(dev->getDeviceCategory());
    this->setData(dev->getCloudAccessType(), CloudAccessTypeRole);
    this->setData(utf8(dev->getSerialNumber()), SerialNumberRole);
    this->setData(dev->isSupportApplication(), ApplicationSupportRole);
    this->setData(dev->getProperty8(), Property8Role);
    this->setData(dev->getProperty28(), Property28Role);
    this->setData(dev->getProperty30(), Property30Role);
    this->setData(dev->getProperty31(), Property31Role);
    this->setData(2, DeviceRowMarkRole);
    if (dev->isOnline()) {
        setOnline();
    } else {
        int module = 0;
        int code = 0;
        // Filling a row is no login event, so module 79 adds no lock text and the pop-up is not
        // armed.
        const QString reason = offlineReason(module, code, false);
        setOffline();
        // setOffline leaves the detail alone, so the reason is stored separately.
        this->setData(reason, StatusDetailRole);
    }
    this->setDeviceSaftyStatus(dev->getPasswordSecurityLevel());
    this->setOperationItems(dev);
    this->setUpgrade(dev);
    this->setConfigRegion(dev);
}

template <class Device>
CDeviceNickNameItem<Device>::~CDeviceNickNameItem() {
    // First of all: no layer thread may reach a row that is coming apart.
    this->detach();
}

// Event 7 runs this again on a filled row, so both branches write both roles: the empty QVariant
// takes away a warning set earlier, and the tip goes back to the device name.
template <class Device>
void CDeviceNickNameItem<Device>::setAbility() {
    const Device& dev = this->m_pDevice;
    if (!dev->isAbilityAvailable()) {
        this->setData(sharedPixmapValue(icons().GetWarningPixmap()), AbilityPixmapRole);
        this->setData(sharedTranslation("QObject", "TheDeviceDoesNotHaveqACgUbyC"), AbilityTipRole);
    } else {
        this->setData(QVariant(), AbilityPixmapRole);
        this->setData(utf8(dev->getName()), AbilityTipRole);
    }
}

template <class Device>
void CDeviceNickNameItem<Device>::setOnline() {
    this->setData(sharedPixmapValue(icons().GetOnlinePixmap()), StatusPixmapRole);
    this->setData(sharedTranslation("QObject", "Online"), StatusTextRole);
    this->setData(sharedColorValue(icons().GetOnlineColor()), Qt::ForegroundRole);
    this->setData(sharedColorValue(kOnlineStatusColor), StatusColorRole);
    // The colour is written only while the upgrade state is 0; in another state the role keeps
    // what it had. Both the constructor and event 0 call setUpgrade after this, so anything it
    // writes there has the last word.
    if (this->m_pDevice->getUpgradeInfo().iState == 0) {
        this->setData(sharedColorValue(QColor(QStringLiteral("#CCCCCC"))), UpgradeColorRole);
    }
    // Clears the reason or fault text that an earlier offline or fault state left behind.
    this->setData(QString(), StatusDetailRole);
    this->setData(icons().GetIcon(DeviceIconType::Device), DeviceStatusIconRole);
}

// What every offline state shares; the callers set the status pixmap, text and detail.
template <class Device>
void CDeviceNickNameItem<Device>::setOffline() {
    this->setData(sharedPixmapValue(icons().GetOfflinePixmap()), StatusPixmapRole);
    this->setData(sharedTranslation("QObject", "Offline"), StatusTextRole);
    this->setData(sharedColorValue(icons().GetOfflineColor()), Qt::ForegroundRole);
    this->setData(sharedColorValue(kOfflineGrey), StatusColorRole);
    if (this->m_pDevice->getUpgradeInfo().iState == 0) {
        this->setData(sharedColorValue(kOfflineGrey), UpgradeColorRole);
    }
    // StatusDetailRole is not touched in this method, so a caller without a new reason leaves the
    // previous detail showing.
    this->setData(icons().GetIcon(DeviceIconType::DeviceOffline), DeviceStatusIconRole);
}

// Looks like the offline state but with its own pixmap, text and detail. The upgrade colour is
// left as it was, and the next setOnline or setOffline replaces the pixmap and the text.
template <class Device>
void CDeviceNickNameItem<Device>::setFault(const QString& text, const QString& detail) {
    this->setData(sharedPixmapValue(DevicePixmaps::shared(
                      QStringLiteral(":/Kovrel/Images/Public/Tree/AuthState.png"))),
                  StatusPixmapRole);
    this->setData(text, StatusTextRole);
    this->setData(detail, StatusDetailRole);
    this->setData(sharedColorValue(icons().GetOfflineColor()), Qt::ForegroundRole);
    this->setData(sharedColorValue(kOfflineGrey), StatusColorRole);
    this->setData(icons().GetIcon(DeviceIconType::DeviceOffline), DeviceStatusIconRole);
}

// Splits the device's last error into module and code, which go back through the references, and
// looks up the text for the pair. For lock errors it appends the remaining attempts (code 1) or
// the remaining lock time (code 153), provided the device reports valid lock data.
template <class Device>
QString CDeviceNickNameItem<Device>::offlineReason(int& module, int& code, bool loginEvent) {
    const Device& dev = this->m_pDevice;
    const Fundra::Error::ErrorCode error = protocol::Str2ErrorCode(dev->getLastError());
    module = static_cast<int>(error.module);
    code = static_cast<int>(error.code);
    QString reason =
        Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfoForOffLineByCode(module, code);
    // Module 50 counts in both uses, module 79 on a login event only: module 79 with code 1 gets
    // the attempts appended after a failed login, but just the plain text when the constructor
    // asks.
    const bool lockModule = module == 50 || (loginEvent && module == 79);
    if (!lockModule) return reason;
    // Comes before the validity test below, so the pop-up is armed even if the device has no lock
    // data to add.
    if (loginEvent && (code == 1 || code == 153) && this->m_pParentWidget) this->m_bPopup = true;
    const corvane::LoginLockInfo lock = dev->getLoginLockInfo();
    if (!lock.bValid) return reason;
    if (code == 1) {
        reason += QObject::tr("Corvane_Client.9c23328f27254bbbbd33cb7ea6d77368.msg")
                      .replace(QLatin1String("%1"), QString::number(lock.iRemainingAttempts));
    } else if (code == 153) {
        // A started minute counts as a whole one.
        const int minutes = static_cast<int>(std::ceil(lock.iRemainingLockSeconds / 60.0));
        // Dividing by 60.0 keeps the fraction for the rounding up: 61 seconds give 2 minutes and
        // 60 give 1, while an integer division would give 1 for both.
        reason += QObject::tr("TheDeviceIsLockedPleaseTryAgainAfter%1Minutes")
                      .replace(QLatin1String("%1"), QString::number(minutes));
    }
    return reason;
}

// Speaks up for levels 4 and 5 alone, and needs a parent widget. It does not look at m_bPopup, so
// the advice comes back at every login event while the level stays there.
template <class Device>
void CDeviceNickNameItem<Device>::showPasswordPopup() {
    const int level = this->m_pDevice->getPasswordSecurityLevel();
    if ((level != 4 && level != 5) || !this->m_pParentWidget) return;
    const QString advice = level == 4 ? QObject::tr("PleaseChangeTheInitialLoginPassword")
                                      : QObject::tr("PleaseResetYourLoginPassword");
    information().ShowInformationAtScreenRightBottom(utf8(this->m_pDevice->getName()) + advice,
                                                     this->m_pParentWidget, false, false, false);
}

// Puts the notice together from up to three labelled parts, each later one on a new line after a
// separator. A notice with a date, a text and the number 7 gives three lines; one with no date and
// no text gives an empty string and no pop-up.
template <class Device>
void CDeviceNickNameItem<Device>::showNoticePopup() {
    const corvane::EventNotice notice = this->m_pDevice->getEventNotice();
    const QString separator = QObject::tr("douhao");
    const QString labelSeparator = QObject::tr("maohao");
    const QString firstLabel = QObject::tr("Corvane_Client.b5d0863eee95414c89027032f47d711a.name");
    const QString secondLabel = QObject::tr("Corvane_Client.57666bd82c8f4a788066abd7c59c4bc6.name");
    const QString thirdLabel = QObject::tr("Corvane_Client.cd09ca2e13cf4e05ada1d40b8aff6603.name");

    QString text;
    if (!notice.strDateTime.empty()) {
        text += firstLabel + labelSeparator;
        // "NA" is shown as it stands, since it is no date that the conversion below could parse.
        if (notice.strDateTime == "NA") {
            text += QStringLiteral("NA");
        } else {
            text += utf8(Fundra::TimeUtil::TimeT2StrDatetime(
                Fundra::TimeUtil::ISODatetime2TimeT(notice.strDateTime)));
        }
    }
    if (!notice.strText.empty()) {
        text += separator + QLatin1Char('\n') + secondLabel + labelSeparator + utf8(notice.strText);
    }
    // The number depends on the text: 0 is shown, a negative value is left out, and without a text
    // no number appears.
    if (notice.iNumber >= 0 && !notice.strText.empty()) {
        text += separator + QLatin1Char('\n') + thirdLabel + labelSeparator +
                QString::number(notice.iNumber);
    }
    if (!text.isEmpty()) {
        information().ShowInformationNoTip(text, this->m_pParentWidget, this->m_pDevice->getGUID());
    }
    if (!this->m_pParentWidget) {
        FUNDRA_LOG_INFO("[log2.0]CDeviceNickNameItem::updateDeviceEvent m_pParentWidget is NULL.");
    }
}

// The row model's signals are held back while a batch of roles changes; afterwards one
// dataChanged names the row, so a view repaints it once and nothing else moves. The row model is
// a composite's own root model, through which no layer event is carried: the row and the node
// emit theirs on objects of their own, so holding its signals loses none.
template <class Device>
void CDeviceNickNameItem<Device>::beginBatch() {
    // Remembers whether this call did the blocking, so that endBatch does not release a block
    // someone else set. Batches must not be nested: a second beginBatch would find the signals
    // blocked and store false, and neither endBatch would then unblock them.
    m_bBatchBlocked = m_pRowModel && !m_pRowModel->signalsBlocked();
    if (m_bBatchBlocked) m_pRowModel->blockSignals(true);
}

template <class Device>
void CDeviceNickNameItem<Device>::endBatch() {
    if (!m_pRowModel) return;
    if (m_bBatchBlocked) m_pRowModel->blockSignals(false);
    m_bBatchBlocked = false;
    const QModelIndex index = this->index();
    // A row that sits in no model, or in another one, has nothing to announce here. If someone
    // else still blocks the model, Qt drops this signal too.
    if (index.isValid() && index.model() == m_pRowModel) {
        // An empty role list tells the views that any role may have changed.
        emit m_pRowModel->dataChanged(index, index, QVector<int>());
    }
}

// Apart from the event type and the fault text, values come from the device and not from the
// event. Of several queued events, each therefore applies the device's state at the time it is
// handled, not at the time it was sent.
template <class Device>
void CDeviceNickNameItem<Device>::updateDeviceEvent(
    const corvane::IAbstractDeviceObserver::Param& param) {
    const Device& dev = this->m_pDevice;
    if (!dev) return;
    switch (param.type) {
        case 0: {
            beginBatch();
            this->setData(utf8(dev->getSerialNumber()), SerialNumberRole);
            setOnline();
            const auto category = dev->getDeviceCategory();
            this->setDeviceCategotyInfo(category);
            const int cloudAccessType = dev->getCloudAccessType();
            this->setData(cloudAccessType, CloudAccessTypeRole);
            FUNDRA_LOG_INFO("Deivce log in.sn[%s],category[%d]",
                            protocol::json::TextForLog(dev->getSerialNumber()).c_str(),
                            static_cast<int>(category));
            this->setOperationItems(dev);
            this->setUpgrade(dev);
            showPasswordPopup();
            // Cloud access type 1 shows 255 in place of the device's own password level.
            this->setDeviceSaftyStatus(cloudAccessType == 1 ? 255
                                                            : dev->getPasswordSecurityLevel());
            this->setConfigRegion(dev);
            this->setData(dev->isSupportApplication(), ApplicationSupportRole);
            this->setData(dev->getProperty8(), Property8Role);
            this->setData(dev->getProperty28(), Property28Role);
            this->setData(dev->getProperty30(), Property30Role);
            this->setData(dev->getProperty31(), Property31Role);
            endBatch();
            break;
        }
        case 1: {
            beginBatch();
            int module = 0;
            int code = 0;
            // Must run before m_bPopup is tested below, because a lock error arms the flag in
            // here.
            const QString reason = offlineReason(module, code, true);
            const bool noError = module == 0 && code == 0;
            this->setDeviceSaftyStatus(dev->getPasswordSecurityLevel());
            setOffline();
            // Module 0 with code 0 means there is no error to explain, so the detail keeps its
            // earlier value.
            if (!noError) this->setData(reason, StatusDetailRole);
            this->setData(dev->getProperty30(), Property30Role);
            this->setData(dev->getProperty31(), Property31Role);
            endBatch();
            // With no parent widget the request is dropped, not saved for a widget that is set
            // later. The batch has ended by now, so the row is already announced when the pop-up
            // opens.
            if (!this->m_pParentWidget) this->m_bPopup = false;
            if (this->m_bPopup) {
                // Used up even when there is no error to show. Further failures stay silent until
                // event 4 or a lock error with code 1 or 153 arms the flag again.
                this->m_bPopup = false;
                if (!noError) {
                    information().ShowInformationAtScreenRightBottom(
                        utf8(dev->getName()) + reason, this->m_pParentWidget, false, false, false);
                }
            }
            break;
        }
        case 2:
            beginBatch();
            // No reason is read for this event, so an earlier detail stays in place.
            setOffline();
            this->setData(dev->getProperty30(), Property30Role);
            endBatch();
            break;
        case 3: {
            const QString name = utf8(dev->getName());
            this->setText(name);
            this->setData(name, DeviceNameRole);
            break;
        }
        case 4: {
            const QString name = utf8(dev->getName());
            this->setText(name);
            this->setData(name, DeviceNameRole);
            this->setData(utf8(dev->getAddress()), DeviceAddressRole);
            this->setDeviceConnnectionInfo(dev);
            this->setDeviceSaftyStatus(dev->getPasswordSecurityLevel());
            // Arms the pop-up, so that the next failed login after this change is reported to the
            // user.
            if (this->m_pParentWidget) this->m_bPopup = true;
            break;
        }
        case 5:
            this->setData(dev->getCloudAccessType(), CloudAccessTypeRole);
            this->setDeviceConnnectionInfo(dev);
            break;
        case 6:
            beginBatch();
            this->setUpgrade(dev);
            endBatch();
            break;
        case 7:
            setAbility();
            break;
        case 8:
            setFault(QObject::tr("Fault"), utf8(param.strFaultInfo));
            break;
        case 9:
            showNoticePopup();
            break;
        case 32:
            // The empty detail also wipes the text of an earlier fault.
            setFault(QObject::tr("MIgOKadraaeAIJfZOs"), QString());
            break;
        default:
            break;
    }
}

// The template bodies live in this source file, so a further device type needs its own pair of
// instantiations here, matched by the extern declarations in the header.
template class CDeviceItem<DevicePtr>;
template class CDeviceNickNameItem<DevicePtr>;

}  // namespace Kovrel
