/*
 * Gives tests a clock whose reading is a plain field, so time moves only when a test assigns to
 * it. ParseTime and ToServerString work on the same UTC text form, so what one writes the other
 * reads back to the second. The saved server time is a second field, set apart from the current
 * time.
 */
#pragma once
// A game clock that stands where the test puts it, for the economy's services on the server
// clock.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "kernel/interfaces/IGameClock.h"

namespace economytest {

using kernel::LocalDateTime;
using namespace std::chrono_literals;

// Local time is UTC; a game day starts at 06:00.
struct FixedClock : kernel::IGameClock {
    LocalDateTime GetLocalTime() const override { return now; }
    std::optional<LocalDateTime> ParseTime(const std::string& text) const override {
        int y, mo, d, h, mi, s;
        // All six numbers must be read. "soon" yields none and a bare date yields three, and both
        // give nullopt, not a half-filled time.
        if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &s) != 6) {
            return std::nullopt;
        }
        const std::chrono::local_days day{std::chrono::year(y) / mo / d};
        return LocalDateTime(day) + std::chrono::hours(h) + std::chrono::minutes(mi) +
               std::chrono::seconds(s);
    }
    std::string ToServerString(LocalDateTime t) const override {
        // Splitting off midnight first leaves the time of day; a fraction of a second is dropped.
        const auto day = std::chrono::floor<std::chrono::days>(t);
        const std::chrono::year_month_day ymd{day};
        const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(t - day)};
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()),
                      unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                      int(hms.minutes().count()), int(hms.seconds().count()));
        return text;
    }
    LocalDateTime GetDateStart(LocalDateTime t) const override {
        return LocalDateTime(std::chrono::floor<std::chrono::days>(t)) + 6h;
    }
    LocalDateTime PersistedServerTime() const override { return persisted; }
    LocalDateTime now;
    // The zero date stands for no saved time until a test sets one.
    LocalDateTime persisted = ZeroDate();
};

}  // namespace economytest
