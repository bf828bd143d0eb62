/*
 * Runs doHighDPI on made-up command lines and reads back which of Qt's two scaling attributes it
 * set. Scaling is disabled when the fourth argument has at least six space-separated fields and
 * the fifth counts as 0, and enabled otherwise.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include <Kovrel/HighDPIMgr.h>

using Kovrel::CHighDPIMgr;

namespace {

// The attribute doHighDPI sets: +1 enabled, -1 disabled, 0 neither.
int ScalingAfter(std::vector<std::string> arguments) {
    // Both attributes are application-wide and outlast the manager, so a previous case's result
    // must be cleared first.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, false);
    std::vector<char*> argv;
    // The pointers lead into this function's own copies, which stay alive and unresized until
    // doHighDPI returns.
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    CHighDPIMgr* mgr = CHighDPIMgr::CreateInstance();
    mgr->doHighDPI(static_cast<int>(argv.size()), argv.data());
    CHighDPIMgr::DeleteInstance();
    const bool enabled = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
    const bool disabled = QCoreApplication::testAttribute(Qt::AA_DisableHighDpiScaling);
    return enabled == disabled ? 0 : (enabled ? 1 : -1);
}

TEST(HighDPIMgrTest, FifthFieldOfTheFourthArgumentDecides) {
    struct Case {
        const char* line;
        int expected;
    };
    const Case cases[] = {
        {"1 1 1 1 0 1", -1},    {"1 1 1 1 1 1", 1},   {"1 1 1 1 0", 1},  // only five fields
        {"1 1 1 0 1 1", 1},     {"1  1 1 0 1 1", -1},  // the empty field moves the 0 into fifth
                                                       // place
        {"1 1 1 1 x 1", -1},                           // not a number counts as 0
        {"1 1 1 1 7 1 9 9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScalingAfter({"client", "a", "b", c.line}), c.expected) << c.line;
    }
    // Without a fourth argument there is nothing to split, and scaling is enabled.
    EXPECT_EQ(ScalingAfter({"client", "a", "b"}), 1);
    EXPECT_EQ(ScalingAfter({"client"}), 1);
}

}  // namespace
