// Saved shows replayed end to end over the shipped map: the season popup's play button runs
// "ContestReplay" to its end and returns to the map with the signal; the recorded effects come at
// their recorded moments; the pause popup through the pause button and the back key; a show that
// cannot be replayed goes back to the map at once.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/StylingFixture.h"
#include "engine/TapPoint.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/contest/replay/ContestReplayControl.h"
#include "game/contest/replay/GameReplayView.h"
#include "game/contest/replay/RankVideoPopup.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/core/GameAudioID.h"
#include "game/core/map/MapRankButton.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/map/MapSignals.h"
#include "game/styling/makeup/NailRootControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/ResourceManager.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleShadow.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

// Takes a saved show from the map into the replay scene and back, and counts the returns through
// the map's signal. EnterMap has to come first, since it boots the game and subscribes to that
// signal. After it a test either goes through the season popup or loads the replay scene directly,
// then waits for `returns` to rise.
class ContestReplay : public StylingFixture {
protected:
    ContestReplay() : StylingFixture(false) {
        // Written in the constructor, before EnterMap boots the game, so the scene list and the
        // music's length are in place when they are read.
        content.Write("build.json", R"({"scenes": ["Startup", "Bootstrap", "CoverPage", "Empty",
                                                  "StylingScene", "Map", "ContestReplay"]})");
        content.Write(
            std::string("Resources/Sounds/") + GameAudioID::bgm_cover_map_music + ".sound.json",
            R"({"length": 4.0})");
    }
    // A test can end while the pause popup holds time at 0, and the scale is static, so it is put
    // back for the next test.
    ~ContestReplay() override { eng::Time::SetTimeScale(1); }

    // A failed ASSERT leaves only this helper, so the calling test goes on. The listener is
    // registered under `this`, the key TearDown uses to remove it.
    void EnterMap() {
        Boot();
        Enter(kit::QuibSceneID::Map);
        ASSERT_TRUE(OnTheMap());
        engine->RunSeconds(0.5f);  // the top panel has shown
        returned = kit::QuibRoot::GetInstance<MapSceneReturnedFromReplaySignal>();
        ASSERT_NE(returned, nullptr);
        returned->AddListener([this] { ++returns; }, this);
    }
    // Null when EnterMap stopped before it got the signal. The listener captures the fixture, so
    // it must not outlive it.
    void TearDown() override {
        if (returned) returned->RemoveListeners(this);
    }
    // The map counts as ready only when its camera may move and touches are accepted, since the
    // object alone exists before a tap would work. It is used on entry and again after a return.
    bool OnTheMap() {
        return engine->RunUntil(
            [] {
                auto* map = eng::World::Current().FindObjectOfType<MapSceneManager>();
                return map && map->IsCameraMoveEnabled() && kit::QuibMainController::TouchEnable();
            },
            300);
    }

    // Flexibility moves 1 and 2 (4 s and 4.67 s), the gymnast's clothes, a look and a nail colour
    // of the show's own.
    ContestReplayItemData Show() const {
        ContestReplayItemData show;
        show.season = 1;
        show.level = 3;
        show.roleIndex = 2;
        show.stepDataList = {{ContestType::Flexibility, 1, {30, 60}, 120},
                             {ContestType::Flexibility, 2, {30, 60}, 140}};
        // Taken from the gymnast on the map, so the replay's own gymnast can be compared with her.
        // This needs a booted game.
        show.dressList = Gymnast()->Dress()->GetAllDressIds();
        show.makeupData = Role().MakeUpData();
        show.makeupData.SetItemData({GameMakeupCategory::NailColor, 5});
        show.SetRandomTalk();
        return show;
    }
    static GameRoleModule& Role() { return *kit::QuibRoot::GetInstance<GameRoleModule>(); }
    // The `true` includes inactive objects. The popup needs it most, as it is hidden during the
    // replay and still has to be found.
    static ContestReplayControl* Replay() {
        return eng::World::Current().FindObjectOfType<ContestReplayControl>(true);
    }
    static RankVideoPopup* Popup() {
        return eng::World::Current().FindObjectOfType<RankVideoPopup>(true);
    }

    // The map's rank button opens the season popup on its saved shows, whose play button starts
    // the replay of the newest; runs until the replay has started.
    void PlayFromTheSeasonPopup(const ContestReplayItemData& show) {
        // Added before the popup opens, so the carousel already finds a show to offer when it is
        // built.
        Role().ReplayData().AddContestReplayData(&show);
        auto* rank = eng::World::Current().FindObjectOfType<MapRankButton>();
        ASSERT_NE(rank, nullptr);
        ASSERT_TRUE(Tap(rank->Owner()));
        // The carousel appears some frames after the popup. The further 0.6 s lets the slide end,
        // so the tap meets the button at its final place.
        ASSERT_TRUE(engine->RunUntil([] { return Popup() && Popup()->m_Replay; }, 30));
        engine->RunSeconds(0.6f);  // slid in
        GameReplayView& carousel = *Popup()->m_Replay;
        ASSERT_TRUE(carousel.m_ButtonPlay->Owner()->ActiveInHierarchy());
        ASSERT_TRUE(Tap(carousel.m_ButtonPlay->Owner()));
        ASSERT_TRUE(engine->RunUntil([] { return Replay() && Replay()->HasStarted(); }, 120));
    }
    // The replay scene loaded straight from the map with whatever the record holds as the show.
    void LoadReplay(std::optional<ContestReplayItemData> show) {
        // Set before the load, because the replay looks for its show when it starts. An empty
        // optional stands for no show chosen. The popup is left out on this path, so nothing here
        // hides it or pauses the map's music.
        Role().CurReplayData = std::move(show);
        kit::ResourceManager::LoadScene(ContestReplayControl::kScene);
        ASSERT_TRUE(engine->RunUntil([] { return Replay() && Replay()->HasStarted(); }, 30));
    }
    // False for a missing button as well as for a failed tap, so a test can assert the press
    // without checking the reference first.
    [[nodiscard]] bool Press(const eng::Ref<kit::QuibUINormalButton>& button) {
        return button && Tap(button->Owner());
    }
    // The map's music, which the carousel pauses for the replay.
    static bool MusicPaused() {
        // Asks only whether the clip sounds on the music layer, so a stopped track reads the same
        // as a paused one. Without a sound manager the answer is false.
        auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
        return sounds &&
               !sounds->IsClipPlaying(std::string("Sounds/") + GameAudioID::bgm_cover_map_music,
                                      presentation::SoundLayer::Music);
    }
    // The music comes from a source on the replay's own object, not from the sound manager, so the
    // two can be checked apart. The clip's name is searched for a part, so a path around it does
    // no harm.
    static bool ShowMusicPlays(const ContestReplayControl& replay) {
        const auto* source = replay.Owner()->GetComponent<eng::AudioSource>();
        return source && source->IsPlaying() && source->Clip() &&
               source->Clip()->Name().find("quib_pirouel_show_music_3") != std::string::npos;
    }

    MapSceneReturnedFromReplaySignal* returned = nullptr;
    int returns = 0;
};

