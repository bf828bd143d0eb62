// The main of every test program that needs a QApplication (link kovrel_qt_test_main).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "support/BuildPictureDecoder.h"

namespace {

QtMessageHandler g_previous = nullptr;

// Model contract breaks are reported by the model tester (in warning mode) and by Qt's own
// checks as warnings; each one fails the running test.
void FailOnModelWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool fromTester = context.category && std::strcmp(context.category, "qt.modeltest") == 0;
    const bool fromModel = text.contains(QLatin1String("QAbstractItemModel")) ||
                           text.contains(QLatin1String("QPersistentModelIndex"));
    if (type != QtDebugMsg && type != QtInfoMsg && (fromTester || fromModel)) {
        ADD_FAILURE() << "model contract: " << text.toStdString();
    }
    if (g_previous) g_previous(type, context, text);
}

}  // namespace

// Qt's offscreen platform plugin never frees its screen; that is not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KovrelTest::UseBuildPictureDecoder();
    g_previous = qInstallMessageHandler(FailOnModelWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
