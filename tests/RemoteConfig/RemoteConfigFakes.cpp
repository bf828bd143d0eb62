#include "RemoteConfigFakes.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace RemoteConfigTest {

int CRecordingPalcot::OnCall(const Palcot::Call& call, int& errorCode, std::string& errorText) {
    calls.push_back(call);
    if (call.function == "AB_REM_HideOneNode") {
        for (const auto& refused : m_refused) {
            if (call.values[0] == refused.first && call.values[1] == refused.second) {
                errorCode = 7;
                errorText = "node refused";
                return 0;
            }
        }
    }
    auto it = m_results.find(call.function);
    if (it == m_results.end()) return 1;
    if (it->second.value == 0) {
        errorCode = 9;
        errorText = it->second.errorText;
    }
    return it->second.value;
}

void CRecordingPalcot::setResult(const std::string& function, int result,
                                 const std::string& errorText) {
    m_results[function] = Result{result, errorText};
}

std::vector<Palcot::Call> CRecordingPalcot::callsOf(const std::string& function) const {
    std::vector<Palcot::Call> found;
    for (const Palcot::Call& call : calls) {
        if (call.function == function) found.push_back(call);
    }
    return found;
}

std::vector<std::string> CRecordingPalcot::functions() const {
    std::vector<std::string> names;
    for (const Palcot::Call& call : calls) names.push_back(call.function);
    return names;
}

bool CFakeNetSDK::GetDVRConfig(int /*userID*/, uint32_t command, int channel, void* outBuffer,
                               uint32_t outBufferSize, uint32_t& bytesReturned,
                               VuvoNetSDK::SdkError& error) {
    ++configCalls;
    lastCommand = command;
    lastChannel = channel;
    lastBufferSize = outBufferSize;
    if (failConfig) {
        error = failure;
        return false;
    }
    std::memcpy(outBuffer, &natConfig, std::min<size_t>(outBufferSize, sizeof(natConfig)));
    bytesReturned = sizeof(natConfig);
    return true;
}

bool CFakeNetSDK::GetUpnpNatState(int /*userID*/, NDX_UPNP_NAT_STATE& state,
                                  VuvoNetSDK::SdkError& error) {
    ++upnpCalls;
    if (failUpnp) {
        error = failure;
        return false;
    }
    state = upnpState;
    return true;
}

bool CFakePelora::GetDeviceWebSupportAbility(const std::string& url,
                                             PeloraOpenSDKComm::tagDeviceWebSupport& support) {
    urls.push_back(url);
    support.browserKinds = kinds;
    return true;
}

bool CFakeDocuments::GetDeviceDocument(int /*userID*/, const std::string& name,
                                       std::string& document) {
    ++calls;
    if (name != "AdminAccessProtocolList" || adminAccessProtocols.empty()) return false;
    document = adminAccessProtocols;
    return true;
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CFakeProcesses::Start(const Windows::ProcessStart& start, int& id) {
    starts.push_back(start);
    ProcessScript script;
    auto it = scripts.find(fileName(start.file));
    if (it != scripts.end()) script = it->second;
    if (script.startFails) return false;
    m_running.push_back(Running{script, 0});
    id = static_cast<int>(m_running.size());
    return true;
}

bool CFakeProcesses::Wait(int id, DWORD milliseconds) {
    waits.push_back(milliseconds);
    Running& running = m_running.at(static_cast<size_t>(id - 1));
    if (running.script.waitsToEnd < 0) return false;
    return running.waited++ >= running.script.waitsToEnd;
}

bool CFakeProcesses::ExitCode(int id, DWORD& code) {
    const Running& running = m_running.at(static_cast<size_t>(id - 1));
    const bool ended = running.script.waitsToEnd >= 0 && running.waited > running.script.waitsToEnd;
    code = ended ? running.script.exitCode : STILL_ACTIVE;
    return true;
}

std::vector<Windows::ProcessStart> CFakeProcesses::launches() const {
    std::vector<Windows::ProcessStart> found;
    for (const auto& start : starts) {
        if (start.detached) found.push_back(start);
    }
    return found;
}

std::vector<Windows::ProcessStart> CFakeProcesses::probes() const {
    std::vector<Windows::ProcessStart> found;
    for (const auto& start : starts) {
        if (!start.detached) found.push_back(start);
    }
    return found;
}

void Fixture::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    m_clientFolder = m_folder.path() + QStringLiteral("/client/bin");
    ASSERT_TRUE(QDir().mkpath(m_clientFolder));
    for (const char* tool : {"Devtune.exe", "DevtuneEx.exe", "DevtuneChrome.exe"}) {
        QFile file(m_clientFolder + QLatin1Char('/') + QLatin1String(tool));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QuorixGUIToolkit::SetTargetPath(m_clientFolder);
    Palcot::InstallHandler(palcot);
    VuvoNetSDK::InstallHandler(sdk);
    PeloraOpenSDKComm::InstallHandler(pelora);
    Abilex::InstallDocumentSource(documents);
    Windows::InstallProcessHook(processes);
    Windows::SetNtVersion(10, 0, 19045);
    Kovrel::CInformationMgr& information = Kovrel::CInformationMgr::Instance();
    m_shown = std::make_unique<QSignalSpy>(
        &information, &Kovrel::CInformationMgr::SignalShowInformationAtScreenRightBottom);
    m_events =
        std::make_unique<QSignalSpy>(&information, &Kovrel::CInformationMgr::SignalShowEventInfo);
}

void Fixture::TearDown() {
    Windows::InstallProcessHook(nullptr);
    Abilex::InstallDocumentSource(nullptr);
    PeloraOpenSDKComm::InstallHandler(nullptr);
    VuvoNetSDK::InstallHandler(nullptr);
    Palcot::InstallHandler(nullptr);
    QuorixGUIToolkit::SetTargetPath(QString());
}

std::string Fixture::toolPath(const QString& name) const {
    return (m_clientFolder + QLatin1Char('/') + name).toStdString();
}

QStringList Fixture::shown() const {
    QStringList texts;
    for (const QList<QVariant>& arguments : *m_shown) texts << arguments.at(0).toString();
    return texts;
}

QStringList Fixture::events() const {
    QStringList texts;
    for (const QList<QVariant>& arguments : *m_events) texts << arguments.at(0).toString();
    return texts;
}

}  // namespace RemoteConfigTest
