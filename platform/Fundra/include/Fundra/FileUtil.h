#pragma once

#include <string>

namespace Fundra {
namespace FileUtil {

// The folder of the running executable, ending in '/', so that callers append file names
// directly. GetCurExeDirUtf8 gives it as the file system names it (UTF-8); GetCurExeDir in the
// local code page (GBK), converted from it. Empty when the executable cannot be located.
std::string GetCurExeDir();
std::string GetCurExeDirUtf8();

}  // namespace FileUtil
}  // namespace Fundra
