// The character animation player over an animator with 1 s and 2 s clips: the queue and the
// supplier in their order, wrap modes and start points, sounds, a standing animator, missing
// clips and controllers, the override of the stance state, and an inactive character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "kit/KitFixture.h"
#include "kit/audio/QuibAudio.h"
#include "kit/audio/QuibAudioBaseData.h"
#include "kit/core/QuibRoot.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "kit/tools/QBSceneAnimationData.h"

namespace kit::test {
namespace {

using Request = QBCharacterAnimation::Request;
using eng::WrapMode;

// One frame at 30 per second. The frame counts below are worked out from it: 27 frames are 0.9 s,
// 40 are about 1.33 s and 150 are 5 s.
constexpr float kFrame = 1.0f / 30;
// A wait ends on the first frame at or past its time, so it may end a frame late.
constexpr float kLate = 1.5f * kFrame;

// The player sits on the character and the animator on its child Model. No test hands the animator
// to the player, so the player has to find it below itself. Both callbacks write into one list,
// which lets a test compare how starts and finishes interleave.
class CharacterAnimation : public KitFixture {
protected:
    CharacterAnimation() {
        Boot();
        // These switches are reached through statics, so they are set here instead of being taken
        // as found. The loop test needs a source that really plays, because it reads the play
        // position.
        QuibAudio::Instance().SetLayerEnable(presentation::SoundLayer::Main, true);
        QuibAudio::SetIsOn(true);
        QuibAudio::MuteAll(false);
        character = eng::SceneObject::Create("Character");
        eng::SceneObject* model = eng::SceneObject::Create("Model", character);
        animator = model->AddComponent<eng::Animator>();
        player = character->AddComponent<QBCharacterAnimation>();
        player->SetAnimatorController("Anim/TestCharacter");
        player->m_OnPlayAnimation = [this](const Request& r) {
            lines.push_back("play " + Name(r));
        };
        player->m_OnFinishAnimation = [this](const Request& r) {
            lines.push_back("finish " + Name(r));
        };
    }
    // The key wins over the clip name, so two requests for the same clip can be told apart: the
    // one for "one" with the key "third" is logged as "third".
    static std::string Name(const Request& r) { return r->Key.empty() ? r->AnimName : r->Key; }
    // The mode comes before the sound here, while the constructor takes the sound first. The last
    // argument, the folder, matters to the override test, which builds its requests itself.
    static Request Make(const char* name, WrapMode mode = WrapMode::Once, float start = 0,
                        const char* audio = "") {
        return std::make_shared<QBAnimationData>(name, audio, mode, start, "");
    }
    // The game time from now until `done` holds; the test fails when it never does.
    float Until(const std::function<bool()>& done, int maxFrames = 200) {
        const float start = eng::Time::GameTime();
        // EXPECT is used because ASSERT can't return from a function with a result. After a
        // timeout the elapsed time still comes back and the test goes on.
        EXPECT_TRUE(engine.RunUntil(done, maxFrames));
        return eng::Time::GameTime() - start;
    }
    // The count is the total in the list, not the number of new lines, so successive calls pass
    // growing totals. The time returned starts at this call.
    float UntilLines(size_t count) {
        return Until([&] { return lines.size() >= count; });
    }

