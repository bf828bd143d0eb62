/*
 * Drives CGroupMgrInterface against a scripted client service: a test sets a reply or an error for
 * a named call, runs an operation, then compares the request sent, the event texts shown and the
 * log records written. The fixture supplies one group, three elements of different kinds and their
 * devices, from which names for texts and records are looked up. The log and information managers
 * are process-wide singletons, so the fixture attaches its log sink on construction and detaches
 * it on destruction. Recordings pile up within a test until clear() is called, so indexes such as
 * calls()[0] depend on it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/ClientService/Element.h>
#include <Kovrel/JSONStruct/ClientService/Group.h>
#include <Kovrel/JSONStruct/Log/LogRecords.h>
#include <Kovrel/Log/LocalLogManager.h>
#include <Kovrel/LogicModel/GroupMgrInterface.h>
#include "LogicTestUtil.h"
#include "support/RecordingRelnetHandler.h"

namespace {

using namespace Kovrel;
using namespace LogicTest;
using E = corvane::IElement;

// Takes the expected text from the error table instead of spelling it out, so the tests don't
// depend on its wording. A reply code "2-1" matches errorText(2, 1): module first, then code.
QString errorText(uint32_t module, uint32_t code) {
    return Fundra::CSingleton<CErrorInfoMgr>::Instance().GetErrorInfoByCode(
        static_cast<int>(module), static_cast<int>(code));
}

// The interface against a recording client service, the layer's log sink and the information
// manager's event texts.
class GroupMgrInterfaceTest : public ::testing::Test {
protected:
    // The spy records signals only from its construction on, so it is set up before any operation
    // runs. The interface gets the layer's own managers and therefore sees the group and elements
    // added below.
    GroupMgrInterfaceTest()
        : m_shown(&QuorixGUIToolkit::CUiSingleton<CInformationMgr>::Instance(),
                  &CInformationMgr::SignalShowEventInfo),
          m_iface(m_layer.groupManager(), m_layer.deviceManager(), nullptr) {
        Fundra::CSingleton<CLocalLogManager>::Instance().init(&m_layer.logSink());
        m_layer.groupManager()->addGroup("g1", "North");
        // The first entry spells out the pair type; the bare braces of the other two are converted
        // to it.
        for (auto [guid, type] : {std::pair<const char*, E::ElementType>{"e1", E::EncodingChannel},
                                  {"e2", E::AccessControlPoint},
                                  {"e3", E::Radar}}) {
            // The stored name, such as "Element e1", differs from the names tests pass in, such as
            // "Cam", so an expectation shows which of the two was used.
            m_layer.groupManager()->addElement(
                "g1", m_layer.groupManager()->newElement<CFakeElement>(
                          elementSpec(guid, type, std::string("Element ") + guid)));
            // The devices differ only in their GUID, dev-e1 to dev-e3. Name and category are the
            // same for all three, so a record shows NVR and 2 whichever element it is about.
            KovrelTest::DeviceSpec device;
            device.guid = std::string("dev-") + guid;
            device.name = "NVR";
            device.category = 2;
            m_layer.deviceManager()->addDevice(device);
        }
        m_layer.waitIdle();
    }
    // This body runs before the members are destroyed, so the singleton lets go of the sink while
    // m_layer, which owns it, is still alive.
    ~GroupMgrInterfaceTest() override {
        Fundra::CSingleton<CLocalLogManager>::Instance().init(nullptr);
    }

    // Parses the sink's texts in the order they were written and keeps the object under "log".
    // cJSON_GetObjectItem points into root's tree, so root has to live until the Log has been
    // built from it.
    std::vector<protocol::Log> logs() {
        std::vector<protocol::Log> out;
        for (const std::string& text : m_layer.logSink().records()) {
            protocol::json::NodePtr root(protocol::json::Parse(text));
            out.emplace_back(cJSON_GetObjectItem(root.get(), "log"));
        }
        return out;
    }
    // The text is the signal's first argument; any others are ignored. Order is the order of
    // emission, which the tests compare too.
    QStringList shown() const {
        QStringList texts;
        for (const QList<QVariant>& call : m_shown) texts.append(call.at(0).toString());
        return texts;
    }
    // Empties all three recordings together, so that later counts cover only what happens
    // afterwards. Tests set the replies they rely on after this call.
    void clear() {
        m_service->clear();
        m_layer.logSink().clear();
        m_shown.clear();
    }

    // Declaration order matters: m_iface is built from m_layer's managers, so m_layer has to come
    // first, and it is then also destroyed last.
    CFakeLogicalLayer m_layer;
    KovrelTest::CScopedRelnetHandler m_service;
    QSignalSpy m_shown;
    CGroupMgrInterface m_iface;
};

// One single-record operation: what it sends, what it shows when the service fails, and what
// it logs when it succeeds.
struct SingleCase {
    const char* label;
    std::function<bool(CGroupMgrInterface&)> run;
    const char* call;
    // GUIDs passed beside the body, outermost first: the group, then the element. Empty for calls
    // that address no existing group this way; deleteGroup puts its GUID in the body.
    std::vector<std::string> guids;
    // Compared as exact text, so field order counts and a field that is not set must be absent,
    // not null or empty.
    const char* body;
    // Holds the detail and the title, each followed by a blank, as in "North DeletingGroupFailed
    // ". Empty for the two order changes, which show the error text alone.
    QString failureText;  // before the error text
    int logType;          // 0: no record
    // Read only when logType is not 0. A plain group rename is recorded under the old name, while
    // deletion and camera changes give the group's current one.
    const char* logGroupName;
    const char* logElementName;
};

// Runs each case twice, first with the service succeeding and then with it failing, so a case
// covers the request, the log record and the failure text.
TEST_F(GroupMgrInterfaceTest, SingleRecordOperationsSendShowAndLog) {
    const SingleCase cases[] = {
        {"createGroup",
         [](CGroupMgrInterface& i) { return i.createGroup("South"); },
         "CAddGroupComm",
         {},
         R"({"defaultName":false,"name":"South","deviceIDList":[]})",
         "FailedToCreateGroup ",
         100,
         "South",
         ""},
        {"createDefaultGroup",
         [](CGroupMgrInterface& i) { return i.createDefaultGroup(); },
         "CAddGroupComm",
         {},
         R"({"defaultName":true})",
         "FailedToCreateGroup ",
         0,
         "",
         ""},
        {"deleteGroup",
         [](CGroupMgrInterface& i) { return i.deleteGroup("g1", "North"); },
         "CDeleteGroupsComm",
         {},
         R"({"groupGuidList":["g1"]})",
         "North DeletingGroupFailed ",
         102,
         "North",
         ""},
        {"modifyGoupName",
         [](CGroupMgrInterface& i) { return i.modifyGoupName("g1", "New", "Old", false); },
         "CModifyGroupComm",
         {"g1"},
         R"({"name":"New"})",
         "Old ModifyingGroupFailed ",
         101,
         "Old",
         ""},
        {"changeGroupOrder",
         [](CGroupMgrInterface& i) { return i.changeGroupOrder("g1", 3); },
         "CModifyGroupComm",
         {"g1"},
         R"({"insertSequence":3})",
         "",
         0,
         "",
         ""},
        {"modifyElementName",
         [](CGroupMgrInterface& i) {
             // The last argument decides about the record: with false a successful rename writes
             // none, with true it does, as ElementRenameLogsTheKindsModifiedType shows.
             return i.modifyElementName("g1", "e1", E::EncodingChannel, "New", "Old", false);
         },
         "CModifyGroupSingleElementComm",
         {"g1", "e1"},
         R"({"name":"New"})",
         "Old ModifyingCameraFailed ",
         0,
         "",
         ""},
        {"modifyElementOrder",
         [](CGroupMgrInterface& i) { return i.modifyElementOrder("g1", "e1", 2); },
         "CModifyGroupSingleElementComm",
         {"g1", "e1"},
         R"({"insertSequence":2})",
         "",
         0,
         "",
         ""},
        {"modifyCameraExtInfo",
         [](CGroupMgrInterface& i) { return i.modifyCameraExtInfo("g1", "e1", "{x}", "Cam"); },
         "CModifyGroupSingleElementComm",
         {"g1", "e1"},
         R"({"extInfo":"{x}"})",
         "Cam ModifyingCameraFailed ",
         104,
         "North",
         "Cam"},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.label);
        clear();
        EXPECT_TRUE(c.run(m_iface));
        const auto calls = m_service->calls();
        // ASSERT rather than EXPECT, because the lines below index calls[0] and would read past
        // the end of an empty list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, c.call);
        EXPECT_EQ(calls[0].guids, c.guids);
        ASSERT_EQ(calls[0].requests.size(), 1u);
        EXPECT_EQ(calls[0].requests[0], c.body);
        EXPECT_TRUE(shown().isEmpty());
        const auto written = logs();
        ASSERT_EQ(written.size(), c.logType ? 1u : 0u);
        if (c.logType) {
            EXPECT_EQ(written[0].mainType, 1);
            EXPECT_EQ(written[0].logType, c.logType);
            EXPECT_EQ(written[0].groupName, c.logGroupName);
            EXPECT_EQ(written[0].elementName, c.logElementName);
        }

        // The service fails: the last error's text with the detail and title; nothing logged.
        clear();
        m_service->setError(c.call, 2, 1);
        EXPECT_FALSE(c.run(m_iface));
        EXPECT_EQ(shown(), QStringList{c.failureText + errorText(2, 1)});
        EXPECT_TRUE(logs().empty());
        // Replaces the error with a successful reply, because cases share calls:
        // createDefaultGroup uses CAddGroupComm right after createGroup made it fail.
        m_service->setReply(c.call, "{}");
    }
}

// Positions are unsigned 32-bit on the wire: the top half of the range must not turn negative.
TEST_F(GroupMgrInterfaceTest, PositionsAreSentAsUnsigned32BitNumbers) {
    // 2147483648 is the first value that does not fit a signed 32-bit integer and 4294967295 the
    // last unsigned one. Forced through a signed integer, 3000000000 would be sent as -1294967296.
    for (const unsigned int position : {3000000000u, 4294967295u, 2147483648u}) {
        SCOPED_TRACE(position);
        clear();
        m_service->setReply("CModifyGroupComm", "{}");
        m_service->setReply("CModifyGroupSingleElementComm", "{}");
        ASSERT_TRUE(m_iface.changeGroupOrder("g1", position));
        ASSERT_TRUE(m_iface.modifyElementOrder("g1", "e1", position));
        const std::string body = R"({"insertSequence":)" + std::to_string(position) + "}";
        const auto calls = m_service->calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].requests[0], body);
        EXPECT_EQ(calls[1].requests[0], body);
        // And a record read back holds the same number.
        protocol::json::NodePtr node(protocol::json::Parse(body));
        EXPECT_EQ(protocol::GroupModify(node.get()).insertSequence, position);
        EXPECT_EQ(protocol::ElementModify(node.get()).insertSequence, position);
    }
}

// An unchanged name counts as success without a call. The last argument of modifyGoupName says the
// group is just being created, which changes the record: type 100 with the new name instead of 101
// with the old one.
TEST_F(GroupMgrInterfaceTest, RenamingToTheSameNameSendsNothing) {
    EXPECT_TRUE(m_iface.modifyGoupName("g1", "Same", "Same", false));
    EXPECT_TRUE(m_service->calls().empty());
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(m_iface.modifyElementName("g1", "e1", E::EncodingChannel, "Same", "Same", true));
    EXPECT_TRUE(m_service->calls().empty());

    // While creating, the new area's record stands alone, written once the area has its name.
    EXPECT_TRUE(m_iface.modifyGoupName("g1", "Same", "Same", true));
    EXPECT_TRUE(m_iface.modifyGoupName("g1", "New", "Old", true));
    // Only the change from Old to New reached the service; the creation with an unchanged name
    // wrote its record without a call. The two records expected below also show that the element
    // rename above logged nothing.
    EXPECT_EQ(m_service->count("CModifyGroupComm"), 1u);
    const auto written = logs();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].logType, 100);
    EXPECT_EQ(written[0].groupName, "Same");
    EXPECT_EQ(written[1].logType, 100);
    EXPECT_EQ(written[1].groupName, "New");

    // A name the service refused is logged as nothing.
    clear();
    m_service->setError("CModifyGroupComm", 2, 1);
    EXPECT_FALSE(m_iface.modifyGoupName("g1", "Newer", "New", true));
    EXPECT_TRUE(logs().empty());
}

// A camera's change is logged as 104, an access control point's as 113. Unlike a group rename, the
// record carries the new name. The call names no device, so the device fields must have been
// looked up.
TEST_F(GroupMgrInterfaceTest, ElementRenameLogsTheKindsModifiedType) {
    EXPECT_TRUE(m_iface.modifyElementName("g1", "e2", E::AccessControlPoint, "Door", "Old", true));
    const auto written = logs();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].logType, 113);
    EXPECT_EQ(written[0].elementType, 51);
    EXPECT_EQ(written[0].elementName, "Door");
    EXPECT_EQ(written[0].elementGUID, "e2");
    EXPECT_EQ(written[0].deviceName, "NVR");
    EXPECT_EQ(written[0].deviceCategory, 2);
}

TEST_F(GroupMgrInterfaceTest, DeleteElementsJudgesEachByTheReplyList) {
    using Entry = CGroupMgrInterface::ElementEntry;
    // An empty list is still sent, unlike a rename to the same name, and counts as success.
    EXPECT_TRUE(m_iface.deleteElements("g1", {}));
    ASSERT_EQ(m_service->calls().size(), 1u);
    EXPECT_EQ(m_service->calls()[0].requests[0], R"({"elementGuidList":[]})");
    EXPECT_EQ(m_service->calls()[0].guids, std::vector<std::string>{"g1"});

    clear();
    // Only failures need an entry here. e1 appears twice and 2-1 wins over 2-9, e3 fails with 5-3,
    // and e2, which is not listed, counts as deleted.
    m_service->setReply("CDeleteGroupElementsComm", R"({"elementDeleteResultList":[
        {"guid":"e1","code":"2-1"},{"guid":"e1","code":"2-9"},{"guid":"e3","code":"5-3"}]})");
    // The result tells whether the call went through, not whether each element was deleted: it is
    // true although e1 and e3 failed.
    EXPECT_TRUE(m_iface.deleteElements("g1", {Entry{"e1", E::EncodingChannel, "Cam", "dev-e1"},
                                              Entry{"e2", E::AccessControlPoint, "Door", "dev-e2"},
                                              Entry{"e3", E::Radar, "Radar", "dev-e3"}}));
    EXPECT_EQ(m_service->calls()[0].requests[0], R"({"elementGuidList":["e1","e2","e3"]})");
    // The first entry for an element decides; failures have no parent and the kind's title.
    EXPECT_EQ(shown(), (QStringList{"Cam DeletingCameraFailed " + errorText(2, 1),
                                    "Radar RadarDeletionFailed " + errorText(5, 3)}));
    const auto written = logs();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].logType, 114);
    EXPECT_EQ(written[0].elementName, "Door");
    EXPECT_EQ(written[0].elementGUID, "");  // deletion records carry no element GUID
    EXPECT_EQ(written[0].groupName, "North");
}

// A call that failed deleted nothing: it is a failure, its error is shown for every element and
// none is logged as deleted.
TEST_F(GroupMgrInterfaceTest, DeleteElementsThatTheServiceRefusedAreNotLogged) {
    using Entry = CGroupMgrInterface::ElementEntry;
    m_service->setError("CDeleteGroupElementsComm", 2, 1);
    EXPECT_FALSE(m_iface.deleteElements(
        "g1", {Entry{"e1", E::EncodingChannel, "Cam", "dev-e1"},
               Entry{"e2", static_cast<E::ElementType>(16), "X", "dev-e2"}}));
    // Kind 16 has no title, so its text is just the name, a blank and the error.
    EXPECT_EQ(shown(),
              (QStringList{"Cam DeletingCameraFailed " + errorText(2, 1), "X " + errorText(2, 1)}));
    EXPECT_TRUE(logs().empty());
}

TEST_F(GroupMgrInterfaceTest, ResourceToGroupLogsPlacedResourcesAndShowsTheOthers) {
    using Entry = CGroupMgrInterface::ResourceEntry;
    auto type = [](int t) { return static_cast<corvane::Device::ResourceType>(t); };
    // Here a missing entry means failure, the opposite of deleteElements. r1 has an empty code and
    // a new element, r2 has an error code, and r3 is not mentioned, so it gets the general
    // ImportingFailed text.
    m_service->setReply("CResourceToGroupComm", R"({"resourceToGroupResultList":[
        {"guid":"r1","elementGuid":"e2","code":""},{"guid":"r2","elementGuid":"","code":"2-5"}]})");
    // One resource that was not placed is enough for false, even though r1 was placed and logged.
    EXPECT_FALSE(m_iface.resourceToGroup("g1", {Entry{"r1", type(8), "dev-e2", "c1", "Door"},
                                                Entry{"r2", type(1), "d2", "c2", "Two"},
                                                Entry{"r3", type(32), "d3", "c3", "Three"}}));
    const auto calls = m_service->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].guids, std::vector<std::string>{"g1"});
    EXPECT_EQ(calls[0].requests[0],
              R"({"resourceList":[{"guid":"r1","type":8,"deviceGuid":"dev-e2","componentID":"c1"},)"
              R"({"guid":"r2","type":1,"deviceGuid":"d2","componentID":"c2"},)"
              R"({"guid":"r3","type":32,"deviceGuid":"d3","componentID":"c3"}]})");
    EXPECT_EQ(shown(), (QStringList{"Two " + errorText(2, 5), "Three ImportingFailed"}));
    // The placed resource's name comes from its new element.
    const auto written = logs();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].logType, 112);
    EXPECT_EQ(written[0].elementType, 51);
    EXPECT_EQ(written[0].elementGUID, "e2");
    // The name passed in was "Door"; the record shows the name stored for e2 instead.
    EXPECT_EQ(written[0].elementName, "Element e2");

    clear();
    // This entry has no code at all, which counts as success just like the empty code above.
    m_service->setReply("CResourceToGroupComm",
                        R"({"resourceToGroupResultList":[{"guid":"r1","elementGuid":"e2"}]})");
    EXPECT_TRUE(m_iface.resourceToGroup("g1", {Entry{"r1", type(8), "dev-e2", "c1", "Door"}}));
}

TEST_F(GroupMgrInterfaceTest, ImportDevicesReportsThoseThatWereNotPlaced) {
    // Only a code that parses to a nonzero error is a failure: the empty one, "abc" and "3-0" are
    // not. Of d4's two entries the first, 3-7, stands.
    m_service->setReply("CAddGroupComm", R"({"deviceToGroupResultList":[
        {"deviceGuid":"d1","code":""},{"deviceGuid":"d2","code":"abc"},
        {"deviceGuid":"d3","code":"3-0"},{"deviceGuid":"d4","code":"3-7"},
        {"deviceGuid":"d4","code":"3-8"}]})");
    // The pairs put the component ID first and the device GUID second, while the result is keyed
    // by device GUID. It follows the reply, not the request: d4 is reported although it was never
    // asked for.
    const auto failed = m_iface.importDeviceToGroup({{"c1", "d1"}, {"c2", "d2"}});
    EXPECT_EQ(m_service->calls()[0].requests[0],
              R"({"deviceIDList":[{"deviceGuid":"d1","componentID":"c1"},)"
              R"({"deviceGuid":"d2","componentID":"c2"}]})");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.at("d4"), (Fundra::Error::ErrorCode{3, 8}));
    // Partial failures go back to the caller only; nothing is shown or logged here.
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(logs().empty());

    // A refused call placed none of them.
    m_service->setError("CAddGroupComm", 2, 1);
    const auto refused = m_iface.importDeviceToGroup({{"c1", "d1"}, {"c2", "d2"}});
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused.at("d2"), (Fundra::Error::ErrorCode{2, 1}));
}

TEST_F(GroupMgrInterfaceTest, SyncNamesLogsSuccessesAndListsFailures) {
    QString message = "untouched";
    m_service->setReply("CSyncGroupElementName",
                        R"({"syncElementNameRspList":[{"guid":"e1","code":"0-0"},
                           {"guid":"unknown","code":"2-1"}]})");
    // The message is written only when a known element failed. "0-0" is a success, and the failed
    // GUID "unknown" belongs to no element, so the text stays as it was.
    m_iface.syncGroupElementName("g1", E::EncodingChannel, {"e1", "unknown"}, message);
    EXPECT_EQ(message, "untouched");
    const auto calls = m_service->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].guids, (std::vector<std::string>{"g1", "e1", "unknown"}));
    EXPECT_EQ(calls[0].numbers, std::vector<long long>{1});
    const auto written = logs();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].logType, 104);
    EXPECT_EQ(written[0].elementName, "Element e1");

    // Radars have no title: the message begins with the blank.
    m_service->setReply("CSyncGroupElementName",
                        R"({"syncElementNameRspList":[{"guid":"e3","code":"2-4"},
                           {"guid":"e1","code":"2-5"}]})");
    m_iface.syncGroupElementName("g1", E::Radar, {"e3", "e1"}, message);
    // Built as title, blank, FailedItems, then "name: error" entries separated by line breaks. It
    // replaces the earlier text. The title follows the kind passed in, so the camera e1 is listed
    // without one too.
    EXPECT_EQ(message,
              " FailedItemsElement e3: " + errorText(2, 4) + "\nElement e1: " + errorText(2, 5));
    EXPECT_TRUE(shown().isEmpty());

    // A refused call renamed none of them.
    m_service->setError("CSyncGroupElementName", 2, 1);
    m_iface.syncGroupElementName("g1", E::EncodingChannel, {"e1"}, message);
    EXPECT_EQ(message, "UpdatingCameraFailed FailedItemsElement e1: " + errorText(2, 1));

    // Without a group manager nothing is asked and the message stays.
    CGroupMgrInterface bare(nullptr, m_layer.deviceManager(), nullptr);
    message = "kept";
    clear();
    bare.syncGroupElementName("g1", E::EncodingChannel, {"e1"}, message);
    EXPECT_EQ(message, "kept");
    EXPECT_TRUE(m_service->calls().empty());
}

// For an access control point the camera types shift by 9, so 105 becomes 114. Type 107 stays as
// given for a camera, and kind 16 keeps 103 but has element type -1. Of the six calls only the
// first three write a record.
TEST_F(GroupMgrInterfaceTest, ElementLogMovesTheCamerasTypesToTheGivenKind) {
    auto type = [](int t) { return static_cast<CGroupMgrInterface::LogType>(t); };
    m_iface.writeElementOperationLog(type(105), "g1", "e2", "", E::AccessControlPoint, "");
    m_iface.writeElementOperationLog(type(107), "g1", "e1", "Cam", E::EncodingChannel, "");
    m_iface.writeElementOperationLog(type(103), "g1", "e1", "Cam", static_cast<E::ElementType>(16),
                                     "");
    // No element to look up, or no such device: nothing.
    m_iface.writeElementOperationLog(type(104), "g1", "missing", "", E::EncodingChannel, "");
    // An empty device GUID is accepted, as in the calls above, but a given one that is not found
    // drops the record, even though e1 exists.
    m_iface.writeElementOperationLog(type(104), "g1", "e1", "Cam", E::EncodingChannel, "nodev");
    CGroupMgrInterface noDevices(m_layer.groupManager(), nullptr, nullptr);
    noDevices.writeElementOperationLog(type(104), "g1", "e1", "Cam", E::EncodingChannel, "");

    const auto written = logs();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].logType, 114);
    EXPECT_EQ(written[0].elementName, "Element e2");  // looked up
    EXPECT_EQ(written[0].elementType, 51);
    EXPECT_EQ(written[1].logType, 107);
    EXPECT_EQ(written[1].elementType, 0);
    EXPECT_EQ(written[2].logType, 103);
    EXPECT_EQ(written[2].elementType, -1);
    EXPECT_EQ(written[2].groupName, "North");
}

// The target starts with no managers, and an interface without a device manager writes no record.
// The one record therefore shows that the managers came along through both the copy and the
// assignment.
TEST_F(GroupMgrInterfaceTest, CopiesShareTheManagers) {
    CGroupMgrInterface copy(m_iface);
    CGroupMgrInterface assigned(nullptr, nullptr, nullptr);
    assigned = copy;
    assigned.writeElementOperationLog(static_cast<CGroupMgrInterface::LogType>(104), "g1", "e1",
                                      "Cam", E::EncodingChannel, "");
    EXPECT_EQ(logs().size(), 1u);
}

}  // namespace
