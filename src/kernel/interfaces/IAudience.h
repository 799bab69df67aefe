#pragma once
// The audience the publisher's SDK serves: the player's age and the resulting privacy mode.
namespace kernel {

// The bridge's audience values.
enum class YOXAAudienceMode {
    NON_CHILDREN = 0,
    CHILDREN = 1,
    MIXED_NON_CHILDREN = 2,
    MIXED_CHILDREN = 3,
    MIXED_UNKNOWN = 4
};

class IAudience {
public:
    virtual ~IAudience() = default;
    virtual void SetBirthYear(int birthYear) = 0;
    // -1 while the SDK still wants the age gate.
    [[nodiscard]] virtual int GetAge() = 0;
    [[nodiscard]] virtual YOXAAudienceMode GetAudienceMode() = 0;
};

}  // namespace kernel
