#include <Fundra/Log.h>
#include <Kovrel/CustomConfigMgr.h>
#include <Kovrel/Managers/OutsideDocument.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "Managers/ResourceTools.h"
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

// The library judges the bytes before the toolkit's reader sees them, whatever that reader would
// take: each document here is refused whole with one line saying why, and each accepted one is
// read in its own encoding.
TEST_F(CustomConfigMgrTest, TheLibraryJudgesTheDocumentBeforeTheReader) {
    const QByteArray entry = "<appname>" + zore64("Taken") + "</appname>";
    const QByteArray comment = "<!-- " + QByteArray(4000, 'A') + " -->";
    const QByteArray parameterBomb =
        "<!DOCTYPE r [<!ENTITY % p \"" + comment + "\">" + QByteArray("%p;").repeated(2000) + "]>";
    const int children = kOutsideDocumentBounds.maxElements - 2;  // with the root and the entry
    const auto declaring = [](int from, int count) {
        QByteArray declarations;
        for (int p = from; p < from + count; ++p) {
            declarations += " xmlns:p" + QByteArray::number(p) + "=\"u\"";
        }
        return declarations;
    };
    const auto attributes = [](int count) {
        QByteArray attributes;
        for (int a = 0; a < count; ++a) attributes += " a" + QByteArray::number(a) + "=\"\"";
        return attributes;
    };
    const QByteArray siblings = QByteArray("<s xmlns=\"u\"/>").repeated(4097);
    const struct {
        QByteArray content;
        const char* why;
    } refused[] = {
        {parameterBomb + "<r>" + entry + "</r>", "declares a DTD subset"},
        {"<r>" + entry + "</r>" + parameterBomb, "declares a DTD subset"},
        {"<!DOCTYPE a><!DOCTYPE r [<!ENTITY e \"x\">]><r>" + entry + "</r>",
         "declares a DTD subset"},
        {"<!DOCTYPE r SYSTEM 'r.dtd' [<!ATTLIST r x CDATA \"y\">]><r>" + entry + "</r>",
         "declares a DTD subset"},
        // A quoted '>' or a comment cannot hide a subset.
        {"<!DOCTYPE r SYSTEM \"x>\" [<!ENTITY e \"x\">]><r>" + entry + "</r>",
         "declares a DTD subset"},
        {"<!-- <!DOCTYPE \" --><!DOCTYPE r [<!ENTITY e \"x\">]><r>" + entry + "</r>",
         "declares a DTD subset"},
        {"<r>" + entry + "<a>\xff</a></r>", "not well encoded"},
        {"<r>" + entry + QByteArray("<a/>").repeated(children + 1) + "</r>",
         "holds more than 1048576 elements"},
        {"<r" + declaring(0, 16) + ">" + entry + "<s" + declaring(16, 17) + "/></r>",
         "holds more than 32 namespaces in scope"},
        {"<r>" + entry + siblings + "</r>", "holds more than 4096 namespace declarations"},
        {"<r>" + entry + "<a" + attributes(65) + "/></r>", "holds more than 64 attributes"},
        {"<r>" + entry + QByteArray(kMaxOutsideDocumentSize, ' ') + "</r>", "larger than"},
        {"<r>" + entry + "</r", "not a well-formed document"},
    };
    for (const auto& c : refused) {
        Fundra::details::ScopedLogCapture log;
        EXPECT_TRUE(load(&c.content)->GetCustomValue(CCustomConfigMgr::appname).isNull()) << c.why;
        const std::vector<std::string> lines = log.Messages();
        ASSERT_EQ(lines.size(), 1u) << c.why;
        EXPECT_NE(lines[0].find("CustomizeTool.xml"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }

    QByteArray utf16 = QByteArray("\xff\xfe", 2);
    for (const char c : "<r>" + entry + "</r>") utf16 += QByteArray(1, c) + '\0';
    const QByteArray accepted[] = {
        "<r>" + entry + QByteArray("<a/>").repeated(children) + "</r>",
        "<!DOCTYPE r SYSTEM \"r.dtd\"><r>" + entry + "</r>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>" + entry + "<a>\xe9</a></r>",
        "\xef\xbb\xbf<r>" + entry + "</r>",
        utf16,
        // Up to the bounds on namespaces and attributes.
        "<r" + declaring(0, 16) + ">" + entry + "<p0:s" + declaring(16, 16) + attributes(32) +
            "><p31:a/></p0:s></r>",
        "<r>" + entry + siblings.left(siblings.size() / 4097 * 4096) + "</r>",
    };
    for (const QByteArray& content : accepted) {
        Fundra::details::ScopedLogCapture log;
        EXPECT_EQ(load(&content)->GetCustomValue(CCustomConfigMgr::appname).toByteArray(), "Taken")
            << content.left(60).constData();
        EXPECT_TRUE(log.Messages().empty());
    }
}

// A document among Qt's compiled resources is read through the same bound, whether the resource
// compiler stored it as it is or compressed; a resource folder is no document.
TEST_F(CustomConfigMgrTest, ADocumentAmongTheResourcesIsReadAndBounded) {
    const QByteArray small = "<r><appname>" + zore64("Stored") + "</appname></r>";
    const QByteArray large =
        "<r><appname>" + zore64("Compressed") + "</appname>" + QByteArray(100000, ' ') + "</r>";
    const QString stored = dir.filePath("stored.rcc");
    const QString compressed = dir.filePath("compressed.rcc");
    if (!KovrelTest::MakeRcc(stored, "stored", "c.xml", small, dir.path()) ||
        !KovrelTest::MakeRcc(compressed, "compressed", "c.xml", large, dir.path())) {
        GTEST_SKIP() << "no resource compiler";
    }
    ASSERT_TRUE(QResource::registerResource(stored));
    ASSERT_TRUE(QResource::registerResource(compressed));
    ASSERT_NE(QResource(":/compressed/c.xml").compressionAlgorithm(), QResource::NoCompression);
    auto mgr = load(nullptr);
    {
        Fundra::details::ScopedLogCapture log;
        EXPECT_TRUE(loadXml(*mgr, ":/stored/c.xml"));
        EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::appname).toByteArray(), "Stored");
        EXPECT_TRUE(loadXml(*mgr, ":/compressed/c.xml"));
        EXPECT_EQ(mgr->GetCustomValue(CCustomConfigMgr::appname).toByteArray(), "Compressed");
        EXPECT_FALSE(loadXml(*mgr, ":/missing/c.xml"));
        EXPECT_TRUE(log.Messages().empty());
    }
    {
        Fundra::details::ScopedLogCapture log;
        EXPECT_FALSE(loadXml(*mgr, ":/stored"));
        EXPECT_TRUE(log.Mentions("is not a regular file"));
    }
    EXPECT_TRUE(QResource::unregisterResource(stored));
    EXPECT_TRUE(QResource::unregisterResource(compressed));

    // A compressed stream states its inflated size in its first four bytes, which follow the
    // length of the one file's data. A stream that holds more than it states, or less (Qt hands
    // out the size stated, its end never written), is a document that cannot be read.
    QFile file(compressed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rcc = file.readAll();
    file.close();
    const auto word = [&](int at) { return qFromBigEndian<quint32>(rcc.constData() + at); };
    const int sizeWord = static_cast<int>(word(12)) + 4;  // the data section's offset, + length
    ASSERT_EQ(word(sizeWord), static_cast<quint32>(large.size()));
    for (const quint32 stated : {1000u, static_cast<quint32>(large.size()) * 2}) {
        QByteArray lying = rcc;
        qToBigEndian(stated, lying.data() + sizeWord);
        const QString path = dir.filePath("lying.rcc");
        ASSERT_TRUE(KovrelTest::WriteFile(path, lying));
        ASSERT_TRUE(QResource::registerResource(path));
        Fundra::details::ScopedLogCapture log;
        EXPECT_FALSE(loadXml(*mgr, ":/compressed/c.xml")) << stated;
        EXPECT_EQ(log.Messages().size(), 1u) << stated;
        EXPECT_TRUE(log.Mentions("cannot be read")) << stated;
        EXPECT_TRUE(QResource::unregisterResource(path));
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
