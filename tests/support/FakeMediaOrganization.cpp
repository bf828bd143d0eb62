/*
 * Keeps media groups, organizations and persons in memory and turns changes to them into event
 * records for the observers of the object concerned. The code under test reads through the manager
 * interfaces, which call CEventThread::beforeRead before they touch the state and then hand out
 * the same live objects that the test holds. A manager guards its lists with one mutex, and the
 * objects in them guard their own fields with another; where both are held, the manager's is taken
 * first. Owners come before what they own: a group before its elements, an organization before its
 * sub-organizations and persons.
 */
#include "support/FakeMediaOrganization.h"

#include <algorithm>
#include <utility>

namespace KovrelTest {

using corvane::IMediaElementObserver;
using corvane::IMediaGroupManagerObserver;
using corvane::IMediaGroupObserver;
using corvane::IOrganizationManagerObserver;
using corvane::IOrganizationObserver;
using corvane::IPersonelObserver;

namespace {

// A linear search that yields list.end() when nothing matches. The iterator is good only while the
// caller still holds the lock that guards the list. The items are shared pointers, so key gets a
// non-const object even from a const list and may call the non-const getGUID.
template <class List, class Key>
auto findIn(List& list, const std::string& guid, Key key) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& item) { return key(*item) == guid; });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Media groups

CFakeMediaElement::CFakeMediaElement(std::weak_ptr<CEventThread> thread, MediaElementSpec spec)
    : m_spec(std::move(spec)),
      m_observers(CObserverSet<IMediaElementObserver>::create(std::move(thread))) {}

// Needs no lock: the GUID is set at construction and no method here changes it.
std::string CFakeMediaElement::getGUID() {
    return m_spec.guid;
}

// The cast is not checked against the enumerators, so the spec has to hold a valid media type.
corvane::Device::MediaType CFakeMediaElement::getMediaType() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<corvane::Device::MediaType>(m_spec.mediaType);
}

// Copies under the lock, because rename may write the name from another thread.
std::string CFakeMediaElement::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.name;
}

std::string CFakeMediaElement::getMediaGroupGUID() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.groupGUID;
}

std::string CFakeMediaElement::getFilePath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.filePath;
}

std::int64_t CFakeMediaElement::getFileSize() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.fileSize;
}

std::int64_t CFakeMediaElement::getDuration() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec.duration;
}

bool CFakeMediaElement::registerObserver(IMediaElementObserver* observer) {
    return m_observers->add(observer);
}

// Passes true like the syncUnregisterObserver methods below; this interface has just the one way
// to unregister.
bool CFakeMediaElement::unregisterObserver(IMediaElementObserver* observer) {
    return m_observers->remove(observer, true);
}

// Copies all fields under a single lock, so they belong to the same moment, which a row of
// separate getter calls cannot promise.
MediaElementSpec CFakeMediaElement::spec() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec;
}

// The inner block releases the lock before the event is raised. The event goes out even when the
// new name equals the old one: rename("b") gives type 1 with strName "b" each time.
void CFakeMediaElement::rename(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spec.name = name;
    }
    IMediaElementObserver::Param param;
    param.strGUID = m_spec.guid;
    param.type = 1;
    param.strName = name;
    m_observers->fire(param);
}

// Sends the record as given and leaves the spec alone, so an event need not match the element's
// state.
void CFakeMediaElement::fire(const IMediaElementObserver::Param& param) {
    m_observers->fire(param);
}

// The thread pointer is copied rather than moved because two initializers use it: one keeps it for
// elements made later, the other gives it to the observer set.
CFakeMediaGroup::CFakeMediaGroup(std::weak_ptr<CEventThread> thread, std::string guid,
                                 std::string name)
    : m_thread(thread),
      m_guid(std::move(guid)),
      m_name(std::move(name)),
      m_observers(CObserverSet<IMediaGroupObserver>::create(thread)) {}

std::string CFakeMediaGroup::getGUID() {
    return m_guid;
}

std::string CFakeMediaGroup::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_name;
}

