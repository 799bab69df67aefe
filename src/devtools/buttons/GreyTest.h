#pragma once
// Greys its image once, at start: over `time` seconds the material's tint goes from white to
// `color` and its saturation from 0 to -1.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/gfx/Material.h"

namespace devtools {

class GreyTest : public eng::Behaviour {
public:
    std::shared_ptr<eng::Material> m_Mat;  // this image's own copy of its material
    float time = 0.5f;
    eng::Color color = eng::Color::White();

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("color", color);
    }

    void OnStarted() override;
    void Play();
};

}  // namespace devtools
