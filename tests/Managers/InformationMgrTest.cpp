#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <thread>

#include "InformationMgr.h"
#include "QuorixGUIToolkit/InformationDlg.h"
#include "corvane/Services.h"

using Kovrel::CInformationMgr;

namespace {

class FakeSystemConfig : public corvane::ISystemConfig {
public:
    bool isPopupAllowed() override {
        ++asked;
        return allowed;
    }
    bool allowed = true;
    std::atomic<int> asked{0};
};

class InformationMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr.InformationMgrInit(&config);
        QuorixGUIToolkit::CInformationDlg::HideInformation();
    }
    void TearDown() override { mgr.InformationMgrInit(nullptr); }

    static QString shownText() {
        QCoreApplication::processEvents();
        auto* dlg = QuorixGUIToolkit::CInformationDlg::Current();
        return dlg != nullptr && dlg->isVisible() ? dlg->GetText() : QString();
    }

    CInformationMgr& mgr = CInformationMgr::Instance();
    FakeSystemConfig config;
};

}  // namespace

TEST_F(InformationMgrTest, EmptyTextsShowAndEmitNothing) {
    QSignalSpy shown(&mgr, &CInformationMgr::SignalShowInformationAtScreenRightBottom);
    QSignalSpy events(&mgr, &CInformationMgr::SignalShowEventInfo);
    QSignalSpy snapshots(&mgr, &CInformationMgr::SignalShowSnapshotAtScreenRightBottom);
    QSignalSpy exports(&mgr, &CInformationMgr::SignalShowExportInfoAtScreenRightBottom);
    QSignalSpy boxes(&mgr, &CInformationMgr::SignalShowMessageInfo);
    mgr.ShowInformationAtScreenRightBottom(QString(), nullptr, false, true, false);
    mgr.ShowInfoAtRightBottomANDAddEvent(QString(), nullptr);
    mgr.ShowEventInformation(QString());
    mgr.ShowExportInfoAtScreenRightBottom(QString(), nullptr, 0);
    mgr.ShowSnapshotAtScreenRightBottom(QString(), nullptr);
    mgr.ShowLastErrorInfo(QString(), QString(), QString(), nullptr);
    EXPECT_EQ(shown.count() + events.count() + snapshots.count() + exports.count(), 0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(config.asked, 0);
}

TEST_F(InformationMgrTest, PopupCheckAsksTheSystemConfiguration) {
    QSignalSpy shown(&mgr, &CInformationMgr::SignalShowInformationAtScreenRightBottom);
    config.allowed = false;
    mgr.ShowInformationAtScreenRightBottom("refused", nullptr, true, true, false);
    EXPECT_EQ(shown.count(), 0);
    config.allowed = true;
    mgr.ShowInformationAtScreenRightBottom("allowed", nullptr, true, true, true);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][2].toBool(), true);
    EXPECT_EQ(shown[0][3].toBool(), true);
    EXPECT_EQ(shown[0][4].toBool(), true);
    mgr.ShowInformationAtScreenRightBottom("unchecked", nullptr, false, false, false);
    EXPECT_EQ(config.asked, 2);
    EXPECT_EQ(shownText(), QStringLiteral("unchecked"));
}

TEST_F(InformationMgrTest, LastErrorTextIsDetailTitleError) {
    QSignalSpy events(&mgr, &CInformationMgr::SignalShowEventInfo);
    mgr.ShowLastErrorInfo("E", "", "T", nullptr);
    mgr.ShowLastErrorInfo("E", "D", "", nullptr);
    mgr.ShowLastErrorInfo("", "", "T", nullptr);
    mgr.ShowLastErrorInfo("E", "D", "T", nullptr);
    ASSERT_EQ(events.count(), 4);
    EXPECT_EQ(events[0][0].toString(), QStringLiteral("T E"));
    EXPECT_EQ(events[1][0].toString(), QStringLiteral("D E"));
    EXPECT_EQ(events[2][0].toString(), QStringLiteral("T "));
    EXPECT_EQ(events[3][0].toString(), QStringLiteral("D T E"));
    EXPECT_EQ(config.asked, 0);
}

TEST_F(InformationMgrTest, WorkerRequestsReachTheToolkitOnTheGuiThread) {
    QSignalSpy events(&mgr, &CInformationMgr::SignalShowEventInfo);
    std::thread worker([this] { mgr.ShowInfoAtRightBottomANDAddEvent("from worker", nullptr); });
    worker.join();  // the worker has gone on before anything is shown
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(shownText(), QStringLiteral("from worker"));
}

TEST_F(InformationMgrTest, ParentDeletedBeforeAQueuedPopupRunsIsNotUsed) {
    auto* parent = new QWidget();
    std::thread worker([&] { mgr.ShowSnapshotAtScreenRightBottom("snap", parent); });
    worker.join();
    delete parent;  // gone before the queued request runs
    QCoreApplication::processEvents();
    auto* wnd = QuorixGUIToolkit::CSnapshotInfoWndEx::Current();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->GetText(), QStringLiteral("snap"));
}
