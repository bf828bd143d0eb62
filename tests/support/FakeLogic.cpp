#include "support/FakeLogic.h"

#include <algorithm>
#include <utility>

namespace KovrelTest {

using corvane::IElementObserver;
using corvane::IGroupManagerObserver;
using corvane::IGroupObserver;

namespace {

// Inserts at the position, or at the end when the position lies beyond it.
template <class T>
void insertAt(std::vector<T>& list, T item, unsigned int position) {
    const auto at = std::min<std::size_t>(position, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elements

CFakeElementState::CFakeElementState(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : m_thread(thread),
      m_guid(spec.guid),
      m_spec(std::move(spec)),
      m_observers(CObserverSet<IElementObserver>::create(thread)) {}

CFakeElementState::~CFakeElementState() = default;

ElementSpec CFakeElementState::spec() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec;
}

void CFakeElementState::fireState(int state, const std::string& guid,
                                  const std::string& childGUID) {
    IElementObserver::Param param;
    param.strGUID = guid;
    param.state = static_cast<IElementObserver::State>(state);
    param.iBatteryPercentage = read(&ElementSpec::batteryPercentage);
    param.strChildGUID = childGUID;
    m_observers->fire(param);
}

void CFakeElementState::setOnline(bool online) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.online = online;
    }
    fireState(online ? IElementObserver::Online : IElementObserver::Offline, m_guid, {});
}

void CFakeElementState::rename(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.name = name;
    }
    fireState(IElementObserver::NameChanged, m_guid, {});
}

void CFakeElementState::setDeviceInfo(const corvane::ElementDeviceInfo& info) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.deviceInfo = info;
    }
    fireState(IElementObserver::DeviceInfoChanged, m_guid, {});
}

void CFakeElementState::setBatteryPercentage(int percentage) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.batteryPercentage = percentage;
    }
    fireState(IElementObserver::BatteryChanged, m_guid, {});
}

void CFakeElementState::setCapability(const corvane::ElementCapability& capability) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.capability = capability;
    }
    fireState(IElementObserver::CapabilityChanged, m_guid, {});
}

void CFakeElementState::setGroup(const std::string& guid, const std::string& name, bool announce) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.groupGUID = guid;
        m_spec.groupName = name;
    }
    if (announce) {
        fireState(IElementObserver::GroupNameChanged, m_guid, {});
    }
}

void CFakeElementState::fire(const IElementObserver::Param& param) {
    m_observers->fire(param);
}

CFakeCamera::CFakeCamera(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : CFakeElementT(std::move(thread), std::move(spec)) {}

bool CFakeCamera::getEncoderAddress(corvane::EncoderAddress& address) {
    address = read(&ElementSpec::encoderAddress);
    return true;
}

CFakeFrameworkElement::CFakeFrameworkElement(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : CFakeElementT(std::move(thread), std::move(spec)) {}

bool CFakeFrameworkElement::getAddressInfo(corvane::ElementAddressInfo& info) {
    info = read(&ElementSpec::addressInfo);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rules

CFakeRule::CFakeRule(std::weak_ptr<CEventThread> thread, RuleSpec spec)
    : m_spec(std::move(spec)),
      m_observers(CObserverSet<corvane::IRuleObserver>::create(std::move(thread))) {}

std::string CFakeRule::getGUID() {
    return m_spec.guid;
}

std::string CFakeRule::getTaskGUID() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.taskGUID;
}

std::string CFakeRule::getRuleID() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.ruleID;
}

std::string CFakeRule::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.name;
}

std::string CFakeRule::getEventType() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.eventType;
}

bool CFakeRule::registerObserver(corvane::IRuleObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeRule::asyncUnregisterObserver(corvane::IRuleObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeRule::syncUnregisterObserver(corvane::IRuleObserver* observer) {
    return m_observers->remove(observer, true);
}

void CFakeRule::fireState(corvane::IRuleObserver::State state) {
    corvane::IRuleObserver::Param param;
    param.state = state;
    m_observers->fire(param);
}

void CFakeRule::rename(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.name = name;
    }
    fireState(corvane::IRuleObserver::RuleNameChanged);
}

void CFakeRule::setRuleID(const std::string& ruleID) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.ruleID = ruleID;
    }
    fireState(corvane::IRuleObserver::RuleIDChanged);
}

