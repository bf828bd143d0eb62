// Field rules of the door and card-reader modification requests: a door may leave its name out
// while some key is present and limits the name by its local-code-page bytes; a card reader must
// carry a non-empty name of any length.

#include <string>

#include <Kovrel/JSONStruct/DeviceManagement/DoorCardReaderModification.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::parse;

namespace {

struct CheckCase {
    const char* label;
    std::string body;
    bool passes;
    const char* message;
};

std::string nameBody(const std::string& name) {
    return R"({"name": ")" + name + R"("})";
}

std::string repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// "中" is three bytes in UTF-8 and two in the local code page.
const std::string kWide = "\xE4\xB8\xAD";

template <class R>
void runCases(const std::vector<CheckCase>& cases) {
    for (const auto& c : cases) {
        R record(parse(c.body).get());
        std::string error = "stale";
        EXPECT_EQ(record.Check(error), c.passes) << c.label;
        EXPECT_EQ(error, c.message) << c.label;
    }
}

}  // namespace

TEST(DoorModification, Check) {
    runCases<DoorModification>({
        {"no key", "{}", false, "no field exist!"},
        {"location only", R"({"location": "hall"})", true, ""},
        {"empty name", nameBody(""), false, "name can't be empty!"},
        {"32 bytes", nameBody(repeat("a", 32)), true, ""},
        {"33 bytes", nameBody(repeat("a", 33)), false, "name not match format!"},
        {"16 wide characters", nameBody(repeat(kWide, 16)), true, ""},
        {"17 wide characters", nameBody(repeat(kWide, 17)), false, "name not match format!"},
        {"key in capitals", R"({"NAME": ""})", false, "name can't be empty!"},
        {"name not a string", R"({"name": 5})", false, "name can't be empty!"},
    });
}

TEST(CardReaderModification, Check) {
    runCases<CardReaderModification>({
        {"no key", "{}", false, "name field not exist!"},
        {"location only", R"({"location": "hall"})", false, "name field not exist!"},
        {"empty name", nameBody(""), false, "name can't be empty!"},
        {"33 bytes", nameBody(repeat("a", 33)), true, ""},
        {"key in capitals", R"({"NAME": "r1"})", true, ""},
    });
}

TEST(DoorModification, MembersSetDirectlyAreNotSeenByTheRules) {
    DoorModification door;
    door.name = "front";
    std::string error;
    EXPECT_FALSE(door.Check(error));
    EXPECT_EQ(error, "no field exist!");
}
