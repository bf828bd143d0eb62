#pragma once

// Media groups with their media elements, and organizations with their persons, as the logical
// layer offers them. Objects are handed out as std::shared_ptr, null when none exists; texts are
// UTF-8. Observer operations run on the layer's own threads.

#include <QMetaType>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/CommonTypes.h"
#include "corvane/CorvaneExport.h"
#include "corvane/ZoreObserver.h"

namespace corvane {

// ---------------------------------------------------------------------------------------------
// Observers

class CORVANE_EXPORT IMediaGroupManagerObserver : public IZoreObserver {
public:
    struct Param {
        int type = 0;  // 0 group added, 1 group deleted
        std::string strGroupGUID;
        std::string strGroupName;
    };

    ~IMediaGroupManagerObserver() override;
    virtual void MediaGroupManagerStateChanged(const Param& param) = 0;
};

class CORVANE_EXPORT IMediaGroupObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGroupGUID;
        int type = 0;  // 2 new name, 3 element added, 4 element deleted
        std::string strElementGUID;
        std::string strName;
    };

    ~IMediaGroupObserver() override;
    virtual void UpdateMediaGroupState(const Param& param) = 0;
};

class CORVANE_EXPORT IMediaElementObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 1 new name
        std::string strName;
    };

    ~IMediaElementObserver() override;
    virtual void UpdateMediaElementState(const Param& param) = 0;
};

class CORVANE_EXPORT IOrganizationManagerObserver : public IZoreObserver {
public:
    struct Param {
        int type = 0;  // 0 organization added, 1 deleted, 7 person import begins, 8 ends
        std::string strGUID;
    };

    ~IOrganizationManagerObserver() override;
    virtual void UpdateOrganizationManagerState(const Param& param) = 0;
};

class CORVANE_EXPORT IOrganizationObserver : public IZoreObserver {
public:
    // Types: 0 new name, 1 new parent, 2 child organization added, 3 child organization deleted,
    // 4 person added, 5 person deleted, 6 person import begins, 7 ends, 8 fetch persons again.
    // strGUID names the child organization or the person.
    struct Param {
        int type = 0;
        std::string strGUID;
        std::string strParentGUID;
        std::string strName;
        int iLevel = 0;
        int iIndex = 0;
    };

    ~IOrganizationObserver() override;
    virtual void updateOrganizationState(const Param& param) = 0;
};

class CORVANE_EXPORT IPersonelObserver : public IZoreObserver {
public:
    // Types name the field that changed, such as 2 gender, 4 cards, 8 name, 19 private fields.
    struct Param {
        int type = 0;
        std::string strGUID;
        std::string strText;
    };

    ~IPersonelObserver() override;
    virtual void updatePersonelState(const Param& param) = 0;
};

// ---------------------------------------------------------------------------------------------
// Records

struct MediaGroupStruct {
    std::string strGUID;
    std::string strName;
};

struct MediaElementStruct {
    std::string strGroupGUID;
    std::string strGroupName;
    std::string strElementGUID;
    std::string strElementName;
    std::string strFilePath;
    std::int64_t llFileSize = 0;  // bytes
    std::int64_t llDuration = 0;  // seconds
    int iMediaType = 0;
};

struct OrganizationPropety {
    std::string strGUID;
    std::string strParentGUID;
    std::string strName;
    int iLevel = 0;
    int iIndex = 0;
};

// What createPersonCopy is to fetch of a person.
struct PersonelQueryParam {
    std::string strFields;  // comma-separated field list, such as "basic,cards"
    std::string strText2;
    std::string strText3;
    std::string strText4;
    std::string strText5;
    std::string strScope = "all";
    std::int64_t llNumber = 0;
    std::string strText7;
    std::string strText8;
    bool bFlag = false;
};

struct PersonelInfo {
    std::string strText1;
    std::string strText2;
    std::string strText3;
    std::string strText4;
    std::string strText5;
    std::string strText6;
    std::map<std::string, std::string> mapPrivateFields;  // key to value
};

struct PersonelCard {
    std::string strCardNo;
    int iCardType = 0;
    bool bFlag1 = false;
    bool bFlag2 = false;
    bool bFlag3 = false;
};

// ---------------------------------------------------------------------------------------------
// Media groups

class CORVANE_EXPORT IMediaElement {
public:
    virtual ~IMediaElement();
    virtual std::string getGUID() = 0;
    virtual Device::MediaType getMediaType() = 0;
    virtual std::string getName() = 0;
    virtual std::string getMediaGroupGUID() = 0;
    virtual std::string getFilePath() = 0;
    virtual std::int64_t getFileSize() = 0;  // bytes
    virtual std::int64_t getDuration() = 0;  // seconds
    virtual bool registerObserver(IMediaElementObserver* observer) = 0;
    // Returns once no call to the observer is under way; none follows.
    virtual bool unregisterObserver(IMediaElementObserver* observer) = 0;
};

