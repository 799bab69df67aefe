/*
 * Scores contest shows from five configuration documents that InitConfig loads. During a show
 * CommitGesturePerformance collects a judgement per gesture and ReachBonusFlag counts bonuses in
 * the statistics unit; afterwards these become stars in GenerateShowJudgeResult or, for the
 * bonuses, votes in GenerateShowVoteResult. The results have to be generated before CompleteShow,
 * which clears the judgements and the bonuses due at that point. The stars of a judged show are
 * stored as ContestLastStars and count towards later votes.
 */
#include "game/core/rules/GLDContestUnit.h"

#include <utility>

#include "engine/Console.h"
#include "engine/Random.h"
#include "foundation/text/Format.h"
#include "game/core/rules/GLDConfig.h"
#include "game/core/rules/GLDConfigRows.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelEntry.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "game/core/rules/GLDValueRange.h"

namespace game {

namespace {
// The bonus counts are the statistics counts of the equal type.
GLDStatisticsCountType AsCount(GLDContestBonusType bonusType) {
    // The cast keeps the number, so a new bonus type needs a count type of the same value.
    return static_cast<GLDStatisticsCountType>(Bits(bonusType));
}

std::string_view Name(GLDContestBonusType bonusType) { return kit::EnumMemberName(bonusType); }
}  // namespace

void GLDContestUnit::InitConfig() {
    _moveConfigData = LoadGLDConfig<GLDContestMoveConfigData>(StateKey(), MoveConfigPath);
    // The check may remove or correct rows in place, so it follows the load directly, before a
    // lookup reads the data.
    GLDConfigRows{StateKey(), MoveConfigPath}.Check(_moveConfigData);
    _gestureConfigData = LoadGLDConfig<GLDContestGestureConfigData>(StateKey(), GestureConfigPath);
    GLDConfigRows{StateKey(), GestureConfigPath}.Check(_gestureConfigData);
    _bonusConfigData = LoadGLDConfig<GLDContestBonusConfigData>(StateKey(), BonusConfigPath);
    GLDConfigRows{StateKey(), BonusConfigPath}.Check(_bonusConfigData);
    _competitorConfigData =
        LoadGLDConfig<GLDContestCompetitorConfigData>(StateKey(), CompetitorConfigPath);
    GLDConfigRows{StateKey(), CompetitorConfigPath}.Check(_competitorConfigData);
    _voteConfigData = LoadGLDConfig<GLDContestVoteConfigData>(StateKey(), VoteConfigPath);
    // GenerateVotes draws between these two values and relies on their order.
    if (_voteConfigData.MinRandom > _voteConfigData.MaxRandom) {
        eng::Console::LogWarning("GLDContestUnit->InitConfig: vote MinRandom [" +
                                 std::to_string(_voteConfigData.MinRandom) +
                                 "] above MaxRandom, the two swapped");
        std::swap(_voteConfigData.MinRandom, _voteConfigData.MaxRandom);
    }
}

int32_t GLDContestUnit::CurrLevel() const { return Owner->LevelUnit().CurrLevel(); }

int32_t GLDContestUnit::GetContestUnlockLevel(ContestType contestType) const {
    const GLDMoveContestConfigData* entry = _moveConfigData.GetContestConfigData(contestType);
    // A contest without an entry counts as open from level 1.
    return entry ? entry->UnlockLevel : 1;
}

const std::vector<GLDMoveLockConfigData>* GLDContestUnit::GetMoveLockConfigDatas(
    ContestType contestType) const {
    const GLDMoveContestConfigData* entry = _moveConfigData.GetContestConfigData(contestType);
    // The pointer leads into _moveConfigData and must not be kept across another InitConfig.
    return entry ? &entry->LockConfigDatas : nullptr;
}

std::vector<int32_t> GLDContestUnit::GetPossibleGestures() const {
    const GLDGestureLevelConfigData* entry =
        GLDLevelEntry(_gestureConfigData.LevelConfigDatas, CurrLevel());
    return entry ? entry->PossibleGestures : std::vector<int32_t>{};
}

GLDGestureJudgeType GLDContestUnit::CommitGesturePerformance(int32_t performance, int32_t shapeId) {
    GLDGestureJudgeData judge;
    // The shape's bonus is part of the performance from here on: 60 with a bonus of 5 is judged,
    // given stars and later averaged as 65. The sum is made in 64 bits so that it cannot overflow
    // before GLDSaturate narrows it.
    judge.Performance = GLDSaturate(int64_t{performance} + _gestureConfigData.BonusFactor(shapeId));
    judge.JudgeType = _gestureConfigData.JudgeType(judge.Performance);
    // A first show never reaches Perfect, however well the shape was traced.
    if (judge.JudgeType == GLDGestureJudgeType::Perfect &&
        !Owner->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest))
        judge.JudgeType = GLDGestureJudgeType::Good;
    // Taken from the performance and not from the judgement, so a Perfect lowered to Good keeps
    // its stars.
    judge.Stars = _gestureConfigData.Stars(CurrLevel(), judge.Performance);
    _gestureJudgeDatas.push_back(judge);
    eng::Console::Log(
        foundation::Format("gesture judge : performance {0}, gesture id {1}, judge [{2}]",
                           performance, shapeId, judge.ToString()));
    return judge.JudgeType;
}

