#pragma once

// Person, card and door capability leaves shared by the ability records, and the small person,
// card-list and right-plan documents.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>

namespace protocol {

// clang-format off
struct NameRange : capability::Range { KOVREL_CAPABILITY_NAME("name") };
struct CardNo : capability::Range { KOVREL_CAPABILITY_NAME("cardNo") };
struct CardType : capability::Option { KOVREL_CAPABILITY_NAME("cardType") };
struct MaxResults : capability::AttrRange { KOVREL_CAPABILITY_NAME("maxResults") };
struct Mode : capability::AttrOption { KOVREL_CAPABILITY_NAME("mode") };
struct DoorNoCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("doorNo") };
struct PlanTemplateNoCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("planTemplateNo") };
// Leaves that no record holds.
struct SupportFunction : capability::AttrOption { KOVREL_CAPABILITY_NAME("supportFunction") };
struct FloorNumberCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("floorNumber") };
struct RoomNumberCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("roomNumber") };
struct MaxOpenDoorTimeCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("maxOpenDoorTime") };
struct DoorRightCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("doorRight") };
struct PasswordCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("password") };
// clang-format on

namespace capability {
extern template struct EmployeeNoListWrapper<EmployeeNoCap>;
extern template struct CardNoListWrapper<CardNo>;
extern template struct PairedListWrapper<DoorNoCapPer, PlanTemplateNoCapPer>;
}  // namespace capability

// Plain ranges inside, unlike EmployeeNoListCapPer and CardNoListCapPer.
struct EmployeeNoList : capability::EmployeeNoListWrapper<EmployeeNoCap> {
    KOVREL_CAPABILITY_NAME("EmployeeNoList")
};
struct CardNoList : capability::CardNoListWrapper<CardNo> {
    KOVREL_CAPABILITY_NAME("CardNoList")
};

struct UserInfoDetail : IInboundData {
    Mode mode;
    protocol::EmployeeNoList EmployeeNoList;

    explicit UserInfoDetail(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoDetail"; }
    KOVREL_RECORD(UserInfoDetail)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("EmployeeNoList", EmployeeNoList);
    }
};

// Both ranges in the attribute form; RightPlan of the same name holds its doors in the plain one.
struct RightPlanCapPer : capability::PairedListWrapper<DoorNoCapPer, PlanTemplateNoCapPer> {
    KOVREL_CAPABILITY_NAME("RightPlan")
};

}  // namespace protocol
