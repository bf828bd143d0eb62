/*
 * Drives a CISMSManagerModel through the fake layer's server manager and checks its rows after
 * servers are added, deleted, renamed or impossible to copy, and then with a second thread raising
 * events. A test registers servers, calls build(), raises events and calls deliver() before it
 * looks at the model. State is read in two ways that have to agree: shown() goes through the rows,
 * modelGUIDs() through the list of sub-models.
 */
#include <Fundra/Log.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/ISMSManagerModel.h>
#include <Kovrel/DeviceModel/ISMSModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "DeviceTreeTestUtil.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using Guids = std::vector<std::string>;
using Tester = QAbstractItemModelTester;

// Address and port are the same for all servers, so that tests tell them apart by GUID and name
// alone.
corvane::StreamMediaServerStruct server(const std::string& guid, const std::string& name) {
    corvane::StreamMediaServerStruct info;
    info.strGUID = guid;
    info.strName = name;
    info.strAddress = "10.1.0.1";
    info.uiPort = 554;
    return info;
}

class SMSManagerModelTest : public ::testing::Test {
protected:
    // Not part of SetUp(), because tests differ in which servers must exist first, and one builds
    // the model while another thread is adding servers.
    void build() {
        model = std::make_unique<CISMSManagerModel>(layer.smsManager());
        tester = std::make_unique<Tester>(model.get(), Tester::FailureReportingMode::Warning);
    }
    Guids shown() const {
        Guids guids;
        for (int row = 0; row < model->rowCount(); ++row) {
            guids.push_back(
                model->index(row, 0).data(StreamMediaServerGUIDRole).toString().toStdString());
        }
        return guids;
    }
    Guids modelGUIDs() const {
        QVector<CISMSModel*> models;
        // Success is expected for an empty model as well, since one test calls this with no
        // servers present.
        EXPECT_TRUE(model->getAllSMSModels(models));
        Guids guids;
        for (CISMSModel* m : models) guids.push_back(m->getGUID());
        return guids;
    }
    // Raises the event by itself, without adding or deleting a server, so a test can announce
    // servers that the model already has or the manager does not know. The caller still has to
    // call deliver().
    void managerEvent(int type, const std::string& guid) {
        corvane::IAbstractSMSManagerObserver::Param param;
        param.type = type;
        param.strGUID = guid;
        layer.smsManager()->fire(param);
    }

    // Members are destroyed in reverse order: tester, model, then layer. The model thus goes while
    // the layer it observes still exists.
    KovrelTest::CFakeLogicalLayer layer;
    std::unique_ptr<CISMSManagerModel> model;
    std::unique_ptr<Tester> tester;
};

TEST_F(SMSManagerModelTest, OneRowPerServerInTheManagersOrder) {
    layer.smsManager()->addServer(server("s1", "Media 1"));
    layer.smsManager()->addServer(server("s2", "Média 2"));
    layer.smsManager()->addServer(server("s3", "Media 3"));
    build();
    EXPECT_EQ(shown(), (Guids{"s1", "s2", "s3"}));
    EXPECT_EQ(modelGUIDs(), (Guids{"s1", "s2", "s3"}));

    const QModelIndex row = model->index(1, 0);
    // The name has to be read as UTF-8. Read as Latin-1, the two bytes of the accented letter
    // would make eight characters out of seven.
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QString::fromUtf8("Média 2"));
    EXPECT_EQ(row.data(NodeTypeRole), QVariant(static_cast<int>(StreamMediaServerRow)));
    EXPECT_EQ(row.data(NodeTypeRole).toInt(), 15);
    // Server rows give no value at all for these roles, which differs from an unchecked state of 0
    // or an empty GUID.
    EXPECT_FALSE(row.data(CheckedRole).isValid());
    EXPECT_FALSE(row.data(DeviceGUIDRole).isValid());
    EXPECT_FALSE(model->flags(row) & Qt::ItemIsEditable);
    EXPECT_TRUE(DeviceTreeTest::showsImage(row.data(Qt::DecorationRole),
                                           ":/Kovrel/Images/Public/Tree/ServerStreamMedia.png"));
    // Compares addresses: the lookup must return the very object in the list, not an equal one.
    EXPECT_EQ(model->getSMSModel("s2"), [&] {
        QVector<CISMSModel*> models;
        model->getAllSMSModels(models);
        return models[1];
    }());
    // GUIDs are matched with regard to case.
    EXPECT_EQ(model->getSMSModel("S2"), nullptr);
}

