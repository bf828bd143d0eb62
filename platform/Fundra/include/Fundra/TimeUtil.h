#pragma once

#include <cstdint>
#include <string>

namespace Fundra {
namespace TimeUtil {

using TimeT = int64_t;

// Local time of the given seconds since 1970-01-01 UTC, as "YYYY-MM-DD HH:MM:SS".
std::string TimeT2StrDatetime(TimeT secondsSince1970);

// Seconds since 1970 of an ISO 8601 date-time: "YYYY-MM-DD", optionally followed by 'T' (or a
// blank) and "HH:MM[:SS[.fraction]]", optionally followed by "Z" or an offset "+HH:MM", "+HHMM"
// or "+HH" (or '-'). Without an offset the text is local time. The compact forms
// "YYYYMMDDTHHMMSS[Z]" are read too. Text that is not such a date-time, or names a day or time
// that does not exist, gives 0.
TimeT ISODatetime2TimeT(const std::string& iso);

}  // namespace TimeUtil
}  // namespace Fundra