bool CFakeMediaGroup::registerObserver(IMediaGroupObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeMediaGroup::asyncUnregisterObserver(IMediaGroupObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeMediaGroup::syncUnregisterObserver(IMediaGroupObserver* observer) {
    return m_observers->remove(observer, true);
}

// Works like the element's rename, but a group reports a new name as type 2, where an element uses
// type 1.
void CFakeMediaGroup::rename(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_name = name;
    }
    IMediaGroupObserver::Param param;
    param.strGroupGUID = m_guid;
    param.type = 2;
    param.strName = name;
    m_observers->fire(param);
}

std::shared_ptr<CFakeMediaElement> CFakeMediaGroup::addElement(MediaElementSpec spec) {
    // Overwrites whatever the caller put there, so that getMediaGroupGUID of the element agrees
    // with the group that holds it.
    spec.groupGUID = m_guid;
    std::shared_ptr<CFakeMediaElement> element;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // GUIDs are unique within a group. A duplicate returns null, leaves the list as it is and
        // raises no event.
        if (findIn(m_elements, spec.guid, [](auto& e) { return e.getGUID(); }) !=
            m_elements.end()) {
            return nullptr;
        }
        // The spec is copied, not moved, since the event below still needs its GUID and name.
        element = std::make_shared<CFakeMediaElement>(m_thread, spec);
        m_elements.push_back(element);
    }
    // Raised once the element is in the list and the lock is free, so an observer that looks the
    // element up in the group can find it.
    IMediaGroupObserver::Param param;
    param.strGroupGUID = m_guid;
    param.type = 3;
    param.strElementGUID = spec.guid;
    param.strName = spec.name;
    m_observers->fire(param);
    return element;
}

// Drops only the group's own reference: an element that somebody still holds lives on. An unknown
// GUID returns false without an event, and the removal event carries no name.
bool CFakeMediaGroup::removeElement(const std::string& elementGUID) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = findIn(m_elements, elementGUID, [](auto& e) { return e.getGUID(); });
        if (it == m_elements.end()) {
            return false;
        }
        m_elements.erase(it);
    }
    IMediaGroupObserver::Param param;
    param.strGroupGUID = m_guid;
    param.type = 4;
    param.strElementGUID = elementGUID;
    m_observers->fire(param);
    return true;
}

std::shared_ptr<CFakeMediaElement> CFakeMediaGroup::element(const std::string& elementGUID) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = findIn(m_elements, elementGUID, [](auto& e) { return e.getGUID(); });
    return it == m_elements.end() ? nullptr : *it;
}

// The vector is a copy that later additions and removals do not touch, but the elements in it are
// shared with the group.
std::vector<std::shared_ptr<CFakeMediaElement>> CFakeMediaGroup::elements() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_elements;
}

void CFakeMediaGroup::fire(const IMediaGroupObserver::Param& param) {
    m_observers->fire(param);
}

CFakeMediaGroupManager::CFakeMediaGroupManager(std::weak_ptr<CEventThread> thread)
    : m_thread(thread), m_observers(CObserverSet<IMediaGroupManagerObserver>::create(thread)) {}

std::shared_ptr<CFakeMediaGroup> CFakeMediaGroupManager::addMediaGroup(const std::string& guid,
                                                                       const std::string& name) {
    std::shared_ptr<CFakeMediaGroup> group;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A GUID already in use returns null and raises nothing; the first group stays as it was.
        if (findIn(m_groups, guid, [](auto& g) { return g.getGUID(); }) != m_groups.end()) {
            return nullptr;
        }
        group = std::make_shared<CFakeMediaGroup>(m_thread, guid, name);
        m_groups.push_back(group);
        // Raised under the lock, so that the events tell the changes in the order the list took
        // them also when several threads add and delete groups at once.
        IMediaGroupManagerObserver::Param param;
        param.type = 0;
        param.strGroupGUID = guid;
        param.strGroupName = name;
        m_observers->fire(param);
    }
    return group;
}

bool CFakeMediaGroupManager::deleteMediaGroup(const std::string& guid) {
    std::string name;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = findIn(m_groups, guid, [](auto& g) { return g.getGUID(); });
        if (it == m_groups.end()) {
            return false;
        }
        // The name has to be read before the erase, which invalidates the iterator and may destroy
        // the group. getName takes the group's lock while the manager's is held, so code that
        // holds a group's lock must not go on to take the manager's.
        name = (*it)->getName();
        m_groups.erase(it);
        IMediaGroupManagerObserver::Param param;
        param.type = 1;
        param.strGroupGUID = guid;
        param.strGroupName = name;
        m_observers->fire(param);
    }
    return true;
}

