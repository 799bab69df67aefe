/*
 * Goes over the rows of a loaded rules document and repairs or reports those that lookups cannot
 * use as they stand. Each Check overload serves one document type and picks the checks by how a
 * list is read: by range, by position or by enumeration value. SkipUnnamed and ClampStars change
 * the document in place, while CheckAscending and CheckPositions only warn.
 */
#include "game/core/rules/GLDConfigRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "kit/base/QuibEnumNames.h"

namespace game {

namespace {

// Equal to JudgeCount in GLDContestShowJudgeResult, whose star array has one place per judge.
constexpr int32_t kMaxStars = 4;

template <class E>
bool Named(E value) {
    return !kit::EnumMemberName(value).empty();
}

// CleanType is a set of flags, so a combination without a member name must pass too; only a bit
// outside OnAny fails. Being no template, this overload wins for the type.
bool Named(GLDContestBonusCleanType value) {
    return (Bits(value) & ~Bits(GLDContestBonusCleanType::OnAny)) == 0;
}

// Keeps a reference to the GLDConfigRows that made it, so it must not outlive that object.
class Rows {
public:
    Rows(const GLDConfigRows& document, std::string_view list) : document_(document), list_(list) {}

    void Warn(const std::string& what) const {
        eng::Console::LogWarning(std::string(document_.unit) + "->InitConfig: config [" +
                                 std::string(document_.path) + "] " + std::string(list_) + " " +
                                 what);
    }

    // Leaves out the entries whose field names no member.
    template <class T, class E>
    void SkipUnnamed(std::vector<T>& entries, E T::*field) const {
        // std::erase_if returns how many entries it removed, which is the number the warning
        // gives.
        const auto kept = std::erase_if(entries, [field](const T& e) { return !Named(e.*field); });
        if (kept > 0) Warn("has " + std::to_string(kept) + " entries of no known type, left out");
    }

    template <class T>
    void CheckAscending(const std::vector<T>& ranges) const {
        // Equal neighbours count as unsorted, since a search from the end never gets to the first
        // of them. The warning names the entry before the break: 0, 50, 30 reports 50.
        const auto unsorted =
            std::adjacent_find(ranges.begin(), ranges.end(),
                               [](const T& a, const T& b) { return b.RangeMin <= a.RangeMin; });
        if (unsorted != ranges.end())
            Warn("is not in ascending RangeMin from RangeMin " +
                 std::to_string(unsorted->RangeMin) + ", kept as it is");
    }

    // Entry i is looked up by the id i + 1.
    template <class T>
    void CheckPositions(const std::vector<T>& entries, int32_t T::*id) const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].*id != static_cast<int32_t>(i + 1)) {
                Warn("entry " + std::to_string(i + 1) + " holds id " +
                     std::to_string(entries[i].*id) + ", read by its position");
                // One missing row shifts all rows after it, so the first mismatch stands for the
                // rest. With ids 1, 3, 2 the warning is that entry 2 holds id 3.
                return;
            }
        }
    }

    template <class T>
    void ClampStars(std::vector<T>& entries, std::vector<int32_t> T::*stars) const {
        bool clamped = false;
        for (T& entry : entries) {
            for (int32_t& count : entry.*stars) {
                const int32_t held = std::clamp(count, 0, kMaxStars);
                // Compared before count is overwritten: a count of 6 becomes 4 and -1 becomes 0,
                // and either sets the flag for the single warning after the loops.
                clamped = clamped || held != count;
                count = held;
            }
        }
        if (clamped)
            Warn("holds star counts outside 0.." + std::to_string(kMaxStars) + ", held there");
    }

private:
    const GLDConfigRows& document_;
    std::string_view list_;
};

}  // namespace

void GLDConfigRows::Check(GLDContestGestureConfigData& config) const {
    const Rows judges(*this, "PerformanceJudgeConfigDatas");
    // Runs before the order check, so that only the remaining rows are compared. A removed row's
    // range falls to the row below: without the 40 in 0, 40, 70, a performance of 50 is judged by
    // the row at 0.
    judges.SkipUnnamed(config.PerformanceJudgeConfigDatas,
                       &GLDGesturePerformanceJudgeConfigData::JudgeType);
    judges.CheckAscending(config.PerformanceJudgeConfigDatas);
    Rows(*this, "PerformanceGroupConfigDatas").CheckAscending(config.PerformanceGroupConfigDatas);
    const Rows levels(*this, "LevelConfigDatas");
    levels.CheckPositions(config.LevelConfigDatas, &GLDGestureLevelConfigData::Level);
    levels.ClampStars(config.LevelConfigDatas, &GLDGestureLevelConfigData::PerformanceStars);
    Rows(*this, "ShapeConfigDatas")
        .CheckPositions(config.ShapeConfigDatas, &GLDGestureShapeConfigData::ShapeId);
}

void GLDConfigRows::Check(GLDContestCompetitorConfigData& config) const {
    const Rows levels(*this, "LevelConfigDatas");
    levels.CheckPositions(config.LevelConfigDatas, &GLDCompetitorLevelConfigData::Level);
    levels.ClampStars(config.LevelConfigDatas, &GLDCompetitorLevelConfigData::JudgeStars);
}

void GLDConfigRows::Check(GLDContestBonusConfigData& config) const {
    const Rows bonuses(*this, "BonusPointConfigDatas");
    bonuses.SkipUnnamed(config.BonusPointConfigDatas, &GLDBonusPointConfigData::BonusType);
    // A second pass over what the first one left, so an entry goes when either of its two fields
    // is unknown.
    bonuses.SkipUnnamed(config.BonusPointConfigDatas, &GLDBonusPointConfigData::CleanType);
}

void GLDConfigRows::Check(GLDContestMoveConfigData& config) const {
    // The locks are read by move position, so a lock of no known type is not taken out there.
    Rows(*this, "ContestConfigDatas")
        .SkipUnnamed(config.ContestConfigDatas, &GLDMoveContestConfigData::ContestType);
}

void GLDConfigRows::Check(GLDStylingConfigData& config) const {
    Rows(*this, "StepConfigDatas")
        .SkipUnnamed(config.StepConfigDatas, &GLDStylingStepConfigData::StylingType);
    // The same row type as the list above, checked under its own name so that a warning tells
    // which list is meant.
    Rows(*this, "FTUEStepConfigDatas")
        .SkipUnnamed(config.FTUEStepConfigDatas, &GLDStylingStepConfigData::StylingType);
}

}  // namespace game
