// A host whose SQLCipher cannot be loaded (the tests put a library without its functions first
// on the loader's path): each database call must give false with its text, never throw.
//
//   db_without_sqlcipher FOLDER   runs a folder import, a single import and a check in FOLDER and
//                                 prints "true|false TEXT" for each

#include <Kovrel/DBOperation/DBImplHelper.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "QuorixGUIToolkit/ToolkitUtil.h"

namespace {

struct Host : Kovrel::CDirFileImportImplHelper,
              Kovrel::CDBImportImplHelper,
              Kovrel::CDBCheckImplHelper {
    using CDBCheckImplHelper::CheckSingleDBExisted;
    using CDBImportImplHelper::ImportSingleDB2x;
    using CDirFileImportImplHelper::ImportDirFile2x;
    bool MigrateDBData(QString&, const std::string&, const std::string&) const override {
        return true;
    }
};

void Print(bool ok, const QString& error) {
    std::printf("%s %s\n", ok ? "true" : "false", error.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QCoreApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QuorixGUIToolkit::SetTargetPath(folder);
    Host host;
    QString error;
    Print(host.ImportDirFile2x(error, folder + "/source.db", "imports"), error);
    error.clear();
    Print(host.ImportSingleDB2x(error, folder + "/source.db", "client.db"), error);
    error.clear();
    Print(host.CheckSingleDBExisted(error, "client.db", ""), error);
    return 0;
}
