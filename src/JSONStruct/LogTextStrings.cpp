// The texts of strings as the log masking reads and writes them.

#include "JsonEscape.h"
#include "LogTextParts.h"

namespace kovrel {
namespace logtext {

namespace {

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The four hex digits at text[at], or -1.
int32_t hex4(const std::string& text, size_t at) {
    if (at + 4 > text.size()) return -1;
    int32_t code = 0;
    for (size_t d = 0; d < 4; ++d) {
        const int digit = HexDigit(text[at + d]);
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

}  // namespace

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text that the body of a JSON string (between its quotes) stands for, as a parser reads it.
// A broken escape stands for its letter; the result goes to a log line, not to a record.
std::string DecodeString(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out.push_back(body[i]);
            continue;
        }
        const char c = body[++i];
        switch (c) {
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'u': {
                int32_t code = hex4(body, i + 1);
                if (code < 0) {
                    out.push_back('u');
                    break;
                }
                i += 4;
                if (code >= 0xD800 && code < 0xDC00 && i + 2 < body.size() && body[i + 1] == '\\' &&
                    body[i + 2] == 'u') {
                    const int32_t low = hex4(body, i + 3);
                    if (low >= 0xDC00 && low < 0xE000) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                appendUtf8(out, static_cast<uint32_t>(code));
                break;
            }
            default:
                out.push_back(c);  // '"', '\\', '/' and any other stand for themselves
        }
    }
    return out;
}

// The body of a JSON string that stands for text.
std::string EncodeString(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    json::AppendEscaped(text, out);
    return out;
}

}  // namespace logtext
}  // namespace kovrel
