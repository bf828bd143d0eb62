/*
 * Holds a scene of areas, elements, tasks and rules in memory and answers the logic interfaces
 * from it. An element's data sits in one ElementSpec: CFakeElementT implements the common getters
 * by copying single fields out under a lock, and the camera, framework element and task types add
 * what their own interfaces need. A test first makes an object with newElement or newRule, then
 * puts it in place with the manager's addElement or a task's addRule. The manager holds the areas
 * by shared pointer and the areas hold their elements in the same way, while the layer's thread is
 * held weakly throughout.
 */
#pragma once

// Logic side of the in-memory logical layer: the group manager with its areas, the elements in
// them, tasks with analyze channels and rules. Mutators change the state at once and raise the
// matching observer events on the layer's thread.
//
// Which field names a child: a task's rule events carry the rule in strChildGUID, an analyze
// channel's rule events carry it in strGUID, and a task's analyze-channel events carry the
// analyze channel in strGUID. An element joins an area with state 4 (state 1 for tasks, which the
// task lists take) and leaves with state 2.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/LogicInterfaces.h"
#include "support/ObserverSet.h"

namespace KovrelTest {

// One flat struct serves all kinds of element, so that read can reach any field through a member
// pointer. Fields that do not apply to a kind keep their defaults; the notes at the end of the
// struct tell which belong to which kind.
struct ElementSpec {
    std::string groupGUID;
    std::string groupName;
    std::string guid;
    corvane::IElement::ElementType type = corvane::IElement::EncodingChannel;
    std::string name;
    bool property6 = true;
    bool online = true;
    std::string property8;
    unsigned int resourceNo = 0;
    unsigned int resourceSubtype = 0;
    std::string property11;
    std::string deviceGUID;
    std::string ownerGUID;
    corvane::ElementCapability capability;
    int batteryPercentage = 101;
    corvane::ElementDeviceInfo deviceInfo;
    corvane::ElementAddressInfo addressInfo;  // framework elements
    corvane::EncoderAddress encoderAddress;   // cameras
    corvane::TaskInfo taskInfo;               // tasks and analyze channels
    std::string taskGUID;                     // analyze channels
    int property23 = 0;                       // analyze channels
};

// State and events that every element fake shares.
class CFakeElementState {
public:
    // The spec is taken by value, so the element owns its data and later changes to the caller's
    // struct do not reach it.
    CFakeElementState(std::weak_ptr<CEventThread> thread, ElementSpec spec);
    // Virtual, so that an element may be destroyed through this base as well as through its
    // interface.
    virtual ~CFakeElementState();

    // Returned by value: changes made to the element afterwards do not show in the copy.
    ElementSpec spec() const;
    // Hands out a reference without taking the lock, which works because m_guid is const. The
    // reference lives as long as the element does.
    const std::string& guid() const { return m_guid; }

    void setOnline(bool online);                                       // state 2 or 3
    void rename(const std::string& name);                              // 4
    void setDeviceInfo(const corvane::ElementDeviceInfo& info);        // 10
    void setBatteryPercentage(int percentage);                         // 14
    void setCapability(const corvane::ElementCapability& capability);  // 17
    // The area that holds the element; with announce, state 18.
    void setGroup(const std::string& guid, const std::string& name, bool announce);
    // Takes a complete record, so a test can raise an event of its own making without going
    // through one of the mutators above.
    void fire(const corvane::IElementObserver::Param& param);
    // Answers for this moment: true while an observer is registered, false again once the last one
    // has been removed. Useful for checking that the code under test unregisters what it
    // registered.
    bool hasObservers() const { return !m_observers->empty(); }

protected:
    // Copies one field while holding the lock. read(&ElementSpec::name) makes T a std::string, and
    // the copy is complete before the lock is released. It must return by value, since a reference
    // into m_spec would be read after the release, when a setter may be writing.
    template <class T>
    T read(T ElementSpec::*member) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spec.*member;
    }
    void fireState(int state, const std::string& guid, const std::string& childGUID);

    // Weak, so that an element which outlives its layer does not keep the layer's thread alive.
    std::weak_ptr<CEventThread> m_thread;
    // Kept beside m_spec as a const member, so that getGUID and guid can read it without the lock.
    const std::string m_guid;
    // Mutable because const methods such as read have to lock it.
    mutable std::mutex m_mutex;
    ElementSpec m_spec;
    // Registering and unregistering go straight to this set and do not take m_mutex.
    ObserverSetPtr<corvane::IElementObserver> m_observers;
};

