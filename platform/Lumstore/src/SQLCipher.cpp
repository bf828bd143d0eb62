#include "Lumstore/SQLCipher.h"

#include <dlfcn.h>

#include <string>

#include "FileGuard.h"
#include "Fundra/Log.h"

// The sanitizers' runtimes refuse RTLD_DEEPBIND: such a build cannot keep SQLCipher apart from
// another SQLite in the process's global scope.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUMSTORE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LUMSTORE_SANITIZED 1
#endif
#endif

namespace Lumstore {

namespace {

[[noreturn]] void CannotLoad(const std::string& why) {
    const std::string message = "cannot load SQLCipher (" LUMSTORE_SQLCIPHER_LIBRARY "): " + why;
    FUNDRA_LOG_ERROR("%s", message.c_str());
    throw CSQlite3Error(SQLITE_CANTOPEN, message);
}

template <class Function>
void Bind(void* library, Function& slot, const char* name) {
    void* function = dlsym(library, name);
    if (function == nullptr) CannotLoad(std::string("it has no ") + name);
    slot = reinterpret_cast<Function>(function);
}

// The file of the object that defines address.
std::string ObjectOf(void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 && info.dli_fname != nullptr ? info.dli_fname : "?";
}

// The process's SQLite when it already is SQLCipher, linked or loaded by the host: the package
// then uses it, so that the process holds one SQLite. Null when it has none, or another one.
void* ProcessSQLCipher() {
    if (void* key = dlsym(RTLD_DEFAULT, "sqlite3_key")) {
        if (void* library = dlopen(ObjectOf(key).c_str(), RTLD_NOW | RTLD_NOLOAD)) return library;
        // Linked into the executable itself.
        return dlopen(nullptr, RTLD_NOW);
    }
    // Loaded by the host in a scope of its own.
    return dlopen(LUMSTORE_SQLCIPHER_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
}

// The SQLCipher this package loaded itself: a load that failed after it is tried again on it.
void* g_loaded = nullptr;

SQLCipherApi Load() {
    void* library = ProcessSQLCipher();
    const bool own = library == nullptr || library == g_loaded;
    if (library == nullptr) {
#ifdef LUMSTORE_SANITIZED
        // SQLCipher's calls to its own functions would bind to that SQLite.
        if (void* other = dlsym(RTLD_DEFAULT, "sqlite3_libversion")) {
            CannotLoad("this process already has another SQLite (" + ObjectOf(other) +
                       "), which a build with sanitizers cannot keep apart from SQLCipher");
        }
#endif
        // RTLD_DEEPBIND: SQLCipher's calls to its own functions bind to it, not to an SQLite
        // loaded before it.
        int flags = RTLD_NOW | RTLD_LOCAL;
#ifndef LUMSTORE_SANITIZED
        flags |= RTLD_DEEPBIND;
#endif
        library = dlopen(LUMSTORE_SQLCIPHER_LIBRARY, flags);
        if (library == nullptr) CannotLoad(dlerror());
        g_loaded = library;
    }
    SQLCipherApi api{};
    Bind(library, api.open_v2, "sqlite3_open_v2");
    Bind(library, api.key, "sqlite3_key");
    Bind(library, api.rekey, "sqlite3_rekey");
    Bind(library, api.close, "sqlite3_close");
    Bind(library, api.close_v2, "sqlite3_close_v2");
    Bind(library, api.exec, "sqlite3_exec");
    Bind(library, api.free, "sqlite3_free");
    Bind(library, api.errcode, "sqlite3_errcode");
    Bind(library, api.errmsg, "sqlite3_errmsg");
    Bind(library, api.errstr, "sqlite3_errstr");
    Bind(library, api.prepare_v2, "sqlite3_prepare_v2");
    Bind(library, api.bind_text, "sqlite3_bind_text");
    Bind(library, api.bind_value, "sqlite3_bind_value");
    Bind(library, api.step, "sqlite3_step");
    Bind(library, api.reset, "sqlite3_reset");
    Bind(library, api.finalize, "sqlite3_finalize");
    Bind(library, api.column_count, "sqlite3_column_count");
    Bind(library, api.column_name, "sqlite3_column_name");
    Bind(library, api.column_text, "sqlite3_column_text");
    Bind(library, api.column_bytes, "sqlite3_column_bytes");
    Bind(library, api.column_int, "sqlite3_column_int");
    Bind(library, api.column_int64, "sqlite3_column_int64");
    Bind(library, api.column_value, "sqlite3_column_value");
    Bind(library, api.libversion, "sqlite3_libversion");
    Bind(library, api.busy_timeout, "sqlite3_busy_timeout");
    Bind(library, api.busy_handler, "sqlite3_busy_handler");
    Bind(library, api.file_control, "sqlite3_file_control");
    Bind(library, api.vfs_find, "sqlite3_vfs_find");
    // A copy of its own is a second SQLite beside any the host has or loads later: it is guarded
    // before it opens a file. A shared one keeps the connections of the process apart itself.
    if (own && !GuardFiles(api.vfs_find("unix"))) CannotLoad("its file layer cannot be guarded");
    // The library stays loaded for the life of the process, as a linked one would.
    return api;
}

}  // namespace

const SQLCipherApi& SQLCipher() {
    // A throwing initialiser leaves the static unset, so a later call retries.
    static const SQLCipherApi api = Load();
    return api;
}

}  // namespace Lumstore
