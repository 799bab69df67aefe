#pragma once
// The contest's progress from one show to the next, kept in the role record: a lost show owing an
// elimination, the rival of that elimination, the mode chosen after a loss, the ladder to show,
// the unlocks already celebrated and the stage device test.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class ContestMode : int32_t {
    Contest = 0,
    Photo = 1,
    None = 2,
};

struct ContestSaveData {
    bool showRank = false;
    bool contestFiled = false;
    bool contestFiled_first = false;
    int32_t eliminationIndex = 0;
    ContestMode contestMode = ContestMode::Contest;
    std::vector<std::string> stepPlayedList;
    std::vector<int32_t> stepIndexPlayedList;
    bool IsHighDevice = false;
    bool IsDeviceInit = false;

    template <class V>
    void Fields(V& v) {
        v("showRank", showRank);
        v("contestFiled", contestFiled);
        v("contestFiled_first", contestFiled_first);
        v("eliminationIndex", eliminationIndex);
        v("contestMode", contestMode);
        v("stepPlayedList", stepPlayedList);
        v("stepIndexPlayedList", stepIndexPlayedList);
        v("IsHighDevice", IsHighDevice);
        v("IsDeviceInit", IsDeviceInit);
    }

    // The progress of a new career; the celebrated unlocks stay.
    void Init();
    // Forgets the celebrated unlocks; only a new role record does.
    void InitStepList();

    bool IsContestFailed() const { return contestFiled; }
    void SetContestFailed(bool failed) { contestFiled = failed; }
    // Between the player's first loss and the end of the elimination that follows it.
    bool IsInFirstFailed() const { return contestFiled && !contestFiled_first; }
    void SetFirstFailedFinished() { contestFiled_first = true; }
    // Each key or level is kept once.
    void AddPlayedStep(const std::string& key);
    void AddPlayedStep(int32_t level);
    bool IsStepPlayed(const std::string& key) const;
    bool IsStepPlayed(int32_t level) const;
};

}  // namespace game
