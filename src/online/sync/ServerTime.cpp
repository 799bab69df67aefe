/*
 * Keeps a clock made of a base time in the local zone plus the whole seconds counted since on the
 * engine's steady clock. Init takes the base from the prefs, or from the device clock when none
 * reads; Set replaces it with a time from the server and counts from zero again. Pause and quit
 * save the base and the count as a pair, which the next Init joins again. Parse brings incoming
 * text to the local zone, and ToUtc leads back for text that goes out. Init has to run before
 * times are asked for, since it sets both the base and the counting anchor.
 */
#include "online/sync/ServerTime.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "engine/Time.h"

namespace online {

using namespace std::chrono;

// While this is set it replaces the engine's offset in every conversion, for all instances and at
// any instant.
std::optional<minutes> ServerTime::fixedZone_;

namespace {

void Log(const std::string& message) {
    eng::Console::Log(std::string(ServerTime::Tag) + ": " + message);
}

// Reads `count` digits at `at`.
bool Digits(const std::string& text, std::size_t& at, std::size_t count, int& value) {
    // The position moves on only after a full read, so the calls in Parse can be chained with ||
    // and stop at the first mismatch.
    if (at + count > text.size()) return false;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + count, value);
    if (error != std::errc() || end != begin + count) return false;
    at += count;
    return true;
}

bool Expect(const std::string& text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::string TwoDigits(long long value) {
    char buffer[24];  // room for any long long, though callers pass 0..59
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

// "YYYY-MM-DD" and the time of day, with `separator` between.
template <class Clock>
std::string DateAndTime(time_point<Clock, ServerTime::Duration> value, char separator,
                        ServerTime::Duration* fraction) {
    // Floor rather than a cast keeps the time of day from going negative for moments before 1970.
    // The template lets local and UTC times share this code.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss<ServerTime::Duration> clock{value - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    if (fraction) *fraction = clock.subseconds();
    return std::string(buffer) + separator + TwoDigits(clock.hours().count()) + ":" +
           TwoDigits(clock.minutes().count()) + ":" + TwoDigits(clock.seconds().count());
}

}  // namespace

// Through the engine's wall clock, which keeps UTC in virtual time, so that a scripted run does not
// depend on the machine's zone.
minutes ServerTime::ZoneOffset(sys_seconds utc) {
    if (fixedZone_) return *fixedZone_;
    return duration_cast<minutes>(
        eng::WallClock::LocalOffset(system_clock::time_point(utc.time_since_epoch())));
}

ServerTime::DateTime ServerTime::ToLocalZone(sys_time<Duration> utc) {
    // The sum is still typed as UTC, so its count is rewrapped as a local time without changing
    // the number.
    return DateTime{(utc + ZoneOffset(floor<seconds>(utc))).time_since_epoch()};
}

sys_time<ServerTime::Duration> ServerTime::ToUtc(DateTime local) {
    // The offset at the local time read as UTC, then at the instant that gives: right except in
    // the hour a zone skips or repeats.
    const sys_time<Duration> guess{local.time_since_epoch()};
    // Suppose a zone goes from -5 h to -4 h at 07:00 UTC and the local time is 03:30. The guess of
    // 03:30 UTC still finds -5 h and gives 08:30; asking again at 08:30 finds -4 h and gives
    // 07:30, which is right. A single lookup would be an hour late.
    const sys_time<Duration> first = guess - ZoneOffset(floor<seconds>(guess));
    return guess - ZoneOffset(floor<seconds>(first));
}

std::optional<ServerTime::DateTime> ServerTime::Parse(const std::string& text) {
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, at, 4, y) || !Expect(text, at, '-') || !Digits(text, at, 2, mo) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, d)) {
        return std::nullopt;
    }
    if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
    ++at;
    if (!Digits(text, at, 2, h) || !Expect(text, at, ':') || !Digits(text, at, 2, mi) ||
        !Expect(text, at, ':') || !Digits(text, at, 2, s)) {
        return std::nullopt;
    }
    Duration fraction{0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        // A tick is a ten-millionth of a second, so the first digit is worth 1000000 ticks: ".25"
        // gives 2000000 + 500000. After the seventh digit the scale is 0, and further digits are
        // passed over without adding anything.
        int64_t scale = 1000000;
        const std::size_t start = at;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            if (scale > 0) fraction += Duration{(text[at] - '0') * scale};
            scale /= 10;
        }
        // A point with no digit after it is refused.
        if (at == start) return std::nullopt;
    }
    // Stays empty when the text names no zone, which is different from a zone of zero: "Z" leads
    // to a conversion, an empty zone does not.
    std::optional<minutes> zone;
    if (at < text.size() && text[at] == 'Z') {
        zone = minutes{0};
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int zh = 0, zm = 0;
        if (!Digits(text, at, 2, zh) || !Expect(text, at, ':') || !Digits(text, at, 2, zm))
            return std::nullopt;
        zone = minutes{sign * (zh * 60 + zm)};
    }
    // Anything left over after the zone makes the whole text unreadable.
    if (at != text.size()) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // The calendar check refuses dates such as 30 February; a leap second written as 60 is refused
    // too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const Duration clock = hours{h} + minutes{mi} + seconds{s} + fraction;
    const local_days localDay{date};
    const DateTime written = DateTime{localDay.time_since_epoch() + clock};
    // Text without a zone is taken as local time already. The prefs text relies on this to come
    // back with the same reading.
    if (!zone) return written;
    // Taking the written offset away gives UTC: 10:00 at +02:00 is 08:00 UTC, which is then moved
    // to the local zone.
    return ToLocalZone(sys_time<Duration>{written.time_since_epoch() - *zone});
}

