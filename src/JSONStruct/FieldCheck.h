#pragma once

// The field rules that a request's Check is built from. Each takes the error text first, returns
// whether its rule holds, and on failure writes the rule's message (field name filled in).
// All but CheckRange and CheckInvalidChar empty the error text first.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Fundra/StringUtil.h"
#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {

bool CheckNotEmpty(std::string& errorText, const std::string& fieldName, const std::string& value);

template <class E>
bool CheckNotEmpty(std::string& errorText, const std::string& fieldName,
                   const std::vector<E>& value) {
    errorText.clear();
    if (!value.empty()) return true;
    errorText = Fundra::StringUtil::FormatString("%s can't be empty!", fieldName.c_str());
    return false;
}

bool CheckFieldExist(std::string& errorText, const IJSONStruct& record,
                     const std::string& fieldName, bool report);
bool CheckFieldsExist(std::string& errorText, const IJSONStruct& record,
                      const std::vector<std::string>& fieldNames);
bool CheckAnyFieldExist(std::string& errorText, const IJSONStruct& record);
// The pattern is read in ECMAScript's grammar and matched as ECMAScript matches, over the value's
// bytes in the local code page; a pattern that ECMAScript refuses matches no value. A value the
// check cannot decide within its bounds (longer than 4096 bytes, or one on which the pattern
// backtracks beyond a bound) fails as well, and the log says so.
bool CheckFormat(std::string& errorText, const std::string& fieldName, const std::string& value,
                 const std::string& pattern);
bool CheckInvalidChar(std::string& errorText, const std::string& fieldName,
                      const std::string& value);
bool CheckNameLength(std::string& errorText, const std::string& fieldName, const std::string& value,
                     uint32_t maxLength);

template <class T>
bool CheckEnum(std::string& errorText, const std::string& fieldName, const T& value,
               const std::set<T>& allowed) {
    errorText.clear();
    if (allowed.count(value) != 0) return true;
    errorText = Fundra::StringUtil::FormatString("Unknown %s value.", fieldName.c_str());
    return false;
}

template <class T>
bool CheckRange(std::string& errorText, const std::string& fieldName, T value, T min, T max) {
    if (value < min) {
        errorText = Fundra::StringUtil::FormatString("%s is lesser than %d.", fieldName.c_str(),
                                                     static_cast<int32_t>(min));
        return false;
    }
    if (value > max) {
        errorText = Fundra::StringUtil::FormatString("%s is greater than %d.", fieldName.c_str(),
                                                     static_cast<int32_t>(max));
        return false;
    }
    return true;
}

}  // namespace protocol
