#include "OwnOpens.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Lumstore {

const char kInUseMessage[] = "database is in use by another connection";

namespace guard {

namespace {

thread_local unsigned long t_refusals = 0;
// The file last refused, until it is opened: a caller that waits for it is logged once.
FileId g_lastRefused{};

const char* const kSidecars[] = {"-wal", "-journal", "-shm"};

}  // namespace

std::set<FileId> OthersFiles(int own) {
    std::set<FileId> files;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return files;
    const int listing = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == listing || fd == own) continue;
        if (g_held.count(static_cast<int>(fd)) != 0 || g_kept.count(static_cast<int>(fd)) != 0) {
            continue;
        }
        // Through the listing's own entry, not the descriptor: another thread (a host's SQLite)
        // may close the descriptor meanwhile, and then the entry is simply gone. A descriptor
        // that is closed, or opened again for another file, while it is looked at is on its way
        // out of the other holder's hands either way.
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        struct stat info {};
        // A descriptor opened by path only (as a forked child's guard leaves its parent's) can
        // neither read nor lock: it holds nothing. Should the number be another file's by now,
        // the one looked at went meanwhile.
        const int flags = ::fcntl(static_cast<int>(fd), F_GETFL);
        if (flags >= 0 && (flags & O_PATH) != 0) continue;
        if (::stat(link.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            files.insert({info.st_dev, info.st_ino});
        }
    }
    ::closedir(dir);
    return files;
}

bool RefuseOwnOpen(const std::string& path, const FileId& file, const std::set<FileId>& others,
                   bool& repeated) {
    bool held = others.count(file) != 0;
    for (const char* suffix : kSidecars) {
        if (held || others.empty()) break;
        struct stat info {};
        held = ::stat((path + suffix).c_str(), &info) == 0 &&
               others.count({info.st_dev, info.st_ino}) != 0;
    }
    repeated = held && file == g_lastRefused;
    if (held) {
        g_lastRefused = file;
    } else if (file == g_lastRefused) {
        g_lastRefused = FileId{};
    }
    return held;
}

void CountRefusal(const char* path, bool repeated) {
    ++t_refusals;
    if (!repeated) {
        FUNDRA_LOG_WARN("%s is open elsewhere in this process (another SQLite?): in use", path);
    }
}

}  // namespace guard

CInUseWatch::CInUseWatch() : m_start(guard::t_refusals) {}

bool CInUseWatch::Refused() const {
    return guard::t_refusals != m_start;
}

void ThrowInUse() {
    throw CSQlite3Error(SQLITE_BUSY, kInUseMessage);
}

}  // namespace Lumstore