// Writes no zone and no fraction, so Parse returns the same local reading cut to whole seconds.
std::string ServerTime::ToPrefsText(DateTime value) {
    return DateAndTime(TruncateMillisecs(value), ' ', nullptr);
}

std::string ServerTime::ToIsoText(sys_time<Duration> utc) {
    Duration fraction{0};
    const std::string text = DateAndTime(utc, 'T', &fraction);
    if (fraction.count() == 0) return text + "Z";
    char digits[16];
    // Seven digits match the tick, so leading zeros count: 2500000 ticks become ".2500000" and 25
    // become ".0000025".
    std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction.count()));
    return text + digits + "Z";
}

void ServerTime::Init() {
    const std::string stored = data::QxPlayerPrefs::GetValue(Tag, std::string());
    const auto restored = Parse(stored);
    // Without a saved base the device clock stands in until the server speaks.
    _serverTime =
        restored ? *restored : ToLocalZone(time_point_cast<Duration>(eng::WallClock::Now()));
    if (!stored.empty() && !restored) Log("Init - stored server time does not read: " + stored);
    // The saved seconds belong to the saved base and are ignored without it. Counting is anchored
    // at this moment, so the time between the save and this start is not added.
    StartCounting(seconds{restored ? data::QxPlayerPrefs::GetValue(TimeDiff, 0) : 0});
    Log("Init - Set server time to: " + ToPrefsText(_serverTime) +
        " Set time diff to: " + std::to_string(duration_cast<seconds>(diffAtAnchor_).count()));
    if (gamePausedSignal) gamePausedSignal->AddListener([this] { OnGamePausedOrQuit(); });
    if (gameQuitSignal) gameQuitSignal->AddListener([this] { OnGamePausedOrQuit(); });
}

// Both fields change together: the count is the starting amount plus what has passed since the
// anchor.
void ServerTime::StartCounting(Duration from) {
    diffAtAnchor_ = from;
    anchor_ = eng::SteadyClock::Now();
}

ServerTime::Duration ServerTime::CountedDifference() const {
    // Whole seconds, so a local time taken back to the server's scale keeps its own fraction.
    return diffAtAnchor_ +
           duration_cast<Duration>(floor<seconds>(eng::SteadyClock::Now() - anchor_));
}

