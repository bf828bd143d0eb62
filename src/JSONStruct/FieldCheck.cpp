#include <Kovrel/JSONStruct/FieldCheck.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Fundra/StringUtil.h"

namespace protocol {

namespace {

using Fundra::StringUtil::FormatString;

// The message names the invalid characters; its quotation mark is GBK's A1 B0.
const char kInvalidCharMessage[] = "%s contain invalid char [/:*?\xA1\xB0<>|].";

// No field that a pattern checks comes near this length; a longer value fails unmatched.
constexpr size_t kMaxFormatInput = 4096;

// The matcher keeps its backtracking state on the heap, not the stack, so any pattern runs on
// a small thread stack; these limits bound its time and memory on a pattern that backtracks
// without end, which then counts as no match.
constexpr uint32_t kMatchLimit = 1000000;
constexpr uint32_t kHeapLimitKiB = 20 * 1024;

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// The callers write their patterns in ECMAScript's grammar; the matcher speaks another. A
// pattern is therefore read here by ECMAScript's rules (without the lenient forms some browsers
// add) and written again in terms whose meaning the matcher shares: every literal as a hex
// escape, the escapes ECMAScript defines as the characters or classes they stand for, back
// references by number. Whatever ECMAScript does not define is refused, never passed on, so
// a form only the matcher knows ("(?i)", "\K", "\Q...\E", "(*ACCEPT)" and the like) cannot change a
// pattern's meaning. Characters are bytes (the value is in the local code page): a character beyond
// 0xFF can match nothing. Two things differ from ECMAScript and are kept on purpose: "\s" counts
// the ASCII blanks only, since 0xA0 is a trail byte of two-byte characters, not a blank; and a
// group inside a repetition keeps its capture from an earlier round, as the matcher keeps it.
class EcmaScriptPattern {
public:
    // The matcher's text for pattern, or false when ECMAScript refuses it.
    static bool translate(const std::string& pattern, std::string& out) {
        EcmaScriptPattern reader(pattern);
        reader.m_groups = reader.countGroups();
        if (reader.m_groups < 0) return false;
        if (!reader.disjunction() || reader.m_at != pattern.size()) return false;
        out = std::move(reader.m_out);
        return true;
    }

private:
    // One class member or range end: a character, or one of \d \D \w \W \s \S.
    struct ClassAtom {
        uint32_t character = 0;
        char classEscape = 0;
    };

    // What no character matches, and may be repeated.
    static constexpr const char* kNothing = "(?:(?!))";
    static constexpr int kMaxNesting = 200;

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    explicit EcmaScriptPattern(const std::string& pattern) : m_text(pattern) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek(size_t ahead = 0) const {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }

    // The capturing groups of the whole pattern (a back reference may point forward), or -1
    // for an unclosed class.
    int countGroups() const {
        int groups = 0;
        for (size_t i = 0; i < m_text.size(); ++i) {
            if (m_text[i] == '\\') {
                ++i;
            } else if (m_text[i] == '[') {
                for (++i; i < m_text.size() && m_text[i] != ']'; ++i)
                    if (m_text[i] == '\\') ++i;
                if (i >= m_text.size()) return -1;
            } else if (m_text[i] == '(' && (i + 1 >= m_text.size() || m_text[i + 1] != '?')) {
                ++groups;
            }
        }
        return groups;
    }

    void emitCharacter(uint32_t c) {
        if (c > 0xFF) {
            m_out += kNothing;
            return;
        }
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, "\\x{%02x}", static_cast<unsigned>(c));
        m_out += buffer;
    }

    bool disjunction() {
        if (!alternative()) return false;
        while (peek() == '|' && !atEnd()) {
            ++m_at;
            m_out += '|';
            if (!alternative()) return false;
        }
        return true;
    }

    bool alternative() {
        while (!atEnd() && peek() != '|' && peek() != ')') {
            bool quantifiable = false;
            if (!term(quantifiable)) return false;
            if (!quantifier(quantifiable)) return false;
        }
        return true;
    }

    // One assertion or atom; quantifiable says whether a quantifier may follow it.
    bool term(bool& quantifiable) {
        const char c = peek();
        quantifiable = true;
        switch (c) {
            case '^':
            case '$':
                ++m_at;
                m_out += c;
                quantifiable = false;
                return true;
            case '.':
                ++m_at;
                m_out += "[^\\n\\r]";
                return true;
            case '(':
                return group(quantifiable);
            case '[':
                return characterClass();
            case '\\':
                return atomEscape(quantifiable);
            case ')':
            case ']':
            case '{':
            case '}':
            case '*':
            case '+':
            case '?':
                return false;  // not a character of its own, or nothing to repeat
            default:
                ++m_at;
                emitCharacter(static_cast<unsigned char>(c));
                return true;
        }
    }

    bool group(bool& quantifiable) {
        ++m_at;
        if (peek() == '?') {
            const char kind = peek(1);
            if (kind != ':' && kind != '=' && kind != '!') return false;
            m_out += "(?";
            m_out += kind;
            m_at += 2;
            quantifiable = kind == ':';  // a look-ahead is an assertion
        } else {
            m_out += '(';
        }
        // The reading recurses per group, and the matcher compiles no deeper nesting either.
        if (++m_nesting > kMaxNesting) return false;
        if (!disjunction() || peek() != ')' || atEnd()) return false;
        --m_nesting;
        ++m_at;
        m_out += ')';
        return true;
    }