// Implements the common getters once for whichever interface the element has to show. Interface
// must declare all the methods overridden here. Being a parameter, it is the only interface base,
// so an ICamera fake does not inherit IElement a second time through a plain fake element.
template <class Interface>
class CFakeElementT : public Interface, public CFakeElementState {
public:
    CFakeElementT(std::weak_ptr<CEventThread> thread, ElementSpec spec)
        : CFakeElementState(std::move(thread), std::move(spec)) {}

    std::string getGroupGUID() override { return read(&ElementSpec::groupGUID); }
    std::string getGroupName() override { return read(&ElementSpec::groupName); }
    std::string getGUID() override { return m_guid; }
    corvane::IElement::ElementType getElementType() override { return read(&ElementSpec::type); }
    std::string getName() override { return read(&ElementSpec::name); }
    bool getProperty6() override { return read(&ElementSpec::property6); }
    bool isOnline() override { return read(&ElementSpec::online); }
    std::string getProperty8() override { return read(&ElementSpec::property8); }
    unsigned int getResourceNo() override { return read(&ElementSpec::resourceNo); }
    unsigned int getResourceSubtype() override { return read(&ElementSpec::resourceSubtype); }
    std::string getProperty11() override { return read(&ElementSpec::property11); }
    std::string getDeviceGUID() override { return read(&ElementSpec::deviceGUID); }
    std::string getOwnerGUID() override { return read(&ElementSpec::ownerGUID); }
    // There is no failing answer: a spec that leaves the capability alone reports a
    // default-constructed one and still returns true. getDeviceInfo below works in the same way.
    bool getCapability(corvane::ElementCapability& capability) override {
        capability = read(&ElementSpec::capability);
        return true;
    }
    int getBatteryPercentage() override { return read(&ElementSpec::batteryPercentage); }
    bool getDeviceInfo(corvane::ElementDeviceInfo& info) override {
        info = read(&ElementSpec::deviceInfo);
        return true;
    }
    bool registerObserver(corvane::IElementObserver* observer) override {
        return m_observers->add(observer);
    }
    // The flag passed to remove is the only difference between the two ways to unregister: false
    // here, true in syncUnregisterObserver.
    bool asyncUnregisterObserver(corvane::IElementObserver* observer) override {
        return m_observers->remove(observer, false);
    }
    bool syncUnregisterObserver(corvane::IElementObserver* observer) override {
        return m_observers->remove(observer, true);
    }
};

using CFakeElement = CFakeElementT<corvane::IElement>;

class CFakeCamera : public CFakeElementT<corvane::ICamera> {
public:
    CFakeCamera(std::weak_ptr<CEventThread> thread, ElementSpec spec);
    bool getEncoderAddress(corvane::EncoderAddress& address) override;
};

class CFakeFrameworkElement : public CFakeElementT<corvane::IFrameworkElement> {
public:
    CFakeFrameworkElement(std::weak_ptr<CEventThread> thread, ElementSpec spec);
    bool getAddressInfo(corvane::ElementAddressInfo& info) override;
};

// The guid and taskGUID have no mutator in CFakeRule; the other three fields have one each, with
// its own event state.
struct RuleSpec {
    std::string guid;
    std::string taskGUID;
    std::string ruleID;
    std::string name;
    std::string eventType;
};

// A rule is no element: it shares nothing with CFakeElementState and has its own lock, observer
// set and state numbers, so state 2 here means something else than state 2 of an element.
class CFakeRule : public corvane::IRule {
public:
    CFakeRule(std::weak_ptr<CEventThread> thread, RuleSpec spec);

    std::string getGUID() override;
    std::string getTaskGUID() override;
    std::string getRuleID() override;
    std::string getName() override;
    std::string getEventType() override;
    bool registerObserver(corvane::IRuleObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IRuleObserver* observer) override;
    bool syncUnregisterObserver(corvane::IRuleObserver* observer) override;

    void rename(const std::string& name);             // state 0
    void setRuleID(const std::string& ruleID);        // 1
    void setEventType(const std::string& eventType);  // 2
    void fire(const corvane::IRuleObserver::Param& param);

private:
    void fireState(corvane::IRuleObserver::State state);

