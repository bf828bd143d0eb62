#pragma once

// What the check (DBImplHelper.cpp) and the imports (DBImport.cpp) share, defined with what each
// does and why in DBImplShared.cpp; nobody else sees it.

#include <Kovrel/DBOperation/DBFile.h>

#include <QtGlobal>
#include <string>
#include <vector>

namespace Kovrel {
namespace DBImpl {

bool InPlaceUnflushed();
std::string StaticKey();
bool DatabaseLibraryLoads();
bool CanBeRead(const std::string& path);
void LogLockRefused(const std::string& path, const DBFile::CFileLock& lock);
bool HasPlainHeader(const DBFile::CReadOnlyFile& file);
std::vector<std::string> OwnKeys(const std::string& staticKey);
bool OpensWith(const std::string& path, const std::string& key);
bool IsSound(const std::string& path, const std::string& key);
bool WholePages(qint64 size);

}  // namespace DBImpl
}  // namespace Kovrel
