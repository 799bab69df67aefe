#pragma once
// Level configurations: they map an amount to a level number and a progress within that level,
// for amounts that rise or fall as levels go up. Levels may be counted upwards (StartLevel below
// FullLevel) or downwards. The fixed form gives every level one width; the non-fixed form has a
// width per configured level, and levels past them repeat the last width. Level starts and ends
// are computed in 64 bits.
#include <cstdint>
#include <vector>

#include "foundation/collections/Pair.h"

namespace kit {

class QuibNumericalLevelConfigData {
public:
    QuibNumericalLevelConfigData(int32_t startValue, bool valueRising, int32_t startLevel,
                                 int32_t fullLevel);
    virtual ~QuibNumericalLevelConfigData() = default;

    int32_t StartValue() const { return startValue_; }
    bool ValueIsRising() const { return valueIsRising_; }
    int32_t StartLevel() const { return startLevel_; }
    int32_t FullLevel() const { return fullLevel_; }
    bool LevelIsAscending() const { return startLevel_ < fullLevel_; }

    // Past the end of the last level.
    bool LevelIsFull(int32_t val) const;
    // Before the start of the first level.
    bool LevelIsEmpty(int32_t val) const;
    // (first amount, width) of a level, the level clamped into the configured range.
    foundation::Pair<int64_t, int64_t> GetLevelData(int32_t level) const;
    int32_t GetLevelByValue(int32_t val) const;
    // In [0, 1]. A level of width 0 gives 1 once its start is reached and 0 before.
    float GetLevelProgress(int32_t val, int32_t& level) const;

    // (first amount, width) of the level at an index from the first level (0).
    virtual foundation::Pair<int64_t, int64_t> GetLevelDataByIndex(int32_t levelIndex) const = 0;
    // The unclamped level index of an amount.
    virtual int32_t GetLevelIndexByValue(int32_t val) const = 0;

protected:
    // +1 for rising amounts, -1 for falling ones.
    int64_t Direction() const { return valueIsRising_ ? 1 : -1; }

private:
    int32_t startValue_;
    bool valueIsRising_;
    int32_t startLevel_;
    int32_t fullLevel_;
};

class QuibNumericalLevelFixedIntervalConfigData : public QuibNumericalLevelConfigData {
public:
    QuibNumericalLevelFixedIntervalConfigData(int32_t interval, int32_t startValue,
                                              bool valueRising, int32_t startLevel,
                                              int32_t fullLevel);

    int32_t Interval() const { return interval_; }
    foundation::Pair<int64_t, int64_t> GetLevelDataByIndex(int32_t levelIndex) const override;
    int32_t GetLevelIndexByValue(int32_t val) const override;

private:
    int32_t interval_;
};

class QuibNumericalLevelNonFixedIntervalConfigData : public QuibNumericalLevelConfigData {
public:
    QuibNumericalLevelNonFixedIntervalConfigData(std::vector<int32_t> intervals, int32_t startValue,
                                                 bool valueRising, int32_t startLevel,
                                                 int32_t fullLevel);

    const std::vector<int32_t>& LevelIntervals() const { return levelIntervals_; }
    const std::vector<int64_t>& LevelStartValues() const { return levelStartValues_; }
    foundation::Pair<int64_t, int64_t> GetLevelDataByIndex(int32_t levelIndex) const override;
    int32_t GetLevelIndexByValue(int32_t val) const override;

private:
    std::vector<int32_t> levelIntervals_;
    std::vector<int64_t> levelStartValues_;
};

}  // namespace kit
