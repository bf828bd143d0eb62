#pragma once

#include <QString>
#include <string>

#include <Kovrel/KovrelExport.h>

namespace Kovrel {

// The database check of one client database against the zore copy shipped in "maintain/":
// restores a missing or unreadable database from it, and migrates an older one into a fresh
// copy through MigrateDBData. Paths are relative to the executable's folder.
class KOVREL_EXPORT CDBCheckImplHelper {
public:
    virtual ~CDBCheckImplHelper();

    // Carries the data of database into freshCopy (UTF-8 paths); true lets the check replace the
    // database by the copy. On false, error says why.
    virtual bool MigrateDBData(QString& error, const std::string& database,
                               const std::string& freshCopy) const = 0;

protected:
    // key: the key the caller expects the database to be encrypted with, empty for a plain one.
    // On false, error holds the failure and its cause as one translation key.
    bool CheckSingleDBExisted(QString& error, const std::string& name,
                              const std::string& key) const;
};

// Copies an imported database into the target path's "maintain/" folder.
class KOVREL_EXPORT CDBImportImplHelper {
protected:
    bool ImportSingleDB2x(QString& error, const QString& sourceFile, const QString& name) const;
};

// Copies an imported file into a folder of the target path, keeping its file name.
class KOVREL_EXPORT CDirFileImportImplHelper {
protected:
    bool ImportDirFile2x(QString& error, const QString& sourceFile,
                         const QString& folderName) const;
};

// Copies an imported profile into the target path's "maintain/" folder.
class KOVREL_EXPORT CProfileImportImplHelper {
protected:
    bool ImportSingleProfile2x(QString& error, const QString& sourceFile,
                               const QString& name) const;
};

}  // namespace Kovrel