// Follows one whole show: what stands on the stage at the start, the change from the first move to
// the second, and what the map gets back at the end.
TEST_F(ContestReplay, TheSeasonPopupsPlayRunsTheShowToItsEndAndReturnsToTheMap) {
    EnterMap();
    PlayFromTheSeasonPopup(Show());
    EXPECT_TRUE(InScene("ContestReplay"));
    ASSERT_NE(Popup(), nullptr) << "the popup stays open over the replay";
    EXPECT_FALSE(Popup()->Owner()->ActiveSelf()) << "hidden meanwhile";
    EXPECT_TRUE(MusicPaused());
    ContestReplayControl& replay = *Replay();
    EXPECT_TRUE(ShowMusicPlays(replay));
    ASSERT_TRUE(replay.m_Role);
    // The replay makes a gymnast of its own below its control, so she goes when the scene goes,
    // and the map's gymnast is left as she was.
    EXPECT_EQ(replay.m_Role->Owner()->GetTransform().Parent(), &replay.Owner()->GetTransform());
    EXPECT_NE(replay.m_Role->Owner()->GetTransform().Find("nailRoot"), nullptr);
    EXPECT_EQ(replay.m_Role->Dress()->GetAllDressIds(), Gymnast()->Dress()->GetAllDressIds());
    const auto* nails = replay.m_Role->Owner()->GetComponentInChildren<NailRootControl>(true);
    ASSERT_NE(nails, nullptr);
    const auto nail = nails->Owner()->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true);
    ASSERT_FALSE(nail.empty());
    const auto colour = nail.front()->GetMaterials()[0]->GetTexture("_MainTex");
    // Show() puts nail colour 5 into its copy of the make-up, so this texture shows that the
    // record was used and not merely the role's current look. A missing texture reads as "none"
    // and fails with a clear message.
    EXPECT_EQ(colour ? colour->Name() : "none", "nailcolor_005") << "the show's make-up";
    ASSERT_TRUE(replay.m_PropAnimator && replay.m_CameraFollow);
    EXPECT_EQ(replay.m_CameraFollow->m_MainCamera, replay.m_CameraReplay);
    const eng::Transform& her = replay.m_Role->Owner()->GetTransform();
    const eng::Vector3 toCamera =
        replay.m_CameraReplay->Owner()->GetTransform().Position() - her.Position();
    // A positive product means that the camera lies within 90 degrees of the direction she faces;
    // with her back to it the product would be negative.
    EXPECT_GT(eng::Vector3::Dot(her.Rotation() * eng::Vector3{0, 0, 1}, toCamera), 0)
        << "she faces the rig's camera, as the judges on the contest stage";
    const role::QuibRoleShadow* shadow = replay.m_Role->Shadow();
    EXPECT_TRUE(shadow && !shadow->Owner()->ActiveSelf()) << "no shadow, as on the contest stage";
    // The index already points past the move being played, so it is 1 during the first move and 2
    // during the second.
    EXPECT_EQ(replay.m_Index, 1) << "the first move plays";
    // A camera and canvas cached during the replay that outlive it: the map must not get them.
    eng::SceneObject* survivor =
        eng::SceneObject::Create("Survivor", kit::QuibMainController::Instance()->Owner());
    // Placed below the main controller, these live on after the replay scene is unloaded. Objects
    // of the scene itself would vanish with it, and then the check could not tell whether the
    // references had been cleared.
    kit::QuibMainController::SetUICamera(survivor->AddComponent<eng::Camera>());
    kit::QuibMainController::SetCanvas_UI(survivor);
    EXPECT_TRUE(replay.m_PropAnimator->CurrentState().IsName("jujutsu_dance01"));
    EXPECT_NEAR(replay.m_ClipLength, 4.0f, 1e-4f);

    // The first move lasts 4 s, so 4.2 s lands 0.2 s into the second.
    engine->RunSeconds(4.2f);
    EXPECT_EQ(replay.m_Index, 2) << "the second move follows the first";
    EXPECT_EQ(returns, 0);
    ASSERT_TRUE(engine->RunUntil([this] { return returns == 1; }, 200));
    EXPECT_TRUE(InScene("Map"));
    EXPECT_TRUE(kit::QuibMainController::TouchEnable());
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(Replay(), nullptr) << "the replay scene is gone";
    // The map may have set its own canvas and camera by now, so the check is only that the
    // survivor's are no longer held.
    EXPECT_NE(kit::QuibMainController::Canvas_UI(), survivor) << "forgotten, as in a switch";
    EXPECT_NE(kit::QuibMainController::UICamera(), survivor->GetComponent<eng::Camera>());
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->Owner()->ActiveSelf()) << "shown again on the return";
    EXPECT_TRUE(OnTheMap());
}