class CORVANE_EXPORT IMediaGroup {
public:
    virtual ~IMediaGroup();
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual bool registerObserver(IMediaGroupObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IMediaGroupObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IMediaGroupObserver* observer) = 0;
};

class CORVANE_EXPORT IMediaGroupManager {
public:
    virtual ~IMediaGroupManager();
    virtual bool getAllMediaGroups(std::vector<MediaGroupStruct>& groups) = 0;
    virtual std::shared_ptr<IMediaGroup> createMediaGroupCopy(const std::string& groupGUID,
                                                              const std::string& groupName) = 0;
    virtual std::shared_ptr<IMediaGroup> createMediaGroupCopy(const std::string& groupGUID) = 0;
    virtual std::shared_ptr<IMediaElement> createMediaElementCopy(
        const std::string& groupGUID, const std::string& elementGUID) = 0;
    virtual bool getMediaElementsOfGroup(std::vector<std::shared_ptr<IMediaElement>>& elements,
                                         const std::shared_ptr<IMediaGroup>& group) = 0;
    virtual bool registerObserver(IMediaGroupManagerObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IMediaGroupManagerObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IMediaGroupManagerObserver* observer) = 0;
};

// ---------------------------------------------------------------------------------------------
// Organizations and persons

class CORVANE_EXPORT IPersonel {
public:
    virtual ~IPersonel();
    virtual std::string getName() = 0;
    virtual std::string getGUID() = 0;
    virtual unsigned int getProperty3() = 0;  // the person's number
    virtual std::string getOrganizationGUID() = 0;
    virtual std::string getProperty6() = 0;
    virtual bool getProperty9(PersonelInfo& info) = 0;
    virtual int getProperty10() = 0;
    virtual int getProperty11() = 0;
    virtual int getProperty12() = 0;
    virtual int getProperty13() = 0;
    virtual int getProperty14() = 0;
    virtual int getProperty15() = 0;
    virtual bool getCardInfo(std::vector<PersonelCard>& cards) = 0;
    virtual int getProperty18() = 0;
    virtual std::string getProperty19() = 0;  // an amount in hundredths, as decimal text
    virtual int getProperty20() = 0;
    virtual int getGender() = 0;  // 1 male
    virtual bool registerObserver(IPersonelObserver* observer) = 0;
    // Returns once no call to the observer is under way; none follows.
    virtual bool unregisterObserver(IPersonelObserver* observer) = 0;
};

class CORVANE_EXPORT IOrganization {
public:
    virtual ~IOrganization();
    virtual std::string getGUID() = 0;
    virtual unsigned int getProperty2() = 0;
    virtual std::string getParentGUID() = 0;
    virtual std::string getName() = 0;
    virtual int getLevel() = 0;
    virtual int getIndex() = 0;
    virtual bool registerObserver(IOrganizationObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IOrganizationObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IOrganizationObserver* observer) = 0;
};

class CORVANE_EXPORT IOrganizationManager {
public:
    virtual ~IOrganizationManager();
    virtual bool getSubOrganizations(std::vector<OrganizationPropety>& organizations,
                                     const std::string& parentGUID) = 0;
    virtual bool getRootOrganization(OrganizationPropety& organization) = 0;
    virtual std::shared_ptr<IOrganization> createOrganizationCopy(
        const std::string& organizationGUID, const std::string& text) = 0;
    virtual std::shared_ptr<IOrganization> createOrganizationCopy(
        const std::string& organizationGUID) = 0;
    virtual bool getPersonsOfOrganization(std::vector<std::shared_ptr<IPersonel>>& persons,
                                          const std::string& organizationGUID, int flag) = 0;
    virtual std::shared_ptr<IPersonel> createPersonCopy(const std::string& personGUID,
                                                        const PersonelQueryParam& query) = 0;
    virtual void setSID(const std::string& sid) = 0;
    virtual bool registerObserver(IOrganizationManagerObserver* observer) = 0;
    virtual bool asyncUnregisterObserver(IOrganizationManagerObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IOrganizationManagerObserver* observer) = 0;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::IMediaGroupManagerObserver::Param)
Q_DECLARE_METATYPE(corvane::IMediaGroupObserver::Param)
Q_DECLARE_METATYPE(corvane::IMediaElementObserver::Param)
Q_DECLARE_METATYPE(corvane::IOrganizationManagerObserver::Param)
Q_DECLARE_METATYPE(corvane::IOrganizationObserver::Param)
Q_DECLARE_METATYPE(corvane::IPersonelObserver::Param)
