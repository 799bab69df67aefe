#pragma once
// The contest's rules: traced gesture shapes become judgements and judge stars, bonuses earned
// during a show add a chance of one more star and more votes, the rivals' stars and votes follow
// the level, and each contest type and move opens at a level. The judgements of the running show
// live in memory; the bonus counts and the last show's stars are statistics of the rules record.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/core/rules/GLDContestBonusConfigData.h"
#include "game/core/rules/GLDContestCompetitorConfigData.h"
#include "game/core/rules/GLDContestGestureConfigData.h"
#include "game/core/rules/GLDContestMoveConfigData.h"
#include "game/core/rules/GLDContestShowJudgeResult.h"
#include "game/core/rules/GLDContestShowVoteResult.h"
#include "game/core/rules/GLDContestVoteConfigData.h"
#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDGestureJudgeData.h"
#include "game/core/rules/GLDTypes.h"

namespace eng {
class RandomStream;
}  // namespace eng

namespace game {

class GLDContestUnit : public GLDControlUnitBase {
public:
    static constexpr int32_t VOTE_STAR_MAX_COUNT =
        static_cast<int32_t>(GLDContestShowJudgeResult::JudgeCount);
    static constexpr std::string_view MoveConfigPath = "gld/contest_move_config";
    static constexpr std::string_view GestureConfigPath = "gld/contest_gesture_config";
    static constexpr std::string_view BonusConfigPath = "gld/contest_bonus_config";
    static constexpr std::string_view CompetitorConfigPath = "gld/contest_competitor_config";
    static constexpr std::string_view VoteConfigPath = "gld/contest_like_config";
    // The random stream the votes are drawn from, one request per vote result, so that they do
    // not move when the rest of a run draws differently.
    static constexpr std::string_view kVoteStream = "contest.votes";

    std::string_view StateKey() const override { return "GLDContestUnit"; }

    // 1 for a type without an entry.
    [[nodiscard]] int32_t GetContestUnlockLevel(ContestType contestType) const;
    // The type's move locks in move order; null for a type without an entry.
    // Owned by this unit's configuration, which is read once at start.
    [[nodiscard]] const std::vector<GLDMoveLockConfigData>* GetMoveLockConfigDatas(
        ContestType contestType) const;
    // The prompt ids the current level allows.
    [[nodiscard]] std::vector<int32_t> GetPossibleGestures() const;

    // Judges one traced shape (its score as a whole number) and records it for the show.
    GLDGestureJudgeType CommitGesturePerformance(int32_t performance, int32_t shapeId);
    // The stars of the show's average performance at the level; 0 when nothing was judged.
    [[nodiscard]] int32_t GetPlayerJudgeStars(int32_t level) const;
    // The player's stars (with the bonus draw) and the rivals' at the current level; the
    // player's are stored as the last show's stars.
    GLDContestShowJudgeResult GenerateShowJudgeResult();
    // The player's and the rival's votes at the current level, both drawn from one request of
    // the votes' stream.
    GLDContestShowVoteResult GenerateShowVoteResult(bool firstImpeachTrial) const;
    // The player's votes at the level, from a request of the votes' stream of their own.
    [[nodiscard]] int32_t GeneratePlayerVotes(int32_t level) const;

    // Counts one more of the bonus (saved).
    void ReachBonusFlag(GLDContestBonusType bonusType);
    void StartShow();
    // In one save batch: the judgements and the completion-cleared bonus counts go, the first
    // contest counts as done, and the show is counted.
    void CompleteShow();

protected:
    void InitConfig() override;
    void InitState() override {}

private:
    int32_t CurrLevel() const;
    // The points of the bonuses reached, per the bonus configuration.
    int32_t TotalBonusPoints() const;
    int32_t GeneratePlayerVotes(int32_t level, eng::RandomStream& random) const;
    int32_t GenerateVotes(int32_t level, int32_t bonusPoints, int32_t lastStars,
                          eng::RandomStream& random) const;
    void CleanBonusFlags(GLDContestBonusCleanType cleanType);

    GLDContestMoveConfigData _moveConfigData;
    GLDContestGestureConfigData _gestureConfigData;
    std::vector<GLDGestureJudgeData> _gestureJudgeDatas;
    GLDContestBonusConfigData _bonusConfigData;
    GLDContestCompetitorConfigData _competitorConfigData;
    GLDContestVoteConfigData _voteConfigData;
};

}  // namespace game
