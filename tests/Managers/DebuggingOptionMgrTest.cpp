#include <Fundra/Log.h>
#include <Kovrel/DebuggingOptionMgrManager.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "support/BoundedChild.h"
#include "support/HostileXml.h"
#include "support/InflatingXml.h"

namespace Kovrel {

// Builds managers afresh: the singleton reads its file only once per process.
class DebuggingOptionMgrTest : public ::testing::Test {
protected:
    void TearDown() override { QuorixGUIToolkit::SetTargetPath(QString()); }

    std::unique_ptr<CDebuggingOptionMgrManager> load(const QByteArray* content) {
        if (content != nullptr) {
            QFile file(dir.filePath("DebuggingOption.xml"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*content);
        }
        QuorixGUIToolkit::SetTargetPath(dir.path());
        return std::unique_ptr<CDebuggingOptionMgrManager>(new CDebuggingOptionMgrManager());
    }
    static bool loadXml(CDebuggingOptionMgrManager& mgr, const QString& path) {
        return mgr.LoadOptionXml(path);
    }

    QTemporaryDir dir;
};

TEST_F(DebuggingOptionMgrTest, MissingOrMalformedFileKeepsTheDefaults) {
    const QByteArray broken = "<Options><DisableVESKA><Value>1</Value></DisableVESKA";
    for (const QByteArray* content : {static_cast<const QByteArray*>(nullptr), &broken}) {
        auto mgr = load(content);
        EXPECT_FALSE(mgr->IsDisableSystemStatusMonitor());
        EXPECT_FALSE(mgr->IsDisableVeska());
        EXPECT_TRUE(mgr->IsEnableUpgradeServer());
    }
}

// A file whose entities would swell it to gigabytes is refused with a line in the log, and every
// switch keeps its default (read whole, its value would have turned one on).
TEST_F(DebuggingOptionMgrTest, AnInflatingFileIsRefusedWithALogLine) {
    for (const int size : KovrelTest::kInflatingSizes) {
        const QByteArray file =
            KovrelTest::EntityDocument(size, "<DisableVESKA><Value>", "</Value></DisableVESKA>");
        ASSERT_EQ(file.size(), size);
        Fundra::details::ScopedLogCapture log;
        const auto mgr = load(&file);
        EXPECT_FALSE(mgr->IsDisableVeska()) << size;
        EXPECT_TRUE(log.Mentions("DebuggingOption.xml")) << size;
    }
}

// Each hostile shape in a child bounded in time (10 s) and address space (512 MiB beyond what it
// maps): no crash, no hang, the defaults kept, one line in the log, and a sound file read after it.
TEST_F(DebuggingOptionMgrTest, AHostileShapeIsRefusedWithinTheBounds) {
    const QByteArray entry = "<DisableVESKA><Value>1</Value></DisableVESKA>";
    const QByteArray sound = "<o>" + entry + "</o>";
    for (const KovrelTest::HostileXml& hostile : KovrelTest::HostileXmlDocuments(entry)) {
        const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            if (load(&hostile.content)->IsDisableVeska()) return "the file was taken";
            int lines = 0;
            for (const std::string& message : log.Messages()) {
                lines += message.find("DebuggingOption.xml") != std::string::npos ? 1 : 0;
            }
            if (lines != 1) return std::to_string(lines) + " log lines";
            if (!load(&sound)->IsDisableVeska()) return "a sound file is no longer read";
            return "";
        });
        EXPECT_EQ(outcome, "") << hostile.what;
    }
}

TEST_F(DebuggingOptionMgrTest, ValuesAreReadAsQtBooleans) {
    struct Case {
        const char* value;
        bool expected;
    };
    const Case cases[] = {{"0", false}, {"false", false}, {"FaLsE", false},
                          {"no", true}, {"1", true},      {"true", true}};
    for (const Case& c : cases) {
        const QByteArray file = QByteArray("<Options><EnableUpgradeServer><Value>") + c.value +
                                "</Value></EnableUpgradeServer></Options>";
        EXPECT_EQ(load(&file)->IsEnableUpgradeServer(), c.expected) << c.value;
    }
}

TEST_F(DebuggingOptionMgrTest, EntriesThatDoNotCount) {
    const QByteArray file =
        "<anything>"
        "<DisableSystemStatusMonitor><Other>1</Other></DisableSystemStatusMonitor>"
        "<DisableVeska><Value>1</Value></DisableVeska>"
        "<EnableUpgradeServer><Value>1</Value></EnableUpgradeServer>"
        "<EnableUpgradeServer><Value>0</Value></EnableUpgradeServer>"
        "<EnableUpgradeServer><Value></Value></EnableUpgradeServer>"
        "</anything>";
    auto mgr = load(&file);
    EXPECT_FALSE(mgr->IsDisableSystemStatusMonitor());  // no "Value" child
    EXPECT_FALSE(mgr->IsDisableVeska());                // the name differs in case
    EXPECT_FALSE(mgr->IsEnableUpgradeServer());         // the later entry with text wins

    const QByteArray set =
        "<o><DisableSystemStatusMonitor><Value>1</Value>"
        "</DisableSystemStatusMonitor><DisableVESKA><Value>yes</Value>"
        "</DisableVESKA></o>";
    auto other = load(&set);
    EXPECT_TRUE(other->IsDisableSystemStatusMonitor());
    EXPECT_TRUE(other->IsDisableVeska());
}

TEST_F(DebuggingOptionMgrTest, DocumentWithoutChildrenLoads) {
    const QByteArray file = "<Options/>";
    auto mgr = load(&file);
    EXPECT_TRUE(loadXml(*mgr, dir.filePath("DebuggingOption.xml")));
    EXPECT_FALSE(loadXml(*mgr, dir.filePath("missing.xml")));
    EXPECT_TRUE(mgr->IsEnableUpgradeServer());
}

}  // namespace Kovrel
