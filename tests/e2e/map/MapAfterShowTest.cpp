// A real show won from the shipped map, and the map after it: the season results, the season
// popup and the rate-us popup follow one another as each closes and the level bar moves on; for a
// new player led there by the prompts, the season popup completes the first badge and the photo
// figure is prompted next. Every scene change on the way shows the loading panel, its bar
// stopping midway while the scenes change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/support/ContestShowPlayer.h"
#include "e2e/support/MapSceneFixture.h"
#include "e2e/support/TransitionWatch.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "game/contest/replay/RankVideoPopup.h"
#include "game/core/map/MapEntranceNPCBubble.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/title/FTUEMapControl.h"
#include "game/core/title/GameRateUsPopup.h"
#include "game/core/title/SeasonItemView.h"
#include "game/core/title/SeasonPopup.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kit/core/QuibRoot.h"
#include "publishing/rateus/RateUsService.h"

namespace game::test {
namespace {

// The publishing SDK does not start in the headless game; its rate-us logic stands in, asking.
class AskingRateUs : public publishing::IYoxaRateUs {
public:
    bool SmallSatisfactionPointReached() override { return true; }
    bool LargeSatisfactionPointReached() override { return true; }
    bool ShouldShowRateUs() override { return true; }
    void Show(bool) override {}
    void NeverShow() override {}
};

class MapAfterShow : public MapScene {
protected:
    MapAfterShow() {
        content.Write("Resources/gld/contest_competitor_config.json", e2e::RivalStars("[0, 0, 0]"));
        content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty",
                                                  "StylingScene", "Map", "Contest"]})");
    }
    ~MapAfterShow() override { eng::Time::SetTimeScale(1); }

    template <class T>
    static T* Find() {
        return eng::World::Current().FindObjectOfType<T>();
    }
    static std::string LevelBar() {
        eng::SceneObject* level =
            eng::World::Current().FindByName("MapCanvas/TopPanel/AvatarButton/Level");
        const auto* text = level ? level->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "no level bar";
    }
    // Taps the object on the map, plays the show it opens to a win and runs until the map is in
    // again.
    void WinTheShowFrom(const std::string& path) {
        ASSERT_TRUE(engine->TapObject(path));
        ASSERT_TRUE(engine->RunUntil(e2e::ContestShowPlayer::AtTheBoard, 900));
        ASSERT_NO_FATAL_FAILURE(player.PlayTheShow(*engine));
        ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map") && Map(); }, 1500));
        EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), (GLDLevelData{2, 1}));
    }
    // The season results popup opens after the show and closes itself once it has shown it.
    void WatchTheSeasonResults() {
        ASSERT_TRUE(engine->RunUntil([] { return Find<RankVideoPopup>(); }, 600));
        EXPECT_EQ(Find<SeasonPopup>(), nullptr) << "the season popup waits for it";
        ASSERT_TRUE(engine->RunUntil([] { return !Find<RankVideoPopup>(); }, 900));
    }
    // Runs until the popup's button shows, lets the popup settle, taps the button and runs until
    // the popup is gone.
    template <class Popup>
    void CloseBy(const char* button) {
        ASSERT_TRUE(engine->RunUntil([] { return Find<Popup>(); }, 300));
        engine->RunFrames(1);  // started: a button it brings in later is hidden by now
        eng::Transform* close = Find<Popup>()->Owner()->GetTransform().Find(button);
        ASSERT_NE(close, nullptr) << button;
        ASSERT_TRUE(engine->RunUntil([close] { return close->Owner()->ActiveInHierarchy(); }, 300))
            << button;
        engine->RunSeconds(1);
        ASSERT_TRUE(engine->TapObject(eng::PathOf(*close->Owner())));
        ASSERT_TRUE(engine->RunUntil([] { return !Find<Popup>(); }, 60));
    }

    e2e::ContestShowPlayer player;
};

