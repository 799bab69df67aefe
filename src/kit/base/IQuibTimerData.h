#pragma once
// Read access to a wall-clock timer record, with the two changes its holders may make.
#include <string>

#include "kernel/interfaces/IGameClock.h"

namespace kit {

class IQuibTimerData {
public:
    using DateTime = kernel::LocalDateTime;
    using TimeSpan = kernel::ClockTicks;

    virtual ~IQuibTimerData() = default;
    virtual bool IsTiming() const = 0;
    virtual DateTime TargetTime() const = 0;
    virtual TimeSpan IntervalTime() const = 0;
    virtual bool IsTargetReached() const = 0;
    virtual int FinishCount() const = 0;
    // With the flag set, a running timer keeps its start and gets the new length.
    virtual void ChangeInterval(TimeSpan pInterval, bool pIsChangeTagetTime) = 0;
    virtual void ChangeNotificationText(std::string pNotificationText) = 0;
};

}  // namespace kit
