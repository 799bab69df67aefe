#pragma once
// What the ticker reads of the economy's schedules to count down to the next gift and to the end
// of a live event. The economy provides them; without them no such timer starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kernel {

class IRewardSchedules {
public:
    // The units of a schedule's delays.
    enum class DelayUnit : int32_t { Hours = 0, Days = 1, Minutes = 2, None = 3 };

    virtual ~IRewardSchedules() = default;
    [[nodiscard]] virtual std::vector<int32_t> GetDelays(
        const std::string& rewardConfigId) const = 0;
    [[nodiscard]] virtual DelayUnit GetDelayUnit(const std::string& rewardConfigId) const = 0;
    // The index of the prize a claim would grant next; none when the schedule has no prize.
    [[nodiscard]] virtual std::optional<int32_t> NextRewardIndex(
        const std::string& rewardConfigId) const = 0;
    // The server time text of the last claim.
    [[nodiscard]] virtual std::string GetLastRewardedDate(
        const std::string& rewardConfigId) const = 0;
};

class IEventSchedules {
public:
    virtual ~IEventSchedules() = default;
    // The server time text at which the event ends; empty for an unknown event.
    [[nodiscard]] virtual std::string GetEventEndDate(const std::string& eventId) const = 0;
};

}  // namespace kernel
