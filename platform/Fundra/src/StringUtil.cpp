#include <Fundra/StringUtil.h>
#include <iconv.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace Fundra {
namespace StringUtil {

std::string FormatString(const char* fmt, ...) {
    if (fmt == nullptr) {
        return std::string();
    }
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<size_t>(length));
        // The buffer of a std::string holds one byte more for the terminator.
        std::vsnprintf(&result[0], result.size() + 1, fmt, args);
    }
    va_end(args);
    return result;
}

std::string StringEraseInvalidChar(const std::string& text) {
    static const std::string kLeftDoubleQuote = "\xE2\x80\x9C";
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '/':
            case '\\':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                continue;
            default:
                break;
        }
        if (text.compare(i, kLeftDoubleQuote.size(), kLeftDoubleQuote) == 0) {
            i += kLeftDoubleQuote.size() - 1;
            continue;
        }
        result.push_back(c);
    }
    return result;
}

}  // namespace StringUtil

namespace {

// Length of the well-formed UTF-8 sequence at text[pos], or 0 when there is none.
size_t Utf8SequenceLength(const std::string& text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char trail = byte(pos + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (trail < min || trail > max) {
            return 0;
        }
    }
    return length;
}

// Length of the GBK character at text[pos] (1 or 2), or 0 when the bytes form none.
size_t GbkSequenceLength(const std::string& text, size_t pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0x81 || lead > 0xFE || pos + 1 >= text.size()) {
        return 0;
    }
    const unsigned char trail = static_cast<unsigned char>(text[pos + 1]);
    return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 0;
}

// iconv over the whole text; whatever it refuses becomes one '?' per bad character (a well-formed
// but unconvertible one) or per bad byte.
std::string Convert(const char* to, const char* from, const std::string& text,
                    size_t (*sequenceLength)(const std::string&, size_t)) {
    if (text.empty()) {
        return std::string();
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string result;
    result.reserve(text.size() * 2);
    char buffer[1024];
    size_t pos = 0;
    while (pos < text.size()) {
        char* in = const_cast<char*>(text.data() + pos);
        size_t inLeft = text.size() - pos;
        char* out = buffer;
        size_t outLeft = sizeof(buffer);
        const size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = rc == static_cast<size_t>(-1) ? errno : 0;
        result.append(buffer, static_cast<size_t>(out - buffer));
        pos = static_cast<size_t>(in - text.data());
        if (error == EILSEQ || error == EINVAL) {
            const size_t length = sequenceLength(text, pos);
            result.push_back('?');
            pos += length == 0 ? 1 : length;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (error != 0 && error != E2BIG) {
            break;
        }
    }
    iconv_close(cd);
    return result;
}

}  // namespace

std::string UTF8ToLocal(const std::string& utf8) {
    return Convert("GBK", "UTF-8", utf8, Utf8SequenceLength);
}

std::string LocalToUTF8(const std::string& local) {
    return Convert("UTF-8", "GBK", local, GbkSequenceLength);
}

}  // namespace Fundra
