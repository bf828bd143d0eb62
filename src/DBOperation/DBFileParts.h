#pragma once

// What the parts of DBFile share among themselves and show nobody else: each is defined, with what
// it does and why, in the source of its mechanism.

#include <Kovrel/DBOperation/DBFile.h>
#include <limits.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace Kovrel {
namespace DBFile {

// ---- Descriptor I/O and names (DBFileIO.cpp) ----
// The longest name a folder entry may have.
constexpr size_t kNameMax = NAME_MAX;
std::string CutName(const std::string& name, size_t size);
// Whether path's own name, with more bytes after it, fits in a folder entry.
bool NameFits(const std::string& path, size_t more);
std::string FolderOf(const std::string& path);
int OpenRetrying(const char* path, int flags, unsigned mode = 0);
bool WriteAll(int fd, const char* data, size_t size);

// ---- Temporaries (DBTemporaries.cpp) ----
// What a replace adds to its temporary file's name for the second link of a target it keeps aside.
constexpr char kAsideLink[] = ".aside";
int CreateTemporary(const std::string& target, std::string& temp);
int StageReady(const std::string& ready, const std::string& target, std::string& temp,
               bool& copied);

// ---- The WAL mode and its mark (DBWalMark.cpp) ----
bool EnterWal(sqlite3* db, const std::string& path);
bool PutInWal(const std::string& path, const std::string& key);
bool WriteWalMark(const std::string& mark);
void RemoveWalMark(const std::string& mark);
bool HonourWalMark(const std::string& database, const std::function<bool()>& enter);

// ---- Statements and the failure noted (DBStatements.cpp) ----
bool ExecSql(sqlite3* db, const std::string& sql);
bool IsBusyCode(int code);
std::string TextValue(sqlite3* db, const char* sql);
bool Rows(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>& rows);
long long IntValue(sqlite3* db, const std::string& sql);
void NoteFailure(int code, const std::string& message);
void NoteFailure(sqlite3* db);
bool PassesQuickCheck(sqlite3* db);

// ---- The in-place copy and re-key, and the proof of a change (DBInPlace.cpp) ----
// What a re-key met: the system's error and what it left on its connection.
struct ReKeyTrace {
    int why = 0;
    int code = 0;
    std::string message;
    // Whether the commit wrote the main file, read from it under the lock (rollback mode only).
    enum Writing { Unknown, Written, Unwritten } written = Unknown;
};
void ShrinkWhenMostlyFree(sqlite3* db, const std::string& target);
void NormalLocking(sqlite3* db, const std::string& path, bool rolledBack);
Result CopyInto(sqlite3* db, const std::string& target, const std::string& source,
                const std::string& sourceKey, const std::string* newKey, const std::string& oldKey,
                const Steps& steps, bool begun, bool& damaged, ReKeyTrace& rekeyTrace);
// Whether a change that answered Done holds, as connections opened afresh after it see the file:
// key opens the target, oldKey (where the key changed) does not, and where source is given the
// target holds its schema and user version. Failed, with the reason noted, otherwise; trace:
// what a re-key met, the reason where the old key still opens the file.
Result ProveChange(const std::string& target, const std::string& key, const std::string* oldKey,
                   const std::string& source, const std::string& sourceKey,
                   const ReKeyTrace* trace = nullptr);

}  // namespace DBFile
}  // namespace Kovrel
