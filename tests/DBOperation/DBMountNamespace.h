#pragma once

// A mount namespace of a forked test process's own, where it may mount what it needs.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace KovrelTest {

// Makes this (single-threaded, forked) process a mount namespace of its own, as root or through a
// user namespace. False where neither is allowed.
inline bool OwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        const auto write = [](const char* path, const std::string& text) {
            std::ofstream file(path);
            file << text;
            return static_cast<bool>(file.flush());
        };
        if (!write("/proc/self/setgroups", "deny") ||
            !write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Nothing mounted here reaches the rest of the machine.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace KovrelTest
