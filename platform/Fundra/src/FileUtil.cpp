#include <Fundra/FileUtil.h>
#include <Fundra/StringUtil.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

namespace Fundra {
namespace FileUtil {

std::string GetCurExeDirUtf8() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return std::string();
        }
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(length));
            const size_t slash = path.rfind('/');
            return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        }
        buffer.resize(buffer.size() * 2);  // possibly cut off: try with more room
    }
}

std::string GetCurExeDir() {
    return UTF8ToLocal(GetCurExeDirUtf8());
}

}  // namespace FileUtil
}  // namespace Fundra
