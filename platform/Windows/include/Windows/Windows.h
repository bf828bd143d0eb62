#pragma once

// The Windows calls that the library makes, with their Windows meaning, on POSIX.
//
// Processes: ShellExecuteA with "open" starts an executable with a parameter line and does not
// wait; CreateProcessW starts one with a command line and gives handles to wait on. Both split
// the line into an argument vector by the rules of a Windows program's runtime
// (Windows::SplitCommandLine) and start the file itself with posix_spawn; no shell ever reads
// the line. Texts of the "A" functions are in the client's local code page (GBK), those of the
// "W" functions wide.
//
// Version: RtlGetNtVersionNumbers is found at run time in "ntdll.dll" (LoadLibraryA,
// GetProcAddress), and reports the version set with Windows::SetNtVersion.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BOOL = int;
using DWORD = uint32_t;
using WORD = uint16_t;
using HANDLE = void*;
using HWND = void*;
using HINSTANCE = void*;
using HMODULE = void*;
using LPCSTR = const char*;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using FARPROC = void (*)();

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD CREATE_NO_WINDOW = 0x08000000u;
constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001u;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Results of ShellExecuteA that are not a success (a success is greater than 32).
constexpr intptr_t SE_ERR_FNF = 2;           // the file does not exist
constexpr intptr_t SE_ERR_PNF = 3;           // the working folder does not exist
constexpr intptr_t SE_ERR_ACCESSDENIED = 5;  // the file cannot be run
constexpr intptr_t SE_ERR_OOM = 8;
constexpr intptr_t SE_ERR_NOASSOC = 31;  // no verb but "open" of an executable is known here

// What a process start looks at of its start-up information.
struct STARTUPINFOW {
    DWORD cb = sizeof(STARTUPINFOW);
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
};

struct PROCESS_INFORMATION {
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr;
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};

extern "C" {
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, int showCommand);
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, void* processAttributes,
                    void* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    void* environment, LPCWSTR currentDirectory, STARTUPINFOW* startupInfo,
                    PROCESS_INFORMATION* processInformation);
void GetStartupInfoW(STARTUPINFOW* startupInfo);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
BOOL CloseHandle(HANDLE handle);
HMODULE LoadLibraryA(LPCSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
}

// The signature of "RtlGetNtVersionNumbers".
using RtlGetNtVersionNumbersFn = void (*)(DWORD* major, DWORD* minor, DWORD* build);

namespace Windows {

// Splits a command line as a Windows program's runtime does: arguments part at blanks and
// tabs; a double quote starts and ends a quoted part in which blanks are kept (and "" inside
// it is one quote); 2n backslashes before a quote give n backslashes and the quote acts,
// 2n+1 give n backslashes and a literal quote; other backslashes are literal. With
// programName, the first item is read as a program path (up to the closing quote when it
// starts with one, else up to the first blank or tab; backslashes literal).
std::vector<std::string> SplitCommandLine(const std::string& line, bool programName = false);

// The version that RtlGetNtVersionNumbers reports (10.0.19045 unless set); with available
// false "ntdll.dll" cannot be loaded.
void SetNtVersion(DWORD major, DWORD minor, DWORD build, bool available = true);

// One process start as a hook sees it: the file (UTF-8), its arguments without the program
// name, its working folder (UTF-8, empty for the caller's), whether it is hidden, and whether
// the caller lets it go (ShellExecuteA) instead of holding handles.
struct ProcessStart {
    std::string file;
    std::vector<std::string> arguments;
    std::string directory;
    bool hidden = false;
    bool detached = false;
};

// Takes the place of real processes (tests, or a host that starts tools its own way).
class IProcessHook {
public:
    virtual ~IProcessHook() = default;
    // Starts the process; false when it cannot start. id names it in the calls below.
    virtual bool Start(const ProcessStart& start, int& id) = 0;
    // Waits up to milliseconds (a hook need not really wait); true once the process ended.
    virtual bool Wait(int id, DWORD milliseconds) = 0;
    // The exit code, STILL_ACTIVE while it runs; false when it cannot be read.
    virtual bool ExitCode(int id, DWORD& code) = 0;
};

// Installs hook for every later start (null goes back to real processes); returns the one
// before. Handles keep the hook that started them.
std::shared_ptr<IProcessHook> InstallProcessHook(std::shared_ptr<IProcessHook> hook);

}  // namespace Windows
