/*
 * Runs the picture loop beside the task queue and feeds the blend between pictures. OnStarted
 * gathers the renderer, camera, capture camera and optional image effect, and has to run before
 * ManualStart, because the routine uses the capture camera without a null test. Each pass of
 * ShowSplashScreen captures the old picture, swaps the sprite through SetSprite and waits, while
 * Tick moves the effect's clock on from _switchTime.
 */
#include "kernel/app/SplashScreen.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/log/CoreLogger.h"
#include "meta/Registry.h"

namespace kernel {

using foundation::CoreLogger;

// Takes a callable rather than a string, so that the line is built only when the logger is
// enabled. It is called at once, which lets callers capture locals by reference.
template <class MakeLine>
void SplashScreen::LogDebug(MakeLine makeLine) const {
    if (CoreLogger::Enabled()) CoreLogger::LogDebug(_loggerModule, makeLine());
}

void SplashScreen::OnCreated() {
    // Not the base hook: a splash screen is never the shared routine host.
    _loggerModule = CoreLogger::RegisterModule("SplashScreen");
}

void SplashScreen::OnStarted() {
    _renderer = Owner()->GetComponent<eng::SpriteRenderer>();
    if (!_renderer) _renderer = Owner()->AddComponent<eng::SpriteRenderer>();
    eng::Camera* camera = FindOrMakeCamera();
    _camera = camera;
    camera->orthographic = true;
    camera->GetTransform().SetPosition({0, 0, -1});
    // Has to exist before AddProcessor, which hands its texture to the material.
    _captureCamera = std::make_unique<foundation::CaptureCamera>(camera);
    if (transition.effect) AddProcessor(*camera);
    if (autoStart) ManualStart();
}

// The search starts at the parent when there is one, so a camera on a sibling object is found too;
// inactive or disabled cameras are passed over.
eng::Camera* SplashScreen::FindOrMakeCamera() {
    eng::SceneObject* around = Owner()->Parent() ? Owner()->Parent() : Owner();
    for (eng::Camera* camera : around->GetComponentsInChildren<eng::Camera>()) {
        if (camera->IsActiveAndEnabled()) return camera;
    }
    eng::SceneObject* object = eng::SceneObject::Create("Splash_Camera");
    auto* camera = object->GetComponent<eng::Camera>();
    return camera ? camera : object->AddComponent<eng::Camera>();
}

void SplashScreen::AddProcessor(eng::Camera& camera) {
    eng::SceneObject* object = camera.Owner();
    eng::ImageEffect* processor = object->GetComponent<eng::ImageEffect>();
    if (!processor) {
        // The presentation layer's processor when it is there, found by name; else the plain one.
        const meta::TypeInfo* type = meta::Registry::Global().FindByName(kShaderProcessorType);
        std::unique_ptr<eng::Component> made =
            type && type->CanCreate() ? type->Create<eng::Component>() : nullptr;
        // Ownership moves to the object only after the cast succeeds; a component of another kind
        // is destroyed with this pointer.
        if (made && dynamic_cast<eng::ImageEffect*>(made.get())) {
            processor = static_cast<eng::ImageEffect*>(object->AddComponent(std::move(made)));
        } else {
            processor = object->AddComponent<eng::ImageEffect>();
        }
    }
    // The values go into a clone, so the material in the transition settings keeps its own.
    auto material = transition.effect->Clone();
    material->SetTexture("_tex1", _captureCamera->Texture());
    material->SetFloat("_startTime", 0);
    material->SetFloat("_endTime", transition.duration);
    material->SetFloat("_now", transition.duration);  // the blend is over at the start
    processor->material = std::move(material);
    _processor = processor;
}

void SplashScreen::Tick() {
    eng::ImageEffect* processor = _processor.Get();
    // _switchTime stays 0 until a picture is replaced, so the first one appears without a blend.
    // After a change at 10 s, a tick at 10.5 s writes 0.5.
    if (processor && processor->material && _switchTime > 0) {
        processor->material->SetFloat("_now", eng::Time::GameTime() - _switchTime);
    }
}

void SplashScreen::Start() {
    if (autoStart) ManualStart();
}

void SplashScreen::ManualStart() {
    StartRoutine(ShowSplashScreen());
    TaskQueue::ManualStart();
}

std::shared_ptr<ITask<>> SplashScreen::Enqueue(RoutineMaker routineFactory, std::string name) {
    return TaskQueue::Enqueue(std::move(routineFactory), std::move(name));
}

std::string SplashScreen::ToString() const { return "SplashScreen (" + Owner()->Name() + ")"; }

float SplashScreen::SetSprite(const SplashScreenSegment& segment) {
    eng::SpriteRenderer* renderer = _renderer.Get();
    // An unchanged picture adds no wait; the routine still yields a frame per pass, so a held last
    // picture polls the queue frame by frame.
    if (!renderer || renderer->sprite == segment.sprite) return 0;
    LogDebug([] { return std::string("setting new sprite"); });
    renderer->sprite = segment.sprite;
    if (autoFit) AutoFit();
    // With an effect the wait covers the whole blend: a delay of 1 and a duration of 2 give 2
    // seconds.
    return _processor ? std::max(segment.delay, transition.duration) : segment.delay;
}

void SplashScreen::AutoFit() {
    eng::Camera* camera = _camera.Get();
    eng::SpriteRenderer* renderer = _renderer.Get();
    if (camera && renderer && renderer->sprite)
        camera->orthographicSize = renderer->GetBounds().extents.y;
}

void SplashScreen::RaiseDone() {
    // Set before raising, so a handler that asks IsDone already gets true.
    done_ = true;
    Done.Raise();
}

eng::Routine SplashScreen::ShowSplashScreen() {
    if (eng::SpriteRenderer* renderer = _renderer.Get()) renderer->sprite = nullptr;
    const int taskCount = Count();
    const size_t count = segments.size();
    LogDebug([&] {
        return "starting with " + std::to_string(count) + " sprites and " +
               std::to_string(taskCount) + " tasks...";
    });
    if (count == 0) {
        while (TasksPending()) co_yield eng::EndOfFrame{};
        LogDebug(
            [&] { return "finished with 0 sprites and " + std::to_string(taskCount) + " tasks"; });
        RaiseDone();
        co_return;
    }
    int shown = 0;
    while (true) {
        if (!TasksPending()) {
            LogDebug([&] {
                return "done showing " + std::to_string(shown) + " sprites out of " +
                       std::to_string(count) + ", with " + std::to_string(taskCount) + " tasks";
            });
            RaiseDone();
            co_return;
        }
        // Captured before the swap, so that the texture holds the outgoing picture.
        _captureCamera->Capture();
        if (eng::SpriteRenderer* renderer = _renderer.Get(); renderer && renderer->sprite) {
            _switchTime = eng::Time::GameTime();
        }
        co_yield eng::NextFrame{};
        const float wait = SetSprite(segments[static_cast<size_t>(_splashIndex)]);
        if (wait > 0) co_yield eng::Seconds{wait};
        ++shown;
        const int last = static_cast<int>(count) - 1;
        // With three pictures the index runs 0, 1, 2, 0 when cyclic and 0, 1, 2, 2 otherwise.
        _splashIndex = cyclic ? (_splashIndex + 1) % static_cast<int>(count)
                              : std::min(_splashIndex + 1, last);
    }
}

}  // namespace kernel
