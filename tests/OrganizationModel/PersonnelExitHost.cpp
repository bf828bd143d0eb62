// A host that goes away while a person fetch runs, without waiting for it:
//   <delay ms> destroyed   the model is destroyed as main returns;
//   <delay ms> leaked      the model is never destroyed, and main returns;
//   <delay ms> exit        the model is never destroyed, and the host calls std::exit.
// The fetch pauses, queries, logs, pauses and hands the persons over in about 100 ms, so spread
// delays meet it at each of its steps. It must exit with status 0 whatever the fetch was doing.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include "support/FakeLogicalLayer.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode != "destroyed" && mode != "leaked" && mode != "exit") {
        std::fprintf(stderr, "usage: %s <delay ms> destroyed|leaked|exit\n", argv[0]);
        return 2;
    }
    const int delay = std::atoi(argv[1]);

    QCoreApplication application(argc, argv);
    KovrelTest::CFakeLogicalLayer layer;
    corvane::OrganizationPropety organization;
    organization.strGUID = "o-1";
    organization.strName = "Sales";
    layer.organizationManager()->addOrganization(organization, 7);
    for (int n = 0; n < 20; ++n) {
        KovrelTest::PersonSpec person;
        person.guid = "p-" + std::to_string(n);
        person.name = "Person " + std::to_string(n);
        person.organizationGUID = "o-1";
        layer.organizationManager()->addPerson(person);
    }
    layer.waitIdle();

    auto model = std::make_unique<Kovrel::PersonnelModdel>(true, layer.organizationManager(),
                                                           "o-1", nullptr);
    model->reGetPersonsInfo();
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    QCoreApplication::processEvents();
    if (mode != "destroyed") model.release();
    if (mode == "exit") std::exit(0);
    return 0;
}
