// The LPC records: their names, keys and defaults, and what their declarations make particular.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <Kovrel/JSONStruct/LPC/ComponentMessages.h>
#include <Kovrel/JSONStruct/LPC/ControlMessages.h>
#include <Kovrel/JSONStruct/LPC/DeviceInfoMessages.h>
#include <Kovrel/JSONStruct/LPC/DownloadProgressMessages.h>
#include <Kovrel/JSONStruct/LPC/FrameMessages.h>
#include <Kovrel/JSONStruct/LPC/GroupStatusMessages.h>
#include <Kovrel/JSONStruct/LPC/ImportGroupMessages.h>
#include <Kovrel/JSONStruct/LPC/OskelConnectMessages.h>
#include <Kovrel/JSONStruct/LPC/RefreshResourceMessages.h>
#include <Kovrel/JSONStruct/LPC/ShadeFrameMessages.h>
#include <Kovrel/JSONStruct/LPC/SystemConfigMessages.h>
#include <Kovrel/JSONStruct/LPC/UserSettingMessages.h>
#include <Kovrel/JSONStruct/Record.h>

using namespace protocol;

namespace {

json::NodePtr parse(const std::string& text) {
    json::NodePtr node(json::Parse(text));
    EXPECT_NE(node, nullptr) << text;
    return node;
}

std::string compact(const IJSONStruct& record) {
    json::NodePtr node(record.ToJSON());
    return json::PrintUnformatted(node.get());
}

struct Entry {
    const char* type;
    std::unique_ptr<ILPCData> (*make)();
    const char* name;
    const char* defaults;
};

template <class T>
std::unique_ptr<ILPCData> make() {
    return std::make_unique<T>();
}

Entry entry(const char* type, std::unique_ptr<ILPCData> (*make)(), const char* name,
            const char* defaults) {
    return Entry{type, make, name, defaults};
}

#define ENTRY(Type, name, defaults) entry(#Type, &make<Type>, name, defaults)

// Every record with its name and the object that a new one writes: keys exactly as the messages
// spell them, in writing order.
const Entry kRecords[] = {
    ENTRY(Component, nullptr, R"({"id":"","arguments":"","filePath":""})"),
    ENTRY(LoadComponentsRequestData, "loadComponents", R"({"componentList":[],"timeOut":0})"),
    ENTRY(
        LoadComponentsResponseData, "loadComponents",
        R"({"complete":false,"componentLoaded":[],"componentUnloaded":[],"componentsLoadingPercent":0})"),
    ENTRY(GetWndHandleRequestData, "getWndHandle", R"({"type":0,"id":""})"),
    ENTRY(GetWndHandleResponseData, "getWndHandle", R"({"wndId":0})"),
    ENTRY(ShowWndRequestData, "showWnd", R"({"type":0,"id":""})"),
    ENTRY(PermissionCodeRequestData, "getPermCode", R"({"url":"","method":0})"),
    ENTRY(PermissionCodeResponseData, "getPermCode", R"({"pcode":""})"),
    ENTRY(ComponentClosedResponseData, "componentClosed", R"({"id":""})"),
    ENTRY(ShowMenuWndRequestData, "showMenuWnd", R"({"id":""})"),
    ENTRY(WidgetOperationRequestData, "widgetOperation", R"({"type":0,"command":0,"id":""})"),
    ENTRY(WidgetOperateParamRequestData, "widgetOperateParam", R"({"type":0,"id":"","param":""})"),
    ENTRY(ImportGroupRequestData, "importGroup", R"({"groupGuid":"","deviceImportList":[]})"),
    ENTRY(DeviceImport, nullptr, R"({"guid":"","resourceImportList":[]})"),
    ENTRY(ResourceImport, nullptr, R"({"type":0,"guidList":[]})"),
    ENTRY(ImportGroupResponseData, "importGroup", R"({"deviceImportResultList":[]})"),
    ENTRY(DeviceImportResult, nullptr, R"({"guid":"","code":"","resourceImportResultList":[]})"),
    ENTRY(ResourceImportResult, nullptr, R"({"guid":"","elementGuid":"","code":""})"),
    ENTRY(SystemConfigPageChangedRequestData, "systemConfigPageChanged", R"({"id ":""})"),
    ENTRY(SystemConfigPageChangedResponseData, "systemConfigPageChanged", R"({"result":false})"),
    ENTRY(SystemConfigPageSaveRequestData, "systemConfigPageSave", R"({"id":"","save":false})"),
    ENTRY(
        SystemConfigPageSaveResponseData, "systemConfigPageSave",
        R"({"result":false,"needReboot":false,"needGetStream ":false,"needSearchRecord":false,"needSearchEvent":false,"needSearchVca":false,"playPerformanceChanged":false})"),
    ENTRY(GetResourceOverviewResponseData, "getResourceOverview", R"({"resourceOverviewList":[]})"),
    ENTRY(ResourceOverview, nullptr, R"({"resourceName":"","resourceType":"","used":0,"total":0})"),
    ENTRY(
        ProgressD, nullptr,
        R"({"notifyIndex":0,"guid":"","name":"","taskType":"","updateType":"","progress":0,"fileSize":0,"filePath":"","firstErrorCode":0,"secondErrorCode":0,"component":""})"),
    ENTRY(ShowDownloadProgressRequestData, "showDownloadProgress",
          R"({"progressDList":[],"WaitDownloadNum":-1})"),
    ENTRY(Operation, nullptr, R"({"guid":"","operationType":""})"),
    ENTRY(OperateDownloadRequestData, "operateDownload", R"({"component":"","operationList":[]})"),
    ENTRY(
        QueryDeviceInfoCondition, nullptr,
        R"({"deivceCategoryList":[],"guidList":[],"resourceType":0,"devAddtionalFieldList":[],"resAddtionalFieldList":[]})"),
    ENTRY(
        GetDeviceInfoRequestData, "getDeviceInfo",
        R"({"queryDeviceInfoCondition":{"deivceCategoryList":[],"guidList":[],"resourceType":0,"devAddtionalFieldList":[],"resAddtionalFieldList":[]}})"),
    ENTRY(DevResource, nullptr,
          R"({"guid":"","type":0,"subtype":0,"no":0,"id":"","enable":false,"online":false})"),
    ENTRY(DeviceInfo, nullptr,
          R"({"guid":"","name":"","ip":"","serialNo":"","devResourceList":[]})"),
    ENTRY(GetDeviceInfoResponseData, "getDeviceInfo", R"({"deviceInfoList":[]})"),
    ENTRY(SyncTimeRequestData, "SyncTime", R"({"SyncTime":false})"),
    ENTRY(
        JoystickKeyboardCtrlRequestData, "JoystickKeyboardCtrl",
        R"({"OuterDeviceControlWndType":0,"iWindowIndex":0,"OuterDeviceControlType":0,"bStop":false,"iIndex":0,"iSpeed":0,"bNeedJudge3DPTZAbility":false})"),
    ENTRY(
        JoystickKeyboard3DPtzCtrlRequestData, "JoystickKeyboard3DPtzCtrl",
        R"({"OuterDeviceControlWndType":0,"iWindowIndex":0,"cPDirect":0,"cPSpeed":0,"cTDirect":0,"cTSpeed":0,"cZDirect":0,"cZSpeed":0,"cRes":"","bStop":false})"),
    ENTRY(ComponentStateNotifyRequestData, "componentStateNotify",
          R"({"strappid":"","brecover":false,"bsavestate":false})"),
    ENTRY(ShowShadeFrameRequestData, "showShadeFrame",
          R"({"title":"","type":0,"id":"","wndId":0})"),
    ENTRY(HideShadeFrameRequestData, "hideShadeFrame", R"({"type":0,"id":""})"),
    ENTRY(ExportConfigurationFilesRequestData, "exportConfigurationFiles",
          R"({"path":"","exportall":false})"),
    ENTRY(ImportConfigurationFilesRequestData, "importConfigurationFiles", R"({"path":""})"),
    ENTRY(RefreshResourceGuid, nullptr, R"({"type":0,"guid":"","deviceGuid":""})"),
    ENTRY(RefreshResourceNameRequestData, "refreshResourceName",
          R"({"refreshResourceGuidList":[]})"),
    ENTRY(RefreshResourceResult, nullptr, R"({"guid":"","name":"","code":""})"),
    ENTRY(RefreshResourceNameResponseData, "refreshResourceName",
          R"({"refreshResourceResultList":[]})"),
    ENTRY(GetAuxiliaryScreenAppRequestData, "getAuxiliaryScreenApp", R"({"id":""})"),
    ENTRY(GetAuxiliaryScreenAppResponseData, "getAuxiliaryScreenApp",
          R"({"id":"","name":"","tabIconPath":"","tabSelIconPath":""})"),
    ENTRY(AppTabRemovedRequestData, "appTabRemoved", R"({"id":""})"),
    ENTRY(TabSwitchRequestData, "tabSwitch", R"({"frameID":"","pluginID":"","visible":false})"),
    ENTRY(CloseOpenTabData, "CloseOpenTab", R"({"FrameID":"","PluginID":""})"),
    ENTRY(ShowTIPWndRequestData, "ShowTipWidget", R"({"FrameID":"","PluginID":""})"),
    ENTRY(FrameworkWindowMoveRequestData, "frameworkMove", R"({"moveX":-1,"moveY":-1,"appID":""})"),
    ENTRY(JumpWndRequestData, "jumpWnd",
          R"({"wndType":0,"primaryWnd":"","secondayWnd":"","tertiaryWnd":""})"),
    ENTRY(UnloadAllComponentsRequestData, "unloadAllComponents", R"({"timeOut":0})"),
    ENTRY(UnloadComponentsResponseData, "unloadComponents",
          R"({"complete":false,"componentUnloaded":[],"componentUnloadingPercent":0})"),
    ENTRY(AccessGroupStatusDownloadRequestData, "accessGroupStatusDownload",
          R"({"accessGroupGuidList":[],"download":false})"),
    ENTRY(ConsumpGroupStatusDownloadRequestData, "consumpGroupStatusDownload",
          R"({"accessGroupGuidList":[],"download":false})"),
    ENTRY(AccessGroupStatusChangedRequestData, "accessGroupStatusChanged",
          R"({"groupGuidList":[],"operationType":0,"show":false})"),
    ENTRY(OpenOskelConnectWebData, "openOskelConnectWeb", R"({"bOpenOskelConnectWeb":false})"),
    ENTRY(GetOskelConnectWebRequestState, "getOskelConnectWebState", R"({})"),
    ENTRY(GetOskelConnectWebResponseState, "getOskelConnectWebState", R"({"isOpened":false})"),
    ENTRY(InitSDKByCorvaneData, "initByQuorixAppKey", R"({"AppKey":""})"),
    ENTRY(InitSDKByOskelLinkData, "initByOskelLinkAppKey", R"({"AppKey":""})"),
    ENTRY(SwitchUserStopWorkingRequestData, "switchUserStopWorking", R"({"stopWorking":false})"),
    ENTRY(SwitchUserUpdateFrameRequestData, "switchUserUpdateFrame", R"({"updateFrame":false})"),
    ENTRY(ChangeLanguageTypeRequestData, "changeLanguageType", R"({"languageType":0})"),
    ENTRY(CalendarTypeRequestData, "calendartype", R"({"CalendarType":0})"),
    ENTRY(CheckPasswordRequestData, "checkPassword", R"({"password":""})"),
    ENTRY(PurePwdVerifyAutoGenRequestData, "purePwdVerifyAutoGen", R"({"showAutoGen":false})"),
    ENTRY(GDPRRequestData, "enableGdpr", R"({"enableGdpr":false})"),
    ENTRY(EnableExportPersonInforRequestData, "enableExportPersonInfor",
          R"({"enableExportPersonInfor":false})"),
};

#undef ENTRY

}  // namespace

