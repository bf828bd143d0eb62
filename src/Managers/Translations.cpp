#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Translations.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>
#include <cstring>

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

// A translation file names the files it depends on, and Qt's translator loads each of them by
// name, itself, with no bound: a file naming itself recursed until the stack ran out. So the
// translator gets the file's bytes without that block, and the files it names are loaded here:
// inside the language's folder, regular files only, without a cycle, at most kMaxDependencyDepth
// levels deep and kMaxDependencies names in all. Each file is loaded once however often the
// translation names it, and the bytes of a translation with all its dependencies are bounded in
// total: one file naming a large one 64 times held 64 copies of it, and died at 4 GiB.
constexpr int kMaxDependencyDepth = 8;
constexpr int kMaxDependencies = 64;
constexpr qint64 kMaxTranslationBytes = 128 * 1024 * 1024;

// The block tags of a translation file, after its 16-byte magic number.
constexpr quint8 kDependenciesTag = 0x96;
constexpr int kMagicSize = 16;

// A translator that falls back on the files its file depends on, as Qt's own does.
class CTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        for (int i = 0; text.isNull() && i < m_dependencies.size(); ++i) {
            text = m_dependencies[i]->translate(context, sourceText, disambiguation, n);
        }
        return text;
    }
    bool isEmpty() const override {
        if (!QTranslator::isEmpty()) return false;
        for (const CTranslator* dependency : m_dependencies) {
            if (!dependency->isEmpty()) return false;
        }
        return true;
    }

    // Each a child of this translator or of another one of the same translation, for a file
    // named more than once: they all go with the translation's top-level translator.
    QVector<CTranslator*> m_dependencies;
};

// The bytes a translator reads for its whole life. As its child, they go only after the
// translator's own destructor has taken it out of the application.
class CTranslationData : public QObject {
public:
    CTranslationData(QByteArray bytes, QObject* translator)
        : QObject(translator), data(std::move(bytes)) {}
    const QByteArray data;
};

// Takes the dependencies block out of a translation file, in place (the file is as large as the
// translation may be, so it is not copied), and gives the names that block holds. False when a
// block runs past the end (Qt's translator refuses those too) or the names cannot be read.
bool TakeDependencies(QByteArray& bytes, QStringList& dependencies) {
    dependencies.clear();
    // Not a translation file: Qt's translator refuses it.
    if (bytes.size() < kMagicSize) return true;
    char* data = bytes.data();
    const auto* unsignedData = reinterpret_cast<const uchar*>(data);
    qint64 at = kMagicSize;
    qint64 kept = kMagicSize;  // blocks kept are moved down over the ones taken out
    const qint64 end = bytes.size();
    while (at + 5 < end) {
        const quint8 tag = unsignedData[at];
        const quint32 length = qFromBigEndian<quint32>(unsignedData + at + 1);
        if (tag == 0 || length == 0) break;  // where Qt's translator stops reading
        if (static_cast<quint64>(end - at - 5) < length) return false;
        const qint64 block = 5 + static_cast<qint64>(length);
        if (tag == kDependenciesTag) {
            QDataStream stream(QByteArray::fromRawData(data + at + 5, static_cast<int>(length)));
            while (!stream.atEnd()) {
                QString name;
                stream >> name;
                if (stream.status() != QDataStream::Ok) return false;
                if (dependencies.size() == kMaxDependencies) return false;
                dependencies.append(name);
            }
        } else {
            if (kept != at) std::memmove(data + kept, data + at, static_cast<size_t>(block));
            kept += block;
        }
        at += block;
    }
    if (kept != at) std::memmove(data + kept, data + at, static_cast<size_t>(end - at));
    bytes.truncate(static_cast<int>(kept + end - at));
    return true;
}

// What a load of one top-level file has met so far.
struct CDependencyWalk {
    QString folder;                       // canonical, ends with '/'
    QStringList chain;                    // canonical paths from the top-level file down
    int named = 0;                        // dependencies named, by every file of the translation
    qint64 bytes = 0;                     // held by the translation's files
    QHash<QString, CTranslator*> loaded;  // by canonical path
    QString refusal;                      // why the file is not loaded, for the log
};