// Takes m_mutex itself, so it must not be called with that lock held: a std::mutex cannot be
// locked twice by one thread.
std::shared_ptr<CFakeMediaGroup> CFakeMediaGroupManager::mediaGroup(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = findIn(m_groups, guid, [](auto& g) { return g.getGUID(); });
    return it == m_groups.end() ? nullptr : *it;
}

void CFakeMediaGroupManager::fire(const IMediaGroupManagerObserver::Param& param) {
    m_observers->fire(param);
}

bool CFakeMediaGroupManager::getAllMediaGroups(std::vector<corvane::MediaGroupStruct>& groups) {
    // Comes before the lock is taken, here and in the other reads, so m_mutex is not held while it
    // runs.
    CEventThread::beforeRead(m_thread, "getAllMediaGroups", {});
    groups.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& group : m_groups) {
        groups.push_back({group->getGUID(), group->getName()});
    }
    return true;
}

// The second argument is ignored. Despite the name, the result is the live group and not a copy,
// so a later rename shows in pointers handed out earlier. An unknown GUID gives null.
std::shared_ptr<corvane::IMediaGroup> CFakeMediaGroupManager::createMediaGroupCopy(
    const std::string& groupGUID, const std::string&) {
    CEventThread::beforeRead(m_thread, "createMediaGroupCopy", groupGUID);
    return mediaGroup(groupGUID);
}

std::shared_ptr<corvane::IMediaGroup> CFakeMediaGroupManager::createMediaGroupCopy(
    const std::string& groupGUID) {
    CEventThread::beforeRead(m_thread, "createMediaGroupCopy", groupGUID);
    return mediaGroup(groupGUID);
}

std::shared_ptr<corvane::IMediaElement> CFakeMediaGroupManager::createMediaElementCopy(
    const std::string& groupGUID, const std::string& elementGUID) {
    CEventThread::beforeRead(m_thread, "createMediaElementCopy", elementGUID);
    // Two lookups with two locks, one after the other: first the manager's for the group, then the
    // group's for the element. If either finds nothing, the result is null.
    auto group = mediaGroup(groupGUID);
    return group ? group->element(elementGUID) : nullptr;
}

bool CFakeMediaGroupManager::getMediaElementsOfGroup(
    std::vector<std::shared_ptr<corvane::IMediaElement>>& elements,
    const std::shared_ptr<corvane::IMediaGroup>& group) {
    // The group may be null; an empty GUID is then reported.
    CEventThread::beforeRead(m_thread, "getMediaElementsOfGroup",
                             group ? group->getGUID() : std::string());
    elements.clear();
    // Looks the group up again by its GUID instead of using the object passed in. A group deleted
    // from the manager therefore returns false, with the output already emptied, even if the
    // caller still holds it.
    auto found = group ? mediaGroup(group->getGUID()) : nullptr;
    if (!found) {
        return false;
    }
    // Kept in a variable because elements() returns a new vector on each call; begin and end have
    // to come from the same one. The assign converts the pointers to the interface type.
    auto all = found->elements();
    elements.assign(all.begin(), all.end());
    return true;
}

