#include <Fundra/Log.h>
#include <Kovrel/Translations.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QTemporaryDir>
#include <QTranslator>

#include "Managers/ResourceTools.h"
#include "support/BoundedChild.h"
#include "support/FifoGuard.h"

using corvane::TranslationLanguage::LanguageType;

namespace {

LanguageType Language(int value) {
    return static_cast<LanguageType>(value);
}

TEST(TranslationsTest, LocalesAndFolderNames) {
    struct Case {
        int value;
        const char* folder;
        const char* locale;
    };
    const Case cases[] = {
        {0, "English", "en_US"},           {1, "Chinese", "zh_CN"},    {11, "zh_TW", "zh_TW"},
        {16, "Spainish", "es_ES"},         {19, "Deutsch", "de_DE"},   {26, "Norwegian", "nb_NO"},
        {33, "PortugueseBrazil", "pt_BR"}, {36, "Indonesia", "id_ID"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kovrel::languageTypeName(Language(c.value)), c.folder) << c.value;
        EXPECT_EQ(Kovrel::getLocale(Language(c.value)).name(), c.locale) << c.value;
    }
    EXPECT_EQ(Kovrel::getLocale(Language(26)).language(), QLocale::NorwegianBokmal);
    EXPECT_EQ(Kovrel::getLocale(Language(34)).country(), QLocale::SaudiArabia);
    for (int outside : {37, -1, 1000}) {
        EXPECT_EQ(Kovrel::languageTypeName(Language(outside)), QString()) << outside;
        EXPECT_EQ(Kovrel::getLocale(Language(outside)), QLocale()) << outside;
    }
}

class TranslationFilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : owned) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QString base() const { return root.path() + "/"; }
    QString folder(const QString& name) {
        QDir(root.path()).mkpath(name);
        return root.filePath(name);
    }
    void own(const QVector<QTranslator*>& translators) { owned += translators; }

    QTemporaryDir root;
    QTemporaryDir work;
    QVector<QTranslator*> owned;
};

TEST_F(TranslationFilesTest, EveryQmFileOfTheFolderIsInstalled) {
    const QString spanish = folder("Spainish");
    for (const char* name : {"b.qm", "A.qm", "notes.txt"}) {
        ASSERT_TRUE(KovrelTest::WriteFile(spanish + "/" + name, "not a translation"));
    }
    EXPECT_TRUE(Kovrel::loadTranslations(Language(16), base() + "Spanish").isEmpty());
    const QVector<QTranslator*> loaded = Kovrel::loadTranslations(Language(16), base());
    own(loaded);
    ASSERT_EQ(loaded.size(), 2);
    // Files that do not load still give installed (empty) translators.
    for (QTranslator* translator : loaded) {
        EXPECT_TRUE(translator->isEmpty());
        EXPECT_TRUE(QCoreApplication::removeTranslator(translator));
    }
    EXPECT_TRUE(Kovrel::loadTranslations(Language(5), base()).isEmpty());  // no folder
}