TEST_F(SMSManagerModelTest, ServersFollowTheManagersEventsOnly) {
    layer.smsManager()->addServer(server("s1", "Media 1"));
    build();
    QSignalSpy updates(model.get(), &CISMSManagerModel::signalUpdateSMSManager);

    layer.smsManager()->addServer(server("s2", "Media 2"));
    managerEvent(0, "s1");      // has a model already
    managerEvent(1, "nobody");  // has none
    managerEvent(2, "s1");      // no such type
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"s1", "s2"}));

    layer.smsManager()->deleteServer("s1");
    deliver(layer);
    EXPECT_EQ(shown(), (Guids{"s2"}));
    EXPECT_EQ(modelGUIDs(), (Guids{"s2"}));
    EXPECT_EQ(model->getSMSModel("s1"), nullptr);
    // Three events raised by hand plus one each from addServer() and deleteServer(). The signal
    // repeats events that change no row, too.
    EXPECT_EQ(updates.count(), 5);
}

TEST_F(SMSManagerModelTest, AServerThatCannotBeCopiedAddsNothingAndIsLogged) {
    build();
    Fundra::details::ScopedLogCapture log;
    // Three tries must give three records, so a repeated failure is logged each time.
    for (int n = 0; n < 3; ++n) managerEvent(0, "ghost");  // the manager has no such server
    deliver(layer);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(modelGUIDs().empty());
    EXPECT_EQ(log.Records().size(), 3u);
    for (const auto& record : log.Records()) {
        EXPECT_NE(record.message.find("ghost"), std::string::npos);
    }

    // Without a manager nothing can be copied, and the GUID passed in is not reported back either.
    CISMSModel alone(nullptr, "s1");
    EXPECT_EQ(alone.rowCount(), 0);
    EXPECT_EQ(alone.getGUID(), "");
}

TEST_F(SMSManagerModelTest, NameEventsRenameTheRowOtherTypesDoNot) {
    auto s1 = layer.smsManager()->addServer(server("s1", "Media 1"));
    build();
    QSignalSpy updates(model.get(), &CISMSManagerModel::signalUpdateSMSManager);

    // The name changes before the type 3 event, so a row that read its name again on any event
    // would show "Media One" and fail the check.
    s1->setNameQuietly("Media One");
    corvane::IAbstractSMSObserver::Param other;
    other.strGUID = "s1";
    other.type = 3;
    s1->fire(other);
    deliver(layer);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Media 1");

    s1->rename("Media Uno");
    deliver(layer);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Media Uno");
    EXPECT_EQ(updates.count(), 2);  // relayed from the row, whatever the type
}

TEST_F(SMSManagerModelTest, ServersReportedWhileTheTreeIsBuiltAreNotLost) {
    layer.smsManager()->addServer(server("s0", "Media 0"));
    std::atomic<bool> stop{false};
    std::thread adder([&] {
        for (int i = 1; i <= 50 && !stop; ++i) {
            layer.smsManager()->addServer(server("s" + std::to_string(i), "Media"));
        }
    });
    // A server may arrive in the initial list, as an event or as both. The total of 51, s0 plus
    // fifty more, holds only if none is lost or doubled.
    build();
    adder.join();
    deliver(layer);
    EXPECT_EQ(shown().size(), 51u);
}

// The tree is destroyed on the GUI thread while the layer's thread keeps reporting.
TEST_F(SMSManagerModelTest, ShutDownWhileEventsAreInFlight) {
    for (int i = 0; i < 8; ++i) {
        layer.smsManager()->addServer(server("s" + std::to_string(i), "Media"));
    }
    for (int round = 0; round < 20; ++round) {
        build();
        std::atomic<bool> stop{false};
        std::thread churn([&] {
            // Bounded, so that the GUI thread is not outrun for good.
            for (int n = 0; n < 200 && !stop; ++n) {
                const std::string guid = "s" + std::to_string(n % 8);
                if (auto live = layer.smsManager()->server(guid)) live->rename("Media " + guid);
                // Deleting first lets the three names be reused: step 3 drops the x0 from step 0
                // and adds it again.
                layer.smsManager()->deleteServer("x" + std::to_string(n % 3));
                layer.smsManager()->addServer(server("x" + std::to_string(n % 3), "Extra"));
            }
        });
        // Runs the slots posted so far without waiting for the layer, so events are still on their
        // way when the model is destroyed.
        for (int spin = 0; spin < 5; ++spin) QCoreApplication::sendPostedEvents();
        tester.reset();
        model.reset();
        stop = true;
        churn.join();
        // Flushes what was raised around the destruction; none of it may reach the model that is
        // gone.
        deliver(layer);
    }
    SUCCEED();
}

}  // namespace
