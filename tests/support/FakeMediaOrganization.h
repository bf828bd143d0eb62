#pragma once

// Media groups and organizations of the in-memory logical layer. Mutators change the state at
// once and raise the matching observer events on the layer's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "corvane/MediaOrganizationInterfaces.h"
#include "support/ObserverSet.h"

namespace KovrelTest {

// ---------------------------------------------------------------------------------------------
// Media groups

struct MediaElementSpec {
    std::string guid;
    int mediaType = 1;  // 1 MP3, 2 WAV
    std::string name;
    std::string groupGUID;
    std::string filePath;
    std::int64_t fileSize = 0;
    std::int64_t duration = 0;
};

class CFakeMediaElement : public corvane::IMediaElement {
public:
    CFakeMediaElement(std::weak_ptr<CEventThread> thread, MediaElementSpec spec);

    std::string getGUID() override;
    corvane::Device::MediaType getMediaType() override;
    std::string getName() override;
    std::string getMediaGroupGUID() override;
    std::string getFilePath() override;
    std::int64_t getFileSize() override;
    std::int64_t getDuration() override;
    bool registerObserver(corvane::IMediaElementObserver* observer) override;
    bool unregisterObserver(corvane::IMediaElementObserver* observer) override;

    MediaElementSpec spec() const;
    void rename(const std::string& name);  // type 1
    void fire(const corvane::IMediaElementObserver::Param& param);

private:
    mutable std::mutex m_mutex;
    MediaElementSpec m_spec;
    ObserverSetPtr<corvane::IMediaElementObserver> m_observers;
};

class CFakeMediaGroup : public corvane::IMediaGroup {
public:
    CFakeMediaGroup(std::weak_ptr<CEventThread> thread, std::string guid, std::string name);

    std::string getGUID() override;
    std::string getName() override;
    bool registerObserver(corvane::IMediaGroupObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IMediaGroupObserver* observer) override;
    bool syncUnregisterObserver(corvane::IMediaGroupObserver* observer) override;

    // Types 2 new name, 3 element added, 4 element removed. An element GUID that is taken
    // adds nothing and gives null.
    void rename(const std::string& name);
    std::shared_ptr<CFakeMediaElement> addElement(MediaElementSpec spec);
    bool removeElement(const std::string& elementGUID);
    std::shared_ptr<CFakeMediaElement> element(const std::string& elementGUID) const;
    std::vector<std::shared_ptr<CFakeMediaElement>> elements() const;
    void fire(const corvane::IMediaGroupObserver::Param& param);

private:
    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    const std::string m_guid;
    std::string m_name;
    std::vector<std::shared_ptr<CFakeMediaElement>> m_elements;
    ObserverSetPtr<corvane::IMediaGroupObserver> m_observers;
};

class CFakeMediaGroupManager : public corvane::IMediaGroupManager {
public:
    explicit CFakeMediaGroupManager(std::weak_ptr<CEventThread> thread);

    // Types 0 group added, 1 group deleted; a GUID that is taken adds nothing and gives null.
    std::shared_ptr<CFakeMediaGroup> addMediaGroup(const std::string& guid,
                                                   const std::string& name);
    bool deleteMediaGroup(const std::string& guid);
    std::shared_ptr<CFakeMediaGroup> mediaGroup(const std::string& guid) const;
    void fire(const corvane::IMediaGroupManagerObserver::Param& param);

    bool getAllMediaGroups(std::vector<corvane::MediaGroupStruct>& groups) override;
    std::shared_ptr<corvane::IMediaGroup> createMediaGroupCopy(
        const std::string& groupGUID, const std::string& groupName) override;
    std::shared_ptr<corvane::IMediaGroup> createMediaGroupCopy(
        const std::string& groupGUID) override;
    std::shared_ptr<corvane::IMediaElement> createMediaElementCopy(
        const std::string& groupGUID, const std::string& elementGUID) override;
    bool getMediaElementsOfGroup(std::vector<std::shared_ptr<corvane::IMediaElement>>& elements,
                                 const std::shared_ptr<corvane::IMediaGroup>& group) override;
    bool registerObserver(corvane::IMediaGroupManagerObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IMediaGroupManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IMediaGroupManagerObserver* observer) override;

private:
    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CFakeMediaGroup>> m_groups;
    ObserverSetPtr<corvane::IMediaGroupManagerObserver> m_observers;
};

// ---------------------------------------------------------------------------------------------
// Organizations and persons

struct PersonSpec {
    std::string name;
    std::string guid;
    unsigned int number = 0;  // getProperty3
    std::string organizationGUID;
    std::string property6;
    corvane::PersonelInfo info;  // getProperty9
    int property10 = 0;
    int property11 = 0;
    int property12 = 0;
    int property13 = 0;
    int property14 = 0;
    int property15 = 0;
    std::vector<corvane::PersonelCard> cards;
    int property18 = 0;
    std::string property19;
    int property20 = 0;
    int gender = 1;
};

class CFakePerson : public corvane::IPersonel {
public:
    CFakePerson(std::weak_ptr<CEventThread> thread, PersonSpec spec);

