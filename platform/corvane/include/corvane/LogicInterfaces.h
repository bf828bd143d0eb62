#pragma once

// Logic side of the logical layer: the group manager with its areas (groups) and their elements,
// the tasks with their analyze channels and rules, and their observers. Objects are handed out as
// std::shared_ptr, null when none exists; texts are UTF-8. Observer operations run on the layer's
// own threads.

#include <QMetaType>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/CorvaneExport.h"
#include "corvane/ZoreObserver.h"

namespace corvane {

class IGroup;
class IElement;
class IAnalyzeChannel;
class IRule;

// ---------------------------------------------------------------------------------------------
// Observers

class CORVANE_EXPORT IGroupManagerObserver : public IZoreObserver {
public:
    enum State : int {
        GroupAdded = 0,
        GroupDeleted = 1,
        GroupOrderChanged = 2,
    };

    struct Param {
        State state = GroupAdded;
        std::string strGroupGUID;
        unsigned int uiChangeOrderIndex = 0xFFFFFFFF;  // position; the default means the end
        std::string strGroupName;                      // name of an added area
    };

    ~IGroupManagerObserver() override;
    virtual void UpdateGroupManagerState(const Param& param) = 0;
};

class CORVANE_EXPORT IGroupObserver : public IZoreObserver {
public:
    enum State : int {
        GroupNameChanged = 0,
        ElementAdded = 1,  // a task list takes its tasks on this one
        ElementRemoved = 2,
        ElementOrderChanged = 3,
        ElementAddedWithInfo = 4,  // an element list takes its elements on this one
        ElementDeleted = 5,
        ElementsDeleted = 6,  // every GUID of setElementGUIDs
    };

    struct Param {
        std::string strGroupGUID;
        State state = GroupNameChanged;
        std::string strGroupName;
        std::string strElementGUID;
        std::unordered_set<std::string> setElementGUIDs;
        std::string strElementInfo;
        unsigned int uiChangeOrderIndex = 0xFFFFFFFF;  // position; the default means the end
        int elementType = 0;                           // an IElement::ElementType bit
    };

    ~IGroupObserver() override;
    virtual void UpdateGroupState(const Param& param) = 0;
};

// Elements, tasks and analyze channels report through this one observer.
class CORVANE_EXPORT IElementObserver : public IZoreObserver {
public:
    enum State : int {
        Online = 2,
        Offline = 3,
        NameChanged = 4,
        DeviceInfoChanged = 10,
        RuleAdded = 11,
        RuleRemoved = 12,
        BatteryChanged = 14,
        AnalyzeChannelAdded = 15,
        AnalyzeChannelRemoved = 16,
        CapabilityChanged = 17,
        GroupNameChanged = 18,
    };

    struct Param {
        std::string strGUID;  // an added or removed analyze channel; a rule of an analyze channel
        State state = static_cast<State>(0);
        int iBatteryPercentage = 101;  // above 100: no reading
        std::string strChildGUID;      // an added or removed rule of a task
    };

    ~IElementObserver() override;
    virtual void UpdateElementState(const Param& param) = 0;
};

class CORVANE_EXPORT IRuleObserver : public IZoreObserver {
public:
    enum State : int {
        RuleNameChanged = 0,
        RuleIDChanged = 1,
        EventTypeChanged = 2,
    };

    struct Param {
        State state = RuleNameChanged;
    };

    ~IRuleObserver() override;
    virtual void UpdateRuleState(const Param& param) = 0;
};

// Sites report nothing yet; the record is there for those who name it.
class CORVANE_EXPORT ISiteManagerObserver : public IZoreObserver {
public:
    struct Param {
        int type = 0;
        std::string strSiteGUID;
    };

    ~ISiteManagerObserver() override;
};

// ---------------------------------------------------------------------------------------------
// Records

// Identity of an area as the group manager names it.
struct GroupNameInfo {
    std::string strGroupGUID;
    std::string strGroupName;
};

// One area with its elements.
struct GroupElements {
    std::shared_ptr<IGroup> group;
    std::vector<std::shared_ptr<IElement>> elements;
};

struct ElementCapability {
    unsigned char byType = 0;
    bool bCapability = false;
};

// What an element knows of its device.
struct ElementDeviceInfo {
    std::string strDeviceName;
    std::string strSerialNumber;
    std::string strAddress;
    unsigned int uiFirstChannelNo = 0;  // first digital channel; numbers cameras "D1", "D2" ...
};

struct ElementAddressInfo {
    std::string strAddress;
    std::string strSerialNumber;
};

struct EncoderAddress {
    std::string strDeviceIP;
    unsigned short usPort = 0;
};

struct TaskInfo {
    int iTaskType = 0;
};

// ---------------------------------------------------------------------------------------------
// Groups and elements

class CORVANE_EXPORT IGroup {
public:
    virtual ~IGroup();
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual bool registerObserver(IGroupObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IGroupObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IGroupObserver* observer) = 0;
};

class CORVANE_EXPORT IElement {
public:
    enum ElementType : int {
        EncodingChannel = 1,
        AlarmInput = 2,
        Zone = 4,
        AccessControlPoint = 8,
        AlarmOutput = 32,
        Radar = 64,
        Task = 128,
        AudioInput = 256,
        TenthKind = 512,
    };

