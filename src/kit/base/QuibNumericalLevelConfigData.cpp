/*
 * Translates between amounts and levels in two steps. The base class converts level numbers to and
 * from indexes counted from the start level, and the subclasses convert indexes to and from
 * amounts. Indexes may lie outside the configured levels; the base class clamps when it deals in
 * level numbers. GetLevelProgress uses both directions: amount to level, then level to its start
 * and width.
 */
#include "kit/base/QuibNumericalLevelConfigData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kit {

namespace {

using LevelData = foundation::Pair<int64_t, int64_t>;

// Saturates instead of wrapping. With width 1, a start of -2000000000 and an amount of 2000000000,
// the quotient is 4000000000, which is held at the int maximum.
int32_t ToIndex(int64_t index) {
    return static_cast<int32_t>(std::clamp<int64_t>(index, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncating towards zero; a width of 0 gives 0.
int64_t Quotient(int64_t a, int64_t width) { return width == 0 ? 0 : a / width; }

}  // namespace

QuibNumericalLevelConfigData::QuibNumericalLevelConfigData(int32_t startValue, bool valueRising,
                                                           int32_t startLevel, int32_t fullLevel)
    : startValue_(startValue),
      valueIsRising_(valueRising),
      startLevel_(startLevel),
      fullLevel_(fullLevel) {}

bool QuibNumericalLevelConfigData::LevelIsFull(int32_t val) const {
    // For levels 1 to 5 of width 100 rising from 0, the last level is (400, 100), so 500 is the
    // first full amount. Falling from 500 it is (100, 100), and amounts of 0 or less are full.
    const LevelData data = GetLevelData(fullLevel_);
    return valueIsRising_ ? val >= data.First + data.Second : data.First - data.Second >= val;
}

bool QuibNumericalLevelConfigData::LevelIsEmpty(int32_t val) const {
    const int64_t first = GetLevelData(startLevel_).First;
    return valueIsRising_ ? val < first : val > first;
}

LevelData QuibNumericalLevelConfigData::GetLevelData(int32_t level) const {
    // clamp needs its lower bound first, hence the two branches. Equal start and full levels take
    // the second one and give index 0.
    if (LevelIsAscending()) {
        return GetLevelDataByIndex(std::clamp(level, startLevel_, fullLevel_) - startLevel_);
    }
    return GetLevelDataByIndex(startLevel_ - std::clamp(level, fullLevel_, startLevel_));
}

int32_t QuibNumericalLevelConfigData::GetLevelByValue(int32_t val) const {
    const int64_t index = GetLevelIndexByValue(val);
    // Counting down from start level 10 to full level 1, index 3 is level 7.
    if (LevelIsAscending()) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{startLevel_} + index, startLevel_, fullLevel_));
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{startLevel_} - index, fullLevel_, startLevel_));
}

float QuibNumericalLevelConfigData::GetLevelProgress(int32_t val, int32_t& level) const {
    // The level comes back clamped, so amounts outside the range are measured against the first or
    // last level and the progress is clamped too. With levels 1 to 5 of width 100 from 0, 250
    // gives level 3 and 0.5, while 900 gives level 5 and 1.
    level = GetLevelByValue(val);
    const LevelData data = GetLevelData(level);
    const int64_t into = valueIsRising_ ? val - data.First : data.First - val;
    if (data.Second == 0) return into >= 0 ? 1.0f : 0.0f;
    const double progress = static_cast<double>(into) / static_cast<double>(data.Second);
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

QuibNumericalLevelFixedIntervalConfigData::QuibNumericalLevelFixedIntervalConfigData(
    int32_t interval, int32_t startValue, bool valueRising, int32_t startLevel, int32_t fullLevel)
    : QuibNumericalLevelConfigData(startValue, valueRising, startLevel, fullLevel),
      interval_(interval) {}

LevelData QuibNumericalLevelFixedIntervalConfigData::GetLevelDataByIndex(int32_t levelIndex) const {
    // Direction() is 64-bit and stands first, which makes both products 64-bit. Falling from 500
    // by 100, index 2 starts at 300.
    return {StartValue() + Direction() * levelIndex * interval_, interval_};
}

int32_t QuibNumericalLevelFixedIntervalConfigData::GetLevelIndexByValue(int32_t val) const {
    const int64_t d = Direction() * (int64_t{val} - StartValue());
    return ToIndex(Quotient(d, interval_));
}

QuibNumericalLevelNonFixedIntervalConfigData::QuibNumericalLevelNonFixedIntervalConfigData(
    std::vector<int32_t> intervals, int32_t startValue, bool valueRising, int32_t startLevel,
    int32_t fullLevel)
    : QuibNumericalLevelConfigData(startValue, valueRising, startLevel, fullLevel),
      levelIntervals_(std::move(intervals)) {
    // Each start is the previous start moved by the previous width: widths 10, 20 and 30 give 0,
    // 10, 30 when rising from 0, and 100, 90, 70 when falling from 100.
    int64_t start = startValue;
    for (const int32_t width : levelIntervals_) {
        levelStartValues_.push_back(start);
        start += Direction() * width;
    }
}

LevelData QuibNumericalLevelNonFixedIntervalConfigData::GetLevelDataByIndex(
    int32_t levelIndex) const {
    const int64_t n = static_cast<int64_t>(levelIntervals_.size());
    if (n == 0) return {0, 0};
    const auto& s = levelStartValues_;
    const auto& w = levelIntervals_;
    // Levels before the first repeat the first width, so index -1 of a rising 0 with width 10
    // starts at -10.
    if (levelIndex < 0) return {s[0] + Direction() * levelIndex * w[0], w[0]};
    if (levelIndex < n) return {s[levelIndex], w[levelIndex]};
    const int64_t last = w.back();
    // With widths 10, 20 and 30 from 0, index 3 starts at 30 + 1 * 30 = 60, just where the last
    // configured level ends.
    return {s.back() + Direction() * (levelIndex - n + 1) * last, last};
}

int32_t QuibNumericalLevelNonFixedIntervalConfigData::GetLevelIndexByValue(int32_t val) const {
    const int64_t n = static_cast<int64_t>(levelIntervals_.size());
    if (n == 0) return 0;
    const auto& s = levelStartValues_;
    const auto& w = levelIntervals_;
    const int64_t v = val;
    if (ValueIsRising()) {
        if (v < StartValue()) {
            // The added 1 and the extra width make the truncating division step away from zero at
            // the right amounts: with width 10 from 0, -1 and -10 both give -1, and -11 gives -2.
            const int64_t a = v - StartValue() + 1;
            return ToIndex(Quotient(a - w[0], w[0]));
        }
        for (int64_t i = 0; i < n; ++i) {
            // A level owns its start but not its end, so a level of width 0 is passed over.
            if (v < s[i] + w[i]) return ToIndex(i);
        }
        const int64_t end = s.back() + w.back();
        return ToIndex(n + Quotient(v - end, w.back()));
    }
    if (v > StartValue()) {
        const int64_t a = StartValue() - v + 1;
        return ToIndex(Quotient(a - w[0], w[0]));
    }
    for (int64_t i = 0; i < n; ++i) {
        // Mirrored for falling amounts: from 100 with width 10, the first level holds 100 down to
        // 91, and 90 opens the next.
        if (s[i] - w[i] < v) return ToIndex(i);
    }
    const int64_t end = s.back() - w.back();
    return ToIndex(n + Quotient(end - v, w.back()));
}

}  // namespace kit
