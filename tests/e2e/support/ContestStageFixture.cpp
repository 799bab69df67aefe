/*
 * Boots the game into a contest scene made of the nested stage and a canvas, and gives tests the
 * live objects in it. The constructor starts recording contest steps, BootIntoContest waits in
 * turn for the scene, the data and the gymnast, and the static getters look their object up anew
 * on each call. Role, Rules, Data and Stage dereference what they find, so they need a boot that
 * returned true.
 */
#include "ContestStageFixture.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleEntity.h"

namespace game::test {

ContestStageFixture::ContestStageFixture()
    : ContestSceneFixture(R"({"template": "contest_stage", "name": "Stage"},
        {"name": "Canvas", "components": [{"type": "eng::UiRect"}, {"type": "eng::Canvas"}]})") {
    ContestSignals::ContestStepSingal().AddListener(
        [this](const ContestSceneStep& step) { steps.push_back(step); }, this);
}

ContestStageFixture::~ContestStageFixture() {
    // The listener captures this, so it must be gone before the fixture is.
    ContestSignals::ContestStepSingal().RemoveListeners(this);
    eng::Time::SetTimeScale(1);
}

bool ContestStageFixture::BootIntoContest() {
    ContestSceneFixture::BootIntoContest([] {
        return eng::World::Current().FindObjectOfType<ContestNPCControl>() &&
               kit::QuibRoot::GetInstance<ContestData>();
    });
    // A fatal assertion in the base boot returns only from that function, so its failure has to be
    // picked up here.
    if (HasFatalFailure()) return false;
    // The gymnast's look loads after the scene; her animator is set up once it is ready.
    if (!engine->RunUntil([] { return Gymnast() && Gymnast()->IsReady(); }, 300)) return false;
    engine->RunFrames(2);
    // Seeded last, so that draws made while loading do not shift the sequence a test sees.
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

int ContestStageFixture::Lines(eng::LogKind kind, const std::string& text) const {
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const std::string& line : console.Texts(kind))
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace game::test
