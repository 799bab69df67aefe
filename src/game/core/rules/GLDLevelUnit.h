#pragma once
// The player's place in the career: a level from 1 to 15 within a numbered season, the place
// before the last change (so scenes can show it), the highest level reached, and the steps the
// map still owes after a show (the season popup and the rate-us prompt).
#include <cstdint>
#include <string_view>

#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDRecords.h"
#include "game/core/rules/GLDTypes.h"

namespace game {

class GLDLevelUnit : public GLDControlUnitBase {
public:
    static constexpr int32_t SEASON_MAX_LEVEL = 15;

    std::string_view StateKey() const override { return "GLDLevelUnit"; }

    GLDLevelData CurrLevelData() const;
    GLDLevelData LastLevelData() const;
    // The place the map shows: the old one until the season popup has run.
    GLDLevelData DisplayLevelData() const;
    int32_t CurrLevel() const;
    // Within 1 to 15, without saving (a developer tool's).
    void SetCurrLevel(int32_t value);
    int32_t CurrSeason() const;
    // Every level-locked move counts as reached.
    int32_t ReachedMaxLevel() const { return SEASON_MAX_LEVEL; }
    bool IsLevelUpped() const;
    bool IsLevelChanged() const;
    bool IsSeasonChanged() const;

    void CancelLevelChange();
    // One level up, or the next season after level 15; both steps become due.
    void LevelUp();
    // The next season at level 1; both steps become due.
    void ResetSeason();
    bool IsEndShowFlowPending(GLDLevelEndShowFlowType flowType) const;
    // Clears the bits that are due and saves; nothing when none is.
    void CompleteEndShowFlow(GLDLevelEndShowFlowType flowType);

protected:
    void InitConfig() override {}
    void InitState() override;
    // A stored place outside the career (level outside 1..15, season below 1) is brought back
    // into it, with a warning.
    void ValidateInit() override;

private:
    GLDLevelRecordData& Record() const;
    static void SetLevel(GLDLevelRecordData& record, int32_t level);
    static void SeasonUp(GLDLevelRecordData& record);
};

}  // namespace game
