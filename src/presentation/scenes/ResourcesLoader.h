#pragma once
// A proxy load step that warms the asset manager's caches: the bundles of `bundleLists`, then the
// resources of `resourceLists`. Its progress reads 1 as soon as the step has been started.
#include <memory>
#include <vector>

#include "data/models/StringListAsset.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "presentation/scenes/ISceneLoadAction.h"

namespace presentation {

class ResourcesLoader : public eng::Behaviour, public ISceneLoadAction {
public:
    std::vector<std::shared_ptr<data::StringListAsset>> resourceLists;
    std::vector<std::shared_ptr<data::StringListAsset>> bundleLists;

    template <class V>
    void Fields(V& v) {
        v("resourceLists", resourceLists);
        v("bundleLists", bundleLists);
    }

    kernel::RoutineMaker Action() override {
        return [this] { return Load(); };
    }
    float Progress() const override { return _progress; }
    std::string Name() const override { return Owner()->Name(); }

    eng::Routine Load();

private:
    float _progress = 0;
};

}  // namespace presentation
