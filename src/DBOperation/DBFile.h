#pragma once

// File handling that loses nothing: every file the database tools write is built in a temporary
// file beside its target, flushed to disk, checked, and only then renamed over the target. A
// failure at any point (or a crash) leaves the previous target as it was.

#include <functional>
#include <string>

namespace Kovrel {
namespace DBFile {

// What stands at a path.
enum class Kind { Missing, Empty, File, Other };
Kind KindOf(const std::string& path);

// Writes target through a temporary file beside it. write fills the temporary file (it exists
// and is empty when write starts; write may throw); verify, when given, must accept the flushed
// file. When keepOldAs is not empty, the file that target names is first kept under that name
// (a second link, so target never goes missing). True when target is replaced; the temporary
// file is removed on every failure.
bool Replace(const std::string& target, const std::function<bool(const std::string& temp)>& write,
             const std::function<bool(const std::string& temp)>& verify = {},
             const std::string& keepOldAs = {});

// Byte copy of source into the existing file target, flushed to disk.
bool CopyContents(const std::string& source, const std::string& target);

// Replace with CopyContents: target becomes a complete copy of source or stays as it was.
bool Copy(const std::string& source, const std::string& target,
          const std::function<bool(const std::string& temp)>& verify = {});

// Flushes a file, or the folder that holds path (so that a rename in it is durable).
bool Sync(const std::string& path);
bool SyncFolderOf(const std::string& path);

// Renames path and flushes the folder; false when nothing was renamed.
bool Rename(const std::string& from, const std::string& to);

// A free name beside path that says why the file was set aside: path + "." + reason, with a
// number added while that name is taken. The library never deletes files named so.
std::string AsideName(const std::string& path, const std::string& reason);

// Removes a database file we own together with its journal, so that a stale journal is never
// rolled back into a new file that later takes the same name.
void RemoveDatabase(const std::string& path);

// Removes temporary files that a killed writer left beside target.
void RemoveStaleTemporaries(const std::string& target);

// Holds an exclusive advisory lock on a file for the object's life (blocking until it gets it).
// Not holding one (the file cannot be opened) is not an error: IsHeld says so.
class CFileLock {
public:
    explicit CFileLock(const std::string& path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace DBFile
}  // namespace Kovrel
