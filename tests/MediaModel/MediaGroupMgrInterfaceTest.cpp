// The media-group editing interface against the recording client service: what each operation
// sends, what a failure shows, and that no edit writes an operation-log record.

#include <functional>

#include <Kovrel/MediaModel/MediaGroupMgrInterface.h>
#include "corvane/MediaOrganizationInterfaces.h"
#include "support/EditingFixture.h"

namespace {

using Kovrel::CMediaGroupMgrInterface;

// Holds the interface under test. The fixture supplies the recording service, the list of shown
// messages and the log sink that the tests read.
class MediaGroupMgrInterfaceTest : public KovrelTest::EditingFixture {
protected:
    CMediaGroupMgrInterface edit{nullptr, nullptr};
};

// One row of the table below: the operation to run, the request it must send, and the text shown
// when that request fails. The guids are the keys that travel beside the body, so a key may appear
// there or in the body, depending on the call.
struct SingleCase {
    const char* what;
    std::function<bool(CMediaGroupMgrInterface&)> run;
    const char* call;
    std::vector<std::string> guids;
    const char* body;
    const char* failureShown;  // detail and title before the error text
};

// Each operation runs twice, first with the service accepting the request and then with it
// returning an error. The result must be true with nothing shown, and then false with exactly one
// message.
TEST_F(MediaGroupMgrInterfaceTest, SingleRecordOperationsSendTheirKeysAndShowFailures) {
    const SingleCase cases[] = {
        {"create",
         [](CMediaGroupMgrInterface& e) { return e.createMediaGroup("Lobby"); },
         "CAddMediaGroupComm",
         {},
         R"({"name":"Lobby"})",
         "Corvane_Client.21a7ddcd12004fb788d236f2be0c1812.msg "},
        {"create default",
         [](CMediaGroupMgrInterface& e) { return e.createDefaultMediaGroup(); },
         "CAddMediaGroupComm",
         {},
         "{}",
         "Corvane_Client.21a7ddcd12004fb788d236f2be0c1812.msg "},
        {"delete",
         [](CMediaGroupMgrInterface& e) { return e.deleteMediaGroup("g-1", "Lobby"); },
         "CDeleteMediaGroupsComm",
         {},
         R"({"mediaGroupGuidList":["g-1"]})",
         "Lobby Corvane_Client.b5ba8bdbe2ac43fa83522617a08df6b9.msg "},
        {"rename group",
         [](CMediaGroupMgrInterface& e) {
             // The accented letter is two bytes in UTF-8. The expected body holds the same two
             // bytes, so the name must be sent as UTF-8 and not as a JSON escape or a local
             // encoding.
             return e.modifyMediaGroupName("g-1", QString::fromUtf8("Hall \xc3\xa9"), "Lobby");
         },
         "CModifyMediaGroupComm",
         {"g-1"},
         "{\"name\":\"Hall \xc3\xa9\"}",
         "Lobby ModificationFailed "},
        {"rename element",
         [](CMediaGroupMgrInterface& e) {
             // The new name comes before the old one. "Bell" goes into the request, while "Chime"
             // is what the user still sees and so names the element in the failure message.
             return e.modifyMediaElementName("g-1", "e-1", "Bell", "Chime");
         },
         "CModifyMediaGroupSingleMediaElementComm",
         {"g-1", "e-1"},
         R"({"name":"Bell"})",
         "Chime ModificationFailed "},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded calls and messages are shared by all cases. Without clearing them,
        // onlyRequest() and calls()[0] would refer to an earlier case.
        service->clear();
        shown.clear();
        EXPECT_TRUE(c.run(edit));
        EXPECT_EQ(onlyRequest(c.call), c.body);
        EXPECT_EQ(service->calls()[0].guids, c.guids);
        EXPECT_TRUE(shown.isEmpty());

        service->clear();
        service->setError(c.call, 17, 4);
        EXPECT_FALSE(c.run(edit));
        ASSERT_EQ(shown.size(), 1);
        // The shown text is the detail, the title and the error text joined by spaces. The
        // creating calls have no detail and start directly with the title.
        EXPECT_EQ(shown[0], QString::fromUtf8(c.failureShown) + errorText(17, 4));
        // Replaces the error set above. The two create cases use the same call, so a leftover
        // error would make the second fail on its first run.
        service->setReply(c.call, std::string());
    }
    EXPECT_TRUE(sink.records().empty()) << "media-group edits write no operation log";
}

// Old and new name are the same here, which counts as success and must not reach the service at
// all.
TEST_F(MediaGroupMgrInterfaceTest, EqualNamesSendNothing) {
    EXPECT_TRUE(edit.modifyMediaGroupName("g-1", "Lobby", "Lobby"));
    EXPECT_TRUE(edit.modifyMediaElementName("g-1", "e-1", "Bell", "Bell"));
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MediaGroupMgrInterfaceTest, WithoutAServiceTheFailureShowsTheLayersError) {
    // With no handler the request cannot be delivered. The user still gets the title of the
    // operation, followed by the network layer's own module and error number.
    relnet::UninstallHandler();
    EXPECT_FALSE(edit.createMediaGroup("Lobby"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Corvane_Client.21a7ddcd12004fb788d236f2be0c1812.msg " +
                            errorText(relnet::RELNET_ERROR_MODULE, relnet::RELNET_ERR_NO_SERVICE));
}

// The call itself succeeds and its reply lists the elements that could not be deleted. An element
// missing from that list counts as deleted, which is why nothing is shown for "e-1".
TEST_F(MediaGroupMgrInterfaceTest, DeletingElementsShowsEachFailureOfTheReplyOnce) {
    service->setReply("CDeleteMediaGroupMediaElementsComm",
                      R"({"mediaElementDeleteResultList":[
                          {"guid":"e-2","code":"17-4"},{"guid":"e-2","code":"17-5"},
                          {"guid":"e-9","code":"17-6"}]})");
    // The return value reports whether the call went through, not whether each element was
    // deleted, so it is true although "e-2" failed.
    EXPECT_TRUE(edit.deleteMediaElements("g-1", {{"e-1", "Bell"}, {"e-2", "Chime"}}));
    EXPECT_EQ(onlyRequest("CDeleteMediaGroupMediaElementsComm"),
              R"({"mediaElementGuidList":["e-1","e-2"]})");
    EXPECT_EQ(service->calls()[0].guids, std::vector<std::string>{"g-1"});
    // The first entry of the element decides; entries of elements not asked for are not shown.
    EXPECT_EQ(shown, QStringList{"Chime " + errorText(17, 4)});

