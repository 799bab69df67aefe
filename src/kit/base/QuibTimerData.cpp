/*
 * Runs the timer record and converts its times to and from text. Starting, finishing and changing
 * the timer only set fields; nothing counts down, and IsTargetReached compares the stored target
 * with a fresh Now. All times are whole ticks, which the text forms split into days, clock and
 * fraction. The parsers work by eating text from the front: each Take helper removes what it
 * accepted, and a parse succeeds only when nothing is left over.
 */
#include "kit/base/QuibTimerData.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/Time.h"

namespace kit {

namespace {

using std::chrono::duration_cast;
using Ticks = IQuibTimerData::TimeSpan;

// One tick is 100 nanoseconds, so the seventh fraction digit of the text forms stands for exactly
// one tick.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// The longest span the text form holds.
constexpr int64_t kMaxDays = 10'675'199;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Reads 1 to maxDigits digits at the front of text; nothing when there are none or more.
std::optional<int64_t> TakeNumber(std::string_view& text, size_t maxDigits) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // The whole run of digits is measured first, so a run that is too long fails instead of being
    // cut: "123" with a maximum of 2 gives nothing. On failure text is not moved.
    if (digits == 0 || digits > maxDigits) return std::nullopt;
    int64_t value = 0;
    // The run holds digits only and callers allow at most eight, so the conversion cannot fail or
    // overflow and its result code is ignored.
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// hh:mm[:ss[.fffffff]] as ticks.
std::optional<int64_t> TakeClock(std::string_view& text, int64_t hours) {
    // The caller has already read the hours, because ParseTimeSpan must see what follows the first
    // number to know its meaning. Text therefore starts at the colon here, and the hours are
    // range-checked below for both parsers.
    const auto minutes = TakeChar(text, ':') ? TakeNumber(text, 2) : std::nullopt;
    if (hours > 23 || !minutes || *minutes > 59) return std::nullopt;
    int64_t seconds = 0;
    int64_t fraction = 0;
    if (TakeChar(text, ':')) {
        const auto s = TakeNumber(text, 2);
        if (!s || *s > 59) return std::nullopt;
        seconds = *s;
        if (TakeChar(text, '.')) {
            const size_t before = text.size();
            const auto f = TakeNumber(text, 7);
            if (!f) return std::nullopt;
            fraction = *f;
            // Pads the fraction to seven digits. The count comes from the consumed text, so
            // leading zeros matter: ".5" becomes 5,000,000 ticks and ".05" becomes 500,000.
            for (size_t digits = before - text.size(); digits < 7; ++digits) fraction *= 10;
        }
    }
    return ((hours * 60 + *minutes) * 60 + seconds) * kTicksPerSecond + fraction;
}

}  // namespace

QuibTimerData::QuibTimerData(TimeSpan interval, std::string notificationText)
    : intervalTime_(interval), notificationText_(std::move(notificationText)) {}

QuibTimerData::DateTime QuibTimerData::Now() {
    // Read once, so that the offset is the one in force at the very instant it is added to.
    const auto utc = eng::WallClock::Now();
    return DateTime{
        duration_cast<Ticks>(utc.time_since_epoch() + eng::WallClock::LocalOffset(utc))};
}

// Equality counts as reached, so a zero interval or ReachTargetNow takes effect without waiting
// for the clock to move.
bool QuibTimerData::IsTargetReached() const { return !isTiming_ || Now() >= targetTime_; }

void QuibTimerData::SetIntervalString(std::string_view text) {
    if (auto span = ParseTimeSpan(text)) intervalTime_ = *span;
}

bool QuibTimerData::StartTimer() {
    isTiming_ = true;
    targetTime_ = Now() + intervalTime_;
    return true;
}

void QuibTimerData::FinishTimer() {
    // Neither the running state nor the target is checked: every call adds to the count, so the
    // holder decides when a run is done.
    isTiming_ = false;
    targetTime_ = Now();
    ++finishCount_;
}

void QuibTimerData::ReachTargetNow() { targetTime_ = Now(); }

void QuibTimerData::ChangeInterval(TimeSpan pInterval, bool pIsChangeTagetTime) {
    // Must run before intervalTime_ is overwritten, as taking off the old interval recovers the
    // start. A 30-minute run begun at 12:00 and changed to 45 minutes moves from 12:30 to 12:45; a
    // shorter interval may put the target in the past.
    if (pIsChangeTagetTime && isTiming_) targetTime_ = targetTime_ - intervalTime_ + pInterval;
    intervalTime_ = pInterval;
}

void QuibTimerData::ChangeNotificationText(std::string pNotificationText) {
    notificationText_ = std::move(pNotificationText);
}

std::unique_ptr<QuibTimerData> QuibTimerData::Clone() const {
    // The copy begins with a finish count of 0 and an empty notification text; neither is carried
    // over.
    auto copy = std::make_unique<QuibTimerData>();
    copy->isTiming_ = isTiming_;
    copy->SetIntervalString(IntervalString());
    copy->targetTime_ = targetTime_;
    return copy;
}

std::string QuibTimerData::TimeSpanText(TimeSpan span) {
    int64_t ticks = span.count();
    std::string text;
    if (ticks < 0) {
        text = "-";
        ticks = -ticks;
    }
    const int64_t days = ticks / kTicksPerDay;
    const int64_t inDay = ticks % kTicksPerDay;
    const int64_t seconds = inDay / kTicksPerSecond;
    const int64_t fraction = inDay % kTicksPerSecond;
    char buffer[64];
    // Days appear only when there are some, and the fraction only when it is not zero, then with
    // all seven digits: a day and 4.5 seconds gives "1.00:00:04.5000000".
    if (days != 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    text += buffer;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

std::optional<QuibTimerData::TimeSpan> QuibTimerData::ParseTimeSpan(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeChar(text, '-');
    // What follows decides what this number means: "5" is five days, "5:30" is five and a half
    // hours, and "5.06:30" is five days, six and a half hours.
    const auto first = TakeNumber(text, 8);
    if (!first) return std::nullopt;
    int64_t ticks = 0;
    if (text.empty()) {
        if (*first > kMaxDays) return std::nullopt;
        ticks = *first * kTicksPerDay;
    } else if (TakeChar(text, '.')) {
        const auto hours = TakeNumber(text, 2);
        const auto clock = hours ? TakeClock(text, *hours) : std::nullopt;
        if (*first > kMaxDays || !clock) return std::nullopt;
        ticks = *first * kTicksPerDay + *clock;
    } else {
        if (*first > 99) return std::nullopt;
        const auto clock = TakeClock(text, *first);
        if (!clock) return std::nullopt;
        ticks = *clock;
    }
    if (!text.empty()) return std::nullopt;
    // The sign covers the whole span: "-1.12:00" is minus 36 hours.
    return TimeSpan{negative ? -ticks : ticks};
}

std::string QuibTimerData::DateTimeText(DateTime value) {
    // Floor rounds towards the past, so the time within the day is never negative, even before
    // 1970: one second before that year began gives 1969-12-31 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{day};
    const int64_t inDay = (value - day).count();
    const int64_t seconds = inDay / kTicksPerSecond;
    const int64_t fraction = inDay % kTicksPerSecond;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    std::string text = buffer;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

std::optional<QuibTimerData::DateTime> QuibTimerData::ParseDateTime(std::string_view text) {
    text = Trim(text);
    const auto year = TakeNumber(text, 4);
    const auto month = TakeChar(text, '-') ? TakeNumber(text, 2) : std::nullopt;
    const auto dayOfMonth = TakeChar(text, '-') ? TakeNumber(text, 2) : std::nullopt;
    const auto hours = TakeChar(text, 'T') ? TakeNumber(text, 2) : std::nullopt;
    // Tested before hours is dereferenced below. A missing separator leaves its number empty, so
    // one test covers separators and digits alike.
    if (!year || !month || !dayOfMonth || !hours) return std::nullopt;
    const auto clock = TakeClock(text, *hours);
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*dayOfMonth)}};
    // An impossible date such as 30 February can be built but is not ok(), so it is turned away
    // before the conversion to days.
    if (!clock || !text.empty() || !date.ok()) return std::nullopt;
    return DateTime{std::chrono::local_days{date.year() / date.month() / date.day()}} +
           Ticks{*clock};
}

}  // namespace kit
