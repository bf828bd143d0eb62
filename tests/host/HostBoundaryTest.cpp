// The library as a host process uses it: linked only against the installed package, with the
// host's own code on one side and libkovrel.so / libkovrelprotocol.so on the other. Each check
// crosses that boundary: something the host sets up must be what the library's own code reaches,
// or a record the host builds must be one the library takes.
//
// CTest runs every case in a process of its own, so each starts with no singleton made yet.

#include <Kovrel/CustomConfigMgr.h>
#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/DeviceManagement/PartitionControl.h>
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/LPCEnvelope.h>
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/LPC/DownloadComm.h>
#include <Kovrel/LPC/LPCNotify.h>
#include <Kovrel/Log/LocalLogManager.h>
#include <Kovrel/OrganizationModel/OrganizationMgrInterface.h>
#include <Kovrel/RemoteConfig/RemoteConfigController.h>
#include <Kovrel/SystemStatusMonitor/SystemStatusMonitor.h>
#include <Palcot/Palcot.h>
#include <QuorixGUIToolkit/ToolkitUtil.h>
#include <gtest/gtest.h>
#include <tovik/Tovik.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeServices.h"
#include "support/RecordingRelnetHandler.h"

namespace {

using Kovrel::CInformationMgr;
using Kovrel::CLocalLogManager;
using Kovrel::OrganizationMgrInterface;

// The framework process as the host's tovik sees it: it keeps what it is sent and accepts it.
class CFrameworkProcess : public tovik::ILPCHandler {
public:
    int32_t OnNotify(const tovik::tag_LPCNotifyData& notify) override {
        notifies.push_back(notify.body);
        return tovik::LPC_ERR_NONE;
    }
    int32_t OnRequest(tovik::tag_LPCResponseData& reply,
                      const tovik::tag_LPCRequestData& request) override {
        requests.push_back(request.body);
        reply.body = R"({"errorCode": 0, "errorModule": 0, "method": "showDownloadProgress"})";
        return tovik::LPC_ERR_NONE;
    }
    std::vector<std::string> notifies;
    std::vector<std::string> requests;
};

// The remote-configuration display library: accepts every call and keeps its name.
class CDisplayLibrary : public Palcot::IPalcotHandler {
public:
    int OnCall(const Palcot::Call& call, int&, std::string&) override {
        functions.push_back(call.function);
        return 1;
    }
    std::vector<std::string> functions;
};

// An organization rename, done inside the library against a client service that accepts it.
bool renameInsideTheLibrary(KovrelTest::CScopedRelnetHandler& service, bool fail) {
    if (fail) service->setError("ModifySingleOrganizationComm", 23, 9);
    OrganizationMgrInterface edit(nullptr, nullptr);
    edit.setSID("sid-1");
    return edit.modifyOrganizationName("o-1", "p-1", "Support", "Sales", false);
}

TEST(HostBoundary, TheLogSinkTheHostSetsGetsTheLibrarysRecords) {
    KovrelTest::CFakeLogSink sink;
    Fundra::CSingleton<CLocalLogManager>::Instance().init(&sink);
    KovrelTest::CScopedRelnetHandler service;
    EXPECT_TRUE(renameInsideTheLibrary(service, false));
    Fundra::CSingleton<CLocalLogManager>::Instance().init(nullptr);
    ASSERT_EQ(sink.records().size(), 1u);
    EXPECT_NE(sink.records()[0].find("Support"), std::string::npos) << sink.records()[0];
}

TEST(HostBoundary, AFailureShownInsideTheLibraryReachesTheHostsSignal) {
    QStringList shown;
    QObject::connect(&CInformationMgr::Instance(), &CInformationMgr::SignalShowEventInfo,
                     [&shown](const QString& text) { shown << text; });
    KovrelTest::CScopedRelnetHandler service;
    EXPECT_FALSE(renameInsideTheLibrary(service, true));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Sales EditingOrganizationFailed ")) << shown[0].toStdString();
}

TEST(HostBoundary, TheObjectManagersTheHostCreatesAreTheLibrarys) {
    QObject owner;
    auto* monitor = Kovrel::CSystemStatusMonitor::CreateInstance(&owner);
    ASSERT_NE(monitor, nullptr);
    // Its getters answer only while the library's slot holds a monitor; two busy threads make
    // the processor load read above zero once a sample is taken.
    ASSERT_TRUE(monitor->BeginWatch());
    std::atomic<bool> busy{true};
    std::vector<std::thread> spinners;
    for (int i = 0; i < 2; ++i) {
        spinners.emplace_back([&busy] {
            while (busy) {
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (monitor->GetCpuUsage() == 0 && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    busy = false;
    for (std::thread& spinner : spinners) spinner.join();
    monitor->EndWatch();
    EXPECT_GT(monitor->GetCpuUsage(), 0);
    Kovrel::CSystemStatusMonitor::DeleteInstance();

    auto display = std::make_shared<CDisplayLibrary>();
    auto previous = Palcot::InstallHandler(display);
    auto* controller = Kovrel::CRemoteConfigController::CreateInstance(&owner);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Kovrel::CRemoteConfigController::Instance(), controller);
    // Each entry first asks the library's slot whether a controller lives.
    EXPECT_TRUE(controller->SetRemoteConfigLanguageType(1));
    EXPECT_EQ(display->functions, std::vector<std::string>{"AB_REM_SetLanguageType"});
    Kovrel::CRemoteConfigController::DeleteInstance();
    Palcot::InstallHandler(previous);
}

TEST(HostBoundary, TheCustomisationTheHostLoadsNamesTheLibrarysErrorTexts) {
    QTemporaryDir dir;
    QFile file(dir.filePath("CustomizeTool.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<root><appname>" + QByteArray("Acme").toBase64() + "</appname></root>");
    file.close();
    QuorixGUIToolkit::SetTargetPath(dir.path());

    // The manager reads its file once, when it is made: the host makes it, then the file's
    // folder is gone, so a second manager of the library's own would find nothing.
    const QVariant name = Fundra::CSingleton<Kovrel::CCustomConfigMgr>::Instance().GetCustomValue(
        Kovrel::CCustomConfigMgr::appname);
    EXPECT_EQ(name.toByteArray(), QByteArray("Acme"));
    QuorixGUIToolkit::SetTargetPath(QString());

    const QString text =
        Fundra::CSingleton<Kovrel::CErrorInfoMgr>::Instance().GetErrorInfoByCode(1, 9);
    EXPECT_TRUE(text.contains("Acme.Framework")) << text.toStdString();
}

TEST(HostBoundary, TheHostBuildsReadsAndWritesRecordsOfSeveralFamilies) {
    protocol::json::NodePtr node(protocol::json::Parse(
        R"({"guid": "u-1", "name": "Ann", "gender": 2, "email": "ann@example.org"})"));
    protocol::personnelcommon::Basic person(node.get());
    EXPECT_EQ(person.name, "Ann");
    EXPECT_EQ(person.gender, 2);
    EXPECT_EQ(person.presentKeys.size(), 4u);
    protocol::json::NodePtr written(person.ToJSON());
    EXPECT_STREQ(cJSON_GetObjectItem(written.get(), "email")->valuestring, "ann@example.org");

    protocol::PartitionControl control;
    std::string error;
    EXPECT_FALSE(control.Check(error));
    EXPECT_FALSE(error.empty());
}

TEST(HostBoundary, RecordsTheHostBuildsReachTheFrameworkThroughTheLibrary) {
    auto framework = std::make_shared<CFrameworkProcess>();
    auto previous = tovik::InstallHandler(framework);

    protocol::ShowDownloadProgressRequestData progress;
    progress.WaitDownloadNum = 3;
    EXPECT_TRUE(Kovrel::DownloadComm::DownloadProgress(progress));
    ASSERT_EQ(framework->requests.size(), 1u);
    EXPECT_NE(framework->requests[0].find("\"showDownloadProgress\""), std::string::npos);
    EXPECT_NE(framework->requests[0].find("\"WaitDownloadNum\":\t3"), std::string::npos)
        << framework->requests[0];

    Kovrel::lpcNotify(
        protocol::LPCRequestData(std::make_shared<protocol::ShowDownloadProgressRequestData>()));
    ASSERT_EQ(framework->notifies.size(), 1u);
    EXPECT_NE(framework->notifies[0].find("\"showDownloadProgress\""), std::string::npos);

    tovik::InstallHandler(previous);
}

// A record type of the host's own, registered in the one factory that the envelopes use.
struct HostAnswer : protocol::ILPCData {
    std::string text;
    void FromJSON(const cJSON* node) override {
        const cJSON* item = cJSON_GetObjectItem(node, "text");
        if (cJSON_IsString(item)) text = item->valuestring;
    }
    cJSON* ToJSON() const override { return cJSON_CreateObject(); }
};

TEST(HostBoundary, TheFactoryIsOneTableForTheHostAndTheLibrary) {
    auto& factory = Fundra::CSingleton<protocol::LPCJSONStructFactory>::Instance();
    std::unique_ptr<protocol::IJSONStruct> known(factory.Create("showDownloadProgress", 0));
    EXPECT_NE(known, nullptr);

    factory.Register<HostAnswer>("hostAnswer", protocol::LPCJSONStructFactory::Response);
    protocol::LPCResponseData response;
    ASSERT_TRUE(response.Parse(
        R"({"errorCode": 0, "errorModule": 0, "method": "hostAnswer", "data": {"text": "hi"}})"));
    auto* answer = dynamic_cast<HostAnswer*>(response.data.get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->text, "hi");
}

TEST(HostBoundary, ACodecTheHostInstallsAppliesToRecordsReadInTheLibrary) {
    auto codecs =
        protocol::SetSensitiveFieldCodecs([](const std::string& s) { return "enc(" + s + ")"; },
                                          [](const std::string& s) { return "dec(" + s + ")"; });
    protocol::json::NodePtr node(protocol::json::Parse(R"({"email": "x", "phone": "y"})"));
    protocol::personnelcommon::Basic person(node.get());
    EXPECT_EQ(person.email, "dec(x)");
    protocol::json::NodePtr written(person.ToJSON());
    EXPECT_STREQ(cJSON_GetObjectItem(written.get(), "phone")->valuestring, "enc(dec(y))");
}

}  // namespace
