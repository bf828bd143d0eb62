#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/OrganizationModel/OrganizationManagerModel.h>
#include <Kovrel/OrganizationModel/OrganizationModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"

namespace {

using KovrelStress::CStressRandom;
using KovrelStress::kThreads;
using KovrelStress::settle;
using KovrelStress::StressRun;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::CFakeOrganizationManager;
using KovrelTest::PersonSpec;

constexpr int kUnits = 200;
constexpr int kPersons = 8;
const char* const kRoot = "root";

std::string unitGUID(int unit) {
    return "unit-" + std::to_string(unit);
}

Kovrel::OrganizationParam organizationRows() {
    Kovrel::OrganizationParam param;
    param.showOrganizationRow = true;
    param.showPersons = true;
    return param;
}

void addOrganization(CFakeOrganizationManager& manager, const std::string& guid,
                     const std::string& name, const std::string& parent) {
    corvane::OrganizationPropety info;
    info.strGUID = guid;
    info.strName = name;
    info.strParentGUID = parent;
    manager.addOrganization(info);
}

void addPerson(CFakeOrganizationManager& manager, const std::string& guid, const std::string& name,
               const std::string& organization) {
    PersonSpec spec;
    spec.guid = guid;
    spec.name = name;
    spec.organizationGUID = organization;
    manager.addPerson(spec);
}

// The layer's side: one line per organization, indented by depth, its child organizations and
// then its persons, each in the layer's order.
void listLayer(CFakeOrganizationManager& manager, const std::string& guid, const QString& indent,
               QStringList& lines) {
    lines << indent + QString::fromStdString(manager.organization(guid)->getName());
    std::vector<corvane::OrganizationPropety> children;
    manager.getSubOrganizations(children, guid);
    for (const auto& child : children) listLayer(manager, child.strGUID, indent + "  ", lines);
    std::vector<std::shared_ptr<corvane::IPersonel>> persons;
    manager.getPersonsOfOrganization(persons, guid, 0);
    for (const auto& person : persons) {
        lines << indent + "  * " + QString::fromStdString(person->getName());
    }
}

QStringList expectedTree(CFakeOrganizationManager& manager) {
    QStringList lines;
    listLayer(manager, kRoot, QString(), lines);
    return lines;
}

// The same lines read from the tree. A person list joins its organization when the subtree has
// been fetched, so organizations added later stand after it: each kind keeps its own order.
void listShown(const QAbstractItemModel& model, const QModelIndex& parent, const QString& indent,
               QStringList& lines) {
    QStringList persons;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(Kovrel::NodeTypeRole).toInt() == Kovrel::ElementRow) {
            persons << indent + "* " + index.data(Qt::DisplayRole).toString();
            continue;
        }
        lines << indent + index.data(Qt::DisplayRole).toString();
        listShown(model, index, indent + "  ", lines);
    }
    lines << persons;
}

QStringList shownTree(const QAbstractItemModel& model) {
    QStringList lines;
    listShown(model, QModelIndex(), QString(), lines);
    return lines;
}

// Every person model below the model has ended its fetch and the tree has reported its persons
// fetched, so all person lists have joined.
bool fetched(Kovrel::OrganizationManagerModel& model) {
    Kovrel::OrganizationModel* root = model.findModelByOrganizationGUID(kRoot);
    if (root == nullptr || !root->organizationInit().bInited) return false;
    std::vector<Kovrel::PersonnelModdel*> persons;
    model.findPersonModels(persons);
    for (const Kovrel::PersonnelModdel* list : persons) {
        if (list->isFetchRunning()) return false;
    }
    return true;
}

// Delivers what the layer and the fetches have queued until every model given has fetched.
// Empty when the lists agree; otherwise how many lines differ and the first few of them.
std::string drift(const QStringList& shown, const QStringList& expected) {
    QStringList differences;
    int count = 0;
    for (int line = 0; line < std::max(shown.size(), expected.size()); ++line) {
        const QString have = line < shown.size() ? shown[line] : QStringLiteral("(none)");
        const QString want = line < expected.size() ? expected[line] : QStringLiteral("(none)");
        if (have == want) continue;
        if (++count <= 5)
            differences
                << QStringLiteral("line %1: shown '%2', layer '%3'").arg(line).arg(have, want);
    }
    if (count == 0) return std::string();
    return (QStringLiteral("%1 of %2 lines differ; ").arg(count).arg(expected.size()) +
            differences.join("; "))
        .toStdString();
}

// Settles the layer and waits until every model has fetched its persons (at most a minute).
void settleUntilFetched(CFakeLogicalLayer& layer,
                        const std::vector<Kovrel::OrganizationManagerModel*>& models) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int quiet = 0; quiet < 4;) {
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
        bool done = true;
        for (Kovrel::OrganizationManagerModel* model : models) done = done && fetched(*model);
        if (!done && std::chrono::steady_clock::now() < deadline) {
            quiet = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            ++quiet;
        }
    }
}

