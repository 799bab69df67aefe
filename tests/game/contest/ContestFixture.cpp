/*
 * Prepares the contest's views on top of the rules fixture's database and kernel. SetUp binds the
 * services, writes the poster file and makes the controller and the UI root, then runs a frame
 * before it checks that the controller is the shared instance. TearDown destroys both objects and
 * resets the snapshot singleton, which would otherwise outlive the test.
 */
#include "game/contest/ContestFixture.h"

#include <filesystem>

#include "engine/Random.h"
#include "engine/WriteFile.h"
#include "engine/gfx/PictureCodec.h"
#include "game/core/RoleSnapshoter.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/QuibLoad.h"

namespace game::test {

void ContestFixture::SetUp() {
    RoleSnapshoter::ResetInstance();
    eng::Random::Seed(11);
    Main()
        .Injection()
        .Bind<kernel::IModalityManager>()
        .ToValue(static_cast<kernel::IModalityManager*>(&modals))
        .CrossContext();
    Game().Injection().Bind<GameRoleModule>().ToSingleton();
    ASSERT_TRUE(Role().RankData().m_ListData.size() == 16) << "a fresh role record";

    // Four by six pixels of four bytes each: 96 bytes, all 200.
    const eng::picture::Pixels poster{4, 6, std::vector<std::uint8_t>(4 * 6 * 4, 200)};
    const std::filesystem::path folder = engine.DataPath() / "snapshot";
    std::filesystem::create_directories(folder);
    const auto png = eng::picture::EncodePng(poster, nullptr);
    ASSERT_TRUE(png);
    ASSERT_TRUE(eng::WriteFileAtomically(folder / "poster.png", *png));

    controllerObject = eng::SceneObject::Create("QuibMainController");
    eng::SceneObject* mask = eng::SceneObject::Create("ScreenMask", controllerObject.Get());
    mask->SetActive(false);
    auto* controller = controllerObject->AddComponent<kit::QuibMainController>();
    controller->m_ScreenMask = mask;
    ui = eng::SceneObject::Create("Canvas_UI");
    engine.RunFrames(1);
    ASSERT_EQ(kit::QuibMainController::Instance(), controller);
}

// Also runs after a failed ASSERT in SetUp, so either object may not have been made yet.
void ContestFixture::TearDown() {
    if (ui) eng::SceneObject::Destroy(ui.Get());
    if (controllerObject) eng::SceneObject::Destroy(controllerObject.Get());
    engine.RunFrames(1);
    RoleSnapshoter::ResetInstance();
}

GameRoleModule& ContestFixture::Role() { return *kit::QuibRoot::GetInstance<GameRoleModule>(); }

// Returns null, without calling Init, when the board could not be created; the caller has to
// check.
ContestCompetitor* ContestFixture::MakeBoard(bool eliminationMode) {
    ContestCompetitor* board = ContestCompetitor::Create(ui.Get());
    if (board) board->Init(eliminationMode);
    return board;
}

bool ContestFixture::TouchOn() const { return kit::QuibMainController::TouchEnable(); }

}  // namespace game::test