// Compares the time at which each effect object first appears with the moment worked out from its
// record.
TEST_F(ContestReplay, EachRecordedEffectAppearsAtItsOwnMomentOfItsMove) {
    EnterMap();
    ContestReplayItemData show = Show();
    // Each entry holds the move's index from 0, the effect's number and the fraction of that move:
    // {0, 3, 0.75f} is 0.75 of 4 s, so effect 3 comes at 3 s. The effects differ, because they are
    // told apart by object name.
    show.effectDataList = {{0, 1, 0.25f}, {0, 3, 0.75f}, {1, 2, 0.5f}};
    PlayFromTheSeasonPopup(show);
    const float start = eng::Time::GameTime();
    std::map<std::string, float> seen;
    // Used to look at each frame until the show returns to the map. Its result is not needed,
    // since a missing effect shows in the count below.
    engine->RunUntil(
        [&] {
            for (ContestEffect* effect : eng::World::Current().FindObjectsOfType<ContestEffect>())
                seen.try_emplace(effect->Owner()->Name(), eng::Time::GameTime() - start);
            return returns > 0;
        },
        400);
    // Move 1 lasts 4 s, move 2 4.67 s; a frame is 1/30 s, and each move starts on a frame.
    const std::map<std::string, float> expected = {{"contest_effect_001", 1.0f},
                                                   {"contest_effect_003", 3.0f},
                                                   {"contest_effect_002", 4.0f + 4.666667f * 0.5f}};
    // With equal counts and every expected name found, no further effect can have appeared.
    ASSERT_EQ(seen.size(), expected.size());
    for (const auto& [name, at] : expected) {
        ASSERT_TRUE(seen.count(name)) << name;
        // A margin of three frames covers the start being read a little after the first move
        // began, and the rounding of each moment to a frame.
        EXPECT_NEAR(seen[name], at, 0.1f) << name;
    }
}

