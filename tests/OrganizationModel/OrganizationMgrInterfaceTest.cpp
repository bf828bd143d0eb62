// The organization editing interface against the recording client service: what each operation
// sends with the SID, what a failure shows, and which successes write a personnel log record.

#include <Fundra/Error.h>

#include <functional>

#include <Kovrel/OrganizationModel/OrganizationMgrInterface.h>
#include "corvane/MediaOrganizationInterfaces.h"
#include "support/EditingFixture.h"

namespace {

using Kovrel::OrganizationMgrInterface;
using Strings = std::vector<std::string>;
using NameMap = std::map<std::string, std::string>;

class OrganizationMgrInterfaceTest : public KovrelTest::EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        edit.setSID("sid-7");
    }

    // Log type, group name, element name and detail of each record, in order.
    std::vector<std::tuple<int, std::string, std::string, std::string>> logLines() const {
        std::vector<std::tuple<int, std::string, std::string, std::string>> lines;
        for (const protocol::Log& log : logs()) {
            EXPECT_EQ(log.mainType, 1);
            lines.emplace_back(log.logType, log.groupName, log.elementName, log.detailInfo);
        }
        return lines;
    }

    OrganizationMgrInterface edit{nullptr, nullptr};
};

using LogLines = std::vector<std::tuple<int, std::string, std::string, std::string>>;

struct OrgCase {
    const char* what;
    std::function<bool(OrganizationMgrInterface&)> run;
    const char* call;
    const char* reply;
    Strings guids;
    const char* body;
    LogLines logged;
    const char* failureShown;
};

TEST_F(OrganizationMgrInterfaceTest, OrganizationAndPersonEditsSendLogAndShowFailures) {
    const OrgCase cases[] = {
        {"create",
         [](OrganizationMgrInterface& e) { return e.createOrganization("p-1", "Sales"); },
         "CreateOrganizationComm",
         "",
         {"sid-7"},
         R"({"organizationList":[{"name":"Sales","orgParentGUID":"p-1"}]})",
         {},
         "AddOrgnizationFailed "},
        {"create default",
         [](OrganizationMgrInterface& e) { return e.createDefaultOrganization("p-1", "Sales"); },
         "CreateOrganizationComm",
         "",
         {"sid-7"},
         R"({"organizationList":[{"name":"Sales","orgParentGUID":"p-1"}]})",
         {},
         "AddOrgnizationFailed "},
        {"rename",
         [](OrganizationMgrInterface& e) {
             return e.modifyOrganizationName("o-1", "p-1", "Support", "Sales", false);
         },
         "ModifySingleOrganizationComm",
         "",
         {"o-1", "sid-7"},
         R"({"name":"Support","orgParentGUID":"p-1"})",
         {{5101, "Sales", "", "Support"}},
         "Sales EditingOrganizationFailed "},
        {"move",
         [](OrganizationMgrInterface& e) {
             return e.changeOrganizationParent("o-1", "p-2", "Sales");
         },
         "ModifySingleOrganizationComm",
         "",
         {"o-1", "sid-7"},
         R"({"name":"Sales","orgParentGUID":"p-2"})",
         {},
         "Sales EditingOrganizationFailed "},
        {"delete",
         [](OrganizationMgrInterface& e) {
             return e.deleteOrganizations({"o-1", "o-2"});
         },
         "DeleteOrganizationComm",
         R"({"organizationInfoList":[{"guid":"o-1","name":"Sales"},{"guid":"o-2","name":"Ops"}]})",
         {"sid-7"},
         R"({"guidList":["o-1","o-2"]})",
         {{5102, "Sales;Ops", "", ""}},
         "DeletingOrganizationFailed "},
        {"move persons",
         [](OrganizationMgrInterface& e) {
             return e.modifyPersonnelsOrganization("o-3", {"u-1", "u-2"}, {"Ann", "Bo"}, "Ops");
         },
         "ModifyOrgOfPersonnelComm",
         R"({"name":"Sales"})",
         {"sid-7"},
         R"({"guidList":["u-1","u-2"],"orgParentGUID":"o-3"})",
         {{5112, "Ops", "Ann;Bo", "Sales"}},
         "Ann;Bo ChangeOrganizationFailed "},
        {"add fields",
         [](OrganizationMgrInterface& e) {
             return e.addPersonnelExtend({{"k2", "Badge"}, {"k1", "Floor"}});
         },
         "AddPrivatePropertyComm",
         "",
         {"sid-7"},
         R"({"privatePropertyList":[{"name":"Floor"},{"name":"Badge"}]})",
         {{5114, "", "Floor;Badge", ""}},
         "AddAllPropertyFailed "},
        {"delete fields",
         [](OrganizationMgrInterface& e) {
             return e.deletePersonnelExtend({{"f-2", "Badge"}, {"f-1", "Floor"}});
         },
         "DeletePrivatePropertyComm",
         "",
         {"sid-7"},
         R"({"guidList":["f-1","f-2"]})",
         {{5116, "", "Floor;Badge", ""}},
         "DeleteAllPropertyFailed "},
    };
    for (const OrgCase& c : cases) {
        SCOPED_TRACE(c.what);
        service->clear();
        sink.clear();
        shown.clear();
        service->setReply(c.call, c.reply);
        EXPECT_TRUE(c.run(edit));
        EXPECT_EQ(onlyRequest(c.call), c.body);
        EXPECT_EQ(service->calls()[0].guids, c.guids);
        EXPECT_EQ(logLines(), c.logged);
        EXPECT_TRUE(shown.isEmpty());

        service->clear();
        sink.clear();
        service->setError(c.call, 23, 9);
        EXPECT_FALSE(c.run(edit));
        EXPECT_TRUE(sink.records().empty()) << "a failure logs nothing";
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], QString::fromUtf8(c.failureShown) + errorText(23, 9));
    }
}

