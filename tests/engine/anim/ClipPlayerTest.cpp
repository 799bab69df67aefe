/*
 * Tests a component that plays clips directly, without a controller: each clip has a state with
 * its own time and speed, and Play, IsPlaying and Sample work on those states. Clips are built in
 * code, and frames are counted from the call to Play.
 */
#include "AnimFixture.h"
#include "engine/anim/ClipPlayer.h"

namespace animtest {
namespace {

TEST(ClipPlayer, PlaysForwardAndBackwardForTheClipsLength) {
    struct Case {
        const char* what;
        bool forward;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"forward from the start", true, {"AtStart@1", "AtEnd@60"}},
        {"backward from the end", false, {"AtEnd@1", "AtStart@60"}},
    };
    RegisterTypes();
    eng::test::TestEngine engine;
    // 2 s at 30 frames a second are 60 frames. Both cases share the clip, but each has its own
    // player and so its own state.
    auto clip = std::make_shared<eng::AnimClip>("turn", 2.0f, false);
    clip->AddEvent({0, "AtStart"});
    clip->AddEvent({2, "AtEnd"});
    for (const auto& c : cases) {
        journal.clear();
        eng::SceneObject* object = eng::SceneObject::Create("Prop");
        object->AddComponent<EventReceiver>();
        auto* player = object->AddComponent<eng::ClipPlayer>();
        player->SetDefaultClip(clip);
        eng::ClipState* state = player->State("turn");
        ASSERT_TRUE(state) << c.what;
        EXPECT_FLOAT_EQ(state->Length(), 2) << c.what;
        state->SetSpeed(c.forward ? 1 : -1);
        // Play goes on from the time in the state, so backward play has to be put at the end
        // first; from 0 it would have nothing left to play.
        state->SetTime(c.forward ? 0 : state->Length());
        ASSERT_TRUE(player->Play()) << c.what;
        const int start = eng::Time::FrameCount();
        // Unlike an animator's state, no frame is spent on entering: the first one already
        // advances the clip, so it still plays after 59 frames and stops in the 60th.
        engine.RunFrames(59);
        EXPECT_TRUE(player->IsPlaying("turn")) << c.what;
        engine.RunFrames(1);
        EXPECT_FALSE(player->IsPlaying()) << c.what;
        std::vector<std::string> relative;
        for (const auto& line : journal) {
            const size_t at = line.find('@');
            relative.push_back(line.substr(0, at + 1) +
                               std::to_string(std::stoi(line.substr(at + 1)) - start));
        }
        EXPECT_EQ(relative, c.events) << c.what;
        eng::SceneObject::Destroy(object);
        engine.RunFrames(1);
    }
}

TEST(ClipPlayer, PlayingOneClipStopsTheOthersAndSampleRecordsThePose) {
    eng::test::TestEngine engine;
    auto* player = eng::SceneObject::Create("Prop")->AddComponent<eng::ClipPlayer>();
    player->AddClip(std::make_shared<eng::AnimClip>("a", 1.0f, true), "a");
    player->AddClip(std::make_shared<eng::AnimClip>("b", 1.0f, true), "b");
    EXPECT_FALSE(player->Play("c"));
    EXPECT_FALSE(player->Play());  // no default clip
    ASSERT_TRUE(player->Play("a"));
    engine.RunFrames(45);
    // The normalized time of a looping clip is not wrapped: 45 of 30 frames give 1.5, not 0.5.
    EXPECT_NEAR(player->State("a")->NormalizedTime(), 1.5f, 1e-5);  // loops on
    player->Play("b");
    EXPECT_FALSE(player->IsPlaying("a"));
    // A clip that is stopped by another is also rewound.
    EXPECT_FLOAT_EQ(player->State("a")->Time(), 0);
    player->State("b")->SetNormalizedTime(0.25f);
    // Sample records the pose at once, without a frame, and only for the clip that is playing; its
    // time is in seconds, here 0.25 of 1 s.
    player->Sample();
    ASSERT_EQ(player->LastSample().size(), 1u);
    EXPECT_EQ(player->LastSample()[0].clip, "b");
    EXPECT_FLOAT_EQ(player->LastSample()[0].time, 0.25f);
}

}  // namespace
}  // namespace animtest
