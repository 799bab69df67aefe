/*
 * Builds the content for a contest scene with a manager, a stage and a canvas, then boots the game
 * into it for the tests. The constructor writes that content and listens for step signals, which
 * gather in steps; BootIntoContest starts the engine on it and waits in stages until the gymnast
 * is ready. Role, Rules, Data and Stage dereference what they look up in the running game, so they
 * need a successful boot first. The destructor drops the listener and resets the process-wide
 * state.
 */
#include "ContestStageFixture.h"

#include <filesystem>

#include "app/Game.h"
#include "engine/Random.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/flow/ContestSignals.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "kernel/app/GameApplication.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleEntity.h"

namespace game::test {

void WriteContestContent(eng::test::TestContent& content, const std::string& objects) {
    std::filesystem::copy(GLIMMER_CONTENT_DIR, content.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // The copy has to come first: it overwrites files of the same name, so a shipped build.json or
    // Contest scene would replace the ones written here.
    content.Write("build.json",
                  R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty", "Contest"]})");
    // The manager opens the array and substr(1) drops the leading bracket of objects, whose own
    // closing bracket then ends it: [{A}] becomes [manager, {A}]. So objects must start with the
    // bracket and hold at least one entry.
    content.Write("Scenes/Contest.scene.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "game::GameGenericSceneBase",
                                            "fields": {"BackSceneID": 2}}]}, )" +
                                                   objects.substr(1) + "}");
}

ContestStageFixture::ContestStageFixture() {
    kernel::GameApplication::ResetStatics();
    WriteContestContent(content, R"([{"template": "contest_stage", "name": "Stage"},
        {"name": "Canvas", "components": [{"type": "eng::UiRect"}, {"type": "eng::Canvas"}]}])");
    ContestSignals::ContestStepSingal().AddListener(
        [this](const ContestSceneStep& step) { steps.push_back(step); }, this);
}

ContestStageFixture::~ContestStageFixture() {
    ContestSignals::ContestStepSingal().RemoveListeners(this);
    eng::Time::SetTimeScale(1);
    kernel::GameApplication::ResetStatics();
}

bool ContestStageFixture::BootIntoContest() {
    eng::EngineOptions options;
    options.contentPath = content.Path();
    options.dataPath = data.Path();
    options.platform = "LinuxPlayer";
    engine = std::make_unique<eng::test::TestEngine>(options);
    app::StartGame();
    if (!engine->RunUntil(
            [] {
                return kit::QuibMainController::Instance() &&
                       kit::QuibRoot::GetInstance<GLDControl>() &&
                       kit::QuibMainController::TouchEnable();
            },
            600))
        return false;
    engine->RunFrames(2);
    if (!kit::QuibMainController::EnterScene(kit::QuibSceneID::Contest)) return false;
    const bool entered = engine->RunUntil(
        [] {
            return eng::World::Current().FindObjectOfType<ContestNPCControl>() &&
                   kit::QuibRoot::GetInstance<ContestData>() &&
                   kit::QuibMainController::TouchEnable();
        },
        900);
    // The gymnast's look loads after the scene; her animator is set up once it is ready.
    if (!entered || !engine->RunUntil([] { return Gymnast() && Gymnast()->IsReady(); }, 300))
        return false;
    engine->RunFrames(2);
    // Seeded after loading, so the number of random draws made on the way here does not shift the
    // sequence a test gets.
    eng::Random::Seed(7);
    return true;
}

GameRoleModule& ContestStageFixture::Role() {
    return *kit::QuibRoot::GetInstance<GameRoleModule>();
}

GLDControl& ContestStageFixture::Rules() { return *kit::QuibRoot::GetInstance<GLDControl>(); }

ContestData& ContestStageFixture::Data() { return *kit::QuibRoot::GetInstance<ContestData>(); }

role::QuibRoleEntity* ContestStageFixture::Gymnast() {
    auto* roles = kit::QuibRoot::GetInstance<role::QuibRoleControl>();
    return roles ? roles->CurRole() : nullptr;
}

eng::SceneObject* ContestStageFixture::Canvas() {
    return eng::World::Current().FindByName("Canvas");
}

eng::SceneObject* ContestStageFixture::Stage() {
    return eng::World::Current().FindObjectOfType<ContestNPCControl>()->Owner();
}

// Both points are resolved before the drag starts, and if either is missing the result is false
// with no drag made. Tap points at (100, 200) and (160, 180) give an offset of (60, -20).
bool ContestStageFixture::DragOnto(const std::string& from, const std::string& to) {
    std::string error;
    const auto start = eng::FindTapPoint(from, error);
    const auto end = eng::FindTapPoint(to, error);
    if (!start || !end) return false;
    return engine->Drag(from, *end - *start, 6);
}

// Counts matching lines, not matches: a line holding the text twice adds one, and an empty text
// matches every line.
int ContestStageFixture::Lines(eng::LogKind kind, const std::string& text) const {
    int count = 0;
    for (const std::string& line : console.Texts(kind))
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace game::test
