#pragma once
// An engine stepped in 0.01 s frames at time scale 0, as strokes are traced, with the engine's and
// the platform's types registered; touches are queued for the next frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/RegisterEngine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "platform/RegisterPlatform.h"

namespace gest::test {

class GestureFixture : public ::testing::Test {
protected:
    explicit GestureFixture(std::filesystem::path content = {}) {
        eng::RegisterEngine(meta::Registry::Global());
        platform::RegisterPlatform(meta::Registry::Global());
        eng::EngineOptions options;
        options.contentPath = std::move(content);
        options.fixedStep = 0.01f;
        engine_ = std::make_unique<eng::test::TestEngine>(options);
        eng::Time::SetTimeScale(0);
    }

    template <class T>
    T* Add(const char* name = "Gestures") {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }

    void Down(int finger, eng::Vector2 at) { engine_->Touch(finger, eng::TouchPhase::Began, at); }
    void Move(int finger, eng::Vector2 to) { engine_->Touch(finger, eng::TouchPhase::Moved, to); }
    void Up(int finger, eng::Vector2 at) { engine_->Touch(finger, eng::TouchPhase::Ended, at); }
    void Frames(int count = 1) { engine_->RunFrames(count); }

    std::unique_ptr<eng::test::TestEngine> engine_;
};

}  // namespace gest::test
