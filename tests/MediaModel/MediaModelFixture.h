#pragma once

// What the media-group tests share: the in-memory layer, delivery of its events to the GUI
// thread, a model tester on every model a test builds, and a way to hold the layer's thread
// inside an observer call while the GUI thread destroys the observer.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "support/FakeLogicalLayer.h"

namespace MediaModelTest {

// A slot that keeps the layer's thread in the observer call until the test lets it go.
class CCallHolder : public QObject {
    Q_OBJECT

public:
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};

public slots:
    void hold() {
        entered = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
};

class MediaFixture : public ::testing::Test {
protected:
    // Waits until the layer has called every observer, then runs the queued slots.
    void deliver() {
        layer.waitIdle();
        QCoreApplication::sendPostedEvents();
    }

    template <class Model>
    std::unique_ptr<Model> watch(std::unique_ptr<Model> model) {
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning));
        return model;
    }

    KovrelTest::MediaElementSpec element(const std::string& guid, const std::string& name,
                                         int type = 1, int64_t size = 0, int64_t duration = 0) {
        KovrelTest::MediaElementSpec spec;
        spec.guid = guid;
        spec.name = name;
        spec.mediaType = type;
        spec.filePath = "/media/" + name;
        spec.fileSize = size;
        spec.duration = duration;
        return spec;
    }

    // The display texts of the rows under parent, in order.
    static QStringList texts(const QAbstractItemModel& model,
                             const QModelIndex& parent = QModelIndex()) {
        QStringList result;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            result << model.index(row, 0, parent).data().toString();
        }
        return result;
    }

    // Runs raise, which makes the layer call an observer whose signal reaches holder's slot
    // directly on the layer's thread; destroys the observer meanwhile, and lets the call go only
    // once the destroying thread waits for it.
    void destroyDuringCall(CCallHolder& holder, const std::function<void()>& raise,
                           const std::function<void()>& destroy) {
        raise();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!holder.entered && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(holder.entered);
        std::thread releaser([&] {
            while (layer.thread().waitingUnregisters() == 0 &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            holder.released = true;
        });
        destroy();
        releaser.join();
        EXPECT_TRUE(std::chrono::steady_clock::now() < deadline) << "the destructor did not wait";
        deliver();
    }

    KovrelTest::CFakeLogicalLayer layer;
    const std::shared_ptr<KovrelTest::CFakeMediaGroupManager>& manager = layer.mediaGroupManager();

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

}  // namespace MediaModelTest