// Gives the stars of the average performance, not the average of the stars given per gesture.
// Performances of 40, 60 and 81 add up to 181, integer division makes that 60, and 60 is looked up
// for the level.
int32_t GLDContestUnit::GetPlayerJudgeStars(int32_t level) const {
    // Also keeps the division below from running with a count of zero.
    if (_gestureJudgeDatas.empty()) return 0;
    std::string judged;
    int64_t sum = 0;
    for (const GLDGestureJudgeData& judge : _gestureJudgeDatas) {
        sum += judge.Performance;
        judged += " [" + judge.ToString() + "]";
    }
    eng::Console::Log("result - player star: performance judge data: ------- " + judged);
    const auto average =
        static_cast<int32_t>(sum / static_cast<int64_t>(_gestureJudgeDatas.size()));
    return _gestureConfigData.Stars(level, average);
}

// Draws a random number and stores the outcome, so a second call for the same show may give
// another result and overwrites ContestLastStars.
GLDContestShowJudgeResult GLDContestUnit::GenerateShowJudgeResult() {
    GLDContestShowJudgeResult result;
    result.Level = CurrLevel();
    eng::Console::Log(
        foundation::Format("JUDGE RESULT - player: ----------- level {0}", result.Level));
    result.PlayerStars = GetPlayerJudgeStars(result.Level);
    eng::Console::Log(foundation::Format("JUDGE RESULT - player: stars {0}", result.PlayerStars));
    // With the full count there is no draw, so the additional star cannot exceed the maximum.
    if (result.PlayerStars < VOTE_STAR_MAX_COUNT) {
        const int32_t chance = eng::Random::Range(0, 100);
        const int32_t bonusPoints = TotalBonusPoints();
        eng::Console::Log(foundation::Format(
            "JUDGE RESULT - player: additional star chance {0}, bonus points {1}", chance,
            bonusPoints));
        // Each bonus point raises the threshold by 10: with 3 points a draw below 30 wins, with
        // none no draw does. The product is made in 64 bits because the points may lie near the
        // 32-bit limit.
        if (chance < 10 * int64_t{bonusPoints}) {
            result.PlayerStars += 1;
            eng::Console::Log("JUDGE RESULT - player: additional star gained !");
        }
    }
    // Without a row for the level AiStars stays empty, so readers cannot count on an entry per
    // rival.
    if (const GLDCompetitorLevelConfigData* rivals =
            GLDLevelEntry(_competitorConfigData.LevelConfigDatas, result.Level))
        result.AiStars = rivals->JudgeStars;
    eng::Console::Log("JUDGE RESULT: " + result.ToString());
    // Stored after the additional star is added, since GeneratePlayerVotes reads this value back.
    Owner->StatisticsUnit().SetValue(GLDStatisticsValueType::ContestLastStars, result.PlayerStars);
    return result;
}

int32_t GLDContestUnit::TotalBonusPoints() const {
    const GLDStatisticsUnit& statistics = Owner->StatisticsUnit();
    int32_t points = 0;
    for (const GLDBonusPointConfigData& bonus : _bonusConfigData.BonusPointConfigDatas) {
        const int32_t count = statistics.GetCount(AsCount(bonus.BonusType));
        if (count > 0) {
            // A bonus of 2 points reached three times adds 2 with OnlyFlag and 6 without it.
            const int64_t times = bonus.OnlyFlag ? 1 : count;
            points = GLDSaturate(points + int64_t{bonus.BonusPoints} * times);
        }
    }
    return points;
}

// Votes are (VotesLevelIncrease * level + 1) * random * (BaseVotes + VotesMultiplier *
// (bonusPoints + lastStars)). With an increase of 0.1, level 5, a random factor of 1, base 50,
// multiplier 10, 3 bonus points and 2 stars that is 1.5 * 1 * 100 = 150.
int32_t GLDContestUnit::GenerateVotes(int32_t level, int32_t bonusPoints, int32_t lastStars,
                                      eng::RandomStream& draws) const {
    const GLDContestVoteConfigData& config = _voteConfigData;
    const float random = draws.Range(config.MinRandom, config.MaxRandom);
    const int32_t points =
        GLDSaturate(config.BaseVotes + int64_t{config.VotesMultiplier} *
                                           GLDSaturate(int64_t{bonusPoints} + lastStars));
    // In floats, as the configuration holds them, so that 0.1 at level 5 makes exactly 1.5;
    // halves go to the even neighbour (the default rounding mode).
    const float levelFactor = config.VotesLevelIncrease * static_cast<float>(level) + 1;
    const int32_t votes = GLDSaturateRound(levelFactor * random * static_cast<float>(points));
    eng::Console::Log(foundation::Format(
        "bonus points: ------- {0}, lastPerformanceStars {1} random factor {2}, level votes {3}",
        bonusPoints, lastStars, random, votes));
    return votes;
}

