#include <Kovrel/JSONStruct/FieldCheck.h>

#include <string>

#include "EcmaScriptRegex.h"
#include "Fundra/Log.h"
#include "Fundra/StringUtil.h"

namespace protocol {

namespace {

using Fundra::StringUtil::FormatString;

// The message names the invalid characters; its quotation mark is GBK's A1 B0.
const char kInvalidCharMessage[] = "%s contain invalid char [/:*?\xA1\xB0<>|].";

// No field that a pattern checks comes near this length; a longer value is not matched but fails.
constexpr size_t kMaxFormatInput = 4096;

// Whether the whole of value (in the local code page) matches pattern, an ECMAScript pattern
// over bytes. A pattern that ECMAScript refuses matches nothing. A value the check cannot decide
// fails as well, but is logged, so that a valid value refused this way can be told from one that
// does not match.
bool matchesWhole(const std::string& fieldName, const std::string& value,
                  const std::string& pattern) {
    std::string why;
    if (value.size() > kMaxFormatInput) {
        why = FormatString("the value is longer than %zu bytes", kMaxFormatInput);
    } else {
        const regex::Answer answer = regex::MatchWhole(value, pattern, &why);
        if (answer != regex::Answer::Undecided) return answer == regex::Answer::Match;
    }
    FUNDRA_LOG_WARN("The format of %s cannot be checked (%s); the value is refused.",
                    fieldName.c_str(), why.c_str());
    return false;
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
    if (matchesWhole(fieldName, Fundra::UTF8ToLocal(value), pattern)) return true;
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