TEST_F(OrganizationMgrInterfaceTest, RenamingWithCreatingAlwaysSendsAndLogsOnlyOnSuccess) {
    EXPECT_TRUE(edit.modifyOrganizationName("o-1", "p-1", "Sales", "Sales", false));
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(sink.records().empty());

    EXPECT_TRUE(edit.modifyOrganizationName("o-1", "p-1", "Sales", "Sales", true));
    EXPECT_EQ(onlyRequest("ModifySingleOrganizationComm"),
              R"({"name":"Sales","orgParentGUID":"p-1"})");
    EXPECT_EQ(logLines(), (LogLines{{5100, "Sales", "", ""}}));

    // A name the service refused is logged as nothing.
    service->clear();
    sink.clear();
    service->setError("ModifySingleOrganizationComm", 23, 9);
    EXPECT_FALSE(edit.modifyOrganizationName("o-1", "p-1", "New", "Old", true));
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(shown, QStringList{"Old EditingOrganizationFailed " + errorText(23, 9)});
}

TEST_F(OrganizationMgrInterfaceTest, ADeleteReplyWithoutEntriesLogsAnEmptyNameList) {
    service->setReply("DeleteOrganizationComm", "{}");
    EXPECT_TRUE(edit.deleteOrganizations({"o-1"}));
    EXPECT_EQ(logLines(), (LogLines{{5102, "", "", ""}}));
}

TEST_F(OrganizationMgrInterfaceTest, TheSIDIsTheOneLastSetAndCopiesKeepTheirOwn) {
    OrganizationMgrInterface copy(edit);
    edit.setSID("sid-8");
    EXPECT_TRUE(copy.createOrganization("p", "a"));
    EXPECT_TRUE(edit.createOrganization("p", "b"));
    OrganizationMgrInterface fresh(nullptr, nullptr);
    EXPECT_TRUE(fresh.createOrganization("p", "c"));
    const auto calls = service->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].guids, Strings{"sid-7"});
    EXPECT_EQ(calls[1].guids, Strings{"sid-8"});
    EXPECT_EQ(calls[2].guids, Strings{""});
}

// The client service has no request that deletes persons: asking to delete some is a failure
// with the last error set, never a success for nothing done.
TEST_F(OrganizationMgrInterfaceTest, DeletingPersonsReportsThatNothingWasDeleted) {
    Fundra::Error::SetLastError({0, 0});
    EXPECT_FALSE(edit.deletePersonnels({{"u-1"}, {"u-2", "u-3"}}));
    const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
    EXPECT_EQ(error.module, relnet::RELNET_ERROR_MODULE);
    EXPECT_EQ(error.code, static_cast<uint32_t>(relnet::RELNET_ERR_NO_SERVICE));
    EXPECT_FALSE(edit.deletePersonnels({{}, {"u-1"}}));
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(sink.records().empty());
}

TEST_F(OrganizationMgrInterfaceTest, EmptyFieldMapsSendNothing) {
    EXPECT_TRUE(edit.addPersonnelExtend({}));
    EXPECT_TRUE(edit.deletePersonnelExtend({}));
    EXPECT_TRUE(edit.modifyPersonnelExtend({}, {}));
    EXPECT_TRUE(edit.modifyPersonnelCustomtype({}, {}));
    EXPECT_TRUE(edit.deletePersonnels({}));
    EXPECT_TRUE(edit.deletePersonnels({{}, {}}));
    edit.writeOrgOperationLog(static_cast<corvane::OperationLogStruct::LogType>(5100), "a", "b",
                              "c", "d");
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(sink.records().empty());
}