void CFakeRule::setEventType(const std::string& eventType) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.eventType = eventType;
    }
    fireState(corvane::IRuleObserver::EventTypeChanged);
}

void CFakeRule::fire(const corvane::IRuleObserver::Param& param) {
    m_observers->fire(param);
}

// ---------------------------------------------------------------------------------------------
// Tasks and analyze channels

template <class Interface>
CFakeTaskT<Interface>::CFakeTaskT(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : CFakeElementT<Interface>(std::move(thread), std::move(spec)) {}

template <class Interface>
bool CFakeTaskT<Interface>::getAnalyzeChannels(
    std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>& channels) {
    CEventThread::beforeRead(this->m_thread, "getAnalyzeChannels", this->m_guid);
    std::lock_guard<std::mutex> lock(this->m_mutex);
    channels.assign(m_analyzeChannels.begin(), m_analyzeChannels.end());
    return true;
}

template <class Interface>
bool CFakeTaskT<Interface>::getRules(std::vector<std::shared_ptr<corvane::IRule>>& rules) {
    CEventThread::beforeRead(this->m_thread, "getRules", this->m_guid);
    std::lock_guard<std::mutex> lock(this->m_mutex);
    rules.assign(m_rules.begin(), m_rules.end());
    return true;
}

template <class Interface>
std::shared_ptr<corvane::IAnalyzeChannel> CFakeTaskT<Interface>::getAnalyzeChannel(
    const std::string& guid) {
    CEventThread::beforeRead(this->m_thread, "getAnalyzeChannel", guid);
    return analyzeChannel(guid);
}

template <class Interface>
std::shared_ptr<corvane::IRule> CFakeTaskT<Interface>::getRule(const std::string& guid) {
    CEventThread::beforeRead(this->m_thread, "getRule", guid);
    return rule(guid);
}

template <class Interface>
corvane::TaskInfo CFakeTaskT<Interface>::getTaskInfo() {
    return this->read(&ElementSpec::taskInfo);
}

template <class Interface>
bool CFakeTaskT<Interface>::hasAnalyzeChannels() {
    std::lock_guard<std::mutex> lock(this->m_mutex);
    return !m_analyzeChannels.empty();
}

template <class Interface>
std::shared_ptr<CFakeRule> CFakeTaskT<Interface>::rule(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(this->m_mutex);
    for (const auto& rule : m_rules) {
        if (rule->getGUID() == guid) {
            return rule;
        }
    }
    return nullptr;
}

template <class Interface>
std::shared_ptr<CFakeAnalyzeChannel> CFakeTaskT<Interface>::analyzeChannel(
    const std::string& guid) const {
    std::lock_guard<std::mutex> lock(this->m_mutex);
    for (const auto& channel : m_analyzeChannels) {
        if (channel->guid() == guid) {
            return channel;
        }
    }
    return nullptr;
}

template <class Interface>
void CFakeTaskT<Interface>::fireRuleEvent(int state, const std::string& ruleGUID) {
    if constexpr (std::is_same_v<Interface, corvane::IAnalyzeChannel>) {
        this->fireState(state, ruleGUID, {});
    } else {
        this->fireState(state, this->m_guid, ruleGUID);
    }
}

template <class Interface>
bool CFakeTaskT<Interface>::addRule(std::shared_ptr<CFakeRule> rule) {
    if (!rule) {
        return false;
    }
    const std::string guid = rule->getGUID();
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        for (const auto& existing : m_rules) {
            if (existing->getGUID() == guid) {
                return false;
            }
        }
        m_rules.push_back(std::move(rule));
    }
    fireRuleEvent(IElementObserver::RuleAdded, guid);
    return true;
}

