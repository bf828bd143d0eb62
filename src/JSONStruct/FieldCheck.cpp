#include "JSONStruct/FieldCheck.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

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
struct CompileContextDeleter {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};

// Whether the whole of subject matches pattern, read with the callers' ECMAScript habits: an end
// anchor means the end of the text, a dot matches no line terminator, the u and x escapes are
// ECMAScript's, an unset back reference matches empty. Bytes are matched as they are (the local
// code page), so the pattern's characters are bytes too. A pattern that does not compile matches
// nothing.
bool matchesWhole(const std::string& subject, const std::string& pattern) {
    std::unique_ptr<pcre2_compile_context, CompileContextDeleter> compileContext(
        pcre2_compile_context_create(nullptr));
    if (!compileContext) return false;
    pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_ANYCRLF);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_DOLLAR_ENDONLY | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF |
                          PCRE2_NEVER_UTF | PCRE2_NEVER_BACKSLASH_C,
                      &error, &errorOffset, compileContext.get()));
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
