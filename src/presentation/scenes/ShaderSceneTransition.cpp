/*
 * Fills in the phase hooks of the base transition to carry the old scene's picture across the
 * load. The out hook renders copies of the cameras into one texture, the in hook drops the copies
 * and puts a shader on a camera of the new scene, and the end hook removes that shader and lets
 * the texture go. A routine started by the in hook feeds the shader its time. The hooks each test
 * the material first, so it should not be set or cleared between phases.
 */
#include "presentation/scenes/ShaderSceneTransition.h"

#include <exception>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Screen.h"
#include "foundation/camera/CameraUtils.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"

namespace presentation {

void ShaderSceneTransition::OnStartTransitionOut() {
    if (!material) return;
    _oldSceneTexture =
        std::make_shared<eng::RenderTarget>(eng::Screen::Width(), eng::Screen::Height(), 24);
    _clonedCameras.clear();
    for (eng::Camera* camera : eng::Camera::AllEnabled()) {
        eng::Camera* copy = foundation::CameraUtils::CloneCamera(camera);
        if (!copy) continue;
        copy->Owner()->DontDestroyOnLoad();
        // The target is set before rendering so that the copy draws into the shared texture and
        // not to the camera's own output.
        copy->SetTargetTexture(_oldSceneTexture);
        copy->Render();
        _clonedCameras.emplace_back(copy);
    }
}

void ShaderSceneTransition::OnStartTransitionIn() {
    if (!material) return;
    for (const auto& copy : _clonedCameras) {
        try {
            if (copy) eng::SceneObject::Destroy(copy->Owner());
        } catch (const std::exception&) {
            // One copy that cannot go must not keep the others.
        }
    }
    // Runs even if destroying a copy threw, so no reference to an old copy is kept.
    _clonedCameras.clear();
    eng::Camera* target = nullptr;
    for (eng::Camera* camera : eng::Camera::AllEnabled()) {
        // A substring match: "Main" also accepts "MainCamera", and the first hit in the enabled
        // list wins.
        if (camera->Owner()->Name().find(targetCameraName) != std::string::npos) {
            target = camera;
            break;
        }
    }
    if (!target) target = eng::Camera::Main();
    if (!target) {
        foundation::CoreLogger::LogWarning("SceneManager", [&] {
            return foundation::Format("{0} found no camera for its shader", Owner()->Name());
        });
        // Only the shader is given up; the base class still runs the in-phase, and its end hook
        // still releases the texture.
        return;
    }
    _shaderProcessors.clear();
    _shaderProcessors.emplace_back(target, CreateShaderProcessor(*target));
    StartRoutine(UpdateShader());
}

ShaderProcessor* ShaderSceneTransition::CreateShaderProcessor(eng::Camera& camera) {
    auto* processor = camera.Owner()->AddComponent<ShaderProcessor>();
    // The processor gets its own clone, so the values set below do not end up in the configured
    // material.
    processor->material = material->Clone();
    processor->material->SetTexture("_tex1", _oldSceneTexture);
    processor->material->SetFloat("_startTime", 0);
    processor->material->SetFloat("_endTime", transitionInMinimalDuration);
    processor->material->SetFloat("_now", _now - _transitionStartTime);
    return processor;
}

// Keeps its own start time, so "_now" runs from about 0 up to just under "_endTime". Processors
// are held by reference and checked every frame, since one can vanish with its camera while the
// routine runs.
eng::Routine ShaderSceneTransition::UpdateShader() {
    const float start = eng::Time::GameTime();
    while (eng::Time::GameTime() - start < transitionInMinimalDuration) {
        for (const auto& entry : _shaderProcessors) {
            if (ShaderProcessor* processor = entry.second.Get(); processor && processor->material)
                processor->material->SetFloat("_now", eng::Time::GameTime() - start);
        }
        co_yield eng::NextFrame{};
    }
}

void ShaderSceneTransition::OnEndTransitionIn() {
    if (!material) return;
    for (const auto& entry : _shaderProcessors) eng::SceneObject::Destroy(entry.second.Get());
    _shaderProcessors.clear();
    if (_oldSceneTexture) eng::RenderTarget::ReleaseTemporary(_oldSceneTexture);
    _oldSceneTexture.reset();
}

}  // namespace presentation
