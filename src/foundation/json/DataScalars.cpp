/*
 * Converts dates, times, offsets and GUIDs to fixed text and checks the dates it builds. A
 * calendar date becomes a day count, scaled to ticks in the constructor; printing splits the ticks
 * into days and a rest and turns the days back into year, month and day. Both directions count
 * years from 1 March, which puts the leap day at the end of a year, and they must remain exact
 * inverses of each other.
 */
#include "foundation/json/DataScalars.h"

#include <cstdio>

#include "foundation/json/DataErrors.h"

namespace foundation::json {

namespace {

constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerSecond * 60;
constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as part of the year before. The only caller has already refused
    // years below 1, so y is never negative and plain division finds the era.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    // March is month 0 here and (153 * m + 2) / 5 is the number of days before month m: 31 for
    // April, 61 for May. For 0001-01-01 the result is 306, which the subtraction below brings to
    // day 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days separate 0000-03-01, the era origin, from 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

struct CivilDate {
    int year, month, day;
};

CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era only: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromCivil: day 306 gives mp = 10, hence day 1 of month 1,
    // and the year goes up by one.
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const int year = static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// hh:mm:ss and, when there are any, seven fraction digits.
std::string FormatTimeOfDay(std::int64_t ticks) {
    char buffer[32];
    // Both callers pass the remainder of a whole day, so hours stays below 24 without a modulo.
    const auto hours = static_cast<int>(ticks / TicksPerHour);
    const auto minutes = static_cast<int>(ticks / TicksPerMinute % 60);
    const auto seconds = static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60);
    const auto fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    if (fraction == 0) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, seconds);
    } else {
        // The zero padding carries the value: 5 ticks must read ".0000005", not ".5".
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%07d", hours, minutes, seconds,
                      fraction);
    }
    return buffer;
}

}  // namespace

std::string TimeSpan::ToString() const {
    // The magnitude of the most negative span does not fit int64_t; work unsigned.
    const bool negative = ticks_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    // Minus one and a half days has the magnitude 1'296'000'000'000, which splits into 1 day and
    // 12 hours and prints as "-1.12:00:00".
    const std::uint64_t days = magnitude / TicksPerDay;
    std::string text = negative ? "-" : "";
    if (days != 0) text += std::to_string(days) + ".";
    return text + FormatTimeOfDay(static_cast<std::int64_t>(magnitude % TicksPerDay));
}

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw OutOfRangeError("date-time ticks out of range", "ticks");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth uses it as a table index; the short-circuit order has
    // to stay.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw OutOfRangeError("no such date or time", "date");
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TicksPerHour +
             minute * TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

std::string DateTime::ToString() const {
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT", date.year, date.month, date.day);
    return buffer + FormatTimeOfDay(ticks_ % TimeSpan::TicksPerDay);
}

std::string DateTimeOffset::ToString() const {
    // Dividing first cuts off anything below a minute and brings the value far from the int64_t
    // limits, so the negation below cannot overflow.
    const std::int64_t minutes = offset_.Ticks() / TicksPerMinute;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    return local_.ToString() + buffer;
}

std::string Guid::ToString() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes_[i] >> 4];
        text += hex[bytes_[i] & 0xF];
    }
    return text;
}

}  // namespace foundation::json