TEST_F(MapAfterShow, AWinFromTheContestBubbleShowsResultsSeasonAndRateUsThenTheNewLevel) {
    EnterMap();
    auto* rateUs = dynamic_cast<publishing::RateUsService*>(
        kit::QuibRoot::GetInstance<kernel::IRateUsService>());
    ASSERT_NE(rateUs, nullptr);
    rateUs->rateUs.service = std::make_shared<AskingRateUs>();
    auto* bubble = Find<MapEntranceNPCBubble>();
    ASSERT_TRUE(bubble->IsSpecialShowing());
    ASSERT_EQ(bubble->CurrEntrance(), Entrances()->GetEntrance(MapEntranceId::Contest));
    ASSERT_NO_FATAL_FAILURE(WinTheShowFrom("MapCanvas/NPCBubble"));

    ASSERT_NO_FATAL_FAILURE(WatchTheSeasonResults());
    EXPECT_EQ(LevelBar(), "E1") << "the old level until the season popup has shown";
    ASSERT_NO_FATAL_FAILURE(CloseBy<SeasonPopup>("Panel/ButtonComplete"));
    EXPECT_FALSE(Rules().LevelUnit().IsEndShowFlowPending(GLDLevelEndShowFlowType::Season));
    ASSERT_TRUE(engine->RunUntil([] { return Find<GameRateUsPopup>(); }, 150));
    EXPECT_FALSE(Map()->IsCameraMoveEnabled()) << "the queue still holds the map";
    ASSERT_NO_FATAL_FAILURE(CloseBy<GameRateUsPopup>("Panel/Close"));
    ASSERT_TRUE(RunUntilControl());
    EXPECT_EQ(LevelBar(), "E2");
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(MapAfterShow, ANewPlayersFirstWinCompletesTheFirstBadgeAndThePhotoIsPromptedNext) {
    Boot(false);
    e2e::TransitionWatch* transitions = e2e::TransitionWatch::Start();
    Enter(kit::QuibSceneID::Map);
    auto prompted = [](MapEntranceId id) {
        return [id] {
            auto* ftue = Find<FTUEMapControl>();
            return ftue && Entrances() && ftue->PromptedEntrance() &&
                   ftue->PromptedEntrance() == Entrances()->GetEntrance(id) && ftue->Guide() &&
                   ftue->Guide()->IsShowing();
        };
    };
    ASSERT_TRUE(engine->RunUntil(prompted(MapEntranceId::Dressup), 200));
    // The station's stand-in completes the dress-up and goes back to the map.
    ASSERT_TRUE(engine->TapObject("Entrances/Dressup/NPC"));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("StylingScene"); }, 200));
    ASSERT_TRUE(engine->RunUntil(prompted(MapEntranceId::Contest), 600));
    EXPECT_TRUE(Rules().FTUEUnit().IsStepCompleted(GLDFTUEStepId::Dressup));
    ASSERT_NO_FATAL_FAILURE(WinTheShowFrom("Entrances/Contest/NPC"));

    ASSERT_NO_FATAL_FAILURE(WatchTheSeasonResults());
    SeasonPopup* season = nullptr;
    ASSERT_TRUE(engine->RunUntil(
        [&season] { return (season = Find<SeasonPopup>()) && season->CompleteItem(); }, 60));
    SeasonItemView* badge = season->CompleteItem();
    EXPECT_EQ(badge->Index(), 1);
    EXPECT_EQ(badge->m_IamgeBg->sprite, badge->m_SpriteNormal) << "shown as not yet complete";
    EXPECT_FALSE(season->m_ButtonComplete->ActiveSelf());
    ASSERT_TRUE(engine->RunUntil(
        [badge] { return badge->m_IamgeBg->sprite == badge->m_SpriteComplete; }, 90));
    EXPECT_FALSE(season->m_ButtonComplete->ActiveSelf()) << "the button comes after the badge";
    const eng::Transform& button = season->m_ButtonComplete->GetTransform();
    ASSERT_TRUE(engine->RunUntil([&button] { return button.Owner()->ActiveSelf(); }, 60));
    EXPECT_LT(button.LocalScale().x, 1) << "it pops in";
    ASSERT_TRUE(engine->RunUntil([&button] { return button.LocalScale().x >= 0.999f; }, 60));
    ASSERT_NO_FATAL_FAILURE(CloseBy<SeasonPopup>("Panel/ButtonComplete"));

    ASSERT_TRUE(engine->RunUntil(prompted(MapEntranceId::Photo), 200));
    EXPECT_EQ(Find<GameRateUsPopup>(), nullptr) << "no rate-us before the map's steps are done";
    EXPECT_EQ(LevelBar(), "E2");

    // Title to map, map to station and back, map to contest and back.
    const auto& panels = transitions->Panels();
    ASSERT_EQ(panels.size(), 5u);
    for (const e2e::TransitionWatch::Panel& panel : panels) e2e::ExpectStoppedMidway(panel);
    EXPECT_FALSE(console.Contains("Transition")) << "no transition error";
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

}  // namespace
}  // namespace game::test
