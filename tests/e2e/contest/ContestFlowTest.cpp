// The step chain of a show in the shipped contest scene: the back key does what the step says
// (back to the type choice, out to the map, or the pause), not at the rating before the show is
// saved; the move choice goes back to a fresh type choice; each type has its show music and the
// show is silent until the dance.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/ContestFlowFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

using Step = ContestSceneStep;
constexpr const char* kTypes = "UICanvas/UIRoot/contest_selecttype/Types/";

class ContestFlow : public ContestFlowFixture {
protected:
    // Past the board and the walk-in: the type choice is up and touch is on again.
    bool ReachTypeChoice() {
        engine->PressBack();  // the board ends its introduction at once
        return engine->RunUntil(
                   [] {
                       return Manager()->m_CurStep == Step::SelectType &&
                              eng::World::Current().FindObjectOfType<ContestTypeControl>() &&
                              kit::QuibMainController::TouchEnable();
                   },
                   900) &&
               (engine->RunSeconds(1.5f), true);  // the type buttons have popped in
    }
    static ContestPausePopup* Pause() {
        auto* popup = eng::World::Current().FindObjectOfType<ContestPausePopup>();
        return popup && !popup->IsClosed() ? popup : nullptr;
    }
    static bool MusicPlays(const std::string& music) {
        auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
        return sounds && sounds->IsClipPlaying("Sounds/" + music, presentation::SoundLayer::Music);
    }
};

TEST_F(ContestFlow, TheBackKeyDoesWhatTheStepSays) {
    struct Case {
        const char* what;
        Step step;
        bool saved;  // the show has been saved
        bool pauses;
    };
    const Case cases[] = {
        {"before the first step", Step::Null, false, true},
        {"the walk-in", Step::Admission, false, true},
        {"the pose picture", Step::ScreenShot, false, true},
        {"the dance", Step::Dance, false, true},
        {"the rating before the save", Step::Rater, false, false},
        {"the rating after the save", Step::Rater, true, true},
    };
    ASSERT_TRUE(BootIntoShow());
    ASSERT_TRUE(ReachTypeChoice());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.saved) Manager()->SaveReplayData(false);
        Manager()->m_CurStep = c.step;
        engine->PressBack();
        engine->RunFrames(2);
        ASSERT_EQ(Pause() != nullptr, c.pauses);
        EXPECT_EQ(eng::Time::TimeScale(), c.pauses ? 0 : 1);
        if (!c.pauses) continue;
        // A second back reaches the open popup first and resumes the show.
        engine->PressBack();
        engine->RunSeconds(0.5f);
        EXPECT_EQ(Pause(), nullptr);
        EXPECT_EQ(eng::Time::TimeScale(), 1);
        EXPECT_EQ(Manager()->m_CurStep, c.step);
    }
    // At the type choice the key leaves for the scene's back scene, the map.
    Manager()->m_CurStep = Step::SelectType;
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil(
        [] {
            eng::Scene* scene = eng::SceneManager::GetActiveScene();
            return scene && scene->Name() == "Map";
        },
        900));
}

TEST_F(ContestFlow, BackFromTheMoveChoiceGivesAFreshTypeChoice) {
    ASSERT_TRUE(BootIntoShow());
    ASSERT_TRUE(ReachTypeChoice());
    ASSERT_TRUE(engine->TapObject(std::string(kTypes) + "Flexibility/Button"));
    ASSERT_TRUE(engine->RunUntil(
        [] {
            return Manager()->m_CurStep == Step::SelectStep && Manager()->m_SetpControl &&
                   kit::QuibMainController::TouchEnable();
        },
        300));
    const eng::Ref<ContestStepControl> moves = Manager()->m_SetpControl;
    const eng::Ref<ContestTypeControl> oldTypes =
        eng::World::Current().FindObjectOfType<ContestTypeControl>();
    engine->PressBack();
    engine->RunFrames(2);
    EXPECT_EQ(Manager()->m_CurStep, Step::SelectType);
    EXPECT_FALSE(moves) << "the move choice is gone";
    EXPECT_FALSE(Manager()->m_SetpControl);
    auto* types = eng::World::Current().FindObjectOfType<ContestTypeControl>();
    ASSERT_NE(types, nullptr);
    EXPECT_NE(types, oldTypes.Get());
    EXPECT_FALSE(types->selected);
    // A second back at the fresh type choice leaves the scene, not the show's pause.
    Manager()->StepBackType();
    EXPECT_EQ(Manager()->m_CurStep, Step::SelectType) << "nothing outside the move choice";
}

TEST_F(ContestFlow, EachTypeHasItsShowMusicAndTheBoardIsSilent) {
    struct Case {
        const char* what;
        ContestType type;
        const char* music;  // none for nullptr
    };
    const Case cases[] = {
        {"flexibility", ContestType::Flexibility, "bgm/quib_pirouel_show_music_3"},
        {"cyr wheel", ContestType::Cyrwheel, "bgm/quib_pirouel_show_music_2"},
        {"trapeze", ContestType::Trapze, "bgm/quib_pirouel_show_music_1"},
        {"no type", static_cast<ContestType>(7), nullptr},
    };
    const char* shows[] = {"bgm/quib_pirouel_show_music_1", "bgm/quib_pirouel_show_music_2",
                           "bgm/quib_pirouel_show_music_3"};
    ASSERT_TRUE(BootIntoShow());
    for (const char* music : shows) EXPECT_FALSE(MusicPlays(music)) << music;
    for (const Case& c : cases) {
        kit::QuibAudio::StopBgMusic();
        Data().contestType = c.type;
        Manager()->PlayBgMusic();
        for (const char* music : shows)
            EXPECT_EQ(MusicPlays(music), c.music && std::string(c.music) == music)
                << c.what << ": " << music;
    }
}

}  // namespace
}  // namespace game::test
