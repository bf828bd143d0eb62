#include "Lumstore/SQLCipher.h"

#include <dlfcn.h>

#include <string>

// The sanitizers' runtimes refuse RTLD_DEEPBIND; a sanitizer build is never a host with a second
// SQLite.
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
    throw CSQlite3Error(SQLITE_CANTOPEN,
                        "cannot load SQLCipher (" LUMSTORE_SQLCIPHER_LIBRARY "): " + why);
}

template <class Function>
void Bind(void* library, Function& slot, const char* name) {
    void* function = dlsym(library, name);
    if (function == nullptr) CannotLoad(std::string("it has no ") + name);
    slot = reinterpret_cast<Function>(function);
}

SQLCipherApi Load() {
    // RTLD_DEEPBIND: SQLCipher's calls to its own functions bind to it, not to an SQLite loaded
    // before it. When SQLCipher is already loaded (a test that calls it directly), this is that
    // copy.
    int flags = RTLD_NOW | RTLD_LOCAL;
#ifndef LUMSTORE_SANITIZED
    flags |= RTLD_DEEPBIND;
#endif
    void* library = dlopen(LUMSTORE_SQLCIPHER_LIBRARY, flags);
    if (library == nullptr) CannotLoad(dlerror());
    SQLCipherApi api{};
    Bind(library, api.open_v2, "sqlite3_open_v2");
    Bind(library, api.key, "sqlite3_key");
    Bind(library, api.close, "sqlite3_close");
    Bind(library, api.close_v2, "sqlite3_close_v2");
    Bind(library, api.exec, "sqlite3_exec");
    Bind(library, api.free, "sqlite3_free");
    Bind(library, api.errcode, "sqlite3_errcode");
    Bind(library, api.errmsg, "sqlite3_errmsg");
    Bind(library, api.errstr, "sqlite3_errstr");
    Bind(library, api.prepare_v2, "sqlite3_prepare_v2");
    Bind(library, api.bind_text, "sqlite3_bind_text");
    Bind(library, api.step, "sqlite3_step");
    Bind(library, api.finalize, "sqlite3_finalize");
    Bind(library, api.column_count, "sqlite3_column_count");
    Bind(library, api.column_name, "sqlite3_column_name");
    Bind(library, api.column_text, "sqlite3_column_text");
    Bind(library, api.column_bytes, "sqlite3_column_bytes");
    Bind(library, api.column_int, "sqlite3_column_int");
    Bind(library, api.libversion, "sqlite3_libversion");
    Bind(library, api.busy_timeout, "sqlite3_busy_timeout");
    Bind(library, api.file_control, "sqlite3_file_control");
    Bind(library, api.vfs_find, "sqlite3_vfs_find");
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
