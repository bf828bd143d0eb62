#pragma once

// The events of the logic tree. An observer operation, on the logical layer's thread, turns the
// layer's record into one of these and emits it by value; the queued slot applies it on the GUI
// thread. The constructors register the types with Qt, so the type is known before the first
// signal leaves any thread.

#include <QEvent>
#include <QMetaType>
#include <string>
#include <unordered_set>

#include <Kovrel/KovrelExport.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

class KOVREL_EXPORT CCommonAreaEvent : public QEvent {
public:
    enum StateType : int {
        AreaNone = 0,
        AreaNameChanged = 1,
        AreaElementAdded = 5,
        AreaElementRemoved = 6,
        AreaElementOrderChanged = 7,
        AreaElementAddedWithInfo = 8,
        AreaElementDeleted = 9,
        AreaElementsDeleted = 10,
    };

    CCommonAreaEvent();
    CCommonAreaEvent(const CCommonAreaEvent& other);
    CCommonAreaEvent(CCommonAreaEvent&& other);
    CCommonAreaEvent& operator=(const CCommonAreaEvent& other);
    CCommonAreaEvent& operator=(CCommonAreaEvent&& other);
    ~CCommonAreaEvent() override;

    StateType GetStateType() const { return m_state; }
    std::string GetAreaGUID() const { return m_areaGUID; }
    std::string GetElementGUID() const { return m_elementGUID; }
    std::unordered_set<std::string> GetElementGUIDList() const { return m_elementGUIDList; }
    std::string GetAreaName() const { return m_areaName; }
    std::string GetElementInfo() const { return m_elementInfo; }
    unsigned int GetChangeOrderIndex() const { return m_changeOrderIndex; }

protected:
    StateType m_state = AreaNone;
    std::string m_areaGUID;
    std::string m_elementGUID;
    std::unordered_set<std::string> m_elementGUIDList;
    std::string m_areaName;
    std::string m_elementInfo;
    unsigned int m_changeOrderIndex = 0xFFFFFFFF;
};

class KOVREL_EXPORT CCommonElementEvent : public QEvent {
public:
    enum StateType : int {
        ElementNone = 0,
        ElementState1 = 1,
        ElementState2 = 2,
        ElementOnline = 3,
        ElementOffline = 4,
        ElementNameChanged = 5,
        ElementState6 = 6,
        ElementDeviceInfoChanged = 7,
        ElementBatteryChanged = 8,
        ElementCapabilityChanged = 9,
        ElementAreaNameChanged = 10,
    };

    CCommonElementEvent();
    CCommonElementEvent(const CCommonElementEvent& other);
    CCommonElementEvent(CCommonElementEvent&& other);
    CCommonElementEvent& operator=(const CCommonElementEvent& other);
    CCommonElementEvent& operator=(CCommonElementEvent&& other);
    ~CCommonElementEvent() override;

    std::string GetElementGUID() const { return m_elementGUID; }
    StateType GetStateType() const { return m_state; }
    // 101, above any percentage, means no reading.
    int GetBatteyPercentage() const { return m_batteryPercentage; }

protected:
    std::string m_elementGUID;
    StateType m_state = ElementNone;
    int m_batteryPercentage = 101;
};

class KOVREL_EXPORT CCommonSiteEvent : public QEvent {
public:
    enum StateType : int {
        SiteNone = 0,
        SiteState1 = 1,
        SiteState2 = 2,
        SiteState3 = 3,
        SiteAreaAdded = 4,
        SiteAreaDeleted = 5,
        SiteAreaOrderChanged = 6,
    };

    CCommonSiteEvent();
    CCommonSiteEvent(const CCommonSiteEvent& other);
    CCommonSiteEvent(CCommonSiteEvent&& other);
    CCommonSiteEvent& operator=(const CCommonSiteEvent& other);
    CCommonSiteEvent& operator=(CCommonSiteEvent&& other);
    ~CCommonSiteEvent() override;

