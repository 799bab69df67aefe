/*
 * Takes a booted game to the map and into the photo entrance's popup, where TapStage presses a
 * button by key. The steps build on each other: EnterMap, then OpenStagePopup, then TapStage. The
 * first two report a timeout as a fatal test failure, while TapStage answers false.
 */
#include "CoverShootFixture.h"

#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/core/map/MapSceneManager.h"
#include "kit/core/QuibRoot.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game::test {

CoverShootFixture::CoverShootFixture() : StylingFixture(false) {
    content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty",
                                              "StylingScene", "Map", "CoverShoot"]})");
}

void CoverShootFixture::EnterMap() {
    Enter(kit::QuibSceneID::Map);
    ASSERT_TRUE(engine->RunUntil(
        [] {
            // The manager can exist before the camera may move, so both are awaited.
            auto* map = eng::World::Current().FindObjectOfType<MapSceneManager>();
            return map && map->IsCameraMoveEnabled();
        },
        200));
}

void CoverShootFixture::OpenStagePopup() {
    ASSERT_TRUE(engine->TapObject("Entrances/Photo/NPC"));
    ASSERT_TRUE(engine->RunUntil([] { return StagePopup() && StagePopup()->IsShowed(); }, 100));
    // The bubble, then the four buttons one after another.
    engine->RunSeconds(1.5f);
}

bool CoverShootFixture::TapStage(const char* key) {
    SelectStagePopup* popup = StagePopup();
    if (!popup) return false;
    // Searches only below the popup, so a button elsewhere with the same key is not tapped; an
    // unknown key gives false.
    for (auto* button : popup->Owner()->GetComponentsInChildren<kit::QuibUINormalButton>())
        if (button->ButtonKey() == key) return Tap(button->Owner());
    return false;
}

SelectStagePopup* CoverShootFixture::StagePopup() {
    return eng::World::Current().FindObjectOfType<SelectStagePopup>();
}

GameRoleModule& CoverShootFixture::RoleModule() {
    return *kit::QuibRoot::GetInstance<GameRoleModule>();
}

}  // namespace game::test