    service->clear();
    shown.clear();
    service->setReply("CDeleteMediaGroupMediaElementsComm", "{}");
    // An empty selection is still sent, with an empty list, and succeeds without a message.
    EXPECT_TRUE(edit.deleteMediaElements("g-1", {}));
    EXPECT_EQ(onlyRequest("CDeleteMediaGroupMediaElementsComm"), R"({"mediaElementGuidList":[]})");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(sink.records().empty());
}

// A call that failed deleted nothing: it is a failure, shown for each element with the call's
// error, and not an empty result list read as every element deleted.
TEST_F(MediaGroupMgrInterfaceTest, DeletingElementsThroughAFailedCallIsAFailure) {
    service->setError("CDeleteMediaGroupMediaElementsComm", 17, 4);
    EXPECT_FALSE(edit.deleteMediaElements("g-1", {{"e-1", "Bell"}, {"e-2", "Chime"}}));
    // There is no result per element to go by, so the error of the call is repeated for each one
    // in the order in which they were passed.
    EXPECT_EQ(shown, (QStringList{"Bell " + errorText(17, 4), "Chime " + errorText(17, 4)}));

    shown.clear();
    // A missing service takes the same path as an error from it; just the module and error number
    // in the text differ.
    relnet::UninstallHandler();
    EXPECT_FALSE(edit.deleteMediaElements("g-1", {{"e-1", "Bell"}}));
    EXPECT_EQ(shown, QStringList{"Bell " + errorText(relnet::RELNET_ERROR_MODULE,
                                                     relnet::RELNET_ERR_NO_SERVICE)});
    EXPECT_TRUE(sink.records().empty());
}

// Results are matched to files by name, since the GUIDs sent are empty. Both files called
// "bad.wav" are judged by the first result of that name, 17-4, and the later success entry changes
// nothing. "lost.mp3" has no result, which counts as a failure with a general text.
TEST_F(MediaGroupMgrInterfaceTest, ImportingJudgesEachFileByTheFirstResultOfItsName) {
    using MediaType = corvane::Device::MediaType;
    service->setReply("CImportToMediaGroupComm", R"({"mediaGroupImportResult":{
        "mediaElementResultList":[
            {"guid":"e-1","mediaName":"bell.mp3","code":""},
            {"guid":"","mediaName":"bad.wav","code":"17-4"},
            {"guid":"e-3","mediaName":"bad.wav","code":""}]}})");
    const bool all =
        edit.resourceToMediaGroup("g-1", {{"bell.mp3", MediaType(1), "/m/bell.mp3", 2048, 61},
                                          {"bad.wav", MediaType(2), "/m/bad.wav", 10, 1},
                                          {"bad.wav", MediaType(2), "/n/bad.wav", 11, 2},
                                          {"lost.mp3", MediaType(1), "/m/lost.mp3", 0, 0}});
    // One failed file is enough to make the whole import return false, even though "bell.mp3" went
    // in.
    EXPECT_FALSE(all);
    // The files keep their order and duplicates are not merged, so "bad.wav" is sent twice with
    // its two paths. The group name, the element GUIDs and the sequence numbers go out as empty or
    // zero.
    EXPECT_EQ(
        onlyRequest("CImportToMediaGroupComm"),
        R"({"guid":"g-1","name":"","mediaElementList":[)"
        R"({"guid":"","name":"bell.mp3","type":1,"sequence":0,"filePath":"/m/bell.mp3","fileSize":2048,"duration":61},)"
        R"({"guid":"","name":"bad.wav","type":2,"sequence":0,"filePath":"/m/bad.wav","fileSize":10,"duration":1},)"
        R"({"guid":"","name":"bad.wav","type":2,"sequence":0,"filePath":"/n/bad.wav","fileSize":11,"duration":2},)"
        R"({"guid":"","name":"lost.mp3","type":1,"sequence":0,"filePath":"/m/lost.mp3","fileSize":0,"duration":0}]})");
    const QStringList expected{"bad.wav " + errorText(17, 4), "bad.wav " + errorText(17, 4),
                               "lost.mp3 ImportingFailed"};
    EXPECT_EQ(shown, expected);

    service->clear();
    shown.clear();
    // With no file to judge nothing can have failed, so the result is true, and the request is
    // sent all the same.
    EXPECT_TRUE(edit.resourceToMediaGroup("g-1", {}));
    EXPECT_EQ(onlyRequest("CImportToMediaGroupComm"),
              R"({"guid":"g-1","name":"","mediaElementList":[]})");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(sink.records().empty());
}

}  // namespace
