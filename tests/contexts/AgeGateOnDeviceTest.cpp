// The age gate in the booted game on an Android device, against the stand-in native side: the
// games-service wrapper opens the popup, a drag brings 13 to the centre, and OK gives the native
// side the age, stores it in the game record and closes the popup.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BootedGame.h"
#include "engine/Input.h"
#include "engine/TapPoint.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/IGameRecordStore.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/agegate/CalendarYear.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/main/QuibStartModule.h"
#include "meta/TypeBuilder.h"
#include "online/gamesservice/QuibGcGpgsService.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace contextstest {
namespace {

using eng::PathOf;

std::optional<eng::Vector2> ScreenPoint(const eng::SceneObject& object) {
    std::string error;
    auto point = eng::FindTapPoint(PathOf(object), error);
    EXPECT_TRUE(point) << error;
    return point;
}

// The game core's start module stands for itself here: it binds the kit's popup signals and
// has no scenes of its own.
class PopupsOnlyStartModule : public kit::QuibStartModule {
protected:
    void InitSceneModuleDatas() override {}
};

void UsePopupsOnlyStartModule(const BootedGame& game) {
    meta::Registry::Global()
        .Type<PopupsOnlyStartModule>("contextstest::PopupsOnlyStartModule")
        .Base<kit::QuibStartModule>();
    game.Write("Resources/GameStartModule.tmpl.json",
               R"({"name": "GameStartModule",
                   "components": [{"type": "contextstest::PopupsOnlyStartModule"}]})");
}

// The game's record, which the game core keeps; here in memory.
struct GameRecord : kernel::IGameRecordStore {
    std::map<std::string, int32_t> values;
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int32_t GetInt(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? 0 : found->second;
    }
    void SetData(const std::string& key, int32_t value) override { values[key] = value; }
};

TEST(AgeGateOnDevice, ADragTo13AndOkGiveTheNativeSideTheAgeStoreItAndClose) {
    eng::test::ConsoleCapture console;
    BootedGame game;
    UsePopupsOnlyStartModule(game);
    game.platform = "Android";
    game.Boot();
    native::StandInNativeSide& side = native::Runtime::Current().StandIn();
    auto record = std::make_shared<GameRecord>();
    BootedGame::Game().Bind<kernel::IGameRecordStore>().ToValue(
        std::shared_ptr<kernel::IGameRecordStore>(record));
    // The title scene's UI event system (the game core's scene brings one; a debug build's overlay
    // has its own).
    if (!eng::UiEventSystem::Current())
        eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    online::QuibGcGpgsService* games = online::QuibGcGpgsService::Instance();
    game.engine->RunFrames(1);
    games->ShowAgeGatePopup();
    kit::GameAgeGateManagerView* popup = nullptr;
    ASSERT_TRUE(game.engine->RunUntil(
        [&] {
            popup = eng::World::Current().FindObjectOfType<kit::GameAgeGateManagerView>();
            return popup != nullptr;
        },
        30));
    game.engine->RunSeconds(1);  // shown
    EXPECT_EQ(popup->Roller().CentreAge(), -1);
    ASSERT_EQ(popup->ageGateItemList().size(), 100u);

    // Screen pixels for one row of the list, upwards.
    const auto* list = eng::UiRect::Of(*popup->scrollRect);
    const auto start = ScreenPoint(*popup->ageGateItemList()[0]->Owner());
    ASSERT_TRUE(start);
    const auto a = list->ScreenToLocalPoint(*start);
    const auto b = list->ScreenToLocalPoint(*start + eng::Vector2{0, 100});
    ASSERT_TRUE(a && b);
    const eng::Vector2 row{0, 100 * 70 / (b->y - a->y)};

    // The finger passes the drag threshold, lifts 13 rows up and rests before it lets go, so
    // nothing carries on.
    const eng::Vector2 threshold = row * (15 / std::fabs(row.y));
    const auto moveTo = [&](eng::Vector2 at, eng::TouchPhase phase) {
        game.engine->Touch(0, phase, at);
        game.engine->RunFrames(1);
    };
    moveTo(*start, eng::TouchPhase::Began);
    moveTo(*start + threshold, eng::TouchPhase::Moved);
    for (int i = 1; i <= 13; ++i)
        moveTo(*start + threshold + row * static_cast<float>(i), eng::TouchPhase::Moved);
    const eng::Vector2 rest = *start + threshold + row * 13.001f;
    moveTo(rest, eng::TouchPhase::Moved);
    moveTo(rest, eng::TouchPhase::Ended);
    ASSERT_TRUE(game.engine->RunUntil([&] { return !popup->Roller().Scrolling(); }, 300));
    game.engine->RunFrames(1);
    EXPECT_EQ(popup->curAge, 13);

    eng::Transform* ok = popup->Owner()->GetTransform().Find("Panel/Content/OK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(game.engine->TapObject(PathOf(*ok->Owner())));
    game.engine->RunSeconds(1);

    EXPECT_EQ(side.CallCount("setAge"), 1);
    EXPECT_EQ(side.Age(), 13);
    EXPECT_TRUE(games->AgeGateAgeSelected());
    EXPECT_EQ(record->values, (std::map<std::string, int32_t>{{"GameAgeGateAgeKey", 13}}));
    EXPECT_TRUE(games->IsGcGpgsAllowed());
    EXPECT_FALSE(games->processingAgeGate);  // the popup closed
    EXPECT_EQ(eng::World::Current().FindObjectOfType<kit::GameAgeGateManagerView>(), nullptr);
    // The birth year is nobody's log line.
    const int year = kit::CalendarYear(BootedGame::Main().GetInstance<kernel::IGameClock>());
    EXPECT_FALSE(console.Contains(std::to_string(year - 13)));
}

// The online bindings leave the games service to the kernel's maker: the first ask once the game
// binds its record makes it, an ask before that is answered by the null form, and a stopped game
// makes nothing.
TEST(AgeGateOnDevice, TheGamesServiceIsMadeOnTheFirstAskOnceTheGameRecordIsBound) {
    BootedGame game;
    UsePopupsOnlyStartModule(game);
    game.Boot();
    EXPECT_EQ(dynamic_cast<online::QuibGcGpgsService*>(&kernel::IGcGpgsService::Current()), nullptr)
        << "no record to keep an age in yet";
    EXPECT_EQ(eng::World::Current().FindObjectOfType<online::QuibGcGpgsService>(), nullptr);

    auto record = std::make_shared<GameRecord>();
    BootedGame::Game().Bind<kernel::IGameRecordStore>().ToValue(
        std::shared_ptr<kernel::IGameRecordStore>(record));
    auto* made = dynamic_cast<online::QuibGcGpgsService*>(&kernel::IGcGpgsService::Current());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, online::QuibGcGpgsService::Instance());
    EXPECT_EQ(made->recordStateModel, record) << "injected with the game's record";

    game.Stop();
    EXPECT_EQ(dynamic_cast<online::QuibGcGpgsService*>(&kernel::IGcGpgsService::Current()),
              nullptr);
}

}  // namespace
}  // namespace contextstest