bool CFakeMediaGroupManager::registerObserver(IMediaGroupManagerObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeMediaGroupManager::asyncUnregisterObserver(IMediaGroupManagerObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeMediaGroupManager::syncUnregisterObserver(IMediaGroupManagerObserver* observer) {
    return m_observers->remove(observer, true);
}

// ---------------------------------------------------------------------------------------------
// Persons

CFakePerson::CFakePerson(std::weak_ptr<CEventThread> thread, PersonSpec spec)
    : m_guid(spec.guid),
      m_organizationGUID(spec.organizationGUID),
      m_spec(std::move(spec)),
      m_observers(CObserverSet<IPersonelObserver>::create(std::move(thread))) {}

// This getter and most of those below go through read with a pointer to the spec field, as the
// element fakes do.
std::string CFakePerson::getName() {
    return read(&PersonSpec::name);
}
std::string CFakePerson::getGUID() {
    return m_guid;
}
unsigned int CFakePerson::getProperty3() {
    return read(&PersonSpec::number);
}
// Fixed at construction, like the GUID. deletePerson relies on it to find the list that holds the
// person.
std::string CFakePerson::getOrganizationGUID() {
    return m_organizationGUID;
}
std::string CFakePerson::getProperty6() {
    return read(&PersonSpec::property6);
}
// Returns true whatever the spec holds; there is no failing answer. getCardInfo does the same,
// also for an empty list of cards.
bool CFakePerson::getProperty9(corvane::PersonelInfo& info) {
    info = read(&PersonSpec::info);
    return true;
}
int CFakePerson::getProperty10() {
    return read(&PersonSpec::property10);
}
int CFakePerson::getProperty11() {
    return read(&PersonSpec::property11);
}
int CFakePerson::getProperty12() {
    return read(&PersonSpec::property12);
}
int CFakePerson::getProperty13() {
    return read(&PersonSpec::property13);
}
int CFakePerson::getProperty14() {
    return read(&PersonSpec::property14);
}
int CFakePerson::getProperty15() {
    return read(&PersonSpec::property15);
}
bool CFakePerson::getCardInfo(std::vector<corvane::PersonelCard>& cards) {
    cards = read(&PersonSpec::cards);
    return true;
}
int CFakePerson::getProperty18() {
    return read(&PersonSpec::property18);
}
std::string CFakePerson::getProperty19() {
    return read(&PersonSpec::property19);
}
int CFakePerson::getProperty20() {
    return read(&PersonSpec::property20);
}
int CFakePerson::getGender() {
    return read(&PersonSpec::gender);
}

bool CFakePerson::registerObserver(IPersonelObserver* observer) {
    return m_observers->add(observer);
}

bool CFakePerson::unregisterObserver(IPersonelObserver* observer) {
    return m_observers->remove(observer, true);
}

PersonSpec CFakePerson::spec() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spec;
}

// Applies any number of field changes as one step and raises one event, with the type chosen by
// the caller. The function runs under the lock, so it must work on the spec it is given and not
// call this person's methods, which would lock the same mutex again.
void CFakePerson::update(const std::function<void(PersonSpec&)>& change, int type) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_spec);
        // Puts back the two keys under which the manager files the person. If a change sets
        // organizationGUID to "B" on a person added to "A", it is "A" again before the lock is
        // released.
        m_spec.guid = m_guid;
        m_spec.organizationGUID = m_organizationGUID;
    }
    IPersonelObserver::Param param;
    param.type = type;
    param.strGUID = m_guid;
    m_observers->fire(param);
}

void CFakePerson::fire(const IPersonelObserver::Param& param) {
    m_observers->fire(param);
}

// ---------------------------------------------------------------------------------------------
// Organizations

CFakeOrganization::CFakeOrganization(std::weak_ptr<CEventThread> thread,
                                     corvane::OrganizationPropety info, unsigned int property2)
    : m_info(std::move(info)),
      m_property2(property2),
      m_observers(CObserverSet<IOrganizationObserver>::create(std::move(thread))) {}

// Read without the lock, as is getProperty2: renaming and moving leave both values alone. The
// getters that follow lock, because the manager's rename and move write to m_info from outside.
std::string CFakeOrganization::getGUID() {
    return m_info.strGUID;
}

unsigned int CFakeOrganization::getProperty2() {
    return m_property2;
}

std::string CFakeOrganization::getParentGUID() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info.strParentGUID;
}

std::string CFakeOrganization::getName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info.strName;
}

int CFakeOrganization::getLevel() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info.iLevel;
}

int CFakeOrganization::getIndex() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info.iIndex;
}