// Fails the call with this text argument (a GUID) and passes the others.
class FailOneRename : public relnet::IRelnetHandler {
public:
    explicit FailOneRename(std::string guid) : m_guid(std::move(guid)) {}
    void OnCall(const relnet::CallInfo& info, uint32_t& module, uint32_t& code) override {
        calls.push_back(info.guids);
        if (!info.guids.empty() && info.guids[0] == m_guid) {
            module = 23;
            code = 9;
        }
    }
    std::vector<Strings> calls;

private:
    std::string m_guid;
};

TEST_F(OrganizationMgrInterfaceTest, RenamesStopAtTheFirstFailureAndLogOnlyKnownOldNames) {
    for (bool customType : {false, true}) {
        SCOPED_TRACE(customType ? "custom types" : "private fields");
        auto handler = std::make_shared<FailOneRename>("g-2");
        auto previous = relnet::InstallHandler(handler);
        sink.clear();
        shown.clear();
        const NameMap newNames{{"g-1", "Floor"}, {"g-2", "Badge"}, {"g-3", "Desk"}};
        const NameMap oldNames{{"g-1", "Level"}, {"g-3", "Table"}};
        const bool ok = customType ? edit.modifyPersonnelCustomtype(newNames, oldNames)
                                   : edit.modifyPersonnelExtend(newNames, oldNames);
        relnet::InstallHandler(previous);
        EXPECT_FALSE(ok);
        EXPECT_EQ(handler->calls,
                  (std::vector<Strings>{{"g-1", "Floor", "sid-7"}, {"g-2", "Badge", "sid-7"}}));
        EXPECT_EQ(logLines(), (LogLines{{5115, "", "Level", "Floor"}}));
        EXPECT_EQ(shown, QStringList{"ChangeBadgePropertyFailed " + errorText(23, 9)});
    }
    EXPECT_EQ(service->count("ModifyCustomTypeComm") + service->count("ModifyPrivatePropertyComm"),
              0u);
}

TEST_F(OrganizationMgrInterfaceTest, ReadersAddToTheirOutputsAndFailSilently) {
    using Reader = std::function<bool(OrganizationMgrInterface&, NameMap&, Strings*)>;
    const struct {
        const char* call;
        const char* reply;
        const char* secondReply;
        Reader read;
    } readers[] = {
        {"FindCustomTypeComm",
         R"({"CustomTypeList":[{"guid":"t-1","name":"Staff"},)"
         R"({"guid":"t-2","name":"Guest"}]})",
         R"({"CustomTypeList":[{"guid":"t-2","name":"Visitor"}]})",
         [](OrganizationMgrInterface& e, NameMap& m, Strings* g) {
             return g ? e.getPersonnelCustomtypeEx(m, *g) : e.getPersonnelCustomtype(m);
         }},
        {"FindPrivatePropertyComm",
         R"({"privatePropertyResultList":[{"guid":"t-1","name":"Staff"},)"
         R"({"guid":"t-2","name":"Guest"}]})",
         R"({"privatePropertyResultList":[{"guid":"t-2","name":"Visitor"}]})",
         [](OrganizationMgrInterface& e, NameMap& m, Strings* g) {
             return g ? e.getPersonnelExtendEx(m, *g) : e.getPersonnelExtend(m);
         }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.call);
        for (bool ex : {false, true}) {
            NameMap names{{"t-0", "Kept"}};
            Strings guids{"t-0"};
            service->setReply(r.call, r.reply);
            EXPECT_TRUE(r.read(edit, names, ex ? &guids : nullptr));
            service->setReply(r.call, r.secondReply);
            EXPECT_TRUE(r.read(edit, names, ex ? &guids : nullptr));
            EXPECT_EQ(names, (NameMap{{"t-0", "Kept"}, {"t-1", "Staff"}, {"t-2", "Visitor"}}));
            EXPECT_EQ(guids, ex ? (Strings{"t-0", "t-1", "t-2", "t-2"}) : Strings{"t-0"});

            service->setError(r.call, 23, 9);
            EXPECT_FALSE(r.read(edit, names, ex ? &guids : nullptr));
            EXPECT_EQ(names.size(), 3u);
        }
        EXPECT_EQ(service->calls().back().guids, Strings{}) << "the readers send no SID";
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(sink.records().empty());
}

}  // namespace