TEST(LPCRecords, NamesKeysAndDefaults) {
    for (const Entry& expected : kRecords) {
        const auto record = expected.make();
        if (expected.name == nullptr) {
            EXPECT_EQ(record->GetName(), nullptr) << expected.type;
        } else {
            EXPECT_STREQ(record->GetName(), expected.name) << expected.type;
        }
        EXPECT_EQ(compact(*record), expected.defaults) << expected.type;
    }
}

TEST(LPCRecords, KeysWithATrailingBlankNeedIt) {
    SystemConfigPageChangedRequestData page;
    page.FromJSON(parse(R"({"id": "without blank"})").get());
    EXPECT_EQ(page.id, "");
    page.FromJSON(parse(R"({"ID ": "p1"})").get());
    EXPECT_EQ(page.id, "p1");
    EXPECT_EQ(compact(page), R"({"id ":"p1"})");

    SystemConfigPageSaveResponseData save;
    save.FromJSON(parse(R"({"needGetStream": true, "needReboot": 1, "result": 2})").get());
    EXPECT_FALSE(save.needGetStream);
    EXPECT_TRUE(save.needReboot);
    EXPECT_FALSE(save.result);
}

TEST(LPCRecords, MisspelledKeysAreTheOnlySpelling) {
    GetDeviceInfoRequestData request;
    request.FromJSON(parse(R"({"queryDeviceInfoCondition": {"deviceCategoryList": [1],
        "DEIVCECATEGORYLIST": [2, 3], "devAdditionalFieldList": ["x"]}})")
                         .get());
    EXPECT_EQ(request.queryDeviceInfoCondition.deivceCategoryList, (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(request.queryDeviceInfoCondition.devAddtionalFieldList.empty());

    CalendarTypeRequestData calendar;
    calendar.FromJSON(parse(R"({"calendartype": 4})").get());
    EXPECT_EQ(calendar.CalendarType, 4);
    EXPECT_EQ(compact(calendar), R"({"CalendarType":4})");
}

TEST(LPCRecords, OwnOrdersOfReadingAndWriting) {
    ProgressD progress;
    progress.FromJSON(parse(R"({"filePath": "/d/f", "fileSize": 6000000001})").get());
    EXPECT_EQ(progress.fileSize, 6000000001);
    const std::string text = compact(progress);
    EXPECT_NE(text.find(R"("fileSize":6000000001,"filePath":"/d/f")"), std::string::npos) << text;

    ShowTIPWndRequestData tip;
    tip.FromJSON(parse(R"({"pluginid": "p", "frameid": "f"})").get());
    EXPECT_EQ(compact(tip), R"({"FrameID":"f","PluginID":"p"})");

    // The keys of "CloseOpenTab" fill "tabSwitch", whose keys differ only in case.
    TabSwitchRequestData tab;
    tab.FromJSON(parse(R"({"FrameID": "f", "PluginID": "p"})").get());
    EXPECT_EQ(compact(tab), R"({"frameID":"f","pluginID":"p","visible":false})");
}

TEST(LPCRecords, ConstructorsThatReadANode) {
    EXPECT_TRUE(GDPRRequestData(parse(R"({"enableGdpr": true})").get()).enableGdpr);
    FrameworkWindowMoveRequestData move(parse(R"({"moveX": 10, "appID": "a"})").get());
    EXPECT_EQ(move.moveX, 10);
    EXPECT_EQ(move.moveY, -1);
    EXPECT_EQ(ShowMenuWndRequestData(parse(R"({"id": "m"})").get()).id, "m");
    EXPECT_EQ(WidgetOperationRequestData(parse(R"({"command": 3})").get()).command, 3);
    EXPECT_EQ(WidgetOperateParamRequestData(parse(R"({"param": "x"})").get()).param, "x");
}

TEST(LPCRecords, StateRequestHasNoMembers) {
    GetOskelConnectWebRequestState state;
    state.FromJSON(parse(R"({"isOpened": true, "anything": 1})").get());
    EXPECT_TRUE(state.presentKeys.empty());
    state.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    EXPECT_EQ(compact(state), "{}");
}

TEST(LPCRecords, NestedListsReadAndWriteBothLevels) {
    ImportGroupResponseData response;
    response.ignoreItems = {"guid"};  // reaches no element
    response.FromJSON(parse(R"({"deviceImportResultList": [
        {"guid": "d1", "code": 0, "resourceImportResultList": [{"guid": "r1", "code": "7"}]},
        5]})")
                          .get());
    ASSERT_EQ(response.deviceImportResultList.size(), 2u);
    EXPECT_EQ(response.deviceImportResultList[0].code, "");
    EXPECT_EQ(compact(response),
              R"({"deviceImportResultList":[{"guid":"d1","code":"","resourceImportResultList":)"
              R"([{"guid":"r1","elementGuid":"","code":"7"}]},)"
              R"({"guid":"","code":"","resourceImportResultList":[]}]})");
}
