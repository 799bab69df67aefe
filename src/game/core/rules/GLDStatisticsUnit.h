/*
 * Declares the interface through which counters, flags, values and distinct ids are read and
 * changed by type, with the data itself reached through one private accessor.
 */
#pragma once
// The rules engine's store of small facts (GLDStatisticsStateData) with the saves: counters save
// always, flags and values only when they changed.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDTypes.h"

namespace game {

// Declared only, since the header needs no more than a reference; code that uses the data's
// members must include its own header.
class GLDStatisticsStateData;

class GLDStatisticsUnit : public GLDControlUnitBase {
public:
    std::string_view StateKey() const override { return "GLDStatisticsUnit"; }

    void IncreaseCount(GLDStatisticsCountType countType);
    int32_t GetCount(GLDStatisticsCountType countType) const;
    void CleanCount(GLDStatisticsCountType countType);

    int32_t FlagTypes() const;
    void CompleteFlag(GLDStatisticsFlagType flagType);
    void CleanFlag(GLDStatisticsFlagType flagType);
    // With Intro alone on, the set Intro and Dressup (3) is touched but not completed, and its
    // state is 1.
    bool IsFlagCompleted(GLDStatisticsFlagType flagType) const;
    bool IsFlagTouched(GLDStatisticsFlagType flagType) const;
    int32_t GetFlagState(GLDStatisticsFlagType flagType) const;

    void SetValue(GLDStatisticsValueType valueType, int32_t value);
    int32_t GetValue(GLDStatisticsValueType valueType) const;

    void IncreaseDifferenceCount(GLDStatisticsDifferenceCountType countType, const std::string& id);
    int32_t GetDifferenceCount(GLDStatisticsDifferenceCountType countType) const;
    void CleanDifferenceCount(GLDStatisticsDifferenceCountType countType);

protected:
    void InitConfig() override {}
    // Nothing to write at first: a type without an entry already reads as 0.
    void InitState() override {}

private:
    GLDStatisticsStateData& Data() const;
};

}  // namespace game
