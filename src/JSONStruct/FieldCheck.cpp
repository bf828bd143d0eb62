#include "JSONStruct/FieldCheck.h"

#include <regex>

#include "Fundra/StringUtil.h"

namespace protocol {

namespace {

using Fundra::StringUtil::FormatString;

// The message names the invalid characters; its quotation mark is GBK's A1 B0.
const char kInvalidCharMessage[] = "%s contain invalid char [/:*?\xA1\xB0<>|].";

// std::regex matches by recursion, one level per character or so: a long outside value would
// run the stack out. No field that a pattern checks comes near this length.
constexpr size_t kMaxFormatInput = 4096;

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
    bool matched = false;
    const std::string local = Fundra::UTF8ToLocal(value);
    if (local.size() <= kMaxFormatInput) {
        try {
            const std::regex expression(pattern, std::regex::ECMAScript);
            matched = std::regex_match(local, expression);
        } catch (const std::regex_error&) {
            matched = false;  // a pattern that does not compile matches nothing
        }
    }
    if (matched) return true;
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
