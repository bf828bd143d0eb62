#include <Fundra/TimeUtil.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using Fundra::TimeUtil::ISODatetime2TimeT;
using Fundra::TimeUtil::TimeT;
using Fundra::TimeUtil::TimeT2StrDatetime;

namespace {

// Runs the test in a fixed zone and puts the process's zone back afterwards.
class FundraTimeUtil : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        m_zone = m_hadZone ? zone : "";
        setenv("TZ", "Asia/Shanghai", 1);  // UTC+8 all year
        tzset();
    }
    void TearDown() override {
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
};

}  // namespace

TEST_F(FundraTimeUtil, TimeT2StrDatetimeShowsLocalTime) {
    EXPECT_EQ(TimeT2StrDatetime(0), "1970-01-01 08:00:00");
    EXPECT_EQ(TimeT2StrDatetime(1700000000), "2023-11-15 06:13:20");
    EXPECT_EQ(TimeT2StrDatetime(4102444799), "2100-01-01 07:59:59");  // past 2038
}

TEST_F(FundraTimeUtil, ISODatetime2TimeTTable) {
    struct Case {
        const char* iso;
        TimeT expected;
    };
    const Case cases[] = {
        {"2023-11-14T22:13:20Z", 1700000000},
        {"2023-11-14T22:13:20.123Z", 1700000000},
        {"2023-11-15T06:13:20+08:00", 1700000000},
        {"2023-11-15T06:13:20+0800", 1700000000},
        {"2023-11-15T06:13:20+08", 1700000000},
        {"2023-11-14T17:13:20-05:00", 1700000000},
        {"2023-11-15T06:13:20", 1700000000},  // no offset: local time
        {"2023-11-15 06:13:20", 1700000000},
        {"20231114T221320Z", 1700000000},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"1970-01-01T00:00:00Z", 0},
        {"2023-11-15", 1699977600},  // local midnight
        {"", 0},
        {"NA", 0},
        {"2023-13-01T00:00:00Z", 0},
        {"2023-02-29T00:00:00Z", 0},
        {"2023-11-15T24:00:00Z", 0},
        {"2023-11-15T06:13:20+08:00 trailing", 0},
        {"2023-11-15T", 0},
        {"2023-11-15T06:13:20+", 0},
        {"2023-1-15T06:13:20Z", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ISODatetime2TimeT(c.iso), c.expected) << c.iso;
    }
}

TEST_F(FundraTimeUtil, LocalTextRoundTrips) {
    for (TimeT t : {TimeT{86400}, TimeT{951782400}, TimeT{1700000000}, TimeT{2145916800}}) {
        EXPECT_EQ(ISODatetime2TimeT(TimeT2StrDatetime(t)), t) << t;
    }
}
