#pragma once
// A value over a ratio, for easing and blends.
namespace foundation {

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Get(float ratio) const = 0;
};

}  // namespace foundation