bool CFakeOrganization::registerObserver(IOrganizationObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeOrganization::asyncUnregisterObserver(IOrganizationObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeOrganization::syncUnregisterObserver(IOrganizationObserver* observer) {
    return m_observers->remove(observer, true);
}

corvane::OrganizationPropety CFakeOrganization::info() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

void CFakeOrganization::fire(const IOrganizationObserver::Param& param) {
    m_observers->fire(param);
}

namespace {

// Fills an organization's event from a snapshot of its data. The types used with it are 0 renamed,
// 1 moved, 2 child added and 3 child removed. For 2 and 3 the record describes the child although
// the parent's observers receive it: adding "B" under "A" tells the observers of "A" type 2,
// strGUID "B", strParentGUID "A".
IOrganizationObserver::Param recordOf(int type, const corvane::OrganizationPropety& info) {
    IOrganizationObserver::Param param;
    param.type = type;
    param.strGUID = info.strGUID;
    param.strParentGUID = info.strParentGUID;
    param.strName = info.strName;
    param.iLevel = info.iLevel;
    param.iIndex = info.iIndex;
    return param;
}

}  // namespace

CFakeOrganizationManager::CFakeOrganizationManager(std::weak_ptr<CEventThread> thread)
    : m_thread(thread), m_observers(CObserverSet<IOrganizationManagerObserver>::create(thread)) {}

// For the manager's own events, which carry just a type and a GUID; the other fields of the record
// keep their defaults.
void CFakeOrganizationManager::fireType(int type, const std::string& guid) {
    IOrganizationManagerObserver::Param param;
    param.type = type;
    param.strGUID = guid;
    m_observers->fire(param);
}

// Returns null, with nothing added and no event, for a GUID already in use or a parent that is not
// in the list.
std::shared_ptr<CFakeOrganization> CFakeOrganizationManager::addOrganization(
    corvane::OrganizationPropety info, unsigned int property2) {
    std::shared_ptr<CFakeOrganization> organization;
    std::shared_ptr<CFakeOrganization> parent;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto byGUID = [](auto& o) { return o.getGUID(); };
        if (findIn(m_organizations, info.strGUID, byGUID) != m_organizations.end()) {
            return nullptr;
        }
        // An empty parent GUID makes a root, and there may be several. Any other parent must have
        // been added before, so a tree is built from the top down. An organization that names
        // itself as its parent is refused too, since it is not in the list yet.
        if (!info.strParentGUID.empty()) {
            auto it = findIn(m_organizations, info.strParentGUID, byGUID);
            if (it == m_organizations.end()) {
                return nullptr;
            }
            parent = *it;
        }
        organization = std::make_shared<CFakeOrganization>(m_thread, info, property2);
        m_organizations.push_back(organization);
    }
    // A child is announced by its parent, a root by the manager, as it has no parent to do so.
    // Both events go out after the manager's lock is released, when the new organization can
    // already be looked up.
    if (parent) {
        parent->fire(recordOf(2, info));
    } else {
        fireType(0, info.strGUID);
    }
    return organization;
}

// Takes out this one organization; its sub-organizations and persons stay in their lists.
bool CFakeOrganizationManager::deleteOrganization(const std::string& guid) {
    std::shared_ptr<CFakeOrganization> parent;
    corvane::OrganizationPropety info;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto byGUID = [](auto& o) { return o.getGUID(); };
        auto it = findIn(m_organizations, guid, byGUID);
        if (it == m_organizations.end()) {
            return false;
        }
        // Copied before the erase, which may destroy the organization; the event below still needs
        // its data.
        info = (*it)->info();
        m_organizations.erase(it);
        if (!info.strParentGUID.empty()) {
            auto p = findIn(m_organizations, info.strParentGUID, byGUID);
            if (p != m_organizations.end()) {
                parent = *p;
            }
        }
    }
    // Mirrors addOrganization: type 1 from the manager for a root, type 3 from the parent for a
    // child. If the parent has itself been deleted before, no event is raised, but the result is
    // still true.
    if (info.strParentGUID.empty()) {
        fireType(1, guid);
    } else if (parent) {
        parent->fire(recordOf(3, info));
    }
    return true;
}

bool CFakeOrganizationManager::renameOrganization(const std::string& guid,
                                                  const std::string& name) {
    auto found = organization(guid);
    if (!found) {
        return false;
    }
    corvane::OrganizationPropety info;
    {
        // This is the organization's own lock; organization() has released the manager's by now.
        // The snapshot is taken under the same lock as the change, so the event carries exactly
        // the state this call produced.
        std::lock_guard<std::mutex> lock(found->m_mutex);
        found->m_info.strName = name;
        info = found->m_info;
    }
    // Goes to the renamed organization's own observers, not to those of its parent or the manager.
    found->fire(recordOf(0, info));
    return true;
}

