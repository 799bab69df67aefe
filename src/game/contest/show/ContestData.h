#pragma once
// The working data of one visit of the contest or replay scene: the chosen type and moves, the
// pose screenshot, the scene effects played, whether the show is an elimination, and the judging
// and votes the rules engine gave it. A new visit starts from a new, empty record.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/contest/show/ContestStepDict.h"
#include "game/core/ContestEffectData.h"
#include "game/core/ContestStepData.h"
#include "game/core/GameTypes.h"
#include "game/core/rules/GLDContestShowJudgeResult.h"
#include "game/core/rules/GLDContestShowVoteResult.h"

namespace game {

class ContestData {
public:
    ContestType contestType = ContestType::Flexibility;
    std::vector<ContestStepData> stepDataList;
    // The file name alone; GetLoadPath gives its place.
    std::string screenShotPath;
    std::vector<ContestEffectData> effectData;
    // Empty in an elimination show.
    std::optional<GLDContestShowJudgeResult> JudgeResult;
    std::optional<GLDContestShowVoteResult> VoteResult;

    void SetEliminationMode(bool on) { m_EliminationMode = on; }
    bool IsEliminationMode() const { return m_EliminationMode; }

    ContestStepDict GetStepDict() const { return ContestStepDict(stepDataList); }
    // The persistent data folder / "contest" / fileName.
    static std::filesystem::path GetLoadPath(const std::string& fileName);
    void AddEffectData(int index, int effectIndex, float time);

private:
    bool m_EliminationMode = false;
};

}  // namespace game
