#include <Fundra/Log.h>
#include <Kovrel/CustomConfigMgr.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "support/BoundedChild.h"
#include "support/FifoGuard.h"
#include "support/HostileXml.h"
#include "support/InflatingXml.h"

namespace Kovrel {

// Builds managers afresh (the singleton reads its file only once per process).
class CustomConfigMgrTest : public ::testing::Test {
protected:
    void TearDown() override { QuorixGUIToolkit::SetTargetPath(QString()); }

    std::unique_ptr<CCustomConfigMgr> load(const QByteArray* fileContent) {
        if (fileContent != nullptr) {
            QFile file(dir.filePath("CustomizeTool.xml"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*fileContent);
        }
        QuorixGUIToolkit::SetTargetPath(dir.path());
        return std::unique_ptr<CCustomConfigMgr>(new CCustomConfigMgr());
    }

    static bool loadXml(CCustomConfigMgr& mgr, const QString& path) {
        return mgr.LoadCustomXml(path);
    }
    static CCustomConfigMgr::CustomKey keyOf(const CCustomConfigMgr& mgr, const QString& name) {
        return mgr.GetCustomKey(name);
    }

    QTemporaryDir dir;
};

namespace {
QByteArray zore64(const char* text) {
    return QByteArray(text).toBase64();
}
}  // namespace

TEST_F(CustomConfigMgrTest, NoFileLeavesEveryKeyUnset) {
    auto mgr = load(nullptr);
    for (int k = CCustomConfigMgr::logochnetu; k <= CCustomConfigMgr::maxcard; ++k) {
        EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::CustomKey(k)).isNull()) << k;
    }
}

// The first use builds the manager under the singleton's lock, so a FIFO in the file's place
// must not hold it: it is no file, and every key stays unset.
TEST_F(CustomConfigMgrTest, FifoInPlaceOfTheFileLeavesEveryKeyUnset) {
    const std::string fifo = dir.filePath("CustomizeTool.xml").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::unique_ptr<CCustomConfigMgr> mgr;
    EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(fifo, [&] { mgr = load(nullptr); }));
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::appname).isNull());
}

// The file is read at start-up: one whose entities would swell it to gigabytes must be refused,
// with a line in the log, and leave the client starting uncustomised. A missing file is the
// ordinary case and logs nothing.
TEST_F(CustomConfigMgrTest, AnInflatingFileIsRefusedWithALogLine) {
    {
        Fundra::details::ScopedLogCapture log;
        load(nullptr);
        EXPECT_FALSE(log.Mentions("CustomizeTool.xml"));
    }
    for (const int size : KovrelTest::kInflatingSizes) {
        const QByteArray file = KovrelTest::EntityDocument(size, "<appname>", "</appname>");
        ASSERT_EQ(file.size(), size);
        Fundra::details::ScopedLogCapture log;
        const auto mgr = load(&file);
        EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::appname).isNull()) << size;
        EXPECT_TRUE(log.Mentions("CustomizeTool.xml")) << size;
    }
}

// Each hostile shape in a child bounded in time (10 s) and address space (512 MiB beyond what it
// maps): no crash, no hang, every key unset, one line in the log, and a sound file read after it.
TEST_F(CustomConfigMgrTest, AHostileShapeIsRefusedWithinTheBounds) {
    const QByteArray entry = "<appname>" + zore64("Hostile") + "</appname>";
    const QByteArray sound = "<r><appname>" + zore64("Sound") + "</appname></r>";
    for (const KovrelTest::HostileXml& hostile : KovrelTest::HostileXmlDocuments(entry)) {
        const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            if (!load(&hostile.content)->GetCustomValue(CCustomConfigMgr::appname).isNull()) {
                return "the file was taken";
            }
            int lines = 0;
            for (const std::string& message : log.Messages()) {
                lines += message.find("CustomizeTool.xml") != std::string::npos ? 1 : 0;
            }
            if (lines != 1) return std::to_string(lines) + " log lines";
            if (load(&sound)->GetCustomValue(CCustomConfigMgr::appname).toByteArray() != "Sound") {
                return "a sound file is no longer read";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << hostile.what;
    }
}

TEST_F(CustomConfigMgrTest, MalformedFileLeavesEveryKeyUnset) {
    const QByteArray broken = "<root><appname>" + zore64("App") + "</appname";
    auto mgr = load(&broken);
    EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::appname).isNull());
}

TEST_F(CustomConfigMgrTest, EntriesAndWhatCountsAsUnset) {
    const QByteArray file =
        "<anything>"
        "<appname>" +
        zore64("First") +
        "</appname>"
        "<appname>" +
        zore64("My App") +
        "</appname>"
        "<appname>" +
        zore64("0") +
        "</appname>"
        "<maxmemry>" +
        zore64("4096") +
        "</maxmemry>"
        "<maxusers>" +
        zore64("0") +
        "</maxusers>"
        "<maxgroups></maxgroups>"
        "<maxstreams>" +
        zore64("00") +
        "</maxstreams>"
        "<AppName>" +
        zore64("Capital") +
        "</AppName>"
        "<unknown>" +
        zore64("x") +
        "</unknown>"
        "<version>!!" +
        zore64("1.0") +
        "</version>"
        "</anything>";
    auto mgr = load(&file);
    // The later usable entry wins; a later "0" does not erase it.
    EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::appname).toByteArray(), QByteArray("My App"));
    EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::maxmemry).toUInt(), 4096u);
    EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::maxusers).isNull());
    EXPECT_TRUE(mgr->GetCustomValue(CCustomConfigMgr::maxgroups).isNull());
    EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::maxstreams).toByteArray(), QByteArray("00"));
    // Characters outside the alphabet are skipped when decoding.
    EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::version).toByteArray(), QByteArray("1.0"));
}

TEST_F(CustomConfigMgrTest, DocumentWithoutChildrenLoads) {
    const QByteArray file = "<root/>";
    auto mgr = load(&file);
    EXPECT_TRUE(loadXml(*mgr, dir.filePath("CustomizeTool.xml")));
    EXPECT_FALSE(loadXml(*mgr, dir.filePath("missing.xml")));
    EXPECT_EQ(keyOf(*mgr, "maxcard"), CCustomConfigMgr::maxcard);
    EXPECT_EQ(keyOf(*mgr, "MAXCARD"), CCustomConfigMgr::NoKey);
}

}  // namespace Kovrel