// One layer thread: events on the units it owns (every kThreads-th one) and their persons, so
// that the events of each object are raised in the order its state changes. Units only change
// their names: an organization that comes and goes also changes when the persons' lists join
// their organizations, which has rules of its own. The thread keeps its own list of the persons
// of its units: asking the layer for them at each event would make the run a scan of the layer.
void fireEvents(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events) {
    CFakeOrganizationManager& manager = *layer.organizationManager();
    CStressRandom random(seed, thread);
    std::vector<int> mine;
    std::map<int, std::vector<std::shared_ptr<KovrelTest::CFakePerson>>> personsOf;
    for (int u = thread; u < kUnits; u += kThreads) {
        mine.push_back(u);
        std::vector<std::shared_ptr<corvane::IPersonel>> persons;
        manager.getPersonsOfOrganization(persons, unitGUID(u), 0);
        for (const auto& person : persons) {
            personsOf[u].push_back(manager.person(person->getGUID()));
        }
    }
    std::vector<std::pair<int, std::string>> removedPersons;  // unit and person GUID
    unsigned long serial = 0;
    const auto add = [&](int unit, const std::string& guid, const std::string& name) {
        PersonSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.organizationGUID = unitGUID(unit);
        if (auto person = manager.addPerson(spec)) personsOf[unit].push_back(std::move(person));
    };
    for (unsigned long e = 0; e < events; ++e) {
        const int unit = mine[random.pick(mine.size())];
        const std::string tag = std::to_string(thread) + "-" + std::to_string(++serial);
        auto& persons = personsOf[unit];
        switch (random.pick(5)) {
            case 0:
                manager.renameOrganization(unitGUID(unit), "unit " + tag);
                break;
            case 1:
                if (!persons.empty()) {
                    persons[random.pick(persons.size())]->update(
                        [&](PersonSpec& spec) { spec.name = "p " + tag; }, 8);
                }
                break;
            case 2:
            case 3:
                // Half the adds bring back a GUID that was removed, as a new person.
                if (!removedPersons.empty() && random.coin()) {
                    const std::size_t which = random.pick(removedPersons.size());
                    const auto back = removedPersons[which];
                    removedPersons.erase(removedPersons.begin() + static_cast<long>(which));
                    add(back.first, back.second, "back " + tag);
                } else if (persons.size() < 2 * kPersons) {
                    add(unit, unitGUID(unit) + "-p" + tag, "new " + tag);
                }
                break;
            case 4:
                if (persons.size() > kPersons / 2) {
                    const std::size_t which = random.pick(persons.size());
                    const std::string guid = persons[which]->getGUID();
                    persons.erase(persons.begin() + static_cast<long>(which));
                    manager.deletePerson(guid);
                    removedPersons.emplace_back(unit, guid);
                }
                break;
        }
    }
}

// Organization trees, plain and checked, built, kept and destroyed on the GUI thread while eight
// layer threads rename organizations and persons and add, remove and bring back persons; once the
// layer is idle and every person list has been fetched, every kept tree equals the layer.
TEST(OrganizationTreeStress, KeptModelsEqualTheLayerAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());

    CFakeLogicalLayer layer;
    CFakeOrganizationManager& manager = *layer.organizationManager();
    addOrganization(manager, kRoot, "root", std::string());
    for (int u = 0; u < kUnits; ++u) {
        addOrganization(manager, unitGUID(u), unitGUID(u), kRoot);
        for (int p = 0; p < kPersons; ++p) {
            const std::string guid = unitGUID(u) + "-person" + std::to_string(p);
            addPerson(manager, guid, "person " + guid, unitGUID(u));
        }
    }
    settle(layer);

    const Kovrel::OrganizationParam param = organizationRows();
    const auto orgs = layer.organizationManager();
    auto kept = std::make_unique<Kovrel::OrganizationManagerModel>(param, orgs);
    auto keptChecked = std::make_unique<Kovrel::CheckedOrgnizationManagerModel>(param, orgs);
    std::unique_ptr<Kovrel::OrganizationManagerModel> lastBuilt;
    KovrelStress::fireWhileBuilding(layer, run, fireEvents, [&](int build) {
        lastBuilt.reset();
        if (build % 2) {
            lastBuilt = std::make_unique<Kovrel::CheckedOrgnizationManagerModel>(param, orgs);
        } else {
            lastBuilt = std::make_unique<Kovrel::OrganizationManagerModel>(param, orgs);
        }
    });
    Kovrel::OrganizationManagerModel fresh(param, orgs);
    settleUntilFetched(layer, {kept.get(), keptChecked.get(), lastBuilt.get(), &fresh});
    const QStringList expected = expectedTree(manager);
    EXPECT_TRUE(fetched(*kept) && fetched(*keptChecked) && fetched(*lastBuilt) && fetched(fresh))
        << "a tree never reported its persons fetched";
    EXPECT_EQ(drift(shownTree(*kept), expected), "") << "kept";
    EXPECT_EQ(drift(shownTree(*keptChecked), expected), "") << "kept, checked";
    EXPECT_EQ(drift(shownTree(*lastBuilt), expected), "") << "last built";
    EXPECT_EQ(drift(shownTree(fresh), expected), "") << "fresh";
}

}  // namespace