// The dependency named, as Qt's translator finds it: with the suffix first, relative to the
// folder of the file that names it.
QString FindDependency(const QString& directory, const QString& name) {
    const QString base = QFileInfo(name).isRelative() ? directory + QLatin1Char('/') + name : name;
    for (const QString& candidate : {base + QStringLiteral(".qm"), base}) {
        const QFileInfo info(candidate);
        if (info.exists() && !info.isDir()) return info.canonicalFilePath();
    }
    return QString();
}

bool LoadWithDependencies(CTranslator& translator, const QString& path, CDependencyWalk& walk) {
    QByteArray bytes;
    const qint64 bound = std::min(kMaxTranslationFileSize, kMaxTranslationBytes - walk.bytes);
    const OutsideFileStatus status = ReadOutsideFile(path, bound, bytes);
    if (status == OutsideFileStatus::TooLarge && bound < kMaxTranslationFileSize) {
        walk.refusal =
            path + QStringLiteral(" takes its translation past %1 bytes").arg(kMaxTranslationBytes);
        return false;
    }
    if (status != OutsideFileStatus::Read) {
        walk.refusal =
            path + QLatin1Char(' ') + QString::fromLatin1(DescribeOutsideFileStatus(status));
        return false;
    }
    walk.bytes += bytes.size();
    QStringList dependencies;
    if (!TakeDependencies(bytes, dependencies)) {
        walk.refusal = path + QStringLiteral(" has a damaged or oversized list of dependencies");
        return false;
    }
    const QString directory = QFileInfo(path).absolutePath();
    for (const QString& name : dependencies) {
        const QString found = FindDependency(directory, name);
        if (found.isEmpty() || !found.startsWith(walk.folder)) {
            walk.refusal =
                path + QStringLiteral(" depends on %1, which is not in its folder").arg(name);
            return false;
        }
        if (walk.chain.contains(found)) {
            walk.refusal =
                path + QStringLiteral(" depends on %1, which leads back to it").arg(name);
            return false;
        }
        if (walk.chain.size() > kMaxDependencyDepth || ++walk.named > kMaxDependencies) {
            walk.refusal = path + QStringLiteral(" has dependencies past %1 levels or %2 files")
                                      .arg(kMaxDependencyDepth)
                                      .arg(kMaxDependencies);
            return false;
        }
        // A file loaded already (named again, here or by another file of the translation) is
        // looked up where it is; a second look in the same one finds nothing new.
        if (CTranslator* known = walk.loaded.value(found)) {
            if (!translator.m_dependencies.contains(known)) translator.m_dependencies.append(known);
            continue;
        }
        auto* dependency = new CTranslator(&translator);
        translator.m_dependencies.append(dependency);
        walk.chain.append(found);
        const bool loaded = LoadWithDependencies(*dependency, found, walk);
        walk.chain.removeLast();
        if (!loaded) return false;
        walk.loaded.insert(found, dependency);
    }
    const auto* data = new CTranslationData(std::move(bytes), &translator);
    // Bytes that Qt's translator refuses leave it empty, as they always did, without a word.
    translator.load(reinterpret_cast<const uchar*>(data->data.constData()), data->data.size(),
                    directory);
    return true;
}

// Reads the file whole (a regular file only, opened without blocking) and loads the translator
// from those bytes: a file changed or cut short later cannot reach it, as a mapped file would.
// A file whose dependencies are refused is not loaded at all, as Qt's translator does with one
// whose dependencies fail, and gets one line in the log.
void LoadTranslator(CTranslator& translator, const QString& folder, const QString& file) {
    const QString path = folder + QLatin1Char('/') + file;
    CDependencyWalk walk;
    walk.folder = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    walk.chain.append(QFileInfo(path).canonicalFilePath());
    if (LoadWithDependencies(translator, path, walk)) return;
    // Only dependencies were loaded: the file's own bytes come last.
    qDeleteAll(translator.children());
    translator.m_dependencies.clear();
    FUNDRA_LOG_ERROR("The translation file %s is not loaded: %s.",
                     QFile::encodeName(path).constData(), walk.refusal.toUtf8().constData());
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
        auto* translator = new CTranslator();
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
