#pragma once

// Stand-ins of the remote configuration's outside partners for one test: a display library
// that records every call, devices behind the network SDK and the capability-set library, the
// consumer cloud, and processes that are recorded instead of started. The fixture installs
// them all, with the recording client service, and a client folder holding the three tools.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Abilex/AdminAccessProtocol.h"
#include <Kovrel/InformationMgr.h>
#include "Palcot/Palcot.h"
#include "PeloraOpenSDKComm/PeloraOpenSDKComm.h"
#include "VuvoNetSDK/VuvoNetSDK.h"
#include "Windows/Windows.h"
#include "support/RecordingRelnetHandler.h"

namespace RemoteConfigTest {

class CRecordingPalcot : public Palcot::IPalcotHandler {
public:
    int OnCall(const Palcot::Call& call, int& errorCode, std::string& errorText) override;

    // Every call of the function answers result (1 unless set); a failing answer leaves the
    // text as the library's last error.
    void setResult(const std::string& function, int result, const std::string& errorText = {});
    // Calls of HideOneNode with this pair answer 0.
    void refuseNode(int subItem, int parentItem) { m_refused.push_back({subItem, parentItem}); }

    std::vector<Palcot::Call> calls;
    std::vector<Palcot::Call> callsOf(const std::string& function) const;
    std::vector<std::string> functions() const;

private:
    struct Result {
        int value = 1;
        std::string errorText;
    };
    std::map<std::string, Result> m_results;
    std::vector<std::pair<int, int>> m_refused;
};

class CFakeNetSDK : public VuvoNetSDK::INetSDKHandler {
public:
    bool GetDVRConfig(int userID, uint32_t command, int channel, void* outBuffer,
                      uint32_t outBufferSize, uint32_t& bytesReturned,
                      VuvoNetSDK::SdkError& error) override;
    bool GetUpnpNatState(int userID, NDX_UPNP_NAT_STATE& state,
                         VuvoNetSDK::SdkError& error) override;

    NDX_NAT_CFG natConfig{};
    NDX_UPNP_NAT_STATE upnpState{};
    bool failConfig = false;
    bool failUpnp = false;
    VuvoNetSDK::SdkError failure;
    int configCalls = 0;
    int upnpCalls = 0;
    uint32_t lastCommand = 0;
    int lastChannel = 0;
    uint32_t lastBufferSize = 0;
};

class CFakePelora : public PeloraOpenSDKComm::IPeloraHandler {
public:
    bool GetDeviceWebSupportAbility(const std::string& url,
                                    PeloraOpenSDKComm::tagDeviceWebSupport& support) override;

    std::vector<std::string> kinds;
    std::vector<std::string> urls;
};

class CFakeDocuments : public Abilex::IDeviceDocumentSource {
public:
    bool GetDeviceDocument(int userID, const std::string& name, std::string& document) override;

    std::string adminAccessProtocols;  // empty: the device gives none
    int calls = 0;
};

// How a recorded process behaves.
struct ProcessScript {
    bool startFails = false;
    int waitsToEnd = 0;  // waits that time out before it ends; -1 never ends
    DWORD exitCode = 0;
};

class CFakeProcesses : public Windows::IProcessHook {
public:
    bool Start(const Windows::ProcessStart& start, int& id) override;
    bool Wait(int id, DWORD milliseconds) override;
    bool ExitCode(int id, DWORD& code) override;

    // By the tool's file name ("DevtuneEx.exe"); others start and end at once with 0.
    std::map<std::string, ProcessScript> scripts;
    std::vector<Windows::ProcessStart> starts;
    std::vector<DWORD> waits;

    // The detached starts (ShellExecuteA), that is the tools launched with a parameter line.
    std::vector<Windows::ProcessStart> launches() const;
    // The hidden starts that are waited for (CreateProcessW).
    std::vector<Windows::ProcessStart> probes() const;

private:
    struct Running {
        ProcessScript script;
        int waited = 0;
    };
    std::vector<Running> m_running;
};

// The file name of a path.
std::string fileName(const std::string& path);

class Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a tool in the client folder.
    std::string toolPath(const QString& name) const;
    // The texts shown at the bottom right, and those added to the event list, since the start.
    QStringList shown() const;
    QStringList events() const;

    QTemporaryDir m_folder;
    QString m_clientFolder;
    KovrelTest::CScopedRelnetHandler service;
    std::shared_ptr<CRecordingPalcot> palcot = std::make_shared<CRecordingPalcot>();
    std::shared_ptr<CFakeNetSDK> sdk = std::make_shared<CFakeNetSDK>();
    std::shared_ptr<CFakePelora> pelora = std::make_shared<CFakePelora>();
    std::shared_ptr<CFakeDocuments> documents = std::make_shared<CFakeDocuments>();
    std::shared_ptr<CFakeProcesses> processes = std::make_shared<CFakeProcesses>();
    std::unique_ptr<QSignalSpy> m_shown;
    std::unique_ptr<QSignalSpy> m_events;
};

}  // namespace RemoteConfigTest