TEST_F(TranslationFilesTest, LanguageOutsideTheTableReadsTheBaseFolder) {
    ASSERT_TRUE(KovrelTest::WriteFile(base() + "x.qm", "x"));
    const QVector<QTranslator*> loaded = Kovrel::loadTranslations(Language(37), base());
    own(loaded);
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(TranslationFilesTest, LaterFilesWinAndReloadSwapsTheLanguage) {
    if (KovrelTest::LreleaseTool().isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    ASSERT_TRUE(
        KovrelTest::MakeQm(folder("Deutsch") + "/a.qm", "Ctx", "Hello", "Hallo A", work.path()));
    ASSERT_TRUE(
        KovrelTest::MakeQm(folder("Deutsch") + "/B.qm", "Ctx", "Hello", "Hallo B", work.path()));
    ASSERT_TRUE(
        KovrelTest::MakeQm(folder("French") + "/a.qm", "Ctx", "Hello", "Bonjour", work.path()));
    QVector<QTranslator*> current = Kovrel::loadTranslations(Language(19), base());
    own(current);
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(current[0]->translate("Ctx", "Hello"), "Hallo A");
    // Installed in name order ignoring case: B.qm after a.qm, so B's text wins.
    EXPECT_EQ(QCoreApplication::translate("Ctx", "Hello"), "Hallo B");

    const QVector<QTranslator*> previous = current;
    const QVector<QTranslator*> french = Kovrel::reloadTranslations(Language(6), base(), current);
    own(french);
    EXPECT_EQ(current, previous);  // left to the caller, no longer installed
    EXPECT_FALSE(QCoreApplication::removeTranslator(previous[0]));
    EXPECT_EQ(QCoreApplication::translate("Ctx", "Hello"), "Bonjour");
}

// A translator reads its file's bytes for as long as it is installed: a file cut short in place
// afterwards (an update copied over a running client) must not reach them. A file that is no
// regular file is not read at all (a link to a FIFO would hold the switch until a writer came);
// it gives an empty translator and a line in the log.
TEST_F(TranslationFilesTest, TranslatorsKeepWhatTheyReadAndSkipWhatIsNoFile) {
    if (KovrelTest::LreleaseTool().isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    const QString italian = folder("Italian");
    ASSERT_TRUE(KovrelTest::MakeQm(italian + "/a.qm", "Ctx", "Hello", "Ciao", work.path()));
    const QString fifo = work.filePath("fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, italian + "/b.qm"));

    Fundra::details::ScopedLogCapture log;
    QVector<QTranslator*> loaded;
    EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(
        fifo.toStdString(), [&] { loaded = Kovrel::loadTranslations(Language(7), base()); }));
    own(loaded);
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_TRUE(loaded[1]->isEmpty());
    EXPECT_TRUE(log.Mentions((italian + "/b.qm").toStdString()));

    ASSERT_TRUE(QFile::resize(italian + "/a.qm", 0));
    EXPECT_EQ(QCoreApplication::translate("Ctx", "Hello"), "Ciao");
}

int LinesNaming(const Fundra::details::ScopedLogCapture& log, const char* name) {
    int lines = 0;
    for (const std::string& message : log.Messages()) {
        lines += message.find(name) != std::string::npos ? 1 : 0;
    }
    return lines;
}

// A translation file that only names the files it depends on: the magic number, then the
// dependencies block.
QByteArray DependingQm(const QStringList& dependencies) {
    QByteArray names;
    QDataStream stream(&names, QIODevice::WriteOnly);
    for (const QString& name : dependencies) stream << name;
    QByteArray block(1, char(0x96));
    const quint32 length = static_cast<quint32>(names.size());
    for (int shift = 24; shift >= 0; shift -= 8) block += char(length >> shift);
    return QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16) +
           block + names;
}

// Dependencies that loop, leave the folder, go too deep or name a FIFO: each top file in a child
// bounded in time (10 s) and address space (512 MiB beyond what it maps). No crash, no hang, one
// line in the log naming the file, and the folder's other files, and a sound dependency, still
// translate.
TEST_F(TranslationFilesTest, DependenciesThatLoopLeaveOrGoTooDeepAreRefused) {
    if (KovrelTest::LreleaseTool().isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    const QString italian = folder("Italian");
    ASSERT_TRUE(QDir(italian).mkpath("deps"));
    const QString deps = italian + "/deps/";
    ASSERT_TRUE(KovrelTest::MakeQm(italian + "/z.qm", "Ctx", "Hello", "Ciao", work.path()));
    ASSERT_TRUE(KovrelTest::MakeQm(deps + "sound.qm", "Ctx", "Bye", "Arrivederci", work.path()));
    ASSERT_TRUE(KovrelTest::WriteFile(italian + "/y.qm", DependingQm({"deps/sound"})));
    ASSERT_TRUE(KovrelTest::WriteFile(folder("outside") + "/x.qm", DependingQm({})));
    ASSERT_EQ(::mkfifo((deps + "pipe.qm").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(KovrelTest::WriteFile(deps + "b.qm", DependingQm({"c"})));
    ASSERT_TRUE(KovrelTest::WriteFile(deps + "c.qm", DependingQm({"../a"})));
    for (int level = 0; level < 20; ++level) {
        ASSERT_TRUE(KovrelTest::WriteFile(deps + QString("d%1.qm").arg(level),
                                          DependingQm({QString("d%1").arg(level + 1)})));
    }
    ASSERT_TRUE(KovrelTest::WriteFile(deps + "d20.qm", DependingQm({})));
    QByteArray pastTheEnd = DependingQm({"deps/sound"});
    pastTheEnd[17] = char(0x7f);  // a block longer than the file

    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"itself", DependingQm({"a"})},
        {"a loop through two others", DependingQm({"deps/b"})},
        {"a file outside the folder", DependingQm({"../outside/x"})},
        {"21 levels", DependingQm({"deps/d0"})},
        {"a FIFO", DependingQm({"deps/pipe"})},
        {"a block past the end", pastTheEnd},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(KovrelTest::WriteFile(italian + "/a.qm", c.content));
        const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            const QVector<QTranslator*> loaded = Kovrel::loadTranslations(Language(7), base());
            if (loaded.size() != 3) return "not three translators";
            if (!loaded[0]->isEmpty()) return "the file was taken";
            const int lines = LinesNaming(log, "a.qm");
            if (lines != 1) return std::to_string(lines) + " log lines";
            if (QCoreApplication::translate("Ctx", "Hello") != "Ciao") return "no translation";
            if (QCoreApplication::translate("Ctx", "Bye") != "Arrivederci") {
                return "no translation through a sound dependency";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.what;
    }
}

// A translation file that holds one translation, padded with a block Qt's translator skips to
// reach size bytes.
QByteArray PaddedQm(const QByteArray& translated, int size) {
    const int length = size - translated.size() - 5;
    QByteArray block(1, char(0x01));
    for (int shift = 24; shift >= 0; shift -= 8) block += char(quint32(length) >> shift);
    return translated + block + QByteArray(length, '\0');
}

// The bytes of a translation with all its files are bounded in total, and a file named many
// times is read and held once. Each top file in a child bounded in time (10 s) and address space
// (256 MiB beyond what it maps): a file that is taken translates through its dependency and logs
// nothing, one that is refused logs one line naming it.
TEST_F(TranslationFilesTest, ATranslationIsBoundedInTotalAndHoldsEachFileOnce) {
    if (KovrelTest::LreleaseTool().isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    const QString italian = folder("Italian");
    ASSERT_TRUE(QDir(italian).mkpath("deps"));
    const QString deps = italian + "/deps/";
    ASSERT_TRUE(
        KovrelTest::MakeQm(work.filePath("bye.qm"), "Ctx", "Bye", "Arrivederci", work.path()));
    QFile made(work.filePath("bye.qm"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray bye = made.readAll();
    ASSERT_TRUE(KovrelTest::WriteFile(deps + "big.qm", PaddedQm(bye, 16 << 20)));
    QStringList fanOut;
    QStringList large;
    for (int i = 0; i < 64; ++i) fanOut << "deps/big";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            KovrelTest::WriteFile(deps + QString("large%1.qm").arg(i), PaddedQm(bye, 48 << 20)));
        large << QString("deps/large%1").arg(i);
    }
    ASSERT_TRUE(KovrelTest::WriteFile(deps + "fan.qm", DependingQm({"big", "big", "big"})));
    QStringList fans;
    for (int i = 0; i < 8; ++i) fans << "deps/fan";

    const struct {
        const char* what;
        QByteArray content;
        bool taken;
    } cases[] = {
        {"one file of 16 MiB named 64 times", DependingQm(fanOut), true},
        {"one file of 16 MiB named 3 times by a file named 8 times", DependingQm(fans), true},
        {"three files of 48 MiB", DependingQm(large), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(KovrelTest::WriteFile(italian + "/a.qm", c.content));
        const std::string outcome = KovrelTest::RunBounded(10, 256LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            const QVector<QTranslator*> loaded = Kovrel::loadTranslations(Language(7), base());
            if (loaded.size() != 1) return "not one translator";
            const int lines = LinesNaming(log, "a.qm");
            if (c.taken) {
                if (lines != 0) return std::to_string(lines) + " log lines";
                if (QCoreApplication::translate("Ctx", "Bye") != "Arrivederci") {
                    return "no translation through the dependency";
                }
            } else {
                if (!loaded[0]->isEmpty()) return "the file was taken";
                if (lines != 1) return std::to_string(lines) + " log lines";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.what;
    }
}

}  // namespace
