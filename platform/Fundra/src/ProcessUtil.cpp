#include <Fundra/ProcessUtil.h>
#include <dirent.h>
#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>

namespace Fundra {
namespace ProcessUtil {

namespace {

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadFile(const std::string& path) {
    // A process that ends while its files are read fails the read (ESRCH), which the stream
    // reports by throwing; it then reads as empty, like one that had already gone.
    try {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string ProcessName(const std::string& folder) {
    char target[PATH_MAX];
    const ssize_t length = readlink((folder + "/exe").c_str(), target, sizeof(target) - 1);
    if (length > 0) {
        std::string path(target, static_cast<size_t>(length));
        // A replaced or removed executable reads as "<path> (deleted)".
        static const std::string kDeleted = " (deleted)";
        if (path.size() > kDeleted.size() &&
            path.compare(path.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0) {
            path.resize(path.size() - kDeleted.size());
        }
        return BaseName(path);
    }
    const std::string commandLine = ReadFile(folder + "/cmdline");
    const std::string firstArgument = commandLine.substr(0, commandLine.find('\0'));
    if (!firstArgument.empty()) {
        return BaseName(firstArgument);
    }
    std::string command = ReadFile(folder + "/comm");
    if (!command.empty() && command.back() == '\n') {
        command.pop_back();
    }
    return command;
}

uint32_t ParentPid(const std::string& folder) {
    // "pid (comm) state ppid ...": the command may hold blanks and brackets, so start after the
    // last ')'.
    const std::string stat = ReadFile(folder + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) {
        return 0;
    }
    return static_cast<uint32_t>(std::strtoul(stat.c_str() + close + 4, nullptr, 10));
}

}  // namespace

CNamedProcessIterator::CNamedProcessIterator(const std::string& executableName,
                                             const ProcessFilter* filter) {
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return;
    }
    while (dirent* item = readdir(proc)) {
        const std::string name = item->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string folder = "/proc/" + name;
        ProcessEntry entry;
        entry.exeFile = ProcessName(folder);
        // A process that ended meanwhile reads with an empty name and is passed over.
        if (entry.exeFile.empty() || entry.exeFile != executableName) {
            continue;
        }
        entry.pid = static_cast<uint32_t>(std::strtoul(name.c_str(), nullptr, 10));
        entry.parentPid = ParentPid(folder);
        if (filter == nullptr || filter->Includes(entry)) {
            m_entries.push_back(std::move(entry));
        }
    }
    closedir(proc);
}

const ProcessEntry* CNamedProcessIterator::NextProcessEntry() {
    return m_next < m_entries.size() ? &m_entries[m_next++] : nullptr;
}

}  // namespace ProcessUtil
}  // namespace Fundra
