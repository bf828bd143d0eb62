#include <Fundra/TimeUtil.h>

#include <cctype>
#include <ctime>

namespace Fundra {
namespace TimeUtil {

std::string TimeT2StrDatetime(TimeT secondsSince1970) {
    const time_t value = static_cast<time_t>(secondsSince1970);
    struct tm local {};
    if (localtime_r(&value, &local) == nullptr) {
        return std::string();
    }
    char text[64];
    const size_t length = strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++m_pos;
        return true;
    }
    // Exactly count decimal digits.
    bool Number(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
            ++m_pos;
        }
        return true;
    }
    void SkipDigits() {
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++m_pos;
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

TimeT ISODatetime2TimeT(const std::string& iso) {
    Reader in(iso);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.Number(4, year)) return 0;
    const bool extended = in.Take('-');
    if (!in.Number(2, month)) return 0;
    if (extended && !in.Take('-')) return 0;
    if (!in.Number(2, day)) return 0;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;

    if (!in.AtEnd() && (in.Take('T') || in.Take('t') || in.Take(' '))) {
        if (!in.Number(2, hour)) return 0;
        if (extended && !in.Take(':')) return 0;
        if (!in.Number(2, minute)) return 0;
        if (extended ? in.Take(':') : std::isdigit(static_cast<unsigned char>(in.Peek()))) {
            if (!in.Number(2, second)) return 0;
            if (in.Take('.') || in.Take(',')) {
                int digit = 0;
                if (!in.Number(1, digit)) return 0;
                in.SkipDigits();  // whole seconds only
            }
        }
        if (hour > 23 || minute > 59 || second > 60) return 0;
    }

    bool hasOffset = false;
    int64_t offsetSeconds = 0;
    if (in.Take('Z') || in.Take('z')) {
        hasOffset = true;
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        const int sign = in.Take('-') ? -1 : 1;
        in.Take('+');
        int offsetHour = 0, offsetMinute = 0;
        if (!in.Number(2, offsetHour)) return 0;
        if (in.Take(':')) {
            if (!in.Number(2, offsetMinute)) return 0;
        } else if (!in.AtEnd() && !in.Number(2, offsetMinute)) {
            return 0;
        }
        if (offsetHour > 23 || offsetMinute > 59) return 0;
        hasOffset = true;
        offsetSeconds = sign * (offsetHour * 3600 + offsetMinute * 60);
    }
    if (!in.AtEnd()) return 0;

    if (hasOffset) {
        const int64_t days = DaysFromCivil(year, month, day);
        return days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    }
    struct tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone rules decide
    const time_t value = mktime(&local);
    return value == static_cast<time_t>(-1) ? 0 : static_cast<TimeT>(value);
}

}  // namespace TimeUtil
}  // namespace Fundra
