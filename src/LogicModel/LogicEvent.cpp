/*
 * Turns the logical layer's notifications about areas, elements and the site into event objects
 * that Qt can carry between threads. The common bases hold the data and define copying and moving;
 * the derived events fill them from an observer record, translating the layer's numeric state into
 * their own. Two small adapters pass the layer's observer callbacks on to the UI-side virtual
 * methods. The raw observer records are registered separately through RegisterLogicParamMetaTypes,
 * which must run before they travel through queued connections.
 */
#include <Kovrel/LogicModel/LogicEvent.h>

#include <mutex>

#include "corvane/MetaTypes.h"

namespace Kovrel {

namespace {

// The bases are user events; their own type says nothing to Qt's dispatch.
constexpr QEvent::Type kLogicEventType = QEvent::User;

// Queued connections need the type to be registered. The default and record constructors call
// this, so the type is known before a first object can be copied into a signal.
template <class T>
void registerMetaTypeOf() {
    // qMetaTypeId caches the id, so every constructor after the first pays one atomic load.
    qRegisterMetaType<T>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Bases: member-wise copy and move.

CCommonAreaEvent::CCommonAreaEvent() : QEvent(kLogicEventType) {}
CCommonAreaEvent::CCommonAreaEvent(const CCommonAreaEvent& other) = default;
// QEvent has no move of its own, so the base part is copied and only the members are moved. A new
// member must be added by hand here and in the move assignment; the defaulted copies pick it up by
// themselves. Afterwards the source still has its state and order index, but its strings and list
// are unspecified.
CCommonAreaEvent::CCommonAreaEvent(CCommonAreaEvent&& other)
    : QEvent(other),
      m_state(other.m_state),
      m_areaGUID(std::move(other.m_areaGUID)),
      m_elementGUID(std::move(other.m_elementGUID)),
      m_elementGUIDList(std::move(other.m_elementGUIDList)),
      m_areaName(std::move(other.m_areaName)),
      m_elementInfo(std::move(other.m_elementInfo)),
      m_changeOrderIndex(other.m_changeOrderIndex) {}
CCommonAreaEvent& CCommonAreaEvent::operator=(const CCommonAreaEvent& other) = default;
// Assigns the QEvent part first, then the same members as the move constructor; the two lists must
// stay in step.
CCommonAreaEvent& CCommonAreaEvent::operator=(CCommonAreaEvent&& other) {
    QEvent::operator=(other);
    m_state = other.m_state;
    m_areaGUID = std::move(other.m_areaGUID);
    m_elementGUID = std::move(other.m_elementGUID);
    m_elementGUIDList = std::move(other.m_elementGUIDList);
    m_areaName = std::move(other.m_areaName);
    m_elementInfo = std::move(other.m_elementInfo);
    m_changeOrderIndex = other.m_changeOrderIndex;
    return *this;
}
CCommonAreaEvent::~CCommonAreaEvent() = default;

CCommonElementEvent::CCommonElementEvent() : QEvent(kLogicEventType) {}
CCommonElementEvent::CCommonElementEvent(const CCommonElementEvent& other) = default;
// Same scheme as the area event: a member left out here would silently keep its default value
// after a move.
CCommonElementEvent::CCommonElementEvent(CCommonElementEvent&& other)
    : QEvent(other),
      m_elementGUID(std::move(other.m_elementGUID)),
      m_state(other.m_state),
      m_batteryPercentage(other.m_batteryPercentage) {}
CCommonElementEvent& CCommonElementEvent::operator=(const CCommonElementEvent& other) = default;
CCommonElementEvent& CCommonElementEvent::operator=(CCommonElementEvent&& other) {
    QEvent::operator=(other);
    m_elementGUID = std::move(other.m_elementGUID);
    m_state = other.m_state;
    m_batteryPercentage = other.m_batteryPercentage;
    return *this;
}
CCommonElementEvent::~CCommonElementEvent() = default;

CCommonSiteEvent::CCommonSiteEvent() : QEvent(kLogicEventType) {}
CCommonSiteEvent::CCommonSiteEvent(const CCommonSiteEvent& other) = default;
// Here too the members are listed by hand, so a new one belongs both here and in the move
// assignment.
CCommonSiteEvent::CCommonSiteEvent(CCommonSiteEvent&& other)
    : QEvent(other),
      m_state(other.m_state),
      m_childSiteGUID(std::move(other.m_childSiteGUID)),
      m_childAreaGUID(std::move(other.m_childAreaGUID)),
      m_changeOrderIndex(other.m_changeOrderIndex),
      m_childAreaName(std::move(other.m_childAreaName)) {}
CCommonSiteEvent& CCommonSiteEvent::operator=(const CCommonSiteEvent& other) = default;
CCommonSiteEvent& CCommonSiteEvent::operator=(CCommonSiteEvent&& other) {
    QEvent::operator=(other);
    m_state = other.m_state;
    m_childSiteGUID = std::move(other.m_childSiteGUID);
    m_childAreaGUID = std::move(other.m_childAreaGUID);
    m_changeOrderIndex = other.m_changeOrderIndex;
    m_childAreaName = std::move(other.m_childAreaName);
    return *this;
}
CCommonSiteEvent::~CCommonSiteEvent() = default;

// ---------------------------------------------------------------------------------------------
// Events built from the layer's records.

CAreaEvent::CAreaEvent() {
    registerMetaTypeOf<CAreaEvent>();
}

// The members belong to the base class, so they are assigned in the body after the base's default
// constructor has run. All fields are copied whatever the state is; the state tells a receiver
// which of them matter.
CAreaEvent::CAreaEvent(const corvane::IGroupObserver::Param& param) {
    m_areaGUID = param.strGroupGUID;
    m_state = SwitchAreaEventStateType(param.state);
    m_elementGUID = param.strElementGUID;
    m_elementGUIDList = param.setElementGUIDs;
    m_areaName = param.strGroupName;
    m_elementInfo = param.strElementInfo;
    m_changeOrderIndex = param.uiChangeOrderIndex;
    registerMetaTypeOf<CAreaEvent>();
}

CAreaEvent::~CAreaEvent() = default;

CCommonAreaEvent::StateType CAreaEvent::SwitchAreaEventStateType(
    corvane::IGroupObserver::State state) {
    // Goes by the enumerator's number, so renumbering the layer's states would change the meaning
    // here without a compile error. State 3 gives AreaElementOrderChanged; 7 or above gives
    // AreaNone, and the event is still built, so receivers must expect it.
    switch (static_cast<int>(state)) {
        case 0:
            return AreaNameChanged;
        case 1:
            return AreaElementAdded;
        case 2:
            return AreaElementRemoved;
        case 3:
            return AreaElementOrderChanged;
        case 4:
            return AreaElementAddedWithInfo;
        case 5:
            return AreaElementDeleted;
        case 6:
            return AreaElementsDeleted;
        default:
            return AreaNone;
    }
}

CElementEvent::CElementEvent() {
    registerMetaTypeOf<CElementEvent>();
}

// The battery percentage is copied for every state, not just for the battery change.
CElementEvent::CElementEvent(const corvane::IElementObserver::Param& param) {
    m_state = SwitchElementEventStateType(param.state);
    m_batteryPercentage = param.iBatteryPercentage;
    registerMetaTypeOf<CElementEvent>();
}

CElementEvent::~CElementEvent() = default;

CCommonElementEvent::StateType CElementEvent::SwitchElementEventStateType(
    corvane::IElementObserver::State state) {
    // The numbers have gaps: 14 gives ElementBatteryChanged, while 5 to 8, 11 to 13, 15 and 16 end
    // in ElementNone along with anything above 18.
    switch (static_cast<int>(state)) {
        case 0:
            return ElementState1;
        case 1:
            return ElementState2;
        case 2:
            return ElementOnline;
        case 3:
            return ElementOffline;
        case 4:
            return ElementNameChanged;
        case 9:
            return ElementState6;
        case 10:
            return ElementDeviceInfoChanged;
        case 14:
            return ElementBatteryChanged;
        case 17:
            return ElementCapabilityChanged;
        case 18:
            return ElementAreaNameChanged;
        default:
            return ElementNone;
    }
}

CSiteEvent::CSiteEvent() {
    registerMetaTypeOf<CSiteEvent>();
}

// Takes the area's GUID, order index and name from the record for every state, including one that
// becomes SiteNone.
CSiteEvent::CSiteEvent(const corvane::IGroupManagerObserver::Param& param) {
    m_state = SwitchStateType(param.state);
    m_childAreaGUID = param.strGroupGUID;
    m_changeOrderIndex = param.uiChangeOrderIndex;
    m_createAreaName = param.strGroupName;
    registerMetaTypeOf<CSiteEvent>();
}

CSiteEvent::~CSiteEvent() = default;

CCommonSiteEvent::StateType CSiteEvent::SwitchStateType(
    corvane::IGroupManagerObserver::State state) {
    // Only 0 to 2 are translated; 3, for example, becomes SiteNone.
    switch (static_cast<int>(state)) {
        case 0:
            return SiteAreaAdded;
        case 1:
            return SiteAreaDeleted;
        case 2:
            return SiteAreaOrderChanged;
        default:
            return SiteNone;
    }
}

// ---------------------------------------------------------------------------------------------
// Observer adapters

IUiAreaObserver::~IUiAreaObserver() = default;

// Runs directly on the thread that the layer calls from and passes the same reference on. An
// implementation that hands the record to another thread, as a model does with a queued signal,
// must pass it by value.
void IUiAreaObserver::UpdateGroupState(const corvane::IGroupObserver::Param& param) {
    UpdateUiAreaState(param);
}

IUiSiteObserver::~IUiSiteObserver() = default;

// The site counterpart, with the same rule about the calling thread and the reference.
void IUiSiteObserver::UpdateGroupManagerState(const corvane::IGroupManagerObserver::Param& param) {
    UpdateUiSiteStateChanged(param);
}

void RegisterLogicParamMetaTypes() {
    // Rows call this by the thousand; the registry itself is only asked once.
    static std::once_flag once;
    // Callers that arrive at the same time wait until the first has finished, so the types are
    // registered whenever this function returns.
    std::call_once(once, [] {
        corvane::registerParamMetaTypes();
        // Qt finds a queued argument by the type name written in the signal. CITaskListModel's
        // signal says IUiAreaObserver::Param, so the record is registered under that spelling and
        // not only under its corvane name.
        qRegisterMetaType<corvane::IGroupObserver::Param>("IUiAreaObserver::Param");
        qRegisterMetaType<corvane::IElementObserver::Param>("IElementObserver::Param");
        qRegisterMetaType<corvane::IRuleObserver::Param>("IRuleObserver::Param");
    });
}

}  // namespace Kovrel
