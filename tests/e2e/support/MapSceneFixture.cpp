/*
 * Runs the map with a styling scene and a stage popup replaced by small test types. The
 * constructor registers those types and writes the content that names them, which has to happen
 * before EnterMap boots the game. Entering the styling scene then leads back to the map by itself,
 * and RunUntilControl can wait for that return.
 */
#include "MapSceneFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/rules/GLDStylingUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {

namespace {

class StandInStation : public eng::Behaviour {
public:
    void Tick() override {
        // Frames during a scene switch are not counted. The tenth counted frame acts; the counter
        // then moves on to 11, so later ticks do nothing.
        if (kit::QuibMainController::sceneSwitchControl || ++frames_ != 10) return;
        // Completed before the switch, so the map is entered with the dress-up already done.
        kit::QuibRoot::GetInstance<GLDControl>()->StylingUnit().CompleteProgress(
            GLDStylingType::Dressup);
        kit::QuibMainController::EnterScene(kit::QuibSceneID::Map);
    }

private:
    int frames_ = 0;
};

}  // namespace

MapScene::MapScene() : StylingFixture(false) {
    meta::Registry& registry = meta::Registry::Global();
    // The registry is global to the process while a fixture is built per test, so the types are
    // registered once. Both are added together, which lets one name stand for the two.
    if (!registry.FindByName("game::test::StandInStation")) {
        registry.Type<StandInStation>("game::test::StandInStation").Base<eng::Behaviour>();
        registry.Type<StandInStagePopup>("game::test::StandInStagePopup")
            .Base<eng::Behaviour>()
            .Implements<IMapStagePopup>();
    }
    // The type name here must match the registered one exactly.
    content.Write("Scenes/StylingScene.scene.json",
                  R"({"objects": [{"name": "Station",
                      "components": [{"type": "game::test::StandInStation"}]}]})");
    content.Write("Resources/coverShoot/SelectStagePopup.tmpl.json",
                  R"({"name": "SelectStagePopup", "components": [
                      {"type": "eng::UiRect"}, {"type": "game::test::StandInStagePopup"}]})");
}

void MapScene::EnterMap() {
    Boot();
    Enter(kit::QuibSceneID::Map);
    ASSERT_TRUE(RunUntilControl());
}

bool MapScene::RunUntilControl() {
    return engine->RunUntil([] { return Map() && Map()->IsCameraMoveEnabled(); }, 200);
}

void MapScene::EditMapObjects(const std::function<void(nlohmann::json& objects)>& edit) {
    nlohmann::json map =
        nlohmann::json::parse(std::ifstream(content.Path() / "Scenes/Map.scene.json"));
    // The callback gets a reference into the parsed document, so its changes are in what is
    // written back.
    edit(map["objects"]);
    content.Write("Scenes/Map.scene.json", map.dump());
}

bool MapScene::Playing(const char* sound) {
    auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
    // False as well when no sound manager is bound.
    return sounds &&
           sounds->IsClipPlaying(std::string("Sounds/") + sound, presentation::SoundLayer::Main);
}

}  // namespace game::test
