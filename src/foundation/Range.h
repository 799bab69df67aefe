#pragma once
// A span of floats with a current value inside it, for tuning code: ratios, percentages, a mapped
// point, clamping, random draws, shifting and scaling. Nothing keeps min at or below max (only the
// vector constructor orders the ends); the current value is clamped when it is set, not when the
// ends move later. Divisions by a zero end divide by the smallest positive float instead.
#include <string>

#include "engine/Math.h"

namespace foundation {

class Range {
public:
    float min = 0;
    float max = 0;

    // Ends ordered from the vector's two components; current = the lower end.
    explicit Range(eng::Vector2 ends);
    // Current = min (through SetCurrent, so 0 stays 0).
    Range(float min, float max);
    Range(float min, float max, float current);

    float current() const { return current_; }
    // A value equal to the stored one changes nothing; otherwise the value, clamped to the ends.
    void SetCurrent(float value);
    float Clamp(float value) const;

    bool IsEmpty() const { return min == 0 && max == 0; }
    bool IsZeroLength() const { return min == max; }
    float Avarege() const { return (min + max) * 0.5f; }
    float length() const { return max - min; }
    float MinToMaxRatio() const;
    float MaxToMinRatio() const;
    float CurrentToMaxRatio() const;
    float CurrentOffset() const { return current_ - min; }
    // Not clamped; 0 for a zero-length range.
    float CurrentPercentage() const;
    // Drawn by the engine's random source: a float with both ends included, or an integer from
    // min to max (both truncated toward zero), max excluded.
    float Random() const;
    int IntRandom() const;
    float GetRandom() const { return Random(); }

    // Clamped to [0, 1]; 0 for a zero-length range.
    float Percentage(float value) const;
    float MappedPoint(float normalizedInput) const { return min + (max - min) * normalizedInput; }
    bool Contains(float point) const { return min <= point && point <= max; }

    void Negate();
    void Offset(float offset);
    void Spread(float value);
    void Scale(float scale);
    // The same ends, current value set as by Range(min, max).
    Range Clone() const { return Range(min, max); }

    // 0 is min, 1 max, 2 the current value; any other index throws std::out_of_range.
    float Item(int index) const;
    void SetItem(int index, float value);

    // "[Min - <min> , Max - <max>]" with each end in the pattern "##.###".
    std::string ToString() const;

    static Range clamp01() { return Range(0, 1, 0); }
    static Range clamp100() { return Range(0, 100, 0); }

private:
    float current_ = 0;
};

}  // namespace foundation
