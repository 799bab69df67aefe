/*
 * Plays a short clip on a source and checks when it ends, then checks how mixer groups are found
 * by path. The fixture writes its own sound and mixer files, starts an engine on that folder and
 * hands each fixture test a source that already has its clip. Play length is counted in engine
 * frames, so the results depend on the test engine's fixed frame step and not on real time. The
 * last test has no fixture and loads the shipped content instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::AudioSource;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        content.Write("Resources/Sounds/click.sound.json", R"({"length": 1.2})");
        content.Write("Resources/Mixers/Master.mixer.json",
                      R"({"groups": ["Master", "Master/Music", "Master/Main", "Master/Main/Ui"]})");
        // The child group stands alone here, so loading must fail at index 0.
        content.Write("Resources/Mixers/Bad.mixer.json", R"({"groups": ["Master/Music"]})");
        engine = std::make_unique<eng::test::TestEngine>(content.Path());
        source = eng::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(eng::Resources::Load<eng::AudioClip>("Sounds/click"));
    }
    // Members are destroyed in reverse order, so the engine goes before the content folder it was
    // started on.
    eng::test::TestContent content;
    std::unique_ptr<eng::test::TestEngine> engine;
    AudioSource* source = nullptr;
};

// The expected counts rest on 30 frames to the second: 1.2 s * 30 = 36 frames. A pause of 100
// frames after frame 12 leaves 24 to play, so the end comes at 12 + 100 + 24 = 136.
TEST_F(AudioTest, APlayLastsItsClipsLengthInUnscaledTime) {
    struct Case {
        const char* what;
        float timeScale;
        std::function<void(AudioSource&, eng::test::TestEngine&)> during;  // after 12 frames
        int framesPlaying;  // frames from the play to its end
    };
    const Case cases[] = {
        {"1.2 s of unscaled time", 1, nullptr, 36},
        {"also at time scale 0", 0, nullptr, 36},
        {"a pause holds the play", 1,
         [](AudioSource& s, eng::test::TestEngine& e) {
             s.Pause();
             e.RunFrames(100);
             EXPECT_FALSE(s.IsPlaying());
             EXPECT_TRUE(s.IsPaused());
             s.Resume();
         },
         36 + 100},
        {"playing again restarts", 1, [](AudioSource& s, eng::test::TestEngine&) { s.Play(); },
         12 + 36},
        {"looping never ends", 1, [](AudioSource& s, eng::test::TestEngine&) { s.SetLoop(true); },
         1000},
    };
    for (const auto& c : cases) {
        eng::Time::SetTimeScale(c.timeScale);
        // The source is shared by the cases, so looping is reset in case an earlier one turned it
        // on.
        source->SetLoop(false);
        source->Play();
        const int start = eng::Time::FrameCount();
        engine->RunFrames(12);
        if (c.during) c.during(*source, *engine);
        while (source->IsPlaying() && eng::Time::FrameCount() - start < 1000) engine->RunFrames(1);
        EXPECT_EQ(eng::Time::FrameCount() - start, c.framesPlaying) << c.what;
        source->Stop();
    }
}

TEST_F(AudioTest, ASourceWithoutAClipNeverPlays) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(eng::Resources::Load<eng::AudioClip>("Sounds/click"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The new clip is never played, so IsPlaying() turning false comes from the exchange alone.
    source->SetClip(
        std::make_shared<eng::AudioClip>("other", 5.0f));  // another clip stops the play
    EXPECT_FALSE(source->IsPlaying());
}

// A search text must match whole path steps: "Main" finds "Master/Main" and what lies below it,
// while "Mus" does not find "Master/Music". Results keep the order of the file's list.
TEST_F(AudioTest, MixerGroupsAreFoundByWholeStepsInFileOrder) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"a layer's group", "Music", {"Master/Music"}},
        {"a group and those below it", "Main", {"Master/Main", "Master/Main/Ui"}},
        {"the root finds all",
         "Master",
         {"Master", "Master/Music", "Master/Main", "Master/Main/Ui"}},
        {"part of a name finds nothing", "Mus", {}},
    };
    const auto mixer = eng::Resources::Load<eng::AudioMixer>("Mixers/Master");
    ASSERT_TRUE(mixer);
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (const auto& group : mixer->FindGroups(c.text)) paths.push_back(group->Path());
        EXPECT_EQ(paths, c.paths) << c.what;
    }
    EXPECT_EQ(mixer->FindGroups("Music").at(0)->Name(), "Music");

    // The capture has to exist before the load, or the message would be missed.
    eng::test::ConsoleCapture console;
    EXPECT_EQ(eng::Resources::Load<eng::AudioMixer>("Mixers/Bad"), nullptr);
    EXPECT_TRUE(
        console.Contains("Resources/Mixers/Bad.mixer.json: groups[0]: the group 'Master/Music' "
                         "comes before its parent"));
}

TEST(AudioContent, TheShippedMixerHasTheSoundLayersGroups) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    const auto mixer = eng::Resources::Load<eng::AudioMixer>("Framework/QxMasterMixer");
    ASSERT_TRUE(mixer);
    for (const char* layer : {"Main", "Music"}) {
        ASSERT_FALSE(mixer->FindGroups(layer).empty()) << layer;
        // The first group found must be the layer's own, not one below it.
        EXPECT_EQ(mixer->FindGroups(layer)[0]->Name(), layer);
    }
}

}  // namespace
