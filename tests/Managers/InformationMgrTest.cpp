/*
 * Checks a singleton that turns requests for notices into signals for a host and into toolkit
 * windows. A request with text emits its signal on the calling thread, while the window is shown
 * on the GUI thread, so a test must process events before it looks for a window requested by a
 * worker. The fixture lends the singleton a fake system configuration, which decides whether a
 * checked popup may appear and counts how often it was asked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>

#include <Kovrel/InformationMgr.h>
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
    // Atomic, so that requests made on a worker thread can be counted as well.
    std::atomic<int> asked{0};
};

// A host's receiver, connected by signature text as a host written against the manager's
// declared signals connects it.
class HostReceiver : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    // A marker that is never dereferenced: a null parent passed to a slot can be told from no call
    // at all.
    QWidget* lastParent = reinterpret_cast<QWidget*>(1);

public slots:
    void onInformation(const QString& text, QWidget* parent, bool warning, bool check, bool keep) {
        // The flags are written as digits in the order warning, check, keep: true, false, true
        // gives "101".
        calls
            << QStringLiteral("information %1 %2%3%4").arg(text).arg(warning).arg(check).arg(keep);
        lastParent = parent;
    }
    void onSnapshot(const QString& text, QWidget* parent) {
        calls << QStringLiteral("snapshot ") + text;
        lastParent = parent;
    }
    void onExport(const QString& text, QWidget* parent, uint type) {
        calls << QStringLiteral("export %1 %2").arg(text).arg(type);
        lastParent = parent;
    }
    void onMessage(const QString& title, const QString& content, QWidget* parent) {
        calls << QStringLiteral("message ") + title + QLatin1Char(' ') + content;
        lastParent = parent;
    }
};

class InformationMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr.InformationMgrInit(&config);
        // The window outlives a single test, so text left by an earlier one must not be taken for
        // this one's.
        QuorixGUIToolkit::CInformationDlg::HideInformation();
    }
    // The singleton outlives the fixture and must let go of config before that member is
    // destroyed.
    void TearDown() override { mgr.InformationMgrInit(nullptr); }

    static QString shownText() {
        // A request from another thread is still queued here; without this step its window would
        // not be found.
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
    // Empty text is turned away before the configuration is consulted, even in the first call,
    // which asks for the popup check.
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
    // Three requests but two questions: the last one has its check flag off and is shown without
    // asking.
    EXPECT_EQ(config.asked, 2);
    EXPECT_EQ(shownText(), QStringLiteral("unchecked"));
}

TEST_F(InformationMgrTest, LastErrorTextIsDetailTitleError) {
    QSignalSpy events(&mgr, &CInformationMgr::SignalShowEventInfo);
    // The arguments are error, detail, title, but the text runs detail, title, error. An empty
    // detail or title drops out together with its space, while the space before the error stays: a
    // title alone gives "T ".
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
    // No events have been processed since the join, so the signal was emitted on the worker itself
    // and only the window waits for the GUI thread.
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(shownText(), QStringLiteral("from worker"));
}

TEST_F(InformationMgrTest, ParentDeletedBeforeAQueuedPopupRunsIsNotUsed) {
    auto* parent = new QWidget();
    std::thread worker([&] { mgr.ShowSnapshotAtScreenRightBottom("snap", parent); });
    worker.join();
    delete parent;  // gone before the queued request runs
    QCoreApplication::processEvents();
    // The popup must still come up with its text, only without the parent that has gone.
    auto* wnd = QuorixGUIToolkit::CSnapshotInfoWndEx::Current();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->GetText(), QStringLiteral("snap"));
}

TEST_F(InformationMgrTest, SignalsConnectByTheirDeclaredSignatures) {
    HostReceiver host;
    QWidget parent;
    // Connections by signature text are matched at run time and merely return false on a mismatch,
    // hence the assertion on each.
    ASSERT_TRUE(QObject::connect(
        &mgr, SIGNAL(SignalShowInformationAtScreenRightBottom(QString, QWidget*, bool, bool, bool)),
        &host, SLOT(onInformation(QString, QWidget*, bool, bool, bool))));
    ASSERT_TRUE(QObject::connect(&mgr,
                                 SIGNAL(SignalShowSnapshotAtScreenRightBottom(QString, QWidget*)),
                                 &host, SLOT(onSnapshot(QString, QWidget*))));
    ASSERT_TRUE(QObject::connect(
        &mgr, SIGNAL(SignalShowExportInfoAtScreenRightBottom(QString, QWidget*, uint)), &host,
        SLOT(onExport(QString, QWidget*, uint))));
    ASSERT_TRUE(QObject::connect(&mgr, SIGNAL(SignalShowMessageInfo(QString, QString, QWidget*)),
                                 &host, SLOT(onMessage(QString, QString, QWidget*)),
                                 Qt::QueuedConnection));

    // This thread owns both manager and host, so the slot runs within the call and lastParent can
    // be read straight after it.
    mgr.ShowInformationAtScreenRightBottom("i", &parent, true, false, true);
    EXPECT_EQ(host.lastParent, &parent);
    mgr.ShowSnapshotAtScreenRightBottom("s", nullptr);
    EXPECT_EQ(host.lastParent, nullptr);
    mgr.ShowExportInfoAtScreenRightBottom("e", &parent, 3);
    EXPECT_EQ(host.lastParent, &parent);
    // The warning box is modal: close it as soon as it runs its own loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    // Must be running before events are processed: once the modal box has its own loop, only a
    // timer can reach it. It repeats, so ticks before the box appears do no harm.
    closer.start(5);
    std::thread worker([&] { mgr.ShowMessageInfo("t", "c", &parent); });
    worker.join();
    // The queued slot has not run yet, so a parent found here later can only come from the
    // message.
    host.lastParent = nullptr;
    // The number of rounds is bounded, so a message that never arrives fails the expectations
    // below instead of hanging the test.
    for (int i = 0; i < 400 && host.calls.size() < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(host.lastParent, &parent);  // the queued connection carries the pointer across
    EXPECT_EQ(host.calls,
              (QStringList{"information i 101", "snapshot s", "export e 3", "message t c"}));
}

#include "InformationMgrTest.moc"
