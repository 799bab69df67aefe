#pragma once
// The kit's bounded integer amount: a value kept between a minimum and a maximum, where the
// largest int means "infinite". Increases and decreases report the amount really applied to the
// subclasses. Arithmetic on amounts, rooms and bounds runs in 64 bits, so values near the int
// limits never overflow. Saved as JSON by the names "Value", "Min" and "Max".
#include <cstdint>
#include <limits>
#include <memory>

namespace kit {

class QuibNumericalData {
public:
    static constexpr int32_t kInfinity = std::numeric_limits<int32_t>::max();

    QuibNumericalData() = default;
    explicit QuibNumericalData(int32_t amount);
    virtual ~QuibNumericalData() = default;

    template <class V>
    void Fields(V& v) {
        v("Value", value_);
        v("Min", min_);
        v("Max", max_);
    }

    int32_t Value() const { return value_; }
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    bool IsInfinity() const { return value_ == kInfinity; }
    // Setting true makes the value infinite; setting false does nothing.
    void SetIsInfinity(bool infinite);

    // Sets the bounds, then the value clamped into them. A minimum above the maximum is a caller
    // error: it is logged and the value is clamped to the maximum, then the minimum (so it ends
    // at the minimum) instead of being left undefined.
    virtual void Init(int32_t amount, int32_t min, int32_t max);
    // True while infinite.
    bool IsSufficient(int32_t amount) const;
    // False (and nothing called) for amounts of 0 or less and when there is no room; an infinite
    // value stays infinite and reports the whole amount.
    bool Increase(int32_t amount);
    bool Decrease(int32_t amount);

    std::unique_ptr<QuibNumericalData> Clone() const;
    // Takes the value and bounds of the source.
    virtual void CloneContent(const QuibNumericalData& source);
    // A new empty object of the same class (for Clone).
    virtual std::unique_ptr<QuibNumericalData> Create() const;

protected:
    // The amount actually applied.
    virtual void OnIncreased(int32_t amount) { (void)amount; }
    virtual void OnDecreased(int32_t amount) { (void)amount; }

private:
    int32_t value_ = 0;
    int32_t min_ = 0;
    int32_t max_ = 0;
};

}  // namespace kit