int32_t GLDContestUnit::GeneratePlayerVotes(int32_t level) const {
    eng::RandomStream random = eng::Random::Stream(kVoteStream);
    return GeneratePlayerVotes(level, random);
}

int32_t GLDContestUnit::GeneratePlayerVotes(int32_t level, eng::RandomStream& random) const {
    eng::Console::Log(foundation::Format("VOTE RESULT - player: ----------- level {0}", level));
    return GenerateVotes(level, TotalBonusPoints(),
                         Owner->StatisticsUnit().GetValue(GLDStatisticsValueType::ContestLastStars),
                         random);
}

GLDContestShowVoteResult GLDContestUnit::GenerateShowVoteResult(bool firstImpeachTrial) const {
    GLDContestShowVoteResult result;
    result.Level = CurrLevel();
    // One stream serves both sides, the player drawing first and the rival second; swapping the
    // two calls would change which side gets which draw.
    eng::RandomStream random = eng::Random::Stream(kVoteStream);
    result.PlayerVotes = GeneratePlayerVotes(result.Level, random);
    eng::Console::Log(
        foundation::Format("VOTE RESULT - ai: ----------- level {0}, firstImpeachTrial {1}",
                           result.Level, firstImpeachTrial));
    // The integer division adds a point for every five levels: level 12 gives 4 + 2 = 6, or -1 + 2
    // = 1 in a first trial.
    const int32_t rivalBonus = (firstImpeachTrial ? -1 : 4) + result.Level / 5;
    eng::Console::Log(foundation::Format("VOTE RESULT - ai: bonus points {0}", rivalBonus));
    // The rival always counts as having 1 star. In a first trial below level 5 that star cancels
    // the bonus of -1, leaving BaseVotes alone as the points.
    result.AiVotes = GenerateVotes(result.Level, rivalBonus, 1, random);
    eng::Console::Log("VOTE RESULT: " + result.ToString());
    return result;
}

// Counts every time the bonus is reached; OnlyFlag takes effect later, when TotalBonusPoints adds
// up.
void GLDContestUnit::ReachBonusFlag(GLDContestBonusType bonusType) {
    eng::Console::Log(foundation::Format("ReachBonusFlag : {0}", Name(bonusType)));
    Owner->StatisticsUnit().IncreaseCount(AsCount(bonusType));
}

// Clears the judgements here as well as in CompleteShow, so those of a show that was never
// completed do not enter the next average.
void GLDContestUnit::StartShow() {
    _gestureJudgeDatas.clear();
    CleanBonusFlags(GLDContestBonusCleanType::OnStart);
}

void GLDContestUnit::CompleteShow() {
    // CleanBonusFlags opens and closes a pair of its own inside this one, so the calls nest, and a
    // return added in between would leave them unbalanced.
    Owner->SaveMultiStateBegin();
    _gestureJudgeDatas.clear();
    CleanBonusFlags(GLDContestBonusCleanType::OnComplete);
    GLDFTUEUnit& ftue = Owner->FTUEUnit();
    // From the next show on, this lifts the cap in CommitGesturePerformance that holds Perfect
    // down to Good.
    if (!ftue.IsStepCompleted(GLDFTUEStepId::Contest)) ftue.CompleteStep(GLDFTUEStepId::Contest);
    Owner->StatisticsUnit().IncreaseCount(GLDStatisticsCountType::CompleteShow);
    Owner->SaveMultiStateEnd();
}

void GLDContestUnit::CleanBonusFlags(GLDContestBonusCleanType cleanType) {
    Owner->SaveMultiStateBegin();
    GLDStatisticsUnit& statistics = Owner->StatisticsUnit();
    for (const GLDBonusPointConfigData& bonus : _bonusConfigData.BonusPointConfigDatas) {
        // CleanType can carry several moments at once, so a bonus flagged for both start and
        // completion is cleared at each. One without the given bit keeps its count into the next
        // show.
        if ((Bits(bonus.CleanType) & Bits(cleanType)) == 0) continue;
        eng::Console::Log(foundation::Format("clean flag: {0}, count {1}", Name(bonus.BonusType),
                                             bonus.BonusPoints));
        statistics.CleanCount(AsCount(bonus.BonusType));
    }
    Owner->SaveMultiStateEnd();
}

}  // namespace game
