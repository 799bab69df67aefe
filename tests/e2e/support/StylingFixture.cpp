/*
 * Prepares a copy of the content, boots the game over it and drives it through scene changes, taps
 * and star collection. The constructor writes its scene files before Boot starts an engine on that
 * folder. Boot also adds a counting table to the player's database, which RulesSaves reads, so the
 * count exists only after Boot. Manager, Steps and InScene look in the current world or scene at
 * every call, so their results follow a scene change.
 */
#include "StylingFixture.h"

#include "GameBoot.h"
#include "PlayerDatabase.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "game/styling/scene/StylingStepStar.h"
#include "kernel/app/GameApplication.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/screens/QuibSceneModuleBase.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game::test {

namespace {

// The map's scene module until the map is built in.
class MapModuleStandIn : public kit::QuibSceneModuleBase {};

}  // namespace

StylingFixture::StylingFixture(bool mapStandIn) {
    meta::Registry& registry = meta::Registry::Global();
    // The registry is global and outlives the fixture: a later test in the same process finds the
    // name taken and does not register it twice. A map module registered under this name earlier
    // is kept as well.
    if (!registry.FindByName("game::MapSceneModule"))
        registry.Type<MapModuleStandIn>("game::MapSceneModule").Base<kit::QuibSceneModuleBase>();
    kernel::GameApplication::ResetStatics();
    content.Mirror(GLIMMER_CONTENT_DIR);
    // Written after Mirror, so that this one-object scene replaces the copied map scene and not
    // the other way round.
    if (mapStandIn)
        content.Write("Scenes/Map.scene.json", R"({"objects": [{"name": "MapStandIn"}]})");
    content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty",
                                              "StylingScene", "Map"]})");
}

StylingFixture::~StylingFixture() {
    // Left to the member's own destruction, the engine would go only after this body, and so after
    // the statics were reset. Here it ends while they still hold its state.
    engine.reset();
    kernel::GameApplication::ResetStatics();
}

void StylingFixture::Boot(bool completeFirstTimeSteps) {
    ASSERT_TRUE(e2e::BootGame(engine, e2e::BootOptions(content.Path(), data.Path())));
    // Comes before the triggers are created, so a save made while the steps complete is not in the
    // count.
    if (completeFirstTimeSteps) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::All);
    // Either statement may store the state, so both are watched: one insert and two updates leave
    // three rows, and RulesSaves returns 3. CREATE TABLE succeeds only once per database, so a
    // data folder takes one Boot.
    e2e::ExecSql(data.Path(),
                 "CREATE TABLE rules_saves (n INTEGER);"
                 "CREATE TRIGGER rules_saved_insert AFTER INSERT ON state WHEN NEW.state_id = "
                 "'gameGLDState' BEGIN INSERT INTO rules_saves VALUES (1); END;"
                 "CREATE TRIGGER rules_saved_update AFTER UPDATE ON state WHEN NEW.state_id = "
                 "'gameGLDState' BEGIN INSERT INTO rules_saves VALUES (1); END;");
    // Seeded last, so that random draws made while booting do not shift the sequence a test sees.
    eng::Random::Seed(7);
}

void StylingFixture::Enter(kit::QuibSceneID id) {
    // A scene is in place before its switch has uncovered it, and the switch refuses another.
    ASSERT_TRUE(engine->RunUntil([] { return !kit::QuibMainController::sceneSwitchControl; }, 600));
    ASSERT_TRUE(kit::QuibMainController::EnterScene(id));
    ASSERT_TRUE(engine->RunUntil(
        [] {
            return !kit::QuibMainController::sceneSwitchControl &&
                   kit::QuibMainController::TouchEnable();
        },
        600));
    // The shared controls and the station's panel have shown.
    engine->RunSeconds(0.5f);
}

bool StylingFixture::InScene(std::string_view name) const {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene && scene->Name() == name;
}

// False for a null object, so the result of a failed lookup can be passed in directly.
bool StylingFixture::Tap(const eng::SceneObject* object) {
    return object && engine->TapObject(eng::PathOf(*object));
}

StylingSceneManager* StylingFixture::Manager() const {
    return eng::World::Current().FindObjectOfType<StylingSceneManager>();
}

// Null without a progress control in the world, and also while its stepUnit refers to nothing.
StylingStepUnit* StylingFixture::Steps() const {
    auto* progress = eng::World::Current().FindObjectOfType<StylingProgressControl>();
    return progress ? progress->stepUnit.Get() : nullptr;
}

// Needs at least 2 stars, since the drag starts on a star the tap has left. With 5 stars the tap
// removes the last one, 4 remain, and the drag begins on the new last star.
void StylingFixture::CollectStars(size_t stars) {
    ASSERT_NE(Steps(), nullptr);
    ASSERT_TRUE(engine->RunUntil([&] { return Steps()->stars.size() == stars; }, 150));
    // The last star lies on top.
    ASSERT_TRUE(Tap(Steps()->stars.back()->Owner()));
    engine->RunSeconds(1);
    ASSERT_EQ(Steps()->stars.size(), stars - 1);
    ASSERT_TRUE(engine->Drag(eng::PathOf(*Steps()->stars.back()->Owner()), {120, 0}));
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->bar->isFull; }, 90));
}

GLDControl& StylingFixture::Rules() const { return *kit::QuibRoot::GetInstance<GLDControl>(); }

role::QuibRoleEntity* StylingFixture::Gymnast() const {
    auto* roles = kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    return roles ? roles->CurRole() : nullptr;
}

void StylingFixture::ExecSql(const char* sql) const { e2e::ExecSql(data.Path(), sql); }

int StylingFixture::RulesSaves() const {
    int count = 0;
    e2e::ExecSql(data.Path(), "SELECT count(*) FROM rules_saves", &count);
    return count;
}

std::string StylingFixture::SavedState(const char* stateId) const {
    return e2e::SavedState(data.Path(), stateId);
}

}  // namespace game::test
