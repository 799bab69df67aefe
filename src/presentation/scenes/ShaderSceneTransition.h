#pragma once
// The old scene's picture handed to a shader on the new scene's camera. At the out-phase's start
// every enabled camera is copied ("<camera>_clone", surviving the load) to render into a
// screen-sized target; at the in-phase's start the copies go and the target camera (the first
// whose name holds `targetCameraName`, else the main camera) gets a ShaderProcessor with a copy of
// `material`: "_tex1" the old picture, "_startTime" 0, "_endTime" the in duration and "_now" the
// seconds into the in-phase, updated each frame. Without a material only the phases run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "presentation/scenes/SceneTransition.h"
#include "presentation/widgets/ShaderProcessor.h"

namespace presentation {

class ShaderSceneTransition : public SceneTransition {
public:
    std::shared_ptr<eng::Material> material;
    std::string targetCameraName = "<unknown>";

    template <class V>
    void Fields(V& v) {
        SceneTransition::Fields(v);
        v("material", material);
        v("targetCameraName", targetCameraName);
    }

    const std::shared_ptr<eng::RenderTarget>& OldSceneTexture() const { return _oldSceneTexture; }

protected:
    void OnStartTransitionOut() override;
    void OnStartTransitionIn() override;
    void OnEndTransitionIn() override;

private:
    // Owned by the world, as a component of the camera's object.
    ShaderProcessor* CreateShaderProcessor(eng::Camera& camera);
    eng::Routine UpdateShader();

    std::shared_ptr<eng::RenderTarget> _oldSceneTexture;
    std::vector<eng::Ref<eng::Camera>> _clonedCameras;
    std::vector<std::pair<eng::Ref<eng::Camera>, eng::Ref<ShaderProcessor>>> _shaderProcessors;
};

}  // namespace presentation
