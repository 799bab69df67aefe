/*
 * Decides whether to ask for a rating, from values read out of the preferences at construction and
 * then kept in memory. Reaching a point runs the version check, changes the count and asks
 * ShouldShow() without using the points up; ShouldShowRateUs() asks the same question but resets
 * them on a yes. Show() and NeverShow() write their change to the preferences at once, so it holds
 * at the next start.
 */
#include "publishing/rateus/YoxaRateUsService.h"

#include <charconv>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "publishing/qxp/QxPUtils.h"

namespace publishing {

using Prefs = data::QxPlayerPrefs;

YoxaRateUsService::YoxaRateUsService(IYoxaServiceManager& /*manager*/) {
    neverShow = Prefs::GetValue(kNeverShowKey, 0) == 1;
    satisfactionPoints = Prefs::GetValue(kPointsKey, 0);
    const std::string last = Prefs::GetValue(kLastDisplayedKey, "");
    // Empty means no time was stored, which gives no warning. With no time or an unreadable one,
    // lastDisplayed keeps its default and the cool-down counts as over.
    if (!last.empty()) {
        if (auto parsed = eng::WallClock::ParseUtc(last)) {
            lastDisplayed = *parsed;
        } else {
            eng::Console::LogWarning("[RateUsService] Warning - unreadable lastDisplayed '" + last +
                                     "', cool-down ignored");
        }
    }
}

std::optional<std::vector<long long>> YoxaRateUsService::ParseVersion(const std::string& text) {
    std::vector<long long> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part =
            std::string_view(text).substr(start, dot == std::string::npos ? dot : dot - start);
        long long number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be one unsigned number: "1.12.3" gives 1, 12, 3, while "1..2",
        // "1.2b", a trailing dot or a number too large for long long gives nothing. from_chars
        // accepts a minus sign, hence the separate test.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() ||
            part.front() == '-' || part.front() == '+')
            return std::nullopt;
        parts.push_back(number);
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

int YoxaRateUsService::CompareVersions(const std::vector<long long>& a,
                                       const std::vector<long long>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // A list that has run out supplies 0: 1.2 against 1.2.1 is equal twice, then 0 < 1 gives
        // -1.
        const long long x = i < a.size() ? a[i] : 0;
        const long long y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void YoxaRateUsService::UpdateInfo() { UpdateInfo(eng::App::Version()); }

void YoxaRateUsService::UpdateInfo(const std::string& current) {
    const auto version = ParseVersion(current);
    if (!version) {
        eng::Console::LogWarning("[RateUsService] Warning - application version '" + current +
                                 "' is not of digits and dots, version check skipped");
        return;
    }
    const std::string stored = Prefs::GetValue(kLastVersionKey, "");
    const auto last = ParseVersion(stored);
    if (!last)
        eng::Console::LogWarning(
            "[RateUsService] Warning - Could not parse last version updated by rate us service");
    // Nothing stored yet, or unreadable text, counts as older. An equal or lower current version
    // changes neither the stored text nor the points.
    if (!last || CompareVersions(*last, *version) < 0) {
        Prefs::SetValue(kLastVersionKey, current);
        ResetPoints();
    }
}

void YoxaRateUsService::ResetPoints() {
    satisfactionPoints = 0;
    Prefs::SetValue(kPointsKey, 0);
}

bool YoxaRateUsService::SmallSatisfactionPointReached() {
    // The check comes before the count, or a new version would wipe the point just earned: 4
    // points become 0, then 1.
    UpdateInfo();
    ++satisfactionPoints;
    return ShouldShow(false);
}

bool YoxaRateUsService::LargeSatisfactionPointReached() {
    UpdateInfo();
    // One above the threshold, so a single large point is enough whatever was counted before.
    satisfactionPoints = satisfactionPointsThreshold + 1;
    return ShouldShow(false);
}

bool YoxaRateUsService::ShouldShow(bool resetPoints) {
    if (neverShow) {
        eng::Console::Log("ShouldShow return false since _neverShow = true");
        return false;
    }
    if (eng::WallClock::Now() - lastDisplayed < std::chrono::minutes(coolDown)) {
        eng::Console::Log("ShouldShow return false since CoolDown is not over");
        return false;
    }
    if (satisfactionPoints >= satisfactionPointsThreshold) {
        if (resetPoints) ResetPoints();
        return true;
    }
    eng::Console::Log("ShouldShow return false since _satisfactionPoints '" +
                      std::to_string(satisfactionPoints) + "' < _satisfactionPointsThreshold '" +
                      std::to_string(satisfactionPointsThreshold) + "'");
    return false;
}

void YoxaRateUsService::Show(bool /*userAction*/) {
    lastDisplayed = eng::WallClock::Now();
    Prefs::SetValue(kLastDisplayedKey, eng::WallClock::FormatUtc(lastDisplayed));
    QxPRateUs::Button();
}

void YoxaRateUsService::NeverShow() {
    neverShow = true;
    Prefs::SetValue(kNeverShowKey, 1);
}

}  // namespace publishing
