/*
 * Implements the arithmetic of a float span and its text form. The constructors set both ends and
 * then pass the current value through SetCurrent, which relies on Clamp. Methods that move the
 * ends leave the current value alone, so it can lie outside them afterwards. Ratios go through
 * NonZero, while the percentages test for equal ends instead.
 */
#include "foundation/Range.h"

#include <cfloat>
#include <cstdio>
#include <stdexcept>

#include "engine/Random.h"

namespace foundation {

namespace {

constexpr float kEpsilon = FLT_TRUE_MIN;

// With a zero divisor, 0 still gives 0 rather than NaN, but an ordinary numerator such as 1
// overflows to infinity.
float NonZero(float value) { return value != 0 ? value : kEpsilon; }

// The custom number pattern "##.###": at most three decimals, no leading zero before the point,
// no trailing zeros, no point without decimals, and nothing at all for zero.
std::string Pattern(float value) {
    // 64 characters hold even the largest float, which has 39 digits before the point.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // Zeros are stripped only back to the point, so 10 goes "10.000", "10.", "10" and keeps its
    // own zero.
    if (text.back() == '.') text.pop_back();
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // Skips a minus sign first: "-0.25" becomes "-.25".
    if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
    // Small negatives round to "-0.000" and arrive here as "-0".
    if (text == "0" || text == "-0") text.clear();
    return text;
}

void CheckIndex(int index) {
    if (index < 0 || index > 2) throw std::out_of_range("index");
}

}  // namespace

Range::Range(eng::Vector2 ends)
    : Range(ends.x < ends.y ? ends.x : ends.y, ends.x < ends.y ? ends.y : ends.x) {}

Range::Range(float min, float max) : min(min), max(max) { SetCurrent(min); }

Range::Range(float min, float max, float current) : min(min), max(max) { SetCurrent(current); }

void Range::SetCurrent(float value) {
    if (value == current_) return;
    current_ = Clamp(value);
}

// The lower end is tested first, so with reversed ends 5 and 1 the value 3 gives 5.
float Range::Clamp(float value) const {
    if (value < min) return min;
    if (max < value) return max;
    return value;
}

float Range::MinToMaxRatio() const { return min / NonZero(max); }
float Range::MaxToMinRatio() const { return max / NonZero(min); }
float Range::CurrentToMaxRatio() const { return current_ / NonZero(max); }

float Range::CurrentPercentage() const { return min == max ? 0 : (current_ - min) / (max - min); }

float Range::Random() const { return eng::Random::Range(min, max); }

// The ends are truncated before the draw: 0.9 and 3.9 draw from 0, 1 and 2.
int Range::IntRandom() const {
    return eng::Random::Range(static_cast<int>(min), static_cast<int>(max));
}

float Range::Percentage(float value) const {
    if (min == max) return 0;
    const float p = (value - min) / (max - min);
    return p < 0 ? 0 : p > 1 ? 1 : p;
}

// Mirrors the span about zero, so the ends swap roles: [2, 5] becomes [-5, -2].
void Range::Negate() {
    const float oldMin = min;
    min = -max;
    max = -oldMin;
}

void Range::Offset(float offset) {
    min += offset;
    max += offset;
}

// Grows the length by value around the same midpoint: 4 turns [0, 10] into [-2, 12].
void Range::Spread(float value) {
    min -= value * 0.5f;
    max += value * 0.5f;
}

void Range::Scale(float scale) {
    min *= scale;
    max *= scale;
}

float Range::Item(int index) const {
    CheckIndex(index);
    return index == 0 ? min : index == 1 ? max : current_;
}

void Range::SetItem(int index, float value) {
    CheckIndex(index);
    if (index == 0)
        min = value;
    else if (index == 1)
        max = value;
    else
        SetCurrent(value);
}

std::string Range::ToString() const {
    return "[Min - " + Pattern(min) + " , Max - " + Pattern(max) + "]";
}

}  // namespace foundation