template <class Interface>
bool CFakeTaskT<Interface>::removeRule(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        auto it = std::find_if(m_rules.begin(), m_rules.end(),
                               [&](const auto& r) { return r->getGUID() == guid; });
        if (it == m_rules.end()) {
            return false;
        }
        m_rules.erase(it);
    }
    fireRuleEvent(IElementObserver::RuleRemoved, guid);
    return true;
}

template <class Interface>
bool CFakeTaskT<Interface>::addAnalyzeChannel(std::shared_ptr<CFakeAnalyzeChannel> channel) {
    if (!channel) {
        return false;
    }
    const std::string guid = channel->guid();
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        for (const auto& existing : m_analyzeChannels) {
            if (existing->guid() == guid) {
                return false;
            }
        }
        m_analyzeChannels.push_back(std::move(channel));
    }
    this->fireState(IElementObserver::AnalyzeChannelAdded, guid, {});
    return true;
}

template <class Interface>
bool CFakeTaskT<Interface>::removeAnalyzeChannel(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(this->m_mutex);
        auto it = std::find_if(m_analyzeChannels.begin(), m_analyzeChannels.end(),
                               [&](const auto& c) { return c->guid() == guid; });
        if (it == m_analyzeChannels.end()) {
            return false;
        }
        m_analyzeChannels.erase(it);
    }
    this->fireState(IElementObserver::AnalyzeChannelRemoved, guid, {});
    return true;
}

template class CFakeTaskT<corvane::ITask>;
template class CFakeTaskT<corvane::IAnalyzeChannel>;

CFakeTask::CFakeTask(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : CFakeTaskT(std::move(thread), std::move(spec)) {}

CFakeAnalyzeChannel::CFakeAnalyzeChannel(std::weak_ptr<CEventThread> thread, ElementSpec spec)
    : CFakeTaskT(std::move(thread), std::move(spec)) {}

std::string CFakeAnalyzeChannel::getTaskGUID() {
    return read(&ElementSpec::taskGUID);
}

int CFakeAnalyzeChannel::getProperty23() {
    return read(&ElementSpec::property23);
}

// ---------------------------------------------------------------------------------------------
// Areas

CFakeGroup::CFakeGroup(std::weak_ptr<CEventThread> thread, std::string guid, std::string name)
    : m_guid(std::move(guid)),
      m_name(std::move(name)),
      m_observers(CObserverSet<IGroupObserver>::create(std::move(thread))) {}

std::string CFakeGroup::getGUID() {
    return m_guid;
}

std::string CFakeGroup::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_name;
}

bool CFakeGroup::registerObserver(IGroupObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeGroup::asyncUnregisterObserver(IGroupObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeGroup::syncUnregisterObserver(IGroupObserver* observer) {
    return m_observers->remove(observer, true);
}

std::vector<std::shared_ptr<corvane::IElement>> CFakeGroup::elements(int elementTypeMask) const {
    std::vector<std::shared_ptr<corvane::IElement>> result;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Member& member : m_members) {
        if ((member.type & elementTypeMask) != 0) {
            result.push_back(member.element);
        }
    }
    return result;
}

std::shared_ptr<corvane::IElement> CFakeGroup::element(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Member& member : m_members) {
        if (member.state->guid() == guid) {
            return member.element;
        }
    }
    return nullptr;
}

void CFakeGroup::fire(const IGroupObserver::Param& param) {
    m_observers->fire(param);
}

// ---------------------------------------------------------------------------------------------
// Group manager

CFakeGroupManager::CFakeGroupManager(std::weak_ptr<CEventThread> thread)
    : m_thread(thread), m_observers(CObserverSet<IGroupManagerObserver>::create(thread)) {}

std::shared_ptr<CFakeGroup> CFakeGroupManager::addGroup(const std::string& guid,
                                                        const std::string& name,
                                                        unsigned int position) {
    std::shared_ptr<CFakeGroup> group;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& existing : m_groups) {
            if (existing->getGUID() == guid) {
                return nullptr;
            }
        }
        group = std::make_shared<CFakeGroup>(m_thread, guid, name);
        insertAt(m_groups, group, position);
    }
    IGroupManagerObserver::Param param;
    param.state = IGroupManagerObserver::GroupAdded;
    param.strGroupGUID = guid;
    param.uiChangeOrderIndex = position;
    param.strGroupName = name;
    m_observers->fire(param);
    return group;
}