    StateType GetStateType() const { return m_state; }
    std::string GetChildSiteGUID() const { return m_childSiteGUID; }
    std::string GetChildAreaGUID() const { return m_childAreaGUID; }
    unsigned int GetChangeOrderIndex() const { return m_changeOrderIndex; }
    std::string GetChildAreaName() const { return m_childAreaName; }

protected:
    StateType m_state = SiteNone;
    std::string m_childSiteGUID;
    std::string m_childAreaGUID;
    unsigned int m_changeOrderIndex = 0xFFFFFFFF;
    std::string m_childAreaName;
};

class KOVREL_EXPORT CAreaEvent : public CCommonAreaEvent {
public:
    CAreaEvent();
    explicit CAreaEvent(const corvane::IGroupObserver::Param& param);
    CAreaEvent(const CAreaEvent&) = default;
    CAreaEvent(CAreaEvent&&) = default;
    CAreaEvent& operator=(const CAreaEvent&) = default;
    CAreaEvent& operator=(CAreaEvent&&) = default;
    ~CAreaEvent() override;

private:
    static StateType SwitchAreaEventStateType(corvane::IGroupObserver::State state);
};

class KOVREL_EXPORT CElementEvent : public CCommonElementEvent {
public:
    CElementEvent();
    explicit CElementEvent(const corvane::IElementObserver::Param& param);
    CElementEvent(const CElementEvent&) = default;
    CElementEvent(CElementEvent&&) = default;
    CElementEvent& operator=(const CElementEvent&) = default;
    CElementEvent& operator=(CElementEvent&&) = default;
    ~CElementEvent() override;

private:
    static StateType SwitchElementEventStateType(corvane::IElementObserver::State state);
};

class KOVREL_EXPORT CSiteEvent : public CCommonSiteEvent {
public:
    CSiteEvent();
    explicit CSiteEvent(const corvane::IGroupManagerObserver::Param& param);
    CSiteEvent(const CSiteEvent&) = default;
    CSiteEvent(CSiteEvent&&) = default;
    CSiteEvent& operator=(const CSiteEvent&) = default;
    CSiteEvent& operator=(CSiteEvent&&) = default;
    ~CSiteEvent() override;

    std::string GetDeviceGUID() const { return m_deviceGUID; }
    std::string GetCreateAreaName() const { return m_createAreaName; }
    void GetErrorCode(int& module, int& code) const {
        module = m_errorModule;
        code = m_errorCode;
    }

private:
    static StateType SwitchStateType(corvane::IGroupManagerObserver::State state);

    std::string m_deviceGUID;
    std::string m_createAreaName;
    int m_errorModule = 0;
    int m_errorCode = 0;
};

// The area observer of the logic tree: the layer's one operation, handed on to the tree's own.
class KOVREL_EXPORT IUiAreaObserver : public corvane::IGroupObserver {
public:
    using Param = corvane::IGroupObserver::Param;

    ~IUiAreaObserver() override;
    void UpdateGroupState(const corvane::IGroupObserver::Param& param) override;
    virtual void UpdateUiAreaState(const corvane::IGroupObserver::Param& param) = 0;
};

class KOVREL_EXPORT IUiSiteObserver : public corvane::IGroupManagerObserver {
public:
    ~IUiSiteObserver() override;
    void UpdateGroupManagerState(const corvane::IGroupManagerObserver::Param& param) override;
    virtual void UpdateUiSiteStateChanged(const corvane::IGroupManagerObserver::Param& param) = 0;
};

// Registers the layer's records under the names that the tree's signals spell
// ("IUiAreaObserver::Param", "IElementObserver::Param", "IRuleObserver::Param"). Safe to call
// again and from any thread.
KOVREL_EXPORT void RegisterLogicParamMetaTypes();

}  // namespace Kovrel

Q_DECLARE_METATYPE(Kovrel::CAreaEvent)
Q_DECLARE_METATYPE(Kovrel::CElementEvent)
Q_DECLARE_METATYPE(Kovrel::CSiteEvent)
