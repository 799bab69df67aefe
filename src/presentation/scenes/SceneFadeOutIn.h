#pragma once
// A full-screen fade in one colour: the screen is covered as the out-phase progresses and
// uncovered during the in-phase. With `fadeOut` off the screen is covered at once for the whole
// out-phase; with `fadeIn` off it stays covered until the in-phase ends.
#include <memory>

#include "engine/Geometry.h"
#include "engine/gfx/Texture2D.h"
#include "presentation/scenes/SceneTransition.h"

namespace presentation {

class SceneFadeOutIn : public SceneTransition {
public:
    eng::Color fadeColor = eng::Color::Black();
    bool fadeIn = true;
    bool fadeOut = true;

    template <class V>
    void Fields(V& v) {
        SceneTransition::Fields(v);
        v("fadeColor", fadeColor);
        v("fadeIn", fadeIn);
        v("fadeOut", fadeOut);
    }

    void OnStarted() override;
    void DrawOverlay() override;
    // How much the fade covers the screen in this stage.
    float Opacity() const;

private:
    std::shared_ptr<eng::Texture2D> _texture;
    eng::Rect _rect;
};

}  // namespace presentation