    mutable std::mutex m_mutex;
    RuleSpec m_spec;
    ObserverSetPtr<corvane::IRuleObserver> m_observers;
};

// Declared ahead because of a circle: CFakeTaskT keeps pointers to analyze channels, and
// CFakeAnalyzeChannel itself derives from CFakeTaskT.
class CFakeAnalyzeChannel;

// What tasks and analyze channels share: rules, and for tasks their analyze channels.
template <class Interface>
class CFakeTaskT : public CFakeElementT<Interface> {
public:
    CFakeTaskT(std::weak_ptr<CEventThread> thread, ElementSpec spec);

    bool getAnalyzeChannels(
        std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>& channels) override;
    bool getRules(std::vector<std::shared_ptr<corvane::IRule>>& rules) override;
    std::shared_ptr<corvane::IAnalyzeChannel> getAnalyzeChannel(const std::string& guid) override;
    std::shared_ptr<corvane::IRule> getRule(const std::string& guid) override;
    corvane::TaskInfo getTaskInfo() override;
    bool hasAnalyzeChannels() override;

    bool addRule(std::shared_ptr<CFakeRule> rule);                         // state 11
    bool removeRule(const std::string& guid);                              // 12
    bool addAnalyzeChannel(std::shared_ptr<CFakeAnalyzeChannel> channel);  // 15
    bool removeAnalyzeChannel(const std::string& guid);                    // 16
    // Unlike getRule, this returns the fake type, so that a test can go on to rename the rule or
    // fire its events. analyzeChannel below relates to getAnalyzeChannel in the same way.
    std::shared_ptr<CFakeRule> rule(const std::string& guid) const;
    std::shared_ptr<CFakeAnalyzeChannel> analyzeChannel(const std::string& guid) const;

private:
    void fireRuleEvent(int state, const std::string& ruleGUID);

    std::vector<std::shared_ptr<CFakeRule>> m_rules;
    // Analyze channels inherit this list too, since both kinds are made from the one template.
    std::vector<std::shared_ptr<CFakeAnalyzeChannel>> m_analyzeChannels;
};

class CFakeTask : public CFakeTaskT<corvane::ITask> {
public:
    CFakeTask(std::weak_ptr<CEventThread> thread, ElementSpec spec);
};

class CFakeAnalyzeChannel : public CFakeTaskT<corvane::IAnalyzeChannel> {
public:
    CFakeAnalyzeChannel(std::weak_ptr<CEventThread> thread, ElementSpec spec);
    std::string getTaskGUID() override;
    int getProperty23() override;
};

// The method bodies are not in this header, so a source file has to instantiate the template
// explicitly for these two interfaces. A third interface needs its own line here and its own
// instantiation there, or the program will not link.
extern template class CFakeTaskT<corvane::ITask>;
extern template class CFakeTaskT<corvane::IAnalyzeChannel>;

// An area offers no public way to change its name or its elements; those changes go through the
// manager.
class CFakeGroup : public corvane::IGroup {
public:
    CFakeGroup(std::weak_ptr<CEventThread> thread, std::string guid, std::string name);

    std::string getGUID() override;
    std::string getName() override;
    bool registerObserver(corvane::IGroupObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IGroupObserver* observer) override;
    bool syncUnregisterObserver(corvane::IGroupObserver* observer) override;

    // The elements of the kinds in the mask (OR of element types), in their order.
    std::vector<std::shared_ptr<corvane::IElement>> elements(int elementTypeMask) const;
    std::shared_ptr<corvane::IElement> element(const std::string& guid) const;
    void fire(const corvane::IGroupObserver::Param& param);
    bool hasObservers() const { return !m_observers->empty(); }

private:
    // Lets the manager work directly on m_name, m_members and m_mutex, for which there are no
    // public mutators.
    friend class CFakeGroupManager;

    // Two pointers to the same object, one for each of its bases. The interface and
    // CFakeElementState are unrelated types, so keeping both spares a dynamic_cast whenever the
    // manager has to go from the element it hands out to the state it changes.
    struct Member {
        std::shared_ptr<corvane::IElement> element;
        std::shared_ptr<CFakeElementState> state;
        corvane::IElement::ElementType type;  // an element's kind never changes
    };

    mutable std::mutex m_mutex;
    const std::string m_guid;
    std::string m_name;
    std::vector<Member> m_members;
    ObserverSetPtr<corvane::IGroupObserver> m_observers;
};