bool CFakeOrganizationManager::moveOrganization(const std::string& guid,
                                                const std::string& parentGUID) {
    auto found = organization(guid);
    // Refuses an unknown organization, the organization itself as its parent, and a parent that is
    // named but unknown. An empty parent GUID is allowed and turns the organization into a root.
    if (!found || guid == parentGUID || (!parentGUID.empty() && !organization(parentGUID))) {
        return false;
    }
    corvane::OrganizationPropety info;
    {
        std::lock_guard<std::mutex> lock(found->m_mutex);
        // Its place in the manager's list stays the same, so among its new siblings it is listed
        // by when it was added and not by when it was moved.
        found->m_info.strParentGUID = parentGUID;
        info = found->m_info;
    }
    found->fire(recordOf(1, info));
    return true;
}

std::shared_ptr<CFakePerson> CFakeOrganizationManager::addPerson(PersonSpec spec) {
    // Looked up before m_mutex is taken, because organization() locks it too and would block
    // forever inside the block below.
    auto owner = organization(spec.organizationGUID);
    if (!owner) {
        return nullptr;
    }
    std::shared_ptr<CFakePerson> person;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Person GUIDs are unique across all organizations, not just within one.
        if (m_personsByGUID.count(spec.guid) != 0) {
            return nullptr;
        }
        person = std::make_shared<CFakePerson>(m_thread, spec);
        // Both indexes are filled under one lock, so a person is in both or in neither.
        // deletePerson depends on this.
        m_personsByGUID.emplace(spec.guid, person);
        m_personsByOrganization[spec.organizationGUID].push_back(person);
    }
    // Built by hand because recordOf takes an organization's data. Level and index keep their
    // defaults, and the observers of the owning organization receive it.
    IOrganizationObserver::Param param;
    param.type = 4;
    param.strGUID = spec.guid;
    param.strParentGUID = spec.organizationGUID;
    param.strName = spec.name;
    owner->fire(param);
    return person;
}

bool CFakeOrganizationManager::deletePerson(const std::string& guid) {
    std::string organizationGUID;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_personsByGUID.find(guid);
        if (found == m_personsByGUID.end()) {
            return false;
        }
        organizationGUID = found->second->getOrganizationGUID();
        auto& persons = m_personsByOrganization[organizationGUID];
        // Erasing what std::find returns needs the person to be in the list. That holds because
        // addPerson files it in both indexes and its organization GUID never changes.
        persons.erase(std::find(persons.begin(), persons.end(), found->second));
        // Has to come last, as it ends the entry that found points to, which the lines above still
        // use.
        m_personsByGUID.erase(found);
    }
    // Outside the block because organization() takes m_mutex itself. If the organization has been
    // deleted meanwhile, the person is still removed and true returned, but no event is raised.
    if (auto owner = organization(organizationGUID)) {
        IOrganizationObserver::Param param;
        param.type = 5;
        param.strGUID = guid;
        param.strParentGUID = organizationGUID;
        owner->fire(param);
    }
    return true;
}

// Raises the manager's event 7 and keeps no state; endPersonImport raises 8. Nothing checks that
// the two come in pairs, so the test has to call them in order, and persons added in between still
// raise their own type 4 events.
void CFakeOrganizationManager::beginPersonImport() {
    fireType(7, {});
}

void CFakeOrganizationManager::endPersonImport() {
    fireType(8, {});
}

std::shared_ptr<CFakeOrganization> CFakeOrganizationManager::organization(
    const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = findIn(m_organizations, guid, [](auto& o) { return o.getGUID(); });
    return it == m_organizations.end() ? nullptr : *it;
}

std::shared_ptr<CFakePerson> CFakeOrganizationManager::person(const std::string& guid) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_personsByGUID.find(guid);
    return it == m_personsByGUID.end() ? nullptr : it->second;
}

std::string CFakeOrganizationManager::sid() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sid;
}

// Holds what the latest createPersonCopy call passed in, also when that call found no person.
corvane::PersonelQueryParam CFakeOrganizationManager::lastPersonQuery() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastQuery;
}

