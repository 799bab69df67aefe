#pragma once
// The kit's restartable wall-clock timer record: whether it runs, when it ends, its interval,
// how many runs were finished, and a notification text. Plain data that its holder checks each
// frame; "now" is the engine's wall clock in local time. Saved as JSON by "IsTiming",
// "TargetTime" (local "yyyy-MM-ddTHH:mm:ss[.fffffff]"), "IntervalString" (the time-span text
// "[-][d.]hh:mm:ss[.fffffff]", which restores the interval), "FinishCount" and
// "NotificationText".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/base/IQuibTimerData.h"

namespace kit {

class QuibTimerData : public IQuibTimerData {
public:
    QuibTimerData() = default;
    QuibTimerData(TimeSpan interval, std::string notificationText);

    template <class V>
    void Fields(V& v) {
        v("IsTiming", isTiming_);
        std::string target = DateTimeText(targetTime_);
        v("TargetTime", target);
        if (auto parsed = ParseDateTime(target)) targetTime_ = *parsed;
        std::string interval = IntervalString();
        v("IntervalString", interval);
        SetIntervalString(interval);
        v("FinishCount", finishCount_);
        v("NotificationText", notificationText_);
    }

    // The engine's wall clock as a local date and time.
    static DateTime Now();

    bool IsTiming() const override { return isTiming_; }
    DateTime TargetTime() const override { return targetTime_; }
    TimeSpan IntervalTime() const override { return intervalTime_; }
    // True while not running; otherwise whether now has reached the target.
    bool IsTargetReached() const override;
    int FinishCount() const override { return finishCount_; }
    const std::string& NotificationText() const { return notificationText_; }

    std::string IntervalString() const { return TimeSpanText(intervalTime_); }
    // Text that does not parse leaves the interval as it is.
    void SetIntervalString(std::string_view text);

    // Runs from now for the interval (again from now when already running).
    bool StartTimer();
    void FinishTimer();
    // The target becomes now; a running timer is reached at once.
    void ReachTargetNow();
    void ChangeTarget(DateTime pDateTime) { targetTime_ = pDateTime; }
    // Later for a positive span.
    void ChangeTarget(TimeSpan pTimeSpan) { targetTime_ += pTimeSpan; }
    void ChangeInterval(TimeSpan pInterval, bool pIsChangeTagetTime) override;
    void ChangeNotificationText(std::string pNotificationText) override;
    void ResetFinishCount() { finishCount_ = 0; }
    // Whether it runs, its interval (through its text) and its target.
    std::unique_ptr<QuibTimerData> Clone() const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    static std::string TimeSpanText(TimeSpan span);
    // That form (hours, minutes and seconds in their ranges, up to seven fraction digits), also
    // "[-]d" for whole days and "[-][d.]hh:mm"; nothing for any other text.
    static std::optional<TimeSpan> ParseTimeSpan(std::string_view text);
    static std::string DateTimeText(DateTime value);
    static std::optional<DateTime> ParseDateTime(std::string_view text);

private:
    bool isTiming_ = false;
    DateTime targetTime_{};
    TimeSpan intervalTime_{0};
    int finishCount_ = 0;
    std::string notificationText_;
};

}  // namespace kit
