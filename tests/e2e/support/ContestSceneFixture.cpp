/*
 * Prepares a copy of the content, boots from it and enters the contest scene, then drags objects
 * by path for the tests.
 */
#include "ContestSceneFixture.h"

#include <string>

#include "GameBoot.h"
#include "engine/TapPoint.h"
#include "kernel/app/GameApplication.h"
#include "kit/main/QuibMainController.h"

namespace e2e {

// Application statics outlive a test, so they are reset here and again in the destructor.
ContestSceneFixture::ContestSceneFixture() {
    kernel::GameApplication::ResetStatics();
    content.Mirror(GLIMMER_CONTENT_DIR);
}

// The delegated constructor mirrors the content first; these writes then replace its scene list
// and contest scene. The text follows a comma, so it must hold at least one object.
ContestSceneFixture::ContestSceneFixture(std::string_view objects) : ContestSceneFixture() {
    content.Write("build.json",
                  R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty", "Contest"]})");
    content.Write("Scenes/Contest.scene.json",
                  R"({"objects": [
            {"name": "Manager", "components": [{"type": "game::GameGenericSceneBase",
                                                "fields": {"BackSceneID": 2}}]},
            )" + std::string(objects) +
                      "]}");
}

ContestSceneFixture::~ContestSceneFixture() { kernel::GameApplication::ResetStatics(); }

void ContestSceneFixture::BootIntoContest(const std::function<bool()>& ready) {
    ASSERT_TRUE(BootGame(engine, BootOptions(content.Path(), data.Path())));
    ASSERT_TRUE(kit::QuibMainController::EnterScene(kit::QuibSceneID::Contest));
    ASSERT_TRUE(engine->RunUntil(
        [&ready] { return ready() && kit::QuibMainController::TouchEnable(); }, 900));
}

bool DragOnto(eng::test::TestEngine& engine, const std::string& from, const std::string& to) {
    std::string error;
    const auto start = eng::FindTapPoint(from, error);
    // Both points are found before any touch, so a missing object gives false with nothing moved.
    // The drag takes an offset: (100, 50) to (400, 250) is (300, 200).
    const auto end = eng::FindTapPoint(to, error);
    if (!start || !end) return false;
    return engine.Drag(from, *end - *start, 6);
}

bool ContestSceneFixture::DragOnto(const std::string& from, const std::string& to) {
    return e2e::DragOnto(*engine, from, to);
}

}  // namespace e2e