void CFakeOrganizationManager::fire(const IOrganizationManagerObserver::Param& param) {
    m_observers->fire(param);
}

// Lists direct children only, in the order they were added. An empty parent GUID matches the
// roots. An unknown one gives an empty list and still returns true.
bool CFakeOrganizationManager::getSubOrganizations(
    std::vector<corvane::OrganizationPropety>& organizations, const std::string& parentGUID) {
    CEventThread::beforeRead(m_thread, "getSubOrganizations", parentGUID);
    organizations.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& organization : m_organizations) {
        // info() takes the organization's lock while the manager's is held, the same order as
        // elsewhere in this file.
        auto info = organization->info();
        if (info.strParentGUID == parentGUID) {
            organizations.push_back(std::move(info));
        }
    }
    return true;
}

bool CFakeOrganizationManager::getRootOrganization(corvane::OrganizationPropety& organization) {
    CEventThread::beforeRead(m_thread, "getRootOrganization", {});
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first organization without a parent wins: with roots "A" and "B" in that order, the
    // answer is "A". If there is none, the result is false and the output is left untouched.
    for (const auto& candidate : m_organizations) {
        auto info = candidate->info();
        if (info.strParentGUID.empty()) {
            organization = std::move(info);
            return true;
        }
    }
    return false;
}

// As with media groups, the second argument is ignored and the live organization is returned, or
// null if it is unknown.
std::shared_ptr<corvane::IOrganization> CFakeOrganizationManager::createOrganizationCopy(
    const std::string& organizationGUID, const std::string&) {
    CEventThread::beforeRead(m_thread, "createOrganizationCopy", organizationGUID);
    return organization(organizationGUID);
}

std::shared_ptr<corvane::IOrganization> CFakeOrganizationManager::createOrganizationCopy(
    const std::string& organizationGUID) {
    CEventThread::beforeRead(m_thread, "createOrganizationCopy", organizationGUID);
    return organization(organizationGUID);
}

bool CFakeOrganizationManager::getPersonsOfOrganization(
    std::vector<std::shared_ptr<corvane::IPersonel>>& persons, const std::string& organizationGUID,
    int) {
    CEventThread::beforeRead(m_thread, "getPersonsOfOrganization", organizationGUID);
    persons.clear();
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_personsByOrganization.find(organizationGUID);
        // An organization without persons and one that does not exist look the same to the caller:
        // an empty list and true.
        if (found != m_personsByOrganization.end()) {
            persons.assign(found->second.begin(), found->second.end());
        }
        // Copied under the lock but called after its release, so the hook may itself add or delete
        // persons. Such changes come too late for this result, which is already filled: a person
        // deleted by the hook is still in the list returned, yet createPersonCopy no longer finds
        // it.
        hook = m_afterPersonsListed;
    }
    // Calling an empty std::function would throw, and without setAfterPersonsListed the hook may
    // be empty.
    if (hook) {
        hook();
    }
    return true;
}

// The hook stays in place and runs on each later listing, whichever organization is asked for,
// until it is replaced; an empty function switches it off.
void CFakeOrganizationManager::setAfterPersonsListed(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_afterPersonsListed = std::move(hook);
}

std::shared_ptr<corvane::IPersonel> CFakeOrganizationManager::createPersonCopy(
    const std::string& personGUID, const corvane::PersonelQueryParam& query) {
    CEventThread::beforeRead(m_thread, "createPersonCopy", personGUID);
    {
        // The query is recorded for lastPersonQuery and does not affect which person is returned.
        // The block ends the lock before person() takes it again.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastQuery = query;
    }
    return person(personGUID);
}

// Raises no event; a test reads the value back with sid().
void CFakeOrganizationManager::setSID(const std::string& sid) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sid = sid;
}

bool CFakeOrganizationManager::registerObserver(IOrganizationManagerObserver* observer) {
    return m_observers->add(observer);
}

bool CFakeOrganizationManager::asyncUnregisterObserver(IOrganizationManagerObserver* observer) {
    return m_observers->remove(observer, false);
}

bool CFakeOrganizationManager::syncUnregisterObserver(IOrganizationManagerObserver* observer) {
    return m_observers->remove(observer, true);
}

}  // namespace KovrelTest
