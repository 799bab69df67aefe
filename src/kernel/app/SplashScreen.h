#pragma once
// A task queue that shows full-screen pictures while its tasks run, blending from one picture to
// the next through an image effect when the transition has a material, and raises Done once its
// queue has emptied. The queue is tested before each picture, so a picture's wait always runs to
// its end; the last picture stays (or, cyclic, the pictures repeat) until the queue is empty.
// The effect's material gets "_tex1" (the picture captured before a change), "_startTime" 0,
// "_endTime" the transition's duration and "_now" the seconds since the change.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ImageEffect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "foundation/camera/CaptureCamera.h"
#include "kernel/app/GameInitializer.h"
#include "kernel/tasks/TaskQueue.h"

namespace kernel {

struct SplashScreenSegment {
    std::shared_ptr<eng::Sprite> sprite;
    float delay = 0;  // seconds to show it

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("delay", delay);
    }
};

struct Transition {
    std::shared_ptr<eng::Material> effect;  // may be empty: no blend
    float duration = 2;

    template <class V>
    void Fields(V& v) {
        v("effect", effect);
        v("duration", duration);
    }
};

class SplashScreen : public TaskQueue, public ISplashScreen {
public:
    // The image effect registered under this name is preferred to the engine's plain one.
    static constexpr const char* kShaderProcessorType = "presentation::ShaderProcessor";

    bool autoFit = true;
    std::vector<SplashScreenSegment> segments;
    bool cyclic = false;
    Transition transition;

    template <class V>
    void Fields(V& v) {
        TaskQueue::Fields(v);
        v("autoFit", autoFit);
        v("segments", segments);
        v("cyclic", cyclic);
        v("transition", transition);
    }

    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void Start() override;
    // Starts showing the pictures, then the queue's own routine.
    void ManualStart();

    bool TasksPending() const { return Count() > 0; }
    // Seconds to wait for the segment: 0 when its picture is already shown.
    float SetSprite(const SplashScreenSegment& segment);
    // Fits the camera's height to the shown picture.
    void AutoFit();

    std::shared_ptr<ITask<>> Enqueue(RoutineMaker routineFactory, std::string name) override;
    using TaskQueue::Enqueue;
    int SubscribeDone(std::function<void()> handler) override {
        return Done.Subscribe(std::move(handler));
    }
    void UnsubscribeDone(int id) { Done.Unsubscribe(id); }
    bool IsDone() const override { return done_; }
    std::string ToString() const override;

    // The splash screen's camera and effect are owned by the world; null once destroyed.
    eng::Camera* GetCamera() const { return _camera.Get(); }
    eng::ImageEffect* Processor() const { return _processor.Get(); }
    const foundation::CaptureCamera* GetCaptureCamera() const { return _captureCamera.get(); }

    Event<> Done;

private:
    eng::Routine ShowSplashScreen();
    // Owned by the world.
    eng::Camera* FindOrMakeCamera();
    void AddProcessor(eng::Camera& camera);
    void RaiseDone();
    template <class MakeLine>
    void LogDebug(MakeLine makeLine) const;

    eng::Ref<eng::Camera> _camera;
    eng::Ref<eng::SpriteRenderer> _renderer;
    std::unique_ptr<foundation::CaptureCamera> _captureCamera;
    int _splashIndex = 0;
    eng::Ref<eng::ImageEffect> _processor;
    float _switchTime = 0;
    int _loggerModule = 0;
    bool done_ = false;
};

}  // namespace kernel