bool CFakeGroupManager::deleteGroup(const std::string& guid) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_groups.begin(), m_groups.end(),
                               [&](const auto& g) { return g->getGUID() == guid; });
        if (it == m_groups.end()) {
            return false;
        }
        m_groups.erase(it);
    }
    IGroupManagerObserver::Param param;
    param.state = IGroupManagerObserver::GroupDeleted;
    param.strGroupGUID = guid;
    m_observers->fire(param);
    return true;
}

bool CFakeGroupManager::moveGroup(const std::string& guid, unsigned int position) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_groups.begin(), m_groups.end(),
                               [&](const auto& g) { return g->getGUID() == guid; });
        if (it == m_groups.end()) {
            return false;
        }
        auto group = *it;
        m_groups.erase(it);
        insertAt(m_groups, group, position);
    }
    IGroupManagerObserver::Param param;
    param.state = IGroupManagerObserver::GroupOrderChanged;
    param.strGroupGUID = guid;
    param.uiChangeOrderIndex = position;
    m_observers->fire(param);
    return true;
}

bool CFakeGroupManager::renameGroup(const std::string& guid, const std::string& name) {
    auto found = group(guid);
    if (!found) {
        return false;
    }
    std::vector<CFakeGroup::Member> members;
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        found->m_name = name;
        members = found->m_members;
    }
    IGroupObserver::Param param;
    param.strGroupGUID = guid;
    param.state = IGroupObserver::GroupNameChanged;
    param.strGroupName = name;
    found->fire(param);
    for (const auto& member : members) {
        member.state->setGroup(guid, name, true);
    }
    return true;
}

bool CFakeGroupManager::addMember(const std::string& groupGUID,
                                  std::shared_ptr<corvane::IElement> element,
                                  std::shared_ptr<CFakeElementState> state,
                                  const std::string& elementInfo, unsigned int position) {
    auto found = group(groupGUID);
    if (!found || !element) {
        return false;
    }
    std::string groupName;
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        for (const auto& member : found->m_members) {
            if (member.state->guid() == state->guid()) {
                return false;
            }
        }
        insertAt(found->m_members, CFakeGroup::Member{element, state, element->getElementType()},
                 position);
        groupName = found->m_name;
    }
    state->setGroup(groupGUID, groupName, false);
    const auto type = element->getElementType();
    IGroupObserver::Param param;
    param.strGroupGUID = groupGUID;
    param.state = type == corvane::IElement::Task ? IGroupObserver::ElementAdded
                                                  : IGroupObserver::ElementAddedWithInfo;
    param.strGroupName = groupName;
    param.strElementGUID = state->guid();
    param.strElementInfo = elementInfo;
    param.uiChangeOrderIndex = position;
    param.elementType = type;
    found->fire(param);
    return true;
}

bool CFakeGroupManager::removeElement(const std::string& groupGUID,
                                      const std::string& elementGUID) {
    auto found = group(groupGUID);
    if (!found) {
        return false;
    }
    int type = 0;
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        auto& members = found->m_members;
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const auto& m) { return m.state->guid() == elementGUID; });
        if (it == members.end()) {
            return false;
        }
        type = it->type;
        members.erase(it);
    }
    IGroupObserver::Param param;
    param.strGroupGUID = groupGUID;
    param.state = IGroupObserver::ElementRemoved;
    param.strElementGUID = elementGUID;
    param.elementType = type;
    found->fire(param);
    return true;
}

bool CFakeGroupManager::removeElements(const std::string& groupGUID,
                                       const std::unordered_set<std::string>& elementGUIDs) {
    auto found = group(groupGUID);
    if (!found) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        auto& members = found->m_members;
        members.erase(
            std::remove_if(members.begin(), members.end(),
                           [&](const auto& m) { return elementGUIDs.count(m.state->guid()) != 0; }),
            members.end());
    }
    IGroupObserver::Param param;
    param.strGroupGUID = groupGUID;
    param.state = IGroupObserver::ElementsDeleted;
    param.setElementGUIDs = elementGUIDs;
    found->fire(param);
    return true;
}

