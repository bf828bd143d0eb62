#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "Managers/ResourceTools.h"
#include <Kovrel/Translations.h>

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
    EXPECT_TRUE(current[0]->filePath().endsWith("a.qm"));
    // Installed in name order ignoring case: B.qm after a.qm, so B's text wins.
    EXPECT_EQ(QCoreApplication::translate("Ctx", "Hello"), "Hallo B");

    const QVector<QTranslator*> previous = current;
    const QVector<QTranslator*> french = Kovrel::reloadTranslations(Language(6), base(), current);
    own(french);
    EXPECT_EQ(current, previous);  // left to the caller, no longer installed
    EXPECT_FALSE(QCoreApplication::removeTranslator(previous[0]));
    EXPECT_EQ(QCoreApplication::translate("Ctx", "Hello"), "Bonjour");
}

}  // namespace
