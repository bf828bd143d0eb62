#include <Kovrel/DBOperation/DBParser.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "DBOperation/DBTestSupport.h"
#include "Fundra/Log.h"
#include "Lumstore/SQLite3Conn.h"

using Kovrel::CDBParser;
using Kovrel::CDBVersion;
using KovrelTest::MakeDatabase;
using KovrelTest::Opens;
using KovrelTest::ReadData;

namespace {

struct VersionCase {
    const char* text;
    unsigned short major, minor, third, fourth;
};

TEST(DBVersionTest, ReadsFourDottedNumbers) {
    const VersionCase cases[] = {
        {"3.1.0.2", 3, 1, 0, 2},   {"3.1.0", 0, 0, 0, 0},
        {"3.1.0.2.7", 0, 0, 0, 0}, {"3..1.0.2", 3, 1, 0, 2},  // the empty piece is dropped
        {".3.1.0.2.", 3, 1, 0, 2}, {"70000.1.0.2", 65535, 1, 0, 2},
        {" 4.5x.y.6", 4, 5, 0, 6}, {"", 0, 0, 0, 0},
    };
    for (const VersionCase& c : cases) {
        const CDBVersion v{std::string(c.text)};
        EXPECT_EQ(v.GetMajorNo(), c.major) << c.text;
        EXPECT_EQ(v.GetMinorNo(), c.minor) << c.text;
        EXPECT_EQ(v.GetThirdNo(), c.third) << c.text;
        EXPECT_EQ(v.GetFourthNo(), c.fourth) << c.text;
    }
}

TEST(DBVersionTest, ValidityOrderAndText) {
    EXPECT_FALSE(CDBVersion().IsValid());
    EXPECT_EQ(CDBVersion().ToString(), "0.0.0.0");
    EXPECT_TRUE(CDBVersion("0.0.0.1").IsValid());
    EXPECT_TRUE(CDBVersion("1.0.0.0") > CDBVersion("0.9.9.9"));
    EXPECT_TRUE(CDBVersion("0.9.9.9") < CDBVersion("1.0.0.0"));
    EXPECT_TRUE(CDBVersion("2.0.0.0") == CDBVersion("2.0.0.0"));
    EXPECT_TRUE(CDBVersion("2.0.0.0") <= CDBVersion("2.0.0.0"));
    EXPECT_TRUE(CDBVersion("2.0.0.0") >= CDBVersion("2.0.0.0"));
    EXPECT_FALSE(CDBVersion("2.0.0.1") <= CDBVersion("2.0.0.0"));
    EXPECT_TRUE(CDBVersion("1.2.3.4") < CDBVersion("1.2.4.0"));
    // Every part at its largest still prints whole.
    EXPECT_EQ(CDBVersion("65535.65535.65535.65535").ToString(), "65535.65535.65535.65535");
}

class DBParserTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(DBParserTest, NameAndVersionOfPlainAndEncryptedDatabases) {
    MakeDatabase(path("plain.db"), "", "ClientConfig", "3.1.0.2");
    MakeDatabase(path("secret.db"), "k3y", "Secret", "1.0.0.7");
    EXPECT_EQ(CDBParser::GetVersion(path("plain.db"), false, "").ToString(), "3.1.0.2");
    EXPECT_EQ(CDBParser::GetVersion(path("secret.db"), true, "k3y").ToString(), "1.0.0.7");
    // An encrypted open with no key and no static key reads the file as plain.
    EXPECT_EQ(CDBParser::GetDBName(path("plain.db")), "ClientConfig");
    {
        KovrelTest::ScopedStaticKey staticKey("k3y");
        EXPECT_EQ(CDBParser::GetDBName(path("secret.db")), "Secret");
        EXPECT_EQ(CDBParser::GetVersion(path("secret.db"), true, "").ToString(), "1.0.0.7");
    }

