#pragma once
// The game clock: the last time the game server reported (the base time) plus the real time that
// has passed on this device since it arrived (the counted difference), plus a developer offset.
// A new server time replaces the base and starts the difference again from zero, so "now" never
// runs ahead by the seconds counted since install. The difference is counted on the engine's
// steady clock, so setting the device's date moves nothing, while "now" keeps moving when the game
// is paused or at time scale 0. Until a server time arrives the base is the one saved at the last
// pause or quit, with its difference; on a first run with nothing saved it is the device clock,
// read once at start-up.
//
// Times are local wall-clock values without a zone; the server speaks ISO 8601 UTC texts
// ("2019-03-01T10:00:00Z"). Base and difference are saved at pause and quit. Main thread only.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/SteadyClock.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/signals/KernelSignals.h"
#include "online/sync/ISyncService.h"

namespace online {

class ServerTime : public kernel::IGameClock {
public:
    using DateTime = kernel::LocalDateTime;
    using Duration = kernel::ClockTicks;

    static constexpr const char* Tag = "ServerTime";
    static constexpr const char* TimeDiff = "ServerTime_TimeDiff";

    template <class I>
    void Inject(I& in) {
        in(syncService);
        in(gamePausedSignal);
        in(gameQuitSignal);
    }
    void PostConstruct() { Init(); }
    // Restores base and difference from the preferences and listens for pause and quit.
    void Init();

    // A new base time; false (fields untouched) when the text is no time.
    [[nodiscard]] bool Set(const std::string& serverTimeStr);
    DateTime GetLocalTime() const override;
    // Parse, cut to whole seconds; nothing when the text is no time.
    [[nodiscard]] static std::optional<DateTime> ToLocal(const std::string& text);
    static DateTime ToLocal(DateTime value) { return TruncateMillisecs(value); }
    std::optional<DateTime> ParseTime(const std::string& text) const override {
        return ToLocal(text);
    }
    // The server text of a local time, with the counted difference taken off.
    std::string ToServerString(DateTime localTime) const override;
    // The UTC text of a local time as it is.
    std::string ToTimeText(DateTime localTime) const override {
        return ToIsoText(ToUtc(localTime));
    }
    std::string GetAsServerString() const;
    DateTime GetDateStart(DateTime value) const override;
    std::string GetTodayStart() const;
    // Whether a new game day (from 06:00) began since the stored day; nothing when it is no time.
    [[nodiscard]] std::optional<bool> IsNewDay(const std::string& lastStoredDay);
    static DateTime TruncateMillisecs(DateTime value);
    static DateTime TruncateTime(DateTime value);
    void Refresh() override;
    // The base time saved at the last pause or quit; 0001-01-01 00:00:00 without one.
    static DateTime GetPersistedServerTime();
    DateTime PersistedServerTime() const override { return GetPersistedServerTime(); }
    Duration SkipTimeForDebug() const { return _skipTimeForDebug; }
    void SetSkipTimeForDebug(Duration offset) { _skipTimeForDebug = offset; }
    void OnGamePausedOrQuit();

    // The counted difference now.
    Duration CountedDifference() const;
    DateTime BaseTime() const { return _serverTime; }

    // Time texts. The preference form is "2019-03-01 12:00:00"; the parse also takes the server
    // form with fraction and zone ("Z", "+02:00"), which is converted to local time.
    static std::string ToPrefsText(DateTime value);
    static std::optional<DateTime> Parse(const std::string& text);
    // UTC to the server text; ".0000000" of a whole second is left out.
    static std::string ToIsoText(std::chrono::sys_time<Duration> utc);

    // The device's zone, as minutes east of UTC; a fixed zone (tests, tools) replaces it.
    static void SetFixedZone(std::optional<std::chrono::minutes> offset) { fixedZone_ = offset; }
    static DateTime ToLocalZone(std::chrono::sys_time<Duration> utc);
    static std::chrono::sys_time<Duration> ToUtc(DateTime local);

    static constexpr DateTime kUnset =
        DateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

    // Not owned: the sync service holds this clock, and an owning pointer back would keep both.
    ISyncService* syncService = nullptr;
    std::shared_ptr<kernel::GamePausedSignal> gamePausedSignal;
    std::shared_ptr<kernel::GameQuitSignal> gameQuitSignal;

private:
    void StartCounting(Duration from);
    static std::chrono::minutes ZoneOffset(std::chrono::sys_seconds utc);

    DateTime _serverTime = kUnset;
    int _newDayHour = 6;
    Duration _skipTimeForDebug{0};
    // The difference is `diffAtAnchor_` plus the steady time since `anchor_`.
    Duration diffAtAnchor_{0};
    eng::SteadyClock::Duration anchor_{0};
    static std::optional<std::chrono::minutes> fixedZone_;
};

}  // namespace online