    // A decimal number at the reading position, saturated; false when there is none.
    bool number(uint32_t& value) {
        if (!isDigit(peek()) || atEnd()) return false;
        value = 0;
        while (!atEnd() && isDigit(peek())) {
            value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(peek() - '0'), 1u << 30);
            ++m_at;
        }
        return true;
    }

    bool quantifier(bool quantifiable) {
        const char c = peek();
        if (atEnd() || (c != '*' && c != '+' && c != '?' && c != '{')) return true;
        if (!quantifiable) return false;
        if (c == '{') {
            ++m_at;
            uint32_t min = 0;
            if (!number(min)) return false;
            bool bounded = true;
            uint32_t max = min;
            if (peek() == ',' && !atEnd()) {
                ++m_at;
                bounded = number(max);
            }
            if (peek() != '}' || atEnd()) return false;
            ++m_at;
            if (bounded && max < min) return false;
            // No value is longer than kMaxFormatInput, so counts beyond it all mean the same;
            // the matcher would refuse the larger ones.
            constexpr uint32_t kCap = kMaxFormatInput + 1;
            m_out += '{' + std::to_string(std::min(min, kCap));
            if (!bounded || max > kCap)
                m_out += ',';
            else if (max != min)
                m_out += ',' + std::to_string(max);
            m_out += '}';
        } else {
            ++m_at;
            m_out += c;
        }
        if (peek() == '?' && !atEnd()) {
            ++m_at;
            m_out += '?';
        }
        const char next = peek();
        // A quantifier cannot be quantified (nor made possessive).
        return atEnd() || (next != '*' && next != '+' && next != '?' && next != '{');
    }

    // Whether byte c may follow a backslash as itself: ECMAScript refuses the characters that
    // may continue an identifier (letters, digits, "_", and their Latin-1 kin).
    static bool identityEscape(unsigned char c) {
        if (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '_')
            return false;
        if (c < 0x80) return true;
        return !(c == 0xAA || c == 0xB5 || c == 0xB7 || c == 0xBA ||
                 (c >= 0xC0 && c != 0xD7 && c != 0xF7));
    }

    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hexDigits(size_t count, uint32_t& value) {
        value = 0;
        for (size_t d = 0; d < count; ++d) {
            const int digit = m_at + d < m_text.size() ? hexValue(m_text[m_at + d]) : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        m_at += count;
        return true;
    }

    // A character escape after the backslash (the escapes shared by atoms and classes).
    bool characterEscape(uint32_t& value) {
        const unsigned char c = static_cast<unsigned char>(peek());
        if (atEnd()) return false;
        ++m_at;
        switch (c) {
            case 'f':
                value = '\f';
                return true;
            case 'n':
                value = '\n';
                return true;
            case 'r':
                value = '\r';
                return true;
            case 't':
                value = '\t';
                return true;
            case 'v':
                value = '\v';
                return true;
            case 'c': {
                const unsigned char letter = static_cast<unsigned char>(peek());
                if (atEnd() || !isLetter(static_cast<char>(letter))) return false;
                ++m_at;
                value = letter % 32;
                return true;
            }
            case 'x':
                return hexDigits(2, value);
            case 'u':
                return hexDigits(4, value);
            case '0':
                if (isDigit(peek()) && !atEnd()) return false;
                value = 0;
                return true;
            default:
                if (!identityEscape(c)) return false;
                value = c;
                return true;
        }
    }

    bool atomEscape(bool& quantifiable) {
        ++m_at;
        const char c = peek();
        if (atEnd()) return false;
        if (c == 'b' || c == 'B') {
            ++m_at;
            m_out += '\\';
            m_out += c;
            quantifiable = false;
            return true;
        }
        if (std::strchr("dDwWsS", c) != nullptr) {
            ++m_at;
            m_out += '\\';
            m_out += c;
            return true;
        }
        if (c >= '1' && c <= '9') {
            uint32_t group = 0;
            number(group);
            if (group > static_cast<uint32_t>(m_groups)) return false;
            m_out += "\\g{" + std::to_string(group) + '}';
            return true;
        }
        uint32_t value = 0;
        if (!characterEscape(value)) return false;
        emitCharacter(value);
        return true;
    }

    bool classAtom(ClassAtom& atom) {
        const char c = peek();
        ++m_at;
        if (c != '\\') {
            atom.character = static_cast<unsigned char>(c);
            return true;
        }
        const char e = peek();
        if (atEnd()) return false;
        if (std::strchr("dDwWsS", e) != nullptr) {
            ++m_at;
            atom.classEscape = e;
            return true;
        }
        if (e == 'b') {
            ++m_at;
            atom.character = '\b';
            return true;
        }
        if (e == '-') {  // a minus sign needs no escape to stand for itself
            ++m_at;
            atom.character = '-';
            return true;
        }
        if (e >= '1' && e <= '9') return false;  // a back reference is no character
        return characterEscape(atom.character);
    }

    void emitClassRange(uint32_t low, uint32_t high) {
        if (low > 0xFF) return;  // beyond every byte
        high = std::min<uint32_t>(high, 0xFF);
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, low == high ? "\\x{%02x}" : "\\x{%02x}-\\x{%02x}",
                      static_cast<unsigned>(low), static_cast<unsigned>(high));
        m_members += buffer;
    }

