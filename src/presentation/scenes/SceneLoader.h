#pragma once
// A loading scene's driver: hides its objects, runs the load steps (the ISceneLoadAction
// components on its object and below) one after another on the kernel, waits at least
// `minimumTime` real seconds, and then has the kernel's scene manager load `realScene` through its
// additive loader, reporting the overall progress throughout (each step and the real load count
// one share). At the end, or when it goes first, the hidden objects are shown again.
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "presentation/scenes/ObjectHider.h"

namespace presentation {

class SceneLoader : public ObjectHider {
public:
    std::string realScene;
    std::vector<eng::Ref<eng::SceneObject>> removals;
    std::string forceInitScene = "Init";
    // Real seconds.
    float minimumTime = 0;
    std::shared_ptr<eng::ObjectTemplate> sceneTransition;
    float loadTimeout = 10;
    bool cleanup = true;

    template <class V>
    void Fields(V& v) {
        ObjectHider::Fields(v);
        v("realScene", realScene);
        v("removals", removals);
        v("forceInitScene", forceInitScene);
        v("minimumTime", minimumTime);
        v("sceneTransition", sceneTransition);
        v("loadTimeout", loadTimeout);
        v("cleanup", cleanup);
    }

    void OnStarted() override { StartRoutine(Load()); }
    float Progress() const { return _progress; }

private:
    eng::Routine Load();

    float _progress = 0;
};

}  // namespace presentation
