#pragma once
// The old scene's last picture, fading out over the new scene: from the out-phase on, the main
// camera draws into a screen-sized target, which is drawn over the screen (opaque in the out-phase
// and in limbo, by the progress in the in-phase). The old camera goes with the old scene, so the
// target keeps its last picture.
#include <memory>

#include "engine/gfx/RenderTarget.h"
#include "presentation/scenes/SceneTransition.h"

namespace presentation {

class SceneCrossfade : public SceneTransition {
public:
    template <class V>
    void Fields(V& v) {
        SceneTransition::Fields(v);
    }

    void DrawOverlay() override;
    const std::shared_ptr<eng::RenderTarget>& TargetTexture() const { return _targetTexture; }

protected:
    void OnActivate() override;
    void OnStartTransitionOut() override;

private:
    std::shared_ptr<eng::RenderTarget> _targetTexture;
};

}  // namespace presentation
