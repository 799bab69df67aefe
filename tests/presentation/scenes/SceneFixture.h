#pragma once
// Scene-flow tests: a kernel whose object holds the full SceneManager (a fade, a name mapping
// "Next" -> "SceneB"), over a content folder of scenes with and without controllers, a loading
// scene and transition templates. Entries, exits and load actions finish when the test says so.
// Log lines of every module are captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"
#include "foundation/test/LogCapture.h"
#include "kernel/tasks/EnumerableAction.h"
#include "presentation/PresentationFixture.h"
#include "presentation/scenes/ISceneLoadAction.h"
#include "presentation/scenes/SceneEntry.h"
#include "presentation/scenes/SceneExit.h"
#include "presentation/scenes/SceneManager.h"

namespace presentation::test {

class TestEntry : public SceneEntry {
public:
    void Finish() { _done = true; }
};

class TestExit : public SceneExit {
public:
    bool activated = false;
    void Finish() { _done = true; }

protected:
    void OnActivate() override { activated = true; }
};

// A load step that takes `frames` frames.
class TestLoadAction : public eng::Behaviour, public ISceneLoadAction {
public:
    int frames = 1;
    float progress = 0;
    template <class V>
    void Fields(V& v) {
        v("frames", frames);
    }
    kernel::RoutineMaker Action() override {
        return [this] { return Run(); };
    }
    float Progress() const override { return progress; }
    std::string Name() const override { return Owner()->Name(); }

private:
    eng::Routine Run() {
        for (int i = 0; i < frames; ++i) co_yield eng::NextFrame{};
        progress = 1;
    }
};

void RegisterSceneTestTypes();
const std::filesystem::path& SceneContent();

class SceneFixture : public PresentationFixture {
protected:
    // With `fullManager` false the kernel keeps its plain EngineSceneManager.
    // `addServices` adds further service components to the kernel object.
    explicit SceneFixture(bool fullManager = true,
                          const std::function<void(eng::SceneObject&)>& addServices = {});

    // Loads the scene and runs frames until it is active and its objects have started.
    void Enter(const std::string& scene);
    // Steps frames until `done` holds; false after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return engine.RunUntil(done, maxFrames);
    }
    static std::string ActiveScene();
    template <class T>
    static T* Find() {
        return eng::World::Current().FindObjectOfType<T>();
    }

    foundation::test::LogCapture log;
    SceneManager* manager = nullptr;
};

}  // namespace presentation::test
