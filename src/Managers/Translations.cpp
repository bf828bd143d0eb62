#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

namespace Kovrel {

namespace {

struct LanguageRow {
    const char* folder;
    QLocale::Language language;
    QLocale::Country country;
};

// Indexed by the language value; folder names as the installation spells them ("Spainish").
constexpr LanguageRow kLanguages[] = {
    {"English", QLocale::English, QLocale::UnitedStates},
    {"Chinese", QLocale::Chinese, QLocale::China},
    {"Greek", QLocale::Greek, QLocale::Greece},
    {"Dutch", QLocale::Dutch, QLocale::Netherlands},
    {"Czech", QLocale::Czech, QLocale::CzechRepublic},
    {"Slovak", QLocale::Slovak, QLocale::Slovakia},
    {"French", QLocale::French, QLocale::France},
    {"Italian", QLocale::Italian, QLocale::Italy},
    {"Russian", QLocale::Russian, QLocale::RussianFederation},
    {"Korean", QLocale::Korean, QLocale::SouthKorea},
    {"Thai", QLocale::Thai, QLocale::Thailand},
    {"zh_TW", QLocale::Chinese, QLocale::Taiwan},
    {"Malaysia", QLocale::Malay, QLocale::Malaysia},
    {"Hebrew", QLocale::Hebrew, QLocale::Israel},
    {"Bulgarian", QLocale::Bulgarian, QLocale::Bulgaria},
    {"Portuguese", QLocale::Portuguese, QLocale::Portugal},
    {"Spainish", QLocale::Spanish, QLocale::Spain},
    {"Polish", QLocale::Polish, QLocale::Poland},
    {"Hungarian", QLocale::Hungarian, QLocale::Hungary},
    {"Deutsch", QLocale::German, QLocale::Germany},
    {"Croatian", QLocale::Croatian, QLocale::Croatia},
    {"Finnish", QLocale::Finnish, QLocale::Finland},
    {"Vietnamese", QLocale::Vietnamese, QLocale::Vietnam},
    {"Japanese", QLocale::Japanese, QLocale::Japan},
    {"Turkish", QLocale::Turkish, QLocale::Turkey},
    {"Danish", QLocale::Danish, QLocale::Denmark},
    {"Norwegian", QLocale::NorwegianBokmal, QLocale::Norway},
    {"Romanian", QLocale::Romanian, QLocale::Romania},
    {"Slovenian", QLocale::Slovenian, QLocale::Slovenia},
    {"Serbian", QLocale::Serbian, QLocale::Serbia},
    {"Estonian", QLocale::Estonian, QLocale::Estonia},
    {"Swedish", QLocale::Swedish, QLocale::Sweden},
    {"Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
    {"PortugueseBrazil", QLocale::Portuguese, QLocale::Brazil},
    {"Arabic", QLocale::Arabic, QLocale::SaudiArabia},
    {"Ukrainian", QLocale::Ukrainian, QLocale::Ukraine},
    {"Indonesia", QLocale::Indonesian, QLocale::Indonesia},
};
static_assert(sizeof(kLanguages) / sizeof(kLanguages[0]) == 37, "languages 0 to 36");

// Translation files are small; one beyond this is none.
constexpr qint64 kMaxTranslationFileSize = 64 * 1024 * 1024;

// The bytes a translator reads for its whole life. As its child, they go only after the
// translator's own destructor has taken it out of the application.
class CTranslationData : public QObject {
public:
    CTranslationData(QByteArray bytes, QObject* translator)
        : QObject(translator), data(std::move(bytes)) {}
    const QByteArray data;
};

// Reads the file whole (a regular file only, opened without blocking) and loads the translator
// from those bytes: a file changed or cut short later cannot reach it, as a mapped file would.
void LoadTranslator(QTranslator& translator, const QString& folder, const QString& file) {
    const QString path = folder + QLatin1Char('/') + file;
    QByteArray bytes;
    const OutsideFileStatus status = ReadOutsideFile(path, kMaxTranslationFileSize, bytes);
    if (status != OutsideFileStatus::Read) {
        FUNDRA_LOG_ERROR("The translation file %s %s.", QFile::encodeName(path).constData(),
                         DescribeOutsideFileStatus(status));
        return;
    }
    const auto* data = new CTranslationData(std::move(bytes), &translator);
    translator.load(reinterpret_cast<const uchar*>(data->data.constData()), data->data.size(),
                    folder);
}

const LanguageRow* FindLanguage(corvane::TranslationLanguage::LanguageType language) {
    const int value = static_cast<int>(language);
    if (value < 0 || value >= static_cast<int>(sizeof(kLanguages) / sizeof(kLanguages[0]))) {
        return nullptr;
    }
    return &kLanguages[value];
}

}  // namespace

QLocale getLocale(corvane::TranslationLanguage::LanguageType language) {
    const LanguageRow* row = FindLanguage(language);
    return row != nullptr ? QLocale(row->language, row->country) : QLocale();
}

QString languageTypeName(corvane::TranslationLanguage::LanguageType language) {
    const LanguageRow* row = FindLanguage(language);
    return row != nullptr ? QString::fromLatin1(row->folder) : QString();
}

QVector<QTranslator*> loadTranslations(corvane::TranslationLanguage::LanguageType language,
                                       const QString& zorePath) {
    const QString folder = zorePath + languageTypeName(language);
    // The directory's default filter and sort: names, ignoring case.
    const QStringList files =
        QDir(folder + QLatin1Char('/')).entryList(QStringList{QStringLiteral("*.qm")});
    QVector<QTranslator*> translators;
    for (const QString& file : files) {
        auto* translator = new QTranslator();
        LoadTranslator(*translator, folder, file);  // an empty translator is still installed
        QCoreApplication::installTranslator(translator);
        translators.append(translator);
    }
    return translators;
}

QVector<QTranslator*> reloadTranslations(corvane::TranslationLanguage::LanguageType language,
                                         const QString& zorePath, QVector<QTranslator*>& current) {
    for (QTranslator* translator : current) QCoreApplication::removeTranslator(translator);
    return loadTranslations(language, zorePath);
}

}  // namespace Kovrel
