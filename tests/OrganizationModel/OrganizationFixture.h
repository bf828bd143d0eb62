#pragma once

// What the organization tests share: the in-memory layer, delivery of its events to the GUI
// thread, waiting for background person fetches, and a model tester on every model.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>
#include "support/FakeLogicalLayer.h"

namespace OrganizationModelTest {

class OrganizationFixture : public ::testing::Test {
protected:
    void TearDown() override { Kovrel::g_bEnableUpdatePerson = true; }

    void deliver() {
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
    }

    // Runs the GUI thread's events until done() holds; false after the time.
    bool waitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds time = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + time;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            layer.waitIdle();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Lets a fetch that no model waits for any more run out (it pauses 100 ms in all).
    void letFetchesEnd() {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        deliver();
    }

    template <class Model>
    std::unique_ptr<Model> watch(std::unique_ptr<Model> model) {
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning));
        return model;
    }

    std::shared_ptr<KovrelTest::CFakeOrganization> addOrg(const std::string& guid,
                                                          const std::string& name,
                                                          const std::string& parent = {}) {
        corvane::OrganizationPropety info;
        info.strGUID = guid;
        info.strName = name;
        info.strParentGUID = parent;
        info.iLevel = parent.empty() ? 0 : 1;
        info.iIndex = 3;
        return orgs->addOrganization(info, 7);
    }

    std::shared_ptr<KovrelTest::CFakePerson> addPerson(const std::string& guid,
                                                       const std::string& name,
                                                       const std::string& organization) {
        KovrelTest::PersonSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.organizationGUID = organization;
        return orgs->addPerson(spec);
    }

    corvane::IOrganizationObserver::Param event(int type, const std::string& guid = {}) {
        corvane::IOrganizationObserver::Param param;
        param.type = type;
        param.strGUID = guid;
        return param;
    }

    static QStringList texts(const QAbstractItemModel& model,
                             const QModelIndex& parent = QModelIndex()) {
        QStringList result;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            result << model.index(row, 0, parent).data().toString();
        }
        return result;
    }

    KovrelTest::CFakeLogicalLayer layer;
    const std::shared_ptr<KovrelTest::CFakeOrganizationManager>& orgs = layer.organizationManager();

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

}  // namespace OrganizationModelTest