    bool characterClass() {
        ++m_at;
        const bool negated = peek() == '^' && !atEnd();
        if (negated) ++m_at;
        m_members.clear();
        while (true) {
            if (atEnd()) return false;
            if (peek() == ']') break;
            ClassAtom first;
            if (!classAtom(first)) return false;
            if (peek() == '-' && !atEnd() && peek(1) != ']' && m_at + 1 < m_text.size()) {
                ++m_at;
                ClassAtom last;
                if (!classAtom(last)) return false;
                if (first.classEscape != 0 || last.classEscape != 0) return false;
                if (first.character > last.character) return false;
                emitClassRange(first.character, last.character);
            } else if (first.classEscape != 0) {
                m_members += '\\';
                m_members += first.classEscape;
            } else {
                emitClassRange(first.character, first.character);
            }
        }
        ++m_at;
        // An empty class matches nothing, its negation any character.
        if (m_members.empty())
            m_out += negated ? "[\\x{00}-\\x{ff}]" : kNothing;
        else
            m_out += (negated ? "[^" : "[") + m_members + ']';
        return true;
    }

    const std::string& m_text;
    size_t m_at = 0;
    int m_groups = 0;
    int m_nesting = 0;
    std::string m_out;
    std::string m_members;
};

// Whether the whole of subject matches pattern, an ECMAScript pattern over bytes. A pattern that
// ECMAScript refuses, or that does not compile, matches nothing.
bool matchesWhole(const std::string& subject, const std::string& pattern) {
    std::string translated;
    if (!EcmaScriptPattern::translate(pattern, translated)) return false;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // An end anchor means the end of the value; an unset back reference matches empty.
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(),
                      PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF | PCRE2_NEVER_UTF |
                          PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C,
                      &error, &errorOffset, nullptr));
    if (!code) return false;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> matchContext(
        pcre2_match_context_create(nullptr));
    if (!data || !matchContext) return false;
    pcre2_set_match_limit(matchContext.get(), kMatchLimit);
    pcre2_set_heap_limit(matchContext.get(), kHeapLimitKiB);
    const int rc =
        pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                    PCRE2_ANCHORED | PCRE2_ENDANCHORED, data.get(), matchContext.get());
    return rc >= 0;
}

}  // namespace

bool CheckNotEmpty(std::string& errorText, const std::string& fieldName, const std::string& value) {
    errorText.clear();
    if (!value.empty()) return true;
    errorText = FormatString("%s can't be empty!", fieldName.c_str());
    return false;
}

bool CheckFieldExist(std::string& errorText, const IJSONStruct& record,
                     const std::string& fieldName, bool report) {
    errorText.clear();
    if (record.presentKeys.count(fieldName) != 0) return true;
    if (report) errorText = FormatString("%s field not exist!", fieldName.c_str());
    return false;
}

bool CheckFieldsExist(std::string& errorText, const IJSONStruct& record,
                      const std::vector<std::string>& fieldNames) {
    errorText.clear();
    for (const auto& name : fieldNames) {
        if (record.presentKeys.count(name) == 0) {
            errorText = FormatString("%s field not exist!", name.c_str());
            return false;
        }
    }
    return true;
}

bool CheckAnyFieldExist(std::string& errorText, const IJSONStruct& record) {
    errorText.clear();
    if (!record.presentKeys.empty()) return true;
    errorText = "no field exist!";
    return false;
}

bool CheckFormat(std::string& errorText, const std::string& fieldName, const std::string& value,
                 const std::string& pattern) {
    if (!CheckNotEmpty(errorText, fieldName, value)) return false;
    errorText.clear();
    const std::string local = Fundra::UTF8ToLocal(value);
    if (local.size() <= kMaxFormatInput && matchesWhole(local, pattern)) return true;
    errorText = FormatString("%s not match format!", fieldName.c_str());
    return false;
}

bool CheckInvalidChar(std::string& errorText, const std::string& fieldName,
                      const std::string& value) {
    if (Fundra::StringUtil::StringEraseInvalidChar(value) == value) return true;
    errorText = FormatString(kInvalidCharMessage, fieldName.c_str());
    return false;
}

bool CheckNameLength(std::string& errorText, const std::string& fieldName, const std::string& value,
                     uint32_t maxLength) {
    if (!CheckNotEmpty(errorText, fieldName, value)) return false;
    if (!CheckInvalidChar(errorText, fieldName, value)) return false;
    if (Fundra::UTF8ToLocal(value).size() <= maxLength) return true;
    errorText = FormatString("%s length is greater than %d.", fieldName.c_str(),
                             static_cast<int32_t>(maxLength));
    return false;
}

}  // namespace protocol