    virtual ~IElement();
    virtual std::string getGroupGUID() = 0;
    virtual std::string getGroupName() = 0;
    virtual std::string getGUID() = 0;
    virtual ElementType getElementType() = 0;
    virtual std::string getName() = 0;
    virtual bool getProperty6() = 0;  // false shows a camera as offline
    virtual bool isOnline() = 0;
    virtual std::string getProperty8() = 0;
    virtual unsigned int getResourceNo() = 0;
    virtual unsigned int getResourceSubtype() = 0;  // cameras: 0 analog, 1 digital
    virtual std::string getProperty11() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getOwnerGUID() = 0;
    virtual bool getCapability(ElementCapability& capability) = 0;
    virtual int getBatteryPercentage() = 0;
    virtual bool getDeviceInfo(ElementDeviceInfo& info) = 0;
    virtual bool registerObserver(IElementObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IElementObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IElementObserver* observer) = 0;
};

// An element that the client framework itself provides; reached by dynamic_cast.
class CORVANE_EXPORT IFrameworkElement : public IElement {
public:
    ~IFrameworkElement() override;
    virtual bool getAddressInfo(ElementAddressInfo& info) = 0;
};

// An element of type EncodingChannel; reached by dynamic_cast.
class CORVANE_EXPORT ICamera : public IElement {
public:
    ~ICamera() override;
    virtual bool getEncoderAddress(EncoderAddress& address) = 0;
};

// An element of type Task; reached by dynamic_cast.
class CORVANE_EXPORT ITask : public IElement {
public:
    ~ITask() override;
    virtual bool getAnalyzeChannels(std::vector<std::shared_ptr<IAnalyzeChannel>>& channels) = 0;
    virtual bool getRules(std::vector<std::shared_ptr<IRule>>& rules) = 0;
    virtual std::shared_ptr<IAnalyzeChannel> getAnalyzeChannel(const std::string& guid) = 0;
    virtual std::shared_ptr<IRule> getRule(const std::string& guid) = 0;
    virtual TaskInfo getTaskInfo() = 0;
    virtual bool hasAnalyzeChannels() = 0;
};

// An analyze channel of a task. It holds rules as a task does, so callers that look for rules
// see it as an ITask.
class CORVANE_EXPORT IAnalyzeChannel : public ITask {
public:
    ~IAnalyzeChannel() override;
    virtual std::string getTaskGUID() = 0;
    virtual int getProperty23() = 0;
};

class CORVANE_EXPORT IRule {
public:
    virtual ~IRule();
    virtual std::string getGUID() = 0;
    virtual std::string getTaskGUID() = 0;
    virtual std::string getRuleID() = 0;
    virtual std::string getName() = 0;
    virtual std::string getEventType() = 0;
    virtual bool registerObserver(IRuleObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IRuleObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IRuleObserver* observer) = 0;
};

// The group manager: the areas and, through them, their elements.
class CORVANE_EXPORT IGroupManager {
public:
    virtual ~IGroupManager();
    virtual bool getGroupName(GroupNameInfo& info, const std::string& groupGUID) = 0;
    virtual std::shared_ptr<IGroup> createGroupCopy(const std::string& groupGUID,
                                                    const std::string& groupName) = 0;
    virtual std::shared_ptr<IGroup> createGroupCopy(const std::string& groupGUID) = 0;
    // elementTypeMask: OR of IElement::ElementType bits; 0 asks for no element.
    virtual bool getAllGroupsAndElements(std::vector<GroupElements>& groups, int elementTypeMask,
                                         bool groupQueryFlag) = 0;
    virtual std::shared_ptr<IElement> createElementCopy(const std::string& groupGUID,
                                                        const std::string& groupName,
                                                        const std::string& elementGUID,
                                                        const std::string& elementInfo) = 0;
    virtual std::shared_ptr<IElement> createElementCopy(const std::string& groupGUID,
                                                        const std::string& elementGUID) = 0;
    virtual bool getElementsOfGroup(std::vector<std::shared_ptr<IElement>>& elements,
                                    const std::shared_ptr<IGroup>& group, int elementTypeMask,
                                    bool groupQueryFlag) = 0;
    virtual bool registerObserver(IGroupManagerObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IGroupManagerObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IGroupManagerObserver* observer) = 0;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::IGroupManagerObserver::Param)
Q_DECLARE_METATYPE(corvane::IGroupObserver::Param)
Q_DECLARE_METATYPE(corvane::IElementObserver::Param)
Q_DECLARE_METATYPE(corvane::IRuleObserver::Param)
Q_DECLARE_METATYPE(corvane::ISiteManagerObserver::Param)
