#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Fundra {
namespace ProcessUtil {

// One running process.
struct ProcessEntry {
    uint32_t pid = 0;
    uint32_t parentPid = 0;
    std::string exeFile;  // the executable's file name, no folder
};

// Narrows an iteration further; a null filter takes every process of the name.
class ProcessFilter {
public:
    virtual ~ProcessFilter() = default;
    virtual bool Includes(const ProcessEntry& entry) const = 0;
};

// The processes running an executable of the given file name (compared exactly, case
// included), as they were when the iterator was made. A process's name is the file name of its
// executable; when that link cannot be read (another user's process), the file name of its
// first argument, and failing that its command name.
class CNamedProcessIterator {
public:
    explicit CNamedProcessIterator(const std::string& executableName,
                                   const ProcessFilter* filter = nullptr);
    CNamedProcessIterator(const CNamedProcessIterator&) = delete;
    CNamedProcessIterator& operator=(const CNamedProcessIterator&) = delete;

    // The next process, or null after the last. The entry stays valid while the iterator lives.
    const ProcessEntry* NextProcessEntry();

private:
    std::vector<ProcessEntry> m_entries;
    size_t m_next = 0;
};

}  // namespace ProcessUtil
}  // namespace Fundra
