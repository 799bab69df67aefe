#pragma once
// A colour as a plain record of four channels, for saved data.
#include "engine/Math.h"

namespace foundation {

struct SimpleColor {
    float r = 0, g = 0, b = 0, a = 0;

    SimpleColor() = default;
    SimpleColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }

    eng::Color ToEngineColor() const { return {r, g, b, a}; }
    static eng::Color GetEngineColor(const SimpleColor& color) { return color.ToEngineColor(); }
    static SimpleColor GetSimpleColor(eng::Color color) {
        return {color.r, color.g, color.b, color.a};
    }
};

}  // namespace foundation