// Uses each way in and out of the pause in turn: the pause button, the back key in both
// directions, the resume button and at last the map button.
TEST_F(ContestReplay, ThePauseStopsTheDanceTheBackKeyResumesItAndTheMapButtonLeaves) {
    EnterMap();
    PlayFromTheSeasonPopup(Show());
    ContestReplayControl& replay = *Replay();
    ContestReplayPause& pause = *replay.m_PausePopup;
    kit::QBCharacterAnimation& dance = *replay.m_Role->Animation();
    // Lets the first move get under way, so that the pause catches it in the middle.
    engine->RunSeconds(1);

    // The pause button: time stands still, the dance with it.
    eng::SceneObject* pauseButton = pause.m_PauseButton.Get();
    ASSERT_TRUE(Tap(pauseButton));
    EXPECT_TRUE(pause.Owner()->ActiveSelf());
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    const float stoppedAt = dance.Animator()->CurrentState().normalizedTime;
    engine->RunSeconds(1);
    // Exact equality is right here, because no game time passes while the scale is 0.
    EXPECT_EQ(dance.Animator()->CurrentState().normalizedTime, stoppedAt);
    // The popup opens while time stands at 0, so its scaling has to follow real time; on game time
    // it would never grow to full size.
    EXPECT_EQ(pause.m_ScaleParent->GetTransform().LocalScale().x, 1) << "scaled in on real time";

    // The back key closes it and the dance goes on where it stopped.
    engine->PressBack();
    engine->RunSeconds(0.7f);
    EXPECT_FALSE(pause.Owner()->ActiveSelf());
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_TRUE(MusicPaused()) << "the map's music waits for the return";
    EXPECT_TRUE(ShowMusicPlays(replay));
    const float goneOn = dance.Animator()->CurrentState().normalizedTime;
    EXPECT_GT(goneOn, stoppedAt);
    // The value is a fraction of the 4 s clip. Even if the dance ran through all of the 0.7 s it
    // could gain only 0.175, so 0.2 rules out a jump ahead, and the check before it rules out a
    // restart.
    EXPECT_LT(goneOn, stoppedAt + 0.2f);
    EXPECT_EQ(replay.m_Index, 1);

    // The back key opens it too, and the resume button closes it.
    engine->PressBack();
    engine->RunFrames(1);
    ASSERT_TRUE(pause.Owner()->ActiveSelf());
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // Real time for the popup to finish opening, so the resume button is in place when it is
    // tapped.
    engine->RunSeconds(0.6f);
    ASSERT_TRUE(Press(pause.m_ButtonResume));
    engine->RunSeconds(0.6f);
    EXPECT_FALSE(pause.Owner()->ActiveSelf());
    EXPECT_EQ(eng::Time::TimeScale(), 1);

    // The map button leaves at once.
    ASSERT_TRUE(Tap(pauseButton));
    engine->RunSeconds(0.6f);
    ASSERT_TRUE(Press(pause.m_ButtonMap));
    // Checked before another frame runs: the button goes and time is released with the press
    // itself, so the way back to the map is not held up by a stopped clock.
    EXPECT_FALSE(pauseButton->ActiveSelf());
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    ASSERT_TRUE(engine->RunUntil([this] { return returns == 1; }, 200));
    EXPECT_TRUE(InScene("Map"));
    EXPECT_TRUE(kit::QuibMainController::TouchEnable());
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(MusicPaused());
    EXPECT_TRUE(OnTheMap());
    // Counted again after the map has become ready, which gives a second signal the chance to
    // arrive and be noticed.
    EXPECT_EQ(returns, 1) << "once";
}

