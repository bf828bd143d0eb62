#include "Windows/Windows.h"

namespace Windows {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line, bool programName) {
    std::vector<std::string> arguments;
    size_t i = 0;
    const size_t n = line.size();
    if (programName) {
        while (i < n && isBlank(line[i])) ++i;
        if (i < n) {
            std::string program;
            if (line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') program += line[i++];
                if (i < n) ++i;
            } else {
                while (i < n && !isBlank(line[i])) program += line[i++];
            }
            arguments.push_back(std::move(program));
        }
    }
    for (;;) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        std::string argument;
        bool quoted = false;
        while (i < n) {
            const char c = line[i];
            if (c == '\\') {
                size_t slashes = 0;
                while (i < n && line[i] == '\\') {
                    ++slashes;
                    ++i;
                }
                if (i < n && line[i] == '"') {
                    argument.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                } else {
                    argument.append(slashes, '\\');
                }
                continue;
            }
            if (c == '"') {
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            if (!quoted && isBlank(c)) break;
            argument += c;
            ++i;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace Windows