    Lumstore::CSQLite3Conn conn;
    conn.Open(path("plain.db"), false, "");
    EXPECT_EQ(CDBParser::GetDBName(conn), "ClientConfig");
    EXPECT_EQ(CDBParser::GetVersion(conn).ToString(), "3.1.0.2");
}

TEST_F(DBParserTest, MissingRowsAndUnreadableFiles) {
    Fundra::details::ScopedLogCapture log;
    MakeDatabase(path("noversion.db"), "", "NoVersion", "");
    EXPECT_FALSE(CDBParser::GetVersion(path("noversion.db"), false, "").IsValid());
    EXPECT_EQ(CDBParser::GetLastErrorMsg(), "no datas in Unit table.");

    MakeDatabase(path("secret.db"), "right", "Secret", "1.0.0.0");
    EXPECT_FALSE(CDBParser::GetVersion(path("secret.db"), true, "wrong").IsValid());
    EXPECT_EQ(CDBParser::GetLastErrorMsg(), "file is encrypted or is not a database");
    EXPECT_EQ(CDBParser::GetDBName(path("missing/none.db")), "");
    EXPECT_EQ(CDBParser::GetLastErrorMsg(), "file not found");
    // Reading a missing database neither creates it nor reads it as an empty one.
    EXPECT_FALSE(CDBParser::GetVersion(path("none.db"), false, "").IsValid());
    EXPECT_EQ(CDBParser::GetLastErrorMsg(), "file not found");
    EXPECT_EQ(CDBParser::IsDBEncrypt(path("none.db")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db")));

    bool loggedOpenFailure = false;
    for (const std::string& message : log.Messages()) {
        if (message ==
            "Failed to open db: " + path("missing/none.db") + ", errmsg : file not found.") {
            loggedOpenFailure = true;
        }
        EXPECT_EQ(message.find("right"), std::string::npos) << "a key reached the log";
        EXPECT_EQ(message.find("wrong"), std::string::npos) << "a key reached the log";
    }
    EXPECT_TRUE(loggedOpenFailure);

    // The connection overloads let the wrapper's error through.
    Lumstore::CSQLite3Conn conn;
    conn.Open(path("secret.db"), true, "wrong");
    EXPECT_THROW(CDBParser::GetVersion(conn), Lumstore::CSQlite3Error);
}

TEST_F(DBParserTest, TellsEncryptedFromPlain) {
    MakeDatabase(path("plain.db"), "", "Plain", "1.0.0.0");
    MakeDatabase(path("secret.db"), "k", "Secret", "1.0.0.0");
    std::ofstream(path("text.db")) << "this is no database, only a line of text long enough\n";
    EXPECT_EQ(CDBParser::IsDBEncrypt(path("plain.db")), 0);
    EXPECT_EQ(CDBParser::IsDBEncrypt(path("secret.db")), 1);
    EXPECT_EQ(CDBParser::IsDBEncrypt(path("text.db")), 1);
    EXPECT_EQ(CDBParser::IsDBEncrypt(path("no/such/folder/x.db")), -1);
}

TEST_F(DBParserTest, ChangeDbPasswdReKeys) {
    const std::string db = path("secret.db");
    MakeDatabase(db, "old", "Secret", "1.0.0.0", "kept");
    QFile file(QString::fromStdString(db));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    EXPECT_FALSE(Kovrel::ChangeDbPasswd("", "new", db.c_str()));
    EXPECT_FALSE(Kovrel::ChangeDbPasswd("old", "", db.c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // A wrong old key fails and leaves the database readable with its real key.
    EXPECT_THROW(Kovrel::ChangeDbPasswd("guess", "new", db.c_str()), Lumstore::CSQlite3Error);
    EXPECT_EQ(ReadData(db, "old"), "kept");

    EXPECT_TRUE(Kovrel::ChangeDbPasswd("old", "new", db.c_str()));
    EXPECT_EQ(ReadData(db, "new"), "kept");
    EXPECT_FALSE(Opens(db, "old"));

    EXPECT_THROW(Kovrel::ChangeDbPasswd("old", "new", path("none.db").c_str()),
                 Lumstore::CSQlite3Error);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db")));
}

TEST_F(DBParserTest, CopyAndEncryptDBWritesAKeyedCopy) {
    MakeDatabase(path("plain.db"), "", "Plain", "2.0.0.0", "copied");
    // A quote in the target path and in the key must not change the statement.
    const std::string target = path("it's a copy.db");
    const char key[] = "ke'y";
    ASSERT_TRUE(
        Kovrel::CopyAndEncryptDB(key, sizeof(key) - 1, path("plain.db").c_str(), target.c_str()));
    EXPECT_EQ(ReadData(target, "ke'y"), "copied");
    EXPECT_EQ(CDBParser::IsDBEncrypt(target), 1);
    EXPECT_EQ(CDBParser::GetVersion(target, true, "ke'y").ToString(), "2.0.0.0");

    EXPECT_FALSE(Kovrel::CopyAndEncryptDB(nullptr, 4, path("plain.db").c_str(), target.c_str()));
    EXPECT_FALSE(Kovrel::CopyAndEncryptDB("key", 0, path("plain.db").c_str(), target.c_str()));
    EXPECT_THROW(Kovrel::CopyAndEncryptDB("key", 3, path("none.db").c_str(), path("x.db").c_str()),
                 Lumstore::CSQlite3Error);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db")));
    // An encrypted source cannot be read without its key.
    EXPECT_THROW(Kovrel::CopyAndEncryptDB("key", 3, target.c_str(), path("y.db").c_str()),
                 Lumstore::CSQlite3Error);
}

}  // namespace