bool ServerTime::Set(const std::string& serverTimeStr) {
    const auto parsed = Parse(serverTimeStr);
    // A text that does not parse leaves the base and the running count as they were.
    if (!parsed) {
        eng::Console::LogError(std::string(Tag) + ": not a time: \"" + serverTimeStr + "\"");
        return false;
    }
    _serverTime = *parsed;
    // The new base already is the present time, so seconds counted for the old one must not be
    // added to it.
    StartCounting(Duration{0});
    Log("ServerTime.Set: serverTime=" + ToPrefsText(_serverTime) + " timeDiff=0");
    return true;
}

ServerTime::DateTime ServerTime::GetLocalTime() const {
    return TruncateMillisecs(_serverTime + CountedDifference() + _skipTimeForDebug);
}

std::optional<ServerTime::DateTime> ServerTime::ToLocal(const std::string& text) {
    const auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    return TruncateMillisecs(*parsed);
}

std::string ServerTime::ToServerString(DateTime localTime) const {
    // Takes the counted seconds off before the change to UTC. With a base of 10:00:00 and 90 s
    // counted, a local 10:01:30 goes out as 10:00:00 in UTC terms.
    return ToIsoText(ToUtc(localTime - CountedDifference()));
}

std::string ServerTime::GetAsServerString() const { return ToIsoText(ToUtc(GetLocalTime())); }

ServerTime::DateTime ServerTime::GetDateStart(DateTime value) const {
    return floor<days>(value) + hours{_newDayHour};
}

std::string ServerTime::GetTodayStart() const {
    return ToIsoText(ToUtc(GetDateStart(GetLocalTime())));
}

std::optional<bool> ServerTime::IsNewDay(const std::string& lastStoredDay) {
    const auto last = Parse(lastStoredDay);
    if (!last) return std::nullopt;
    const DateTime now = GetLocalTime();
    // This write outlasts the call: GetDateStart and GetTodayStart use hour 6 from here on.
    _newDayHour = 6;
    const DateTime dayStart = GetDateStart(now);
    const auto wholeDays = duration_cast<days>(dayStart - *last).count();  // towards zero
    if (wholeDays > 1) return true;
    if (wholeDays == 1) return hh_mm_ss<Duration>{now - floor<days>(now)}.hours().count() > 6;
    return false;
}

// Rounds down to the whole second, before 1970 as well.
ServerTime::DateTime ServerTime::TruncateMillisecs(DateTime value) { return floor<seconds>(value); }

ServerTime::DateTime ServerTime::TruncateTime(DateTime value) {
    // The result is noon of that day, not midnight.
    return floor<days>(value) + hours{12};
}

void ServerTime::Refresh() {
    if (syncService) syncService->GetServerTime();
}

// Gives the saved base alone, without the seconds saved beside it, and kUnset when the stored text
// does not read.
ServerTime::DateTime ServerTime::GetPersistedServerTime() {
    const auto stored = Parse(data::QxPlayerPrefs::GetValue(Tag, std::string()));
    return stored ? *stored : kUnset;
}

void ServerTime::OnGamePausedOrQuit() {
    const auto secondsCounted =
        static_cast<int>(duration_cast<seconds>(CountedDifference()).count());
    Log("OnGamePaused - Saving Server Time " + ToPrefsText(_serverTime) +
        " ,time difference: " + std::to_string(secondsCounted));
    // The base is written unchanged with its count beside it. A base of 10:00:00 with 90 is
    // restored as 10:01:30; saving the advanced time here would make Init add the 90 s twice. The
    // running count is not reset, so the clock goes on after a pause.
    data::QxPlayerPrefs::SetValue(Tag, ToPrefsText(_serverTime));
    data::QxPlayerPrefs::SetValue(TimeDiff, secondsCounted);
    data::QxPlayerPrefs::Save();
}

}  // namespace online