    std::string getName() override;
    std::string getGUID() override;
    unsigned int getProperty3() override;
    std::string getOrganizationGUID() override;
    std::string getProperty6() override;
    bool getProperty9(corvane::PersonelInfo& info) override;
    int getProperty10() override;
    int getProperty11() override;
    int getProperty12() override;
    int getProperty13() override;
    int getProperty14() override;
    int getProperty15() override;
    bool getCardInfo(std::vector<corvane::PersonelCard>& cards) override;
    int getProperty18() override;
    std::string getProperty19() override;
    int getProperty20() override;
    int getGender() override;
    bool registerObserver(corvane::IPersonelObserver* observer) override;
    bool unregisterObserver(corvane::IPersonelObserver* observer) override;

    PersonSpec spec() const;
    // Changes the PersonSpec (never the GUID nor the organization: a person changes organization
    // by being deleted and added) and raises the person event of the given type, which
    // names the field that changed (such as 8 for the name).
    void update(const std::function<void(PersonSpec&)>& change, int type);
    void fire(const corvane::IPersonelObserver::Param& param);

private:
    template <class T>
    T read(T PersonSpec::*member) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_spec.*member;
    }

    const std::string m_guid;
    const std::string m_organizationGUID;  // read without the lock when persons are listed
    mutable std::mutex m_mutex;
    PersonSpec m_spec;
    ObserverSetPtr<corvane::IPersonelObserver> m_observers;
};

class CFakeOrganization : public corvane::IOrganization {
public:
    CFakeOrganization(std::weak_ptr<CEventThread> thread, corvane::OrganizationPropety info,
                      unsigned int property2);

    std::string getGUID() override;
    unsigned int getProperty2() override;
    std::string getParentGUID() override;
    std::string getName() override;
    int getLevel() override;
    int getIndex() override;
    bool registerObserver(corvane::IOrganizationObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IOrganizationObserver* observer) override;
    bool syncUnregisterObserver(corvane::IOrganizationObserver* observer) override;

    corvane::OrganizationPropety info() const;
    void fire(const corvane::IOrganizationObserver::Param& param);

private:
    friend class CFakeOrganizationManager;

    mutable std::mutex m_mutex;
    corvane::OrganizationPropety m_info;
    const unsigned int m_property2;
    ObserverSetPtr<corvane::IOrganizationObserver> m_observers;
};

class CFakeOrganizationManager : public corvane::IOrganizationManager {
public:
    explicit CFakeOrganizationManager(std::weak_ptr<CEventThread> thread);

    // An organization without a parent is top-level: its adding and deleting raise the
    // manager's types 0 and 1, the first one added is the root. One with a parent raises its
    // parent's types 2 and 3 with its record. A GUID that is taken, or an unknown parent, adds
    // nothing and gives null.
    std::shared_ptr<CFakeOrganization> addOrganization(corvane::OrganizationPropety info,
                                                       unsigned int property2 = 0);
    bool deleteOrganization(const std::string& guid);
    bool renameOrganization(const std::string& guid, const std::string& name);      // type 0
    bool moveOrganization(const std::string& guid, const std::string& parentGUID);  // type 1
    // Persons: the organization's types 4 added and 5 deleted, with the person's GUID.
    std::shared_ptr<CFakePerson> addPerson(PersonSpec spec);
    bool deletePerson(const std::string& guid);
    // The manager's types 7 and 8.
    void beginPersonImport();
    void endPersonImport();

    std::shared_ptr<CFakeOrganization> organization(const std::string& guid) const;
    std::shared_ptr<CFakePerson> person(const std::string& guid) const;
    std::string sid() const;
    corvane::PersonelQueryParam lastPersonQuery() const;
    // Runs on the asking thread each time the persons of an organization have been listed, before
    // the list is handed back: lets a test change the layer between a fetch's copy and its use.
    void setAfterPersonsListed(std::function<void()> hook);
    void fire(const corvane::IOrganizationManagerObserver::Param& param);

    bool getSubOrganizations(std::vector<corvane::OrganizationPropety>& organizations,
                             const std::string& parentGUID) override;
    bool getRootOrganization(corvane::OrganizationPropety& organization) override;
    std::shared_ptr<corvane::IOrganization> createOrganizationCopy(
        const std::string& organizationGUID, const std::string& text) override;
    std::shared_ptr<corvane::IOrganization> createOrganizationCopy(
        const std::string& organizationGUID) override;
    bool getPersonsOfOrganization(std::vector<std::shared_ptr<corvane::IPersonel>>& persons,
                                  const std::string& organizationGUID, int flag) override;
    std::shared_ptr<corvane::IPersonel> createPersonCopy(
        const std::string& personGUID, const corvane::PersonelQueryParam& query) override;
    void setSID(const std::string& sid) override;
    bool registerObserver(corvane::IOrganizationManagerObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IOrganizationManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IOrganizationManagerObserver* observer) override;

private:
    void fireType(int type, const std::string& guid);

    std::weak_ptr<CEventThread> m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<CFakeOrganization>> m_organizations;
    // The persons by GUID, and by organization in the order they were added: the stress tests
    // look persons up and list them thousands of times a second.
    std::unordered_map<std::string, std::shared_ptr<CFakePerson>> m_personsByGUID;
    std::unordered_map<std::string, std::vector<std::shared_ptr<CFakePerson>>>
        m_personsByOrganization;
    std::string m_sid;
    corvane::PersonelQueryParam m_lastQuery;
    std::function<void()> m_afterPersonsListed;
    ObserverSetPtr<corvane::IOrganizationManagerObserver> m_observers;
};

}  // namespace KovrelTest
