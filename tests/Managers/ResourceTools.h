#pragma once

// Tiny resource and translation files made in a test with Qt's own tools, when they are
// installed (their paths come from the build; an empty path means the tool is missing).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace KovrelTest {

inline bool RunTool(const QString& tool, const QStringList& arguments) {
    if (tool.isEmpty()) return false;
    QProcess process;
    process.start(tool, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

inline bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(content) == content.size();
}

inline QString RccTool() {
    return QStringLiteral(KOVREL_TEST_RCC);
}

inline QString LreleaseTool() {
    return QStringLiteral(KOVREL_TEST_LRELEASE);
}

// Compiles a resource file holding one text file under ":/<prefix>/<fileName>".
inline bool MakeRcc(const QString& target, const QString& prefix, const QString& fileName,
                    const QByteArray& content, const QString& workDir) {
    const QString source = QDir(workDir).filePath(fileName);
    const QString qrc = QDir(workDir).filePath(fileName + ".qrc");
    return WriteFile(source, content) &&
           WriteFile(qrc, "<RCC><qresource prefix=\"/" + prefix.toUtf8() + "\"><file>" +
                              fileName.toUtf8() + "</file></qresource></RCC>") &&
           RunTool(RccTool(), {QStringLiteral("-binary"), qrc, QStringLiteral("-o"), target});
}

// Compiles a translation file that turns source into translation in the given context.
inline bool MakeQm(const QString& target, const char* context, const char* source,
                   const char* translation, const QString& workDir) {
    const QString ts = QDir(workDir).filePath(QFileInfo(target).completeBaseName() + ".ts");
    const QByteArray document = QByteArray(
                                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                    "<!DOCTYPE TS><TS version=\"2.1\"><context><name>") +
                                context + "</name><message><source>" + source +
                                "</source><translation>" + translation +
                                "</translation></message></context></TS>";
    return WriteFile(ts, document) && RunTool(LreleaseTool(), {ts, QStringLiteral("-qm"), target});
}

}  // namespace KovrelTest