bool CFakeGroupManager::moveElement(const std::string& groupGUID, const std::string& elementGUID,
                                    unsigned int position) {
    auto found = group(groupGUID);
    if (!found) {
        return false;
    }
    int type = 0;
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        auto& members = found->m_members;
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const auto& m) { return m.state->guid() == elementGUID; });
        if (it == members.end()) {
            return false;
        }
        auto member = *it;
        type = member.type;
        members.erase(it);
        insertAt(members, member, position);
    }
    IGroupObserver::Param param;
    param.strGroupGUID = groupGUID;
    param.state = IGroupObserver::ElementOrderChanged;
    param.strElementGUID = elementGUID;
    param.uiChangeOrderIndex = position;
    param.elementType = type;
    found->fire(param);
    return true;
}

std::shared_ptr<CFakeGroup> CFakeGroupManager::group(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& group : m_groups) {
        if (group->getGUID() == guid) {
            return group;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<CFakeGroup>> CFakeGroupManager::groups() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_groups;
}

void CFakeGroupManager::fire(const IGroupManagerObserver::Param& param) {
    m_observers->fire(param);
}

bool CFakeGroupManager::getGroupName(corvane::GroupNameInfo& info, const std::string& groupGUID) {
    auto found = group(groupGUID);
    if (!found) {
        return false;
    }
    info.strGroupGUID = groupGUID;
    info.strGroupName = found->getName();
    return true;
}

std::shared_ptr<corvane::IGroup> CFakeGroupManager::createGroupCopy(const std::string& groupGUID,
                                                                    const std::string&) {
    CEventThread::beforeRead(m_thread, "createGroupCopy", groupGUID);
    return group(groupGUID);
}

std::shared_ptr<corvane::IGroup> CFakeGroupManager::createGroupCopy(const std::string& groupGUID) {
    CEventThread::beforeRead(m_thread, "createGroupCopy", groupGUID);
    return group(groupGUID);
}

bool CFakeGroupManager::getAllGroupsAndElements(std::vector<corvane::GroupElements>& groups,
                                                int elementTypeMask, bool) {
    CEventThread::beforeRead(m_thread, "getAllGroupsAndElements", {});
    groups.clear();
    for (const auto& group : this->groups()) {
        groups.push_back({group, group->elements(elementTypeMask)});
    }
    return true;
}

std::shared_ptr<corvane::IElement> CFakeGroupManager::createElementCopy(
    const std::string& groupGUID, const std::string&, const std::string& elementGUID,
    const std::string&) {
    return createElementCopy(groupGUID, elementGUID);
}

std::shared_ptr<corvane::IElement> CFakeGroupManager::createElementCopy(
    const std::string& groupGUID, const std::string& elementGUID) {
    CEventThread::beforeRead(m_thread, "createElementCopy", elementGUID);
    auto found = group(groupGUID);
    return found ? found->element(elementGUID) : nullptr;
}

bool CFakeGroupManager::getElementsOfGroup(
    std::vector<std::shared_ptr<corvane::IElement>>& elements,
    const std::shared_ptr<corvane::IGroup>& group, int elementTypeMask, bool) {
    CEventThread::beforeRead(m_thread, "getElementsOfGroup",
                             group ? group->getGUID() : std::string());
    elements.clear();
    auto found = group ? this->group(group->getGUID()) : nullptr;
    if (!found) {
        return false;
    }
    elements = found->elements(elementTypeMask);
    return true;
}

bool CFakeGroupManager::registerObserver(IGroupManagerObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeGroupManager::asyncUnregisterObserver(IGroupManagerObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeGroupManager::syncUnregisterObserver(IGroupManagerObserver* observer) {
    return m_observers->remove(observer, true);
}

}  // namespace KovrelTest
