// A host that goes away while person fetches run, without waiting for them:
//   <delay ms> destroyed   one person list, destroyed as main returns;
//   <delay ms> leaked      one person list, never destroyed, and main returns;
//   <delay ms> exit        one person list, never destroyed, and the host calls std::exit;
//   <delay ms> tree        an organization tree whose person lists fetch, never destroyed (as
//                          many Qt programs leave their top-level models), and main returns;
//   <delay ms> tree-exit   the same tree, and the host calls std::exit;
//   <delay ms> tree-late   the same tree, its layer calls returning only as the exit destroys
//                          the host's statics: status 3 when a fetch logs after that;
//   <delay ms> stuck       one person list whose layer call never returns, never destroyed.
// A fetch pauses, queries, logs, pauses and hands the persons over in about 100 ms, so spread
// delays meet it at each of its steps. The host must exit with status 0, whatever the fetches
// were doing, and soon.

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <Fundra/Log.h>

#include <Kovrel/OrganizationModel/OrganizationModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include "support/FakeLogicalLayer.h"

namespace {

void addPersons(KovrelTest::CFakeOrganizationManager& manager, const std::string& organization,
                int count) {
    for (int n = 0; n < count; ++n) {
        KovrelTest::PersonSpec person;
        person.guid = organization + "-p-" + std::to_string(n);
        person.name = "Person " + std::to_string(n);
        person.organizationGUID = organization;
        manager.addPerson(person);
    }
}

// Never destroyed: the fetches look at it during the exit.
struct LayerGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool exiting = false;
    bool logged = false;  // a fetch logged once the exit began
};
LayerGate& layerGate() {
    static auto* gate = new LayerGate;
    return *gate;
}

// A layer call that returns only once the gate opens; never, unless something opens it.
void waitForTheGate() {
    LayerGate& gate = layerGate();
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.changed.wait(lock, [&] { return gate.open; });
}

// A static of the host, built after the tree: the exit destroys it, and then the layer calls
// return, and the host waits a while for a fetch that would log.
struct LateLayer {
    ~LateLayer() {
        LayerGate& gate = layerGate();
        std::unique_lock<std::mutex> lock(gate.mutex);
        gate.exiting = true;
        gate.open = true;
        gate.changed.notify_all();
        gate.changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return gate.logged; });
        if (gate.logged) {
            std::fprintf(stderr, "a fetch logged during the exit\n");
            std::_Exit(3);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[2] : "";
    const bool tree = mode == "tree" || mode == "tree-exit" || mode == "tree-late";
    if (mode != "destroyed" && mode != "leaked" && mode != "exit" && mode != "stuck" && !tree) {
        std::fprintf(stderr,
                     "usage: %s <delay ms> destroyed|leaked|exit|tree|tree-exit|tree-late|stuck\n",
                     argv[0]);
        return 2;
    }
    const int delay = std::atoi(argv[1]);

    QCoreApplication application(argc, argv);
    KovrelTest::CFakeLogicalLayer layer;
    auto& manager = *layer.organizationManager();
    corvane::OrganizationPropety organization;
    organization.strGUID = "o-1";
    organization.strName = "Sales";
    manager.addOrganization(organization, 7);
    addPersons(manager, "o-1", 20);
    if (tree) {
        for (int n = 0; n < 8; ++n) {
            corvane::OrganizationPropety child;
            child.strGUID = "o-1-" + std::to_string(n);
            child.strName = "Team " + std::to_string(n);
            child.strParentGUID = "o-1";
            child.iLevel = 1;
            manager.addOrganization(child, 7);
            addPersons(manager, child.strGUID, 5);
        }
    }
    layer.waitIdle();
    if (mode == "stuck" || mode == "tree-late") manager.setAfterPersonsListed(&waitForTheGate);
    if (mode == "tree-late") {
        Fundra::details::CLog::SetCaptureHook([](const Fundra::details::LogRecord& record) {
            if (record.message.find("VECTOR PERSON SIZE") == std::string::npos) return;
            LayerGate& gate = layerGate();
            std::lock_guard<std::mutex> lock(gate.mutex);
            if (!gate.exiting) return;
            gate.logged = true;
            gate.changed.notify_all();
        });
    }

    std::unique_ptr<Kovrel::PersonnelModdel> list;
    if (tree) {
        Kovrel::OrganizationParam param;
        param.showOrganizationRow = true;
        param.showPersons = true;
        auto* model = new Kovrel::OrganizationModel(param, layer.organizationManager(),
                                                    organization, nullptr);
        model->getData();
        if (mode == "tree-late") {
            static LateLayer late;
            (void)late;
        }
    } else {
        list = std::make_unique<Kovrel::PersonnelModdel>(true, layer.organizationManager(), "o-1",
                                                         nullptr);
        list->reGetPersonsInfo();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    QCoreApplication::processEvents();
    if (mode != "destroyed") list.release();
    if (mode == "exit" || mode == "tree-exit") std::exit(0);
    return 0;
}
