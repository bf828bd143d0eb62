#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <chrono>
#include <thread>

#include "Windows/Windows.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsAsAWindowsRuntimeDoes) {
    struct Case {
        const char* line;
        Args arguments;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a b\t c", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"a\\\\b\\", {"a\\\\b\\"}},
        {"\"\" x", {"", "x"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"; touch pwned", {";", "touch", "pwned"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Windows::SplitCommandLine(c.line), c.arguments) << c.line;
}

TEST(CommandLine, ProgramNameReadsToItsClosingQuoteOrFirstBlank) {
    EXPECT_EQ(Windows::SplitCommandLine("\"C:\\Program Files\\a\\x.exe\" -v \"b c\"", true),
              (Args{"C:\\Program Files\\a\\x.exe", "-v", "b c"}));
    EXPECT_EQ(Windows::SplitCommandLine("C:\\a\\\"b.exe x", true), (Args{"C:\\a\\\"b.exe", "x"}));
    EXPECT_EQ(Windows::SplitCommandLine("", true), Args{});
}

// A tool that writes its arguments, one a line, to "args.txt" in its working folder.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        Windows::InstallProcessHook(nullptr);
    }

    QString tool(const QString& folder, const QString& name) {
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp\n"
            "mv args.tmp args.txt\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QStringList argumentsWritten(const QString& folder) {
        QFile file(folder + "/args.txt");
        for (int i = 0; i < 500 && !file.exists(); ++i) QThread::msleep(10);
        if (!file.open(QIODevice::ReadOnly)) return {"<not started>"};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }

    static QByteArray local(const QString& text) {
        return QTextCodec::codecForName("GBK")->fromUnicode(text);
    }

    QTemporaryDir m_folder;
};

TEST_F(ProcessTest, ShellExecuteStartsTheFileWithTheLineAsArguments) {
    const QString folder = m_folder.path() + QString::fromUtf8("/\xe5\xb7\xa5\xe5\x85\xb7 dir");
    const QString path = tool(folder, "Dev tune.exe");
    const HINSTANCE result =
        ShellExecuteA(nullptr, "open", local(path).constData(), "\"x y\" a\\\"b \"\" ;rm$(id) tail",
                      local(folder).constData(), SW_SHOW);
    EXPECT_GT(reinterpret_cast<intptr_t>(result), 32);
    EXPECT_EQ(argumentsWritten(folder), (QStringList{"x y", "a\"b", "", ";rm$(id)", "tail"}));
}

TEST_F(ProcessTest, ShellExecuteRefusals) {
    const QString path = tool(m_folder.path(), "t.exe");
    auto code = [](HINSTANCE result) { return reinterpret_cast<intptr_t>(result); };
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", "/no/such/tool", "", nullptr, SW_SHOW)),
              SE_ERR_FNF);
    EXPECT_EQ(code(ShellExecuteA(nullptr, "print", local(path).constData(), "", nullptr, SW_SHOW)),
              SE_ERR_NOASSOC);
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", local(path).constData(), "", "/no/such/folder",
                                 SW_SHOW)),
              SE_ERR_PNF);
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", local(path).constData(), "", nullptr, SW_SHOW)),
              SE_ERR_ACCESSDENIED);
}

PROCESS_INFORMATION start(const std::wstring& application, std::wstring commandLine,
                          const std::wstring& folder = std::wstring()) {
    STARTUPINFOW startup;
    GetStartupInfoW(&startup);
    PROCESS_INFORMATION process;
    const BOOL started = CreateProcessW(
        application.empty() ? nullptr : application.c_str(), &commandLine[0], nullptr, nullptr, 1,
        CREATE_NO_WINDOW, nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    EXPECT_NE(started, 0);
    return process;
}

TEST_F(ProcessTest, CreateProcessGivesHandlesToWaitOnAndTheExitCode) {
    for (const auto& c : {std::make_pair(L"/bin/true", 0u), std::make_pair(L"/bin/false", 1u)}) {
        PROCESS_INFORMATION process = start(c.first, std::wstring(L"\"") + c.first + L"\"");
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 5000), WAIT_OBJECT_0);
        DWORD exitCode = 99;
        EXPECT_NE(GetExitCodeProcess(process.hProcess, &exitCode), 0);
        EXPECT_EQ(exitCode, c.second);
        EXPECT_NE(CloseHandle(process.hThread), 0);
        EXPECT_NE(CloseHandle(process.hProcess), 0);
        EXPECT_EQ(CloseHandle(process.hProcess), 0);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), WAIT_FAILED);
    }
}

TEST_F(ProcessTest, ARunningProcessTimesOutAndIsStillActive) {
    PROCESS_INFORMATION process = start(L"", L"/bin/sleep 10");
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 20), WAIT_TIMEOUT);
    DWORD exitCode = 0;
    EXPECT_NE(GetExitCodeProcess(process.hProcess, &exitCode), 0);
    EXPECT_EQ(exitCode, STILL_ACTIVE);
    ::kill(static_cast<pid_t>(process.dwProcessId), SIGTERM);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 5000), WAIT_OBJECT_0);
    EXPECT_NE(GetExitCodeProcess(process.hProcess, &exitCode), 0);
    EXPECT_EQ(exitCode, 128u + SIGTERM);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TEST_F(ProcessTest, TheApplicationNameIsWhatRuns) {
    const QString folder = m_folder.path() + "/a b";
    const std::wstring path = tool(folder, "x.sh").toStdWString();
    // Unquoted, the line's first word would name another file; the application name decides
    // what runs, and the rest of the line, read as Windows reads it, gives the arguments.
    PROCESS_INFORMATION process = start(path, path + L" one", folder.toStdWString());
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 5000), WAIT_OBJECT_0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(argumentsWritten(folder), (QStringList{"b/x.sh", "one"}));

    std::wstring missing = L"/no/such/tool";
    STARTUPINFOW startup;
    PROCESS_INFORMATION none;
    EXPECT_EQ(CreateProcessW(nullptr, &missing[0], nullptr, nullptr, 0, 0, nullptr, nullptr,
                             &startup, &none),
              0);
}

TEST(Version, NtdllReportsTheSetVersion) {
    Windows::SetNtVersion(10, 0, 22631);
    HMODULE ntdll = LoadLibraryA("NTDLL.DLL");
    ASSERT_NE(ntdll, nullptr);
    EXPECT_EQ(GetProcAddress(ntdll, "RtlGetVersion"), nullptr);
    const auto query =
        reinterpret_cast<RtlGetNtVersionNumbersFn>(GetProcAddress(ntdll, "RtlGetNtVersionNumbers"));
    ASSERT_NE(query, nullptr);
    DWORD major = 0, minor = 0, build = 0;
    query(&major, &minor, &build);
    EXPECT_EQ(major, 10u);
    EXPECT_EQ(minor, 0u);
    EXPECT_EQ(build & 0xFFFF, 22631u);
    EXPECT_NE(FreeLibrary(ntdll), 0);
    EXPECT_EQ(LoadLibraryA("kernel32.dll"), nullptr);
    Windows::SetNtVersion(6, 1, 7601, false);
    EXPECT_EQ(LoadLibraryA("ntdll.dll"), nullptr);
    Windows::SetNtVersion(10, 0, 19045);
}

}  // namespace