    eng::SceneObject* character = nullptr;
    eng::Animator* animator = nullptr;
    QBCharacterAnimation* player = nullptr;
    std::vector<std::string> lines;
};

// With clips of 1, 2 and 1 s the lines come in groups: at 1 s "play two" and "finish one", at 3 s
// "play third" and "finish two", at 4 s "finish third" alone. Waiting for 3, 5 and 6 lines
// therefore measures each clip by itself.
TEST_F(CharacterAnimation, AListPlaysInOrderAndTheNextStartsBeforeTheLastFinishes) {
    Request third = Make("one");
    third->Key = "third";
    const std::vector<Request> list = {Make("one"), Make("two"), third};
    player->PlayList(list);
    EXPECT_EQ(list.size(), 3u);  // the caller's list is its own
    // The first request leaves the queue as it starts, so two of three remain, and its play
    // callback has already run when PlayList returns.
    EXPECT_EQ(player->PlayAnimationList().size(), 2u);
    EXPECT_EQ(lines, std::vector<std::string>{"play one"});
    EXPECT_NEAR(UntilLines(3), 1.0f, kLate);
    EXPECT_NEAR(UntilLines(5), 2.0f, kLate);
    EXPECT_NEAR(UntilLines(6), 1.0f, kLate);
    EXPECT_EQ(lines, (std::vector<std::string>{"play one", "play two", "finish one", "play third",
                                               "finish two", "finish third"}));
    // With the queue used up and no supplier set, no request stays current.
    EXPECT_EQ(player->CurrAnimData(), nullptr);
    EXPECT_EQ(list[2], third);
}

TEST_F(CharacterAnimation, TheSupplierFollowsOnlyWithAutoSwitchOn) {
    auto supplier = std::make_shared<QBSceneAnimationData>();
    // A clamped stand-by doesn't finish, so it is still current when the first case is checked.
    // The second case then starts by replacing it.
    supplier->SetStanbyData(Make("two", WrapMode::ClampForever));
    player->SetAnimationData(supplier);
    struct Case {
        const char* what;
        bool autoSwitch;
        Request current;
        const char* state;
    };
    // The table is built after SetStanbyData because its first row copies the stand-by pointer at
    // this moment.
    const Case cases[] = {
        {"on: the stand-by follows", true, supplier->Basic_StandBy, "two"},
        {"off: the last state stays", false, nullptr, "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetAutoSwithEnable(c.autoSwitch);
        player->Play("one");
        // Clip "one" ends after 30 frames, and the other 10 leave time for a follower to start and
        // for the animator to change state.
        engine.RunFrames(40);
        // This compares pointers: the player must hold the supplier's own request, not an equal
        // one.
        EXPECT_EQ(player->CurrAnimData(), c.current);
        EXPECT_TRUE(animator->CurrentState().IsName(c.state));
    }
}

TEST_F(CharacterAnimation, ALoopReplaysItsSoundEveryClipLengthAndNeverFinishes) {
    player->Play(Make("one", WrapMode::Loop, 0, "long"));
    // The fixture adds no audio source, so one found here was put on the character by playing the
    // request.
    auto* source = character->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    for (int loop = 0; loop < 3; ++loop) {
        // After 27 frames the sound stands near 0.9 s. Three more reach the 30 frames of the clip,
        // so the sound starts over and its time drops close to 0. Three rounds show that the
        // restart repeats.
        engine.RunFrames(27);
        EXPECT_GT(source->Time(), 0.8f) << loop;
        engine.RunFrames(3);
        EXPECT_LT(source->Time(), 0.2f) << loop;  // played again
    }
    EXPECT_EQ(lines, std::vector<std::string>{"play one"});
    player->Play("two");  // another request ends the loop, without its finish
    UntilLines(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"play one", "play two", "finish two"}));
}

// The start point is a fraction of the clip, not a time. The wait is length times remaining
// fraction over speed: 2 * (1 - 0.5) / 1 = 1 s, and 1 * (1 - 0) / 2 = 0.5 s.
TEST_F(CharacterAnimation, ARequestWaitsTheRemainderOfItsClipAtTheAnimatorsSpeed) {
    struct Case {
        const char* what;
        const char* state;
        float start;
        float speed;
        float waits;
    };
    const Case cases[] = {
        {"half of a 2 s clip", "two", 0.5f, 1, 1},
        {"a 1 s clip at double speed", "one", 0, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // The speed must be set first, since both the length query and the wait depend on it.
        animator->SetSpeed(c.speed);
        Request request = Make(c.state, WrapMode::Once, c.start);
        EXPECT_FLOAT_EQ(player->GetAnimatinClipLength(*request), c.waits);
        player->Play(request);
        EXPECT_NEAR(UntilLines(2), c.waits, kLate);
    }
}

TEST_F(CharacterAnimation, HeldRequestsNeverFinish) {
    struct Case {
        const char* what;
        WrapMode mode;
        float speed;
    };
    const Case cases[] = {
        {"clamp forever", WrapMode::ClampForever, 1},
        {"a standing animator holds, as if clamped", WrapMode::Once, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        animator->SetSpeed(c.speed);
        Request request = Make("one", c.mode);
        // The second request shows that a held one blocks the queue: 150 frames are five times the
        // length of "one", and "two" still doesn't start.
        player->PlayList({request, Make("two")});
        engine.RunFrames(150);
        EXPECT_EQ(lines, std::vector<std::string>{"play one"});
        EXPECT_EQ(player->CurrAnimData(), request);
    }
    // The animator still has speed 0 from the last row, and at that speed the remaining length is
    // infinite.
    EXPECT_TRUE(std::isinf(player->GetAnimatinClipLength(*Make("one"))));
}

TEST_F(CharacterAnimation, APlayWhilePlayingDropsTheOldFinishAndTheQueue) {
    player->PlayList({Make("two"), Make("one")});
    engine.RunFrames(10);
    player->Play("one");
    EXPECT_TRUE(player->PlayAnimationList().empty());
    // These 3 s outlast what was left of the 2 s clip, so a late finish of "two" or a start from
    // the old queue would show up in the list.
    engine.RunFrames(90);
    EXPECT_EQ(lines, (std::vector<std::string>{"play two", "play one", "finish one"}));
}

// The failed request is taken off the queue, but the player doesn't move on to the next one: "one"
// is still waiting after 2 s, and neither callback has run.
TEST_F(CharacterAnimation, AMissingClipOfAPlainControllerIsReportedAndKeepsTheQueue) {
    player->PlayList({Make("nope"), Make("one")});
    EXPECT_TRUE(console.Contains("CharacterAnimator doesn't contain :nope"));
    EXPECT_TRUE(console.Contains("Animation lost : nope"));
    EXPECT_EQ(player->PlayAnimationList().size(), 1u);
    engine.RunFrames(60);
    EXPECT_TRUE(lines.empty());
    // The index keeps the first clip of a repeated name.
    EXPECT_FLOAT_EQ(player->GetAnimationClip("one")->Length(), 1);
}

// With an override controller the requested clip is loaded from the folder and takes the place of
// the clip in one fixed state. That is why the animator reports the state "play" while the playing
// clip is "wave".
TEST_F(CharacterAnimation, AnOverrideLoadsTheClipFromItsFolderIntoTheStanceState) {
    player->SetAnimatorController("Anim/TestCharacterOverride");
    struct Case {
        const char* what;
        const char* folder;
        bool plays;
    };
    const Case cases[] = {
        {"a folder without the clip", "Anim/Test", false},
        {"a path that leaves the resources", "../Resources/Anim/Extra", false},
        {"no folder", "", false},
        {"the clip's folder", "Anim/Extra", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        player->Play(std::make_shared<QBAnimationData>("wave", "", WrapMode::Once, 0, c.folder));
        if (!c.plays) {
            engine.RunFrames(2);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_NE(player->CurPlayingClip(), nullptr);
        EXPECT_EQ(player->CurPlayingClip()->Name(), "wave");
        // The state is read after a frame so that the animator has had an update. That frame is
        // already part of the 1.5 s clip and is taken off the expected wait.
        engine.RunFrames(1);
        EXPECT_TRUE(animator->CurrentState().IsName("play"));
        EXPECT_NEAR(UntilLines(2), 1.5f - kFrame, kLate);
    }
    // The failed loads don't give the message that a plain controller gives for a missing clip.
    // The path with ".." is refused with a message of its own.
    EXPECT_FALSE(console.Contains("Animation lost : wave"));
    EXPECT_TRUE(console.Contains("resource path refused: '../Resources/Anim/Extra'"));
}

TEST_F(CharacterAnimation, AMissingControllerKeepsThePreviousOne) {
    const auto before = animator->Controller();
    player->SetAnimatorController("Anim/Nope");
    EXPECT_TRUE(console.Contains("RuntimeAnimatorController is null : Anim/Nope"));
    EXPECT_EQ(animator->Controller(), before);
    // The clip index survives the failed load together with the controller. Cleaning empties both.
    EXPECT_NE(player->GetAnimationClip("two"), nullptr);
    player->CleanAnimatorController();
    EXPECT_EQ(animator->Controller(), nullptr);
    EXPECT_EQ(player->GetAnimationClip("two"), nullptr);
}

TEST_F(CharacterAnimation, AnInactiveCharacterPlaysNothingAndKeepsItsQueue) {
    player->PlayList({Make("two"), Make("one")});
    character->SetActive(false);
    player->Play("one");
    player->PlayList({Make("one")});
    // This one entry is the "one" queued behind "two" before the character went inactive. Neither
    // later call starts anything or adds to the queue.
    EXPECT_EQ(player->PlayAnimationList().size(), 1u);
    EXPECT_EQ(lines, std::vector<std::string>{"play two"});
}

TEST_F(CharacterAnimation, StartPlayEndsWithTheRequestAndAtOnceWithoutOne) {
    // With an empty request the routine is over inside StartRoutine, before a frame has run.
    const eng::RoutineHandle none = Controller().StartRoutine(player->StartPlay(Request()));
    EXPECT_TRUE(none.IsDone());
    player->PlayList({Make("two"), Make("one")});
    // StartPlay interrupts like Play: the queue is empty at once and "two" never reports a finish.
    // The routine then lasts as long as the 1 s clip.
    const eng::RoutineHandle waiting = Controller().StartRoutine(player->StartPlay("one"));
    EXPECT_TRUE(player->PlayAnimationList().empty());
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_NEAR(Until([&] { return waiting.IsDone(); }), 1.0f, kLate);
    EXPECT_EQ(lines, (std::vector<std::string>{"play two", "play one", "finish one"}));
}

// The sound is registered in the constructor, so it can be looked up as soon as the object is
// bound, and InitAudioDatas has nothing left to do.
class ClickSounds : public QuibAudioBaseData {
public:
    ClickSounds() { AddAudioData(QuibAudioID::Button_Click_01, {"long"}); }
    void InitAudioDatas() override {}
};

// The sound name is resolved while the request is being constructed. One built before the sounds
// are bound has an empty name, so the binding must come first. A clone carries the resolved name
// along.
TEST_F(CharacterAnimation, ARequestByAudioIdTakesTheGamesSoundName) {
    EXPECT_EQ(QBAnimationData("one", QuibAudioID::Button_Click_01, WrapMode::Once).Audio, "");
    auto sounds = std::make_shared<ClickSounds>();
    ASSERT_NE(QuibRoot::BindValue<IQuibAudioData>(sounds), nullptr);
    const QBAnimationData request("one", QuibAudioID::Button_Click_01, WrapMode::Loop);
    EXPECT_EQ(request.Audio, "long");
    const auto copy = request.Clone();
    EXPECT_EQ(copy->Audio, "long");
    EXPECT_EQ(copy->mWrapMode, WrapMode::Loop);
    // The binding is held by a static root and would otherwise still be there for later tests.
    QuibRoot::Unbind<IQuibAudioData>();
}

}  // namespace
}  // namespace kit::test
