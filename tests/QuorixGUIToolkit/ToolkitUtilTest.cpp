#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include "QuorixGUIToolkit/GenericDS.h"
#include "QuorixGUIToolkit/ToolkitUtil.h"
#include "support/FifoGuard.h"

namespace QT = QuorixGUIToolkit;

namespace {

TEST(ToolkitUtil, ParsesIpv4Strictly) {
    struct Case {
        const char* text;
        bool ip4;
    };
    const Case cases[] = {
        {"192.168.1.5", true},     {"0.0.0.0", true},    {"255.255.255.255", true},
        {"192.168.001.005", true}, {"256.1.1.1", false}, {"1.2.3", false},
        {"1.2.3.4.5", false},      {"1.2.3.", false},    {" 1.2.3.4", false},
        {"1.2.3.4 ", false},       {"1.2.3.-4", false},  {"1.2.3.0004", false},
        {"a.b.c.d", false},        {"", false},          {"::1", false},
        {"1.2.3.4/24", false},
    };
    for (const Case& c : cases) EXPECT_EQ(QT::ParseIp4(c.text), c.ip4) << c.text;
}

TEST(ToolkitUtil, ParsesIpv6) {
    struct Case {
        const char* text;
        bool ip6;
    };
    const Case cases[] = {
        {"::1", true},
        {"fe80::1", true},
        {"2001:DB8::8:800:200C:417A", true},
        {"::ffff:1.2.3.4", true},
        {"::", true},
        {"1:2:3:4:5:6:7:8", true},
        {"1:2:3:4:5:6:7:8:9", false},
        {"[::1]", false},
        {"fe80::1%eth0", false},
        {"1.2.3.4", false},
        {"", false},
        {"gggg::1", false},
        {"1::2::3", false},
    };
    for (const Case& c : cases) EXPECT_EQ(QT::ParseIpv6(c.text), c.ip6) << c.text;
}

TEST(ToolkitUtil, WritesAddressesInFullForm) {
    EXPECT_EQ(QT::IPToFullString("192.168.1.5"), "192.168.001.005");
    EXPECT_EQ(QT::IPToFullString("192.168.001.005"), "192.168.001.005");
    EXPECT_TRUE(QT::ParseIp4(QT::IPToFullString("10.0.0.1")));
    EXPECT_EQ(QT::IPToFullString("2001:DB8::1"), "2001:0db8:0000:0000:0000:0000:0000:0001");
    EXPECT_EQ(QT::IPToFullString("device.example"), "device.example");
    EXPECT_EQ(QT::IPToFullString(""), "");
}

TEST(ToolkitUtil, ReplacesWithinTheText) {
    EXPECT_EQ(QT::ReplaceString("Old name (1.2.3.4)", 0, 8, "New"), "New (1.2.3.4)");
    EXPECT_EQ(QT::ReplaceString("abc", 1, 10, "X"), "aX");
    EXPECT_EQ(QT::ReplaceString("abc", 5, 1, "X"), "abcX");
    EXPECT_EQ(QT::ReplaceString("abc", -2, 1, "X"), "Xbc");
    EXPECT_EQ(QT::ReplaceString("", 0, 0, "X"), "X");
}

TEST(ToolkitUtil, TargetPathEndsWithASeparator) {
    EXPECT_EQ(QT::GetTargetPath(), QCoreApplication::applicationDirPath() + "/");
    QT::SetTargetPath("/opt/client/bin");
    EXPECT_EQ(QT::GetTargetPath(), "/opt/client/bin/");
    EXPECT_EQ(QT::GetTargetPath() + "CustomizeTool.xml", "/opt/client/bin/CustomizeTool.xml");
    EXPECT_EQ(QT::GetTargetPathFile("DebuggingOption.xml"), "/opt/client/bin/DebuggingOption.xml");
    EXPECT_EQ(QT::GetTargetPathFile("../Devtune.exe"), "/opt/client/Devtune.exe");
    QT::SetTargetPath(QString());
    EXPECT_EQ(QT::GetTargetPath(), QCoreApplication::applicationDirPath() + "/");
}

TEST(ToolkitUtil, ConvertsThroughTheLocalCodePage) {
    const QString text = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 abc");  // two CJK characters
    const QByteArray local = QT::ConvertFromUnicode(text);
    EXPECT_EQ(local, QByteArray("\xd6\xd0\xce\xc4 abc"));  // GBK
    EXPECT_EQ(QT::ConvertToUnicode(local.constData()), text);
    EXPECT_EQ(QT::ConvertToUnicode(nullptr), QString());
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    EXPECT_EQ(QT::ConvertFromUnicode(text, utf8), text.toUtf8());
    EXPECT_EQ(QT::ConvertToUnicode(text.toUtf8().constData(), utf8), text);
}

TEST(ToolkitUtil, WaitProcessesTheCallersEvents) {
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    QT::qWait(100);
    EXPECT_TRUE(fired);

    // On a worker thread it runs that thread's events.
    bool workerFired = false;
    QThread* worker = QThread::create([&] {
        QTimer::singleShot(5, [&] { workerFired = true; });
        QT::qWait(100);
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(workerFired);
}

// --- XML --------------------------------------------------------------------------------

TEST(GenericDS, WalksElementsNamesAndTexts) {
    QT::CGenericDS document;
    ASSERT_TRUE(
        document.LoadXMLData("<?xml version=\"1.0\"?>\n"
                             "<Options>\n"
                             "  <!-- a comment is no child -->\n"
                             "  <DisableVESKA><Value> 1 </Value></DisableVESKA>\n"
                             "  <appname>QUJD</appname>\n"
                             "  <empty/>\n"
                             "  <appname>second</appname>\n"
                             "  <mixed>a<b/>c</mixed>\n"
                             "</Options>\n"));
    EXPECT_EQ(document.GetName(), "Options");
    ASSERT_EQ(document.GetChildrenCount(), 5);
    QString text;
    EXPECT_FALSE(document.GetValue(text));

    const QT::CGenericDS veska = document.GetChild(0);
    EXPECT_EQ(veska.GetName(), "DisableVESKA");
    ASSERT_TRUE(veska.GetChildByName("Value").GetValue(text));
    EXPECT_EQ(text, "1");
    EXPECT_FALSE(veska.GetChildByName("value").IsValid());  // names match exactly

    ASSERT_TRUE(document.GetChildByName("appname").GetValue(text));
    EXPECT_EQ(text, "QUJD");  // the first of that name
    EXPECT_FALSE(document.GetChild(2).GetValue(text));
    ASSERT_TRUE(document.GetChild(4).GetValue(text));
    EXPECT_EQ(text, "ac");

    const QT::CGenericDS missing = document.GetChild(9);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetName(), QString());
    EXPECT_EQ(missing.GetChildrenCount(), 0);
    EXPECT_FALSE(document.GetChild(-1).IsValid());
}

TEST(GenericDS, ChildrenOutliveTheDocumentObject) {
    QT::CGenericDS child;
    {
        QT::CGenericDS document;
        ASSERT_TRUE(document.LoadXMLData("<r><a>x</a></r>"));
        child = document.GetChild(0);
    }
    QString text;
    ASSERT_TRUE(child.GetValue(text));
    EXPECT_EQ(text, "x");
}

TEST(GenericDS, RefusesWhatIsNotAWellFormedDocument) {
    const char* bad[] = {"", "not xml", "<a><b></a>", "<a></a><b></b>", "<a>"};
    for (const char* text : bad) {
        QT::CGenericDS document;
        EXPECT_FALSE(document.LoadXMLData(text)) << text;
        EXPECT_FALSE(document.IsValid());
    }
    // Entity expansion bombs are cut off by the reader rather than filling memory.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">";
    const char names[] = "abcdefghij";
    for (int i = 1; i < 10; ++i) {
        const QByteArray reference = QByteArray("&") + names[i - 1] + ";";
        bomb += QByteArray("<!ENTITY ") + names[i] + " \"" + reference.repeated(10) + "\">";
    }
    bomb += "]><l>&j;</l>";
    QT::CGenericDS document;
    EXPECT_FALSE(document.LoadXMLData(bomb));
}

// The reader decodes the bytes as their first bytes or their declaration say; a document type
// without a subset and the references the reader knows are read too.
TEST(GenericDS, ReadsTheDocumentsOwnEncoding) {
    QByteArray utf16 = QByteArray("\xff\xfe", 2);
    for (const char c : QByteArray("<r><a>x</a></r>")) utf16 += QByteArray(1, c) + '\0';
    const struct {
        QByteArray text;
        QString value;
    } accepted[] = {
        {"<!DOCTYPE r><r><a>x</a></r>", "x"},
        {"<!DOCTYPE r SYSTEM \"r.dtd\"><r><a>x</a></r>", "x"},
        {"<!-- [a note] --><r><a>x[1]</a></r>", "x[1]"},
        {"<r><a>&lt;&#65;&amp;&#x4e2d;</a></r>", QString::fromUtf8("<A&\xe4\xb8\xad")},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xe9</a></r>",
         QString::fromUtf8("\xc3\xa9")},
        {"\xef\xbb\xbf<r><a>\xc3\xa9</a></r>", QString::fromUtf8("\xc3\xa9")},
        {utf16, "x"},
    };
    for (const auto& c : accepted) {
        QT::CGenericDS document;
        ASSERT_TRUE(document.LoadXMLData(c.text)) << c.text.constData();
        QString text;
        EXPECT_TRUE(document.GetChild(0).GetValue(text));
        EXPECT_EQ(text, c.value) << c.text.constData();
    }
    QT::CGenericDS unknown;
    EXPECT_FALSE(unknown.LoadXMLData("<?xml version=\"1.0\" encoding=\"no-such\"?><r/>"));
}

// Only a regular file (or a link to one) is read: anything else in its place is no document,
// and a FIFO would hold the reader until a writer came.
TEST(GenericDS, ReadsOnlyARegularFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray document = "<r><a>x</a></r>";
    QFile file(folder.filePath("file.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();
    const std::string fifo = folder.filePath("fifo.xml").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder.filePath("file.xml"), folder.filePath("to-file.xml")));
    ASSERT_TRUE(QFile::link(folder.filePath("fifo.xml"), folder.filePath("to-fifo.xml")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.xml"));

    const struct {
        const char* name;
        bool loads;
    } cases[] = {{"file.xml", true},     {"to-file.xml", true}, {"fifo.xml", false},
                 {"to-fifo.xml", false}, {"folder.xml", false}, {"/dev/null", false},
                 {"missing.xml", false}};
    for (const auto& c : cases) {
        const QString path = c.name[0] == '/' ? QString(c.name) : folder.filePath(c.name);
        QT::CGenericDS reader;
        bool loaded = false;
        EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(fifo, [&] { loaded = reader.LoadXML(path); }))
            << c.name;
        EXPECT_EQ(loaded, c.loads) << c.name;
        EXPECT_EQ(reader.IsValid(), c.loads) << c.name;
    }
}

TEST(GenericDS, LoadsAFileFromTheTargetFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("DebuggingOption.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Debug><EnableUpgradeServer><Value>false</Value></EnableUpgradeServer></Debug>");
    file.close();

    QT::SetTargetPath(folder.path());
    QT::CGenericDS document;
    EXPECT_TRUE(document.LoadXML(QT::GetTargetPathFile("DebuggingOption.xml")));
    EXPECT_EQ(document.GetChild(0).GetName(), "EnableUpgradeServer");
    EXPECT_FALSE(document.LoadXML(QT::GetTargetPathFile("CustomizeTool.xml")));
    EXPECT_FALSE(document.IsValid());
    QT::SetTargetPath(QString());
}

}  // namespace
