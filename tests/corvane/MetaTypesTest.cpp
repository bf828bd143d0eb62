#include <gtest/gtest.h>

#include <QMetaType>
#include <thread>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "corvane/LogicInterfaces.h"
#include "corvane/MediaOrganizationInterfaces.h"
#include "corvane/MetaTypes.h"

namespace {

struct NamedRecord {
    const char* name;  // as signals declared with the interface in scope spell it
    int id;
};

#define KOVREL_RECORD(Interface) \
    { #Interface "::Param", qMetaTypeId < corvane::Interface::Param>() }

std::vector<NamedRecord> allRecords() {
    return {
        KOVREL_RECORD(IAbstractDeviceManagerObserver),
        KOVREL_RECORD(IAbstractDeviceObserver),
        KOVREL_RECORD(IAbstractChannelObserver),
        KOVREL_RECORD(IAbstractTaskObserver),
        KOVREL_RECORD(IAbstractAnalyzeChannelObserver),
        KOVREL_RECORD(IAbstractAlarmInputObserver),
        KOVREL_RECORD(IAbstractAlarmOutputObserver),
        KOVREL_RECORD(IAbstractAudioInputObserver),
        KOVREL_RECORD(IAbstractBroadcastObserver),
        KOVREL_RECORD(IAbstractCardReaderObserver),
        KOVREL_RECORD(IAbstractDoorObserver),
        KOVREL_RECORD(IAbstractLaneControllerObserver),
        KOVREL_RECORD(IAbstractZoneObserver),
        KOVREL_RECORD(IAbstractRadarObserver),
        KOVREL_RECORD(IAbstractSMSManagerObserver),
        KOVREL_RECORD(IAbstractSMSObserver),
        KOVREL_RECORD(IGroupManagerObserver),
        KOVREL_RECORD(IGroupObserver),
        KOVREL_RECORD(IElementObserver),
        KOVREL_RECORD(IRuleObserver),
        KOVREL_RECORD(ISiteManagerObserver),
        KOVREL_RECORD(IMediaGroupManagerObserver),
        KOVREL_RECORD(IMediaGroupObserver),
        KOVREL_RECORD(IMediaElementObserver),
        KOVREL_RECORD(IOrganizationManagerObserver),
        KOVREL_RECORD(IOrganizationObserver),
        KOVREL_RECORD(IPersonelObserver),
    };
}

#undef KOVREL_RECORD

TEST(ParamMetaTypes, EveryRecordIsKnownUnderItsInterfaceQualifiedAndItsFullName) {
    corvane::registerParamMetaTypes();
    for (const NamedRecord& record : allRecords()) {
        const std::string full = std::string("corvane::") + record.name;
        EXPECT_EQ(QMetaType::type(record.name), record.id) << record.name;
        EXPECT_EQ(QMetaType::type(full.c_str()), record.id) << full;
    }
}

TEST(ParamMetaTypes, RegisteringOnSeveralThreadsAtOnceKeepsOneIdPerRecord) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int j = 0; j < 20; ++j) {
                corvane::registerParamMetaTypes();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const NamedRecord& record : allRecords()) {
        EXPECT_EQ(QMetaType::type(record.name), record.id) << record.name;
    }
}

// Qt copies a queued record through its meta type; every member has to survive the copy.
TEST(ParamMetaTypes, AMetaTypeCopyOfADeviceRecordKeepsEveryMember) {
    corvane::registerParamMetaTypes();
    corvane::IAbstractDeviceObserver::Param param;
    param.strDeviceGUID = "dev-1";
    param.type = 58;
    param.strText = "text";
    param.strChildGUID = "child";
    param.strFaultInfo = "fault";
    param.setGUIDs = {"a", "b", "c"};
    param.kind = 128;
    param.strChildText1 = "name";
    param.strChildText2 = "guid";

    const int id = QMetaType::type("IAbstractDeviceObserver::Param");
    void* copy = QMetaType::create(id, &param);
    ASSERT_NE(copy, nullptr);
    const auto& got = *static_cast<corvane::IAbstractDeviceObserver::Param*>(copy);
    EXPECT_EQ(got.strDeviceGUID, "dev-1");
    EXPECT_EQ(got.type, 58);
    EXPECT_EQ(got.strText, "text");
    EXPECT_EQ(got.strChildGUID, "child");
    EXPECT_EQ(got.strFaultInfo, "fault");
    EXPECT_EQ(got.setGUIDs, (std::unordered_set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(got.kind, 128);
    EXPECT_EQ(got.strChildText1, "name");
    EXPECT_EQ(got.strChildText2, "guid");
    QMetaType::destroy(id, copy);

    void* fresh = QMetaType::create(id);
    const auto& empty = *static_cast<corvane::IAbstractDeviceObserver::Param*>(fresh);
    EXPECT_EQ(empty.type, 0);
    EXPECT_EQ(empty.kind, 0);
    EXPECT_TRUE(empty.setGUIDs.empty());
    EXPECT_TRUE(empty.strDeviceGUID.empty());
    QMetaType::destroy(id, fresh);
}

TEST(ParamMetaTypes, RecordDefaultsAreTheLayersStartingValues) {
    EXPECT_EQ(corvane::IGroupObserver::Param{}.uiChangeOrderIndex, 0xFFFFFFFFu);
    EXPECT_EQ(corvane::IGroupManagerObserver::Param{}.uiChangeOrderIndex, 0xFFFFFFFFu);
    EXPECT_EQ(corvane::IElementObserver::Param{}.iBatteryPercentage, 101);
    EXPECT_EQ(corvane::IAbstractTaskObserver::Param{}.type, 0);
    EXPECT_FALSE(corvane::IAbstractTaskObserver::Param{}.bFlag1);
    EXPECT_EQ(corvane::PersonelQueryParam{}.strScope, "all");
    EXPECT_EQ(corvane::PersonelQueryParam{}.llNumber, 0);
}

}  // namespace
