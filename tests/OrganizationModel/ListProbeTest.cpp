// The child organizations of an organization and the persons of one against the layer's order,
// with changes landing just before the model reads the layer: the shortest known failing case, then
// random windows and post-sequences of additions, removals and returns of the same GUID.

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/OrganizationModel/OrganizationManagerModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeLogicalLayer.h"
#include "support/ListProbe.h"

namespace {

using namespace Kovrel;
using KovrelTest::add;
using KovrelTest::CFakeOrganizationManager;
using KovrelTest::ProbeCase;
using KovrelTest::ProbeStep;
using KovrelTest::remove;

corvane::OrganizationPropety record(const std::string& guid, const std::string& parent) {
    corvane::OrganizationPropety info;
    info.strGUID = guid;
    info.strParentGUID = parent;
    info.strName = guid;
    info.iLevel = parent.empty() ? 0 : 1;
    return info;
}

class COrganizationList : public KovrelTest::CLayerList {
public:
    bool positions() const override { return false; }

protected:
    // A new layer with the root organization.
    void freshRoot() {
        fresh();
        manager().addOrganization(record("R", std::string()));
    }
    CFakeOrganizationManager& manager() { return *m_layer->organizationManager(); }
};

// The child organizations of the root, below its row; the first child holds one of its own.
class CChildren : public COrganizationList {
public:
    void reset(const std::vector<std::string>& members) override {
        freshRoot();
        for (const std::string& key : members) manager().addOrganization(record(key, "R"));
        if (!members.empty()) manager().addOrganization(record("below", members.front()));
        deliver();
    }
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        manager().deleteOrganization(step.key);
        if (step.kind == ProbeStep::Add) manager().addOrganization(record(step.key, "R"));
    }
    std::vector<std::string> layerOrder() override {
        std::vector<corvane::OrganizationPropety> children;
        manager().getSubOrganizations(children, "R");
        std::vector<std::string> keys;
        for (const auto& child : children) keys.push_back(child.strGUID);
        return keys;
    }
    QAbstractItemModel& build() override {
        OrganizationParam param;
        param.showOrganizationRow = true;
        return own(
            std::make_unique<OrganizationManagerModel>(param, m_layer->organizationManager()));
    }
    std::vector<std::string> shownOrder() override {
        return rows(*m_model, OrganizationGUIDRole, m_model->index(0, 0));
    }
    std::vector<int> roles() const override { return {OrganizationGUIDRole}; }
};

// The persons of the root, fetched in the background.
class CPersons : public COrganizationList {
public:
    void reset(const std::vector<std::string>& members) override {
        freshRoot();
        for (const std::string& key : members) add(key);
        deliver();
    }
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        manager().deletePerson(step.key);
        if (step.kind == ProbeStep::Add) add(step.key);
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::shared_ptr<corvane::IPersonel>> persons;
        manager().getPersonsOfOrganization(persons, "R", 0);
        std::vector<std::string> keys;
        for (const auto& person : persons) keys.push_back(person->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        m_persons = &own(
            std::make_unique<PersonnelModdel>(true, m_layer->organizationManager(), "R", nullptr));
        m_persons->reGetPersonsInfo();
        return *m_persons;
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, PersonGUIDRole); }
    void settle() override {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_model && m_persons->isFetchRunning() &&
               std::chrono::steady_clock::now() < deadline) {
            m_layer->waitIdle();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        deliver();
    }
    std::vector<int> roles() const override { return {PersonGUIDRole}; }
    const char* hostSignal() const override { return "signalOrganizationEvent"; }
    // The organization says again that its first person was added: the list, which replays
    // what the layer says, moves her row last.
    void raiseAMove() override {
        corvane::IOrganizationObserver::Param added;
        added.type = 4;
        added.strGUID = "A";
        manager().organization("R")->fire(added);
    }
    std::vector<std::string> orderAfterMove() override { return {"B", "C", "D", "A"}; }

private:
    void add(const std::string& key) {
        KovrelTest::PersonSpec spec;
        spec.guid = key;
        spec.name = key;
        spec.organizationGUID = "R";
        manager().addPerson(spec);
    }
    PersonnelModdel* m_persons = nullptr;  // the model, while there is one
};

// While the root's children are listed a child leaves and comes back as a new organization, and
// another one joins.
TEST(ListProbe, ChildOrganizations) {
    CChildren children;
    const ProbeCase returned{
        {"A", "B"}, 0, "getSubOrganizations", "R", {remove("B"), add("B"), add("N")}, {}};
    EXPECT_EQ(KovrelTest::probe(children, returned), "") << KovrelTest::describe(returned);
    EXPECT_EQ(KovrelTest::randomProbes(children, 300, 8), "");
}

// A person's fetch pauses a tenth of a second, so this kind takes fewer cases.
TEST(ListProbe, PersonsOfAnOrganization) {
    CPersons persons;
    EXPECT_EQ(KovrelTest::randomProbes(persons, 40, 3), "");
}

// A host's slot on the list's public signal may wait for the GUI thread while the list moves a
// row.
TEST(ListProbe, AHostSlotThatWaitsForTheGuiThreadHangsNoPersonList) {
    for (const bool blockingQueued : {true, false}) {
        SCOPED_TRACE(blockingQueued ? "blocking queued slot" : "direct slot, blocking call");
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<CPersons>(blockingQueued), "");
    }
}

}  // namespace
