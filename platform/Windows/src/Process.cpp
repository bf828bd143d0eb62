#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QTextCodec>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "Windows/Windows.h"

extern char** environ;

namespace Windows {

namespace {

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IProcessHook>& hookSlot() {
    static std::shared_ptr<IProcessHook> hook;
    return hook;
}

std::shared_ptr<IProcessHook> currentHook() {
    std::lock_guard<std::mutex> lock(hookMutex());
    return hookSlot();
}

// The local code page of the client, which the "A" functions speak.
std::string fromLocal(const char* text) {
    if (text == nullptr) return std::string();
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    const QString decoded = codec ? codec->toUnicode(text) : QString::fromLocal8Bit(text);
    return decoded.toStdString();
}

std::string fromWide(const wchar_t* text) {
    return text ? QString::fromWCharArray(text).toStdString() : std::string();
}

// One process that a handle stands for: real (pid) or the hook's (id).
struct ProcessObject {
    std::mutex mutex;
    std::shared_ptr<IProcessHook> hook;
    int hookId = 0;
    pid_t pid = -1;
    bool ended = false;
    DWORD exitCode = STILL_ACTIVE;
};

// A handle is the address of one of these; only registered addresses are accepted.
struct HandleObject {
    std::shared_ptr<ProcessObject> process;
    bool thread = false;
};

std::mutex& handleMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<HANDLE, std::unique_ptr<HandleObject>>& handles() {
    static std::map<HANDLE, std::unique_ptr<HandleObject>> table;
    return table;
}

HANDLE registerHandle(std::shared_ptr<ProcessObject> process, bool thread) {
    auto object = std::make_unique<HandleObject>();
    object->process = std::move(process);
    object->thread = thread;
    HANDLE handle = object.get();
    std::lock_guard<std::mutex> lock(handleMutex());
    handles()[handle] = std::move(object);
    return handle;
}

std::shared_ptr<ProcessObject> processOf(HANDLE handle) {
    std::lock_guard<std::mutex> lock(handleMutex());
    auto it = handles().find(handle);
    return it == handles().end() ? nullptr : it->second->process;
}

DWORD exitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return static_cast<DWORD>(128 + WTERMSIG(status));
    return STILL_ACTIVE;
}

// Collects a child that nobody waits for, so that it leaves no zombie behind.
void reapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Polls a real child without blocking; the caller holds the process's mutex.
void pollLocked(ProcessObject& process) {
    if (process.ended || process.pid <= 0) return;
    int status = 0;
    const pid_t result = ::waitpid(process.pid, &status, WNOHANG);
    if (result == process.pid) {
        process.ended = true;
        process.exitCode = exitCodeOf(status);
    } else if (result < 0 && errno == ECHILD) {
        process.ended = true;  // collected elsewhere; its code is lost
        process.exitCode = 0;
    }
}

// Starts file with argv (argv[0] included); 0 on success, else the errno.
int spawn(const std::string& file, const std::vector<std::string>& argv,
          const std::string& directory, bool hidden, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return ENOMEM;
    int error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (error == 0 && hidden) {
        error = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (error == 0) {
            error =
                posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        }
    }
    if (error == 0 && !directory.empty()) {
        error = posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    if (error == 0) {
        std::vector<char*> pointers;
        pointers.reserve(argv.size() + 1);
        for (const std::string& argument : argv)
            pointers.push_back(const_cast<char*>(argument.c_str()));
        pointers.push_back(nullptr);
        error = posix_spawn(&pid, file.c_str(), &actions, nullptr, pointers.data(), environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Checks what Windows checks before it starts anything; 0 or a ShellExecuteA error.
intptr_t checkStart(const std::string& file, const std::string& directory) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0) return SE_ERR_FNF;
    if (!directory.empty()) {
        struct stat folder {};
        if (::stat(directory.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return SE_ERR_PNF;
    }
    if (!S_ISREG(info.st_mode)) return SE_ERR_NOASSOC;
    if (::access(file.c_str(), X_OK) != 0) return SE_ERR_ACCESSDENIED;
    return 0;
}

HINSTANCE resultOf(intptr_t value) {
    return reinterpret_cast<HINSTANCE>(value);
}

}  // namespace

std::shared_ptr<IProcessHook> InstallProcessHook(std::shared_ptr<IProcessHook> hook) {
    std::lock_guard<std::mutex> lock(hookMutex());
    hookSlot().swap(hook);
    return hook;
}

}  // namespace Windows

using namespace Windows;

extern "C" {

HINSTANCE ShellExecuteA(HWND /*owner*/, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, int showCommand) {
    if (operation != nullptr && std::strcmp(operation, "open") != 0)
        return resultOf(SE_ERR_NOASSOC);
    ProcessStart start;
    start.file = fromLocal(file);
    // The parameters reach the program as they are: it reads them as its own text.
    start.arguments = SplitCommandLine(parameters ? parameters : "");
    start.directory = fromLocal(directory);
    start.hidden = showCommand == SW_HIDE;
    start.detached = true;
    if (const auto hook = currentHook()) {
        int id = 0;
        bool started = false;
        try {
            started = hook->Start(start, id);
        } catch (...) {
            started = false;
        }
        return resultOf(started ? 42 : SE_ERR_FNF);
    }
    if (const intptr_t refused = checkStart(start.file, start.directory)) return resultOf(refused);
    std::vector<std::string> argv;
    argv.reserve(start.arguments.size() + 1);
    argv.push_back(start.file);
    argv.insert(argv.end(), start.arguments.begin(), start.arguments.end());
    pid_t pid = -1;
    const int error = spawn(start.file, argv, start.directory, start.hidden, pid);
    if (error != 0) return resultOf(error == ENOMEM ? SE_ERR_OOM : SE_ERR_FNF);
    reapLater(pid);
    return resultOf(42);
}

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, void* /*processAttributes*/,
                    void* /*threadAttributes*/, BOOL /*inheritHandles*/, DWORD creationFlags,
                    void* /*environment*/, LPCWSTR currentDirectory, STARTUPINFOW* startupInfo,
                    PROCESS_INFORMATION* processInformation) {
    if (processInformation == nullptr) return 0;
    std::vector<std::string> argv = SplitCommandLine(fromWide(commandLine), true);
    ProcessStart start;
    start.file = applicationName != nullptr ? fromWide(applicationName)
                                            : (argv.empty() ? std::string() : argv.front());
    if (start.file.empty()) return 0;
    if (argv.empty()) argv.push_back(start.file);
    start.arguments.assign(argv.begin() + 1, argv.end());
    start.directory = fromWide(currentDirectory);
    start.hidden = (creationFlags & CREATE_NO_WINDOW) != 0 ||
                   (startupInfo != nullptr && (startupInfo->dwFlags & STARTF_USESHOWWINDOW) != 0 &&
                    startupInfo->wShowWindow == SW_HIDE);

    auto process = std::make_shared<ProcessObject>();
    if (const auto hook = currentHook()) {
        int id = 0;
        bool started = false;
        try {
            started = hook->Start(start, id);
        } catch (...) {
            started = false;
        }
        if (!started) return 0;
        process->hook = hook;
        process->hookId = id;
    } else {
        if (checkStart(start.file, start.directory) != 0) return 0;
        pid_t pid = -1;
        if (spawn(start.file, argv, start.directory, start.hidden, pid) != 0) return 0;
        process->pid = pid;
    }
    processInformation->hProcess = registerHandle(process, false);
    processInformation->hThread = registerHandle(process, true);
    processInformation->dwProcessId =
        static_cast<DWORD>(process->pid > 0 ? process->pid : process->hookId);
    processInformation->dwThreadId = processInformation->dwProcessId;
    return 1;
}

void GetStartupInfoW(STARTUPINFOW* startupInfo) {
    if (startupInfo != nullptr) *startupInfo = STARTUPINFOW();
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    const std::shared_ptr<ProcessObject> process = processOf(handle);
    if (!process) return WAIT_FAILED;
    if (process->hook) {
        try {
            return process->hook->Wait(process->hookId, milliseconds) ? WAIT_OBJECT_0
                                                                      : WAIT_TIMEOUT;
        } catch (...) {
            return WAIT_FAILED;
        }
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(process->mutex);
            pollLocked(*process);
            if (process->ended) return WAIT_OBJECT_0;
        }
        if (milliseconds != INFINITE && std::chrono::steady_clock::now() >= deadline) {
            return WAIT_TIMEOUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

BOOL GetExitCodeProcess(HANDLE handle, DWORD* exitCode) {
    const std::shared_ptr<ProcessObject> process = processOf(handle);
    if (!process || exitCode == nullptr) return 0;
    if (process->hook) {
        try {
            return process->hook->ExitCode(process->hookId, *exitCode) ? 1 : 0;
        } catch (...) {
            return 0;
        }
    }
    std::lock_guard<std::mutex> lock(process->mutex);
    pollLocked(*process);
    *exitCode = process->ended ? process->exitCode : STILL_ACTIVE;
    return 1;
}

BOOL CloseHandle(HANDLE handle) {
    std::unique_ptr<HandleObject> object;
    {
        std::lock_guard<std::mutex> lock(handleMutex());
        auto it = handles().find(handle);
        if (it == handles().end()) return 0;
        object = std::move(it->second);
        handles().erase(it);
    }
    // The last handle of a child that still runs hands it to a reaper.
    std::shared_ptr<ProcessObject> process = std::move(object->process);
    if (process.use_count() == 1 && !process->hook && process->pid > 0) {
        std::lock_guard<std::mutex> lock(process->mutex);
        pollLocked(*process);
        if (!process->ended) reapLater(process->pid);
    }
    return 1;
}

}  // extern "C"
