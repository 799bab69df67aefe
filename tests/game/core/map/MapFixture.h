#pragma once
// A small map over a copy of the shipped content: the rules engine, the map's signal modules
// (camera switch, entrances, styling, after-show, avatar) bound as the map's module binds them,
// a main controller, and the template "test/SmallMap": a brain camera, the main virtual camera,
// an entrance control over a dress-up, a make-up, a photo and a contest entrance (figures
// "muartist", "dustylist", "photo", "floormanager", each with a box trigger and an outline; the
// first has a head bone), a star bar of three plus three stars and a bubble; the popups
// "RankVideoPopup", "SeasonPopup" and "Panel_RateUSPop" open through a recording modality. The
// engine's random draws are seeded.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/RulesFixture.h"
#include "game/core/GameRoleModule.h"
#include "game/core/map/IMapStagePopup.h"
#include "game/core/map/MapEntranceControl.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kit/core/QuibRoot.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {

// Opens every popup asked for, except those named in `refused`, and records each name.
class RecordingModality : public kernel::NullModalityManager {
public:
    std::shared_ptr<kernel::IModalHandle> Add(std::shared_ptr<kernel::IModalHandle> handle, bool,
                                              bool) override {
        auto* modal = dynamic_cast<presentation::AppModalHandleBase*>(handle.get());
        const std::string name = modal && modal->templatePath ? *modal->templatePath : "";
        names.push_back(name);
        if (!refused.contains(name)) handle->Open();
        return handle;
    }
    std::vector<std::string> names;
    std::set<std::string> refused;
};

// The stage choice popup of the tests ("test/StagePopup"); "test/BrokenPopup" lacks it.
class TestStagePopup : public eng::Behaviour, public IMapStagePopup {
public:
    void Show() override { ++shows; }
    int shows = 0;
};

class MapFixture : public RulesFixture {
protected:
    // `finalStarMax`: the stars a contest needs once the first contest is done.
    explicit MapFixture(int finalStarMax = 3);
    void SetUp() override;
    void TearDown() override;

    // The map template instantiated and started.
    eng::SceneObject* MakeMap();
    template <class S>
    static S& Signal() {
        return *kit::QuibRoot::GetInstance<S>();
    }
    template <class T>
    T* Find(const std::string& path) const {
        eng::Transform* found = map ? map->GetTransform().Find(path) : nullptr;
        return found ? found->Owner()->GetComponent<T>() : nullptr;
    }
    MapEntranceControl* Control() const { return Find<MapEntranceControl>("Entrances"); }
    vcam::Brain* Brain() const { return Find<vcam::Brain>("MapCamera"); }
    static GameRoleModule& Role() { return *kit::QuibRoot::GetInstance<GameRoleModule>(); }
    // Whether the sound is playing on the main layer now.
    static bool Playing(const std::string& sound);
    // Runs until the camera switch has nothing in progress, at most `seconds`.
    bool RunUntilSwitched(float seconds = 3);

    RecordingModality modals;
    eng::Ref<eng::SceneObject> controllerObject;
    eng::Ref<eng::SceneObject> modules;
    eng::Ref<eng::SceneObject> map;
};

}  // namespace game::test
