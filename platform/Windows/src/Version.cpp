#include <strings.h>

#include <mutex>

#include "Windows/Windows.h"

namespace Windows {

namespace {

struct NtVersion {
    DWORD major = 10;
    DWORD minor = 0;
    DWORD build = 19045;
    bool available = true;
};

std::mutex& versionMutex() {
    static std::mutex mutex;
    return mutex;
}

NtVersion& version() {
    static NtVersion value;
    return value;
}

// The one module that can be loaded, and its one function.
char g_ntdll;

void rtlGetNtVersionNumbers(DWORD* major, DWORD* minor, DWORD* build) {
    std::lock_guard<std::mutex> lock(versionMutex());
    if (major != nullptr) *major = version().major;
    if (minor != nullptr) *minor = version().minor;
    // The build number comes with the release flags in its high nibble, as Windows gives it.
    if (build != nullptr) *build = version().build | 0xF0000000u;
}

}  // namespace

void SetNtVersion(DWORD major, DWORD minor, DWORD build, bool available) {
    std::lock_guard<std::mutex> lock(versionMutex());
    version() = NtVersion{major, minor, build, available};
}

}  // namespace Windows

extern "C" {

HMODULE LoadLibraryA(LPCSTR fileName) {
    if (fileName == nullptr || ::strcasecmp(fileName, "ntdll.dll") != 0) return nullptr;
    std::lock_guard<std::mutex> lock(Windows::versionMutex());
    return Windows::version().available ? &Windows::g_ntdll : nullptr;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (module != &Windows::g_ntdll || procName == nullptr) return nullptr;
    if (std::string(procName) != "RtlGetNtVersionNumbers") return nullptr;
    return reinterpret_cast<FARPROC>(&Windows::rtlGetNtVersionNumbers);
}

BOOL FreeLibrary(HMODULE module) {
    return module == &Windows::g_ntdll ? 1 : 0;
}

}  // extern "C"