// The three cases share one session, so each must leave a map from which the next replay can be
// loaded.
TEST_F(ContestReplay, AShowThatCannotBeReplayedIsWarnedAndTheMapComesBackAtOnce) {
    struct Case {
        const char* what;
        bool none;
        // An enum value outside 0..2 can come from a record, so 5 is cast in on purpose. In the
        // first case the type and moves do not matter, because no show is passed at all.
        int type;
        bool moves;
        const char* warning;
    };
    const Case cases[] = {
        {"no show", true, 0, true, "no saved show is chosen"},
        {"no moves", false, 1, false, "the saved show has no moves"},
        {"no contest type", false, 5, true, "contest type [5] is none of 0..2"},
    };
    EnterMap();
    for (const Case& c : cases) {
        ContestReplayItemData show = Show();
        show.type = static_cast<ContestType>(c.type);
        if (!c.moves) show.stepDataList.clear();
        // The count grows over the loop, so each round waits for one more return than it began
        // with.
        const int before = returns;
        LoadReplay(c.none ? std::nullopt : std::optional<ContestReplayItemData>(show));
        // Each case has a warning text of its own, so one printed by an earlier round cannot
        // satisfy a later one.
        EXPECT_TRUE(console.Contains(c.warning)) << c.what;
        // LoadReplay returns as soon as the replay has started, while its scene still exists, so
        // the missing gymnast can be checked before the map is back.
        EXPECT_FALSE(Replay()->m_Role) << c.what << ": no gymnast made";
        ASSERT_TRUE(engine->RunUntil([&] { return returns == before + 1; }, 60)) << c.what;
        EXPECT_TRUE(InScene("Map")) << c.what;
        EXPECT_TRUE(kit::QuibMainController::TouchEnable()) << c.what;
        EXPECT_EQ(eng::Time::TimeScale(), 1) << c.what;
        EXPECT_TRUE(OnTheMap()) << c.what;
    }
}

TEST_F(ContestReplay, AMoveWithoutAClipIsSkippedWithAWarningAndTheShowStillEnds) {
    EnterMap();
    // The value names the move that stands first. With 99 the list is 99, 1, 2, and the replay
    // must get past the gap; with 1 it is 1, 99, and the replay must end although no clip follows.
    for (const int first : {99, 1}) {
        ContestReplayItemData show = Show();
        // Move 99 has no clip: first, and last after move 1.
        ContestStepData lost{ContestType::Flexibility, 99, {30, 60}, 120};
        if (first == 99) {
            show.stepDataList.insert(show.stepDataList.begin(), lost);
        } else {
            show.stepDataList = {show.stepDataList.front(), lost};
        }
        const int before = returns;
        LoadReplay(show);
        ASSERT_TRUE(Replay()->m_Role) << first;
        if (first == 99) {
            EXPECT_TRUE(console.Contains("has no clip, skipped")) << first;
            // The lost move takes the index to 1 and move 1 takes it to 2, both before the replay
            // reports that it has started.
            EXPECT_EQ(Replay()->m_Index, 2) << "the lost move is passed and move 1 plays";
        }
        ASSERT_TRUE(engine->RunUntil([&] { return returns == before + 1; }, 400)) << first;
        // When the lost move comes last, the warning can appear only after move 1 has played for
        // its 4 s, so it is checked after the return.
        EXPECT_TRUE(console.Contains("has no clip, skipped")) << first;
        EXPECT_TRUE(InScene("Map")) << first;
        EXPECT_TRUE(OnTheMap()) << first;
    }
}

}  // namespace
}  // namespace game::test
