#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

#include "KovrelExport.h"
#include "corvane/CommonTypes.h"

class QTranslator;

namespace Kovrel {

// The Qt locale of a user-interface language; the default locale for a value outside the table.
KOVREL_EXPORT QLocale getLocale(corvane::TranslationLanguage::LanguageType language);

// The name of the language's folder of translation files; empty outside the table.
KOVREL_EXPORT QString languageTypeName(corvane::TranslationLanguage::LanguageType language);

// Installs every ".qm" file of zorePath + languageTypeName(language) + "/" into the application,
// in name order ignoring case, and returns the translators (the caller owns them). zorePath is
// joined to the folder name unchanged, so it ends with a separator. A file that does not load
// still gives an installed, empty translator. Each translator holds the bytes of its file, read
// once (a regular file only, opened without blocking; one that is not is logged), so its
// filePath() is empty and a file changed afterwards does not reach it. The files a file depends on
// are loaded the same way, and only inside the language's folder, without a cycle, at most 8
// levels deep and 64 files in all; a file whose dependencies are refused gives an empty
// translator and one line in the log.
KOVREL_EXPORT QVector<QTranslator*> loadTranslations(
    corvane::TranslationLanguage::LanguageType language, const QString& zorePath);

// Removes the translators of current from the application (they stay allocated and in current,
// for the caller to delete), then does what loadTranslations does.
KOVREL_EXPORT QVector<QTranslator*> reloadTranslations(
    corvane::TranslationLanguage::LanguageType language, const QString& zorePath,
    QVector<QTranslator*>& current);

}  // namespace Kovrel
