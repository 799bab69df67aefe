#pragma once
// The shipped map over the booted game, with stand-ins for the styling scene (a few frames after
// its switch the dress-up counts as completed and the map is entered again) and for the photo
// entrance's stage popup.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "StylingFixture.h"
#include "engine/World.h"
#include "game/core/map/IMapStagePopup.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapSceneManager.h"

namespace game::test {
// The stage choice popup's stand-in.
class StandInStagePopup : public eng::Behaviour, public IMapStagePopup {
public:
    void Show() override { shown = true; }
    bool shown = false;
};

class MapScene : public StylingFixture {
protected:
    MapScene();
    // Boots with the first-time steps done, enters the map and runs until the player has control.
    void EnterMap();
    bool RunUntilControl();
    // Rewrites the shipped map scene's list of root objects before the boot.
    void EditMapObjects(const std::function<void(nlohmann::json& objects)>& edit);
    static MapSceneManager* Map() {
        return eng::World::Current().FindObjectOfType<MapSceneManager>();
    }
    static MapEntranceControl* Entrances() {
        return eng::World::Current().FindObjectOfType<MapEntranceControl>();
    }
    static bool Playing(const char* sound);
};

}  // namespace game::test