// Has two sides: the plain methods with which a test builds and changes the scene, and the
// IGroupManager overrides through which the code under test sees it.
class CFakeGroupManager : public corvane::IGroupManager {
public:
    explicit CFakeGroupManager(std::weak_ptr<CEventThread> thread);

    // A new element, task, analyze channel or rule of this layer; it belongs to no area yet.
    template <class Fake>
    std::shared_ptr<Fake> newElement(ElementSpec spec) const {
        // Fake appears only in the return type and cannot be deduced, so the caller names it, as
        // in newElement<CFakeCamera>(spec).
        return std::make_shared<Fake>(m_thread, std::move(spec));
    }
    // The spec is passed on as it is: the caller fills in taskGUID and then gives the rule to its
    // task with addRule.
    std::shared_ptr<CFakeRule> newRule(RuleSpec spec) const {
        return std::make_shared<CFakeRule>(m_thread, std::move(spec));
    }

    // Areas: the manager's states 0 added (at the position, clipped to the end), 1 deleted,
    // 2 moved; a rename raises the area's state 0 and state 18 on each of its elements.
    std::shared_ptr<CFakeGroup> addGroup(const std::string& guid, const std::string& name,
                                         unsigned int position = 0xFFFFFFFF);
    bool deleteGroup(const std::string& guid);
    bool moveGroup(const std::string& guid, unsigned int position);
    bool renameGroup(const std::string& guid, const std::string& name);

    // Elements of an area: the area's states 4 (1 for tasks) added, 2 removed, 6 removed as a
    // set (the set goes out as given), 3 moved.
    template <class Fake>
    bool addElement(const std::string& groupGUID, const std::shared_ptr<Fake>& element,
                    const std::string& elementInfo = {}, unsigned int position = 0xFFFFFFFF) {
        // The same pointer goes in twice and converts to the two bases that Member keeps; both
        // share one ownership count. Only this thin wrapper has to be a template, so the real work
        // can stay out of the header.
        return addMember(groupGUID, element, element, elementInfo, position);
    }
    bool removeElement(const std::string& groupGUID, const std::string& elementGUID);
    bool removeElements(const std::string& groupGUID,
                        const std::unordered_set<std::string>& elementGUIDs);
    bool moveElement(const std::string& groupGUID, const std::string& elementGUID,
                     unsigned int position);

    std::shared_ptr<CFakeGroup> group(const std::string& guid) const;
    // The vector is a copy, but the areas in it are the manager's own objects.
    std::vector<std::shared_ptr<CFakeGroup>> groups() const;
    void fire(const corvane::IGroupManagerObserver::Param& param);
    bool hasObservers() const { return !m_observers->empty(); }

    bool getGroupName(corvane::GroupNameInfo& info, const std::string& groupGUID) override;
    std::shared_ptr<corvane::IGroup> createGroupCopy(const std::string& groupGUID,
                                                     const std::string& groupName) override;
    std::shared_ptr<corvane::IGroup> createGroupCopy(const std::string& groupGUID) override;
    bool getAllGroupsAndElements(std::vector<corvane::GroupElements>& groups, int elementTypeMask,
                                 bool groupQueryFlag) override;
    std::shared_ptr<corvane::IElement> createElementCopy(const std::string& groupGUID,
                                                         const std::string& groupName,
                                                         const std::string& elementGUID,
                                                         const std::string& elementInfo) override;
    std::shared_ptr<corvane::IElement> createElementCopy(const std::string& groupGUID,
                                                         const std::string& elementGUID) override;
    bool getElementsOfGroup(std::vector<std::shared_ptr<corvane::IElement>>& elements,
                            const std::shared_ptr<corvane::IGroup>& group, int elementTypeMask,
                            bool groupQueryFlag) override;
    bool registerObserver(corvane::IGroupManagerObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IGroupManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IGroupManagerObserver* observer) override;

private:
    // Both pointers must refer to the same object, or an event and the state behind it would
    // belong to different elements; addElement guarantees this.
    bool addMember(const std::string& groupGUID, std::shared_ptr<corvane::IElement> element,
                   std::shared_ptr<CFakeElementState> state, const std::string& elementInfo,
                   unsigned int position);

    // Handed on to elements and rules made by newElement and newRule.
    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CFakeGroup>> m_groups;
    ObserverSetPtr<corvane::IGroupManagerObserver> m_observers;
};

}  // namespace KovrelTest
