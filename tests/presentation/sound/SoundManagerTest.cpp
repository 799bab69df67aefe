/*
 * Drives the sound manager through its public calls and then reads the player's entries for the
 * layer, so each test checks both the answer given to callers and the audio source beneath it. An
 * entry pairs a clip path with a source, and much of the suite is about when an existing entry is
 * taken again and when a new one is made. Time moves only as the tests run frames or seconds,
 * which is how clips end and timed loops expire. Restart separates what was saved in the
 * preferences from what was only held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "presentation/sound/SoundFixture.h"
#include "presentation/sound/SoundMapping.h"

namespace presentation::test {
namespace {

using Clip = SoundManagerPlayer::SoundManagerClip;

class SoundManagerTest : public SoundFixture {
protected:
    const SoundManagerPlayer::Entries& Entries(SoundLayer layer) {
        return Player().LayerEntries(layer);
    }
    // Counts the sources on the player's object whatever their layer, so the number can be
    // compared with one layer's entries only while the other layers have none.
    size_t Sources() { return Player().Owner()->GetComponents<eng::AudioSource>().size(); }
    // The entry that plays `name` last among the layer's entries.
    const Clip* Playing(const std::string& name, SoundLayer layer = SoundLayer::Main) {
        // The loop runs to the end without a break, so a later match replaces an earlier one; null
        // means no entry is playing the clip.
        const Clip* found = nullptr;
        for (const auto& entry : Entries(layer)) {
            if (entry->_audioClipPath == "Sounds/" + name && entry->_audiSource->IsPlaying()) {
                found = entry.get();
            }
        }
        return found;
    }
    // Asks the manager rather than the entries, and so needs the full path with the "Sounds/"
    // prefix.
    bool IsPlaying(const std::string& name, SoundLayer layer = SoundLayer::Main) {
        return Manager().IsClipPlaying("Sounds/" + name, layer);
    }
};

TEST_F(SoundManagerTest, InitMakesOneKeptPlayerRoutedToTheLayersGroupsAndSaysItIsReady) {
    EXPECT_EQ(readySignals, 1);
    eng::SceneObject* object = eng::World::Current().FindByName("SoundManagerPlayer");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->SurvivesLoads());
    EXPECT_EQ(object->GetComponent<SoundManagerPlayer>(), &Player());

    // Entries come into being with the first play on a layer, so both layers need one before index
    // 0 can be read below.
    Manager().PlaySound({"long"}, SoundLayer::Music);
    Manager().PlaySound({"long"}, SoundLayer::Main);
    EXPECT_EQ(Entries(SoundLayer::Music)[0]->_audiSource->OutputGroup()->Path(), "Master/Music");
    EXPECT_EQ(Entries(SoundLayer::Main)[0]->_audiSource->OutputGroup()->Path(), "Master/Main");
    EXPECT_TRUE(console.Contains("SetAudioGroup to: Music"));
    EXPECT_TRUE(console.Contains("SetAudioGroup to: Main"));
}

TEST_F(SoundManagerTest, MuteIsSavedPerLayerAndAClipStartsMutedAfterARestart) {
    Manager().MuteSoundLayer(SoundLayer::Music);
    // The fallback of -1 tells a key that was never written from a saved 0, which means unmuted.
    EXPECT_EQ(eng::Prefs::GetInt("soundMute/Music", -1), 1);
    EXPECT_FALSE(eng::Prefs::HasKey("soundMute/Main"));

    Restart();
    EXPECT_TRUE(Manager().IsLayerMuted(SoundLayer::Music));
    EXPECT_FALSE(Manager().IsLayerMuted(SoundLayer::Main));
    Manager().PlaySound({"long"}, SoundLayer::Music);
    Manager().PlaySound({"long"}, SoundLayer::Main);
    EXPECT_TRUE(Playing("long", SoundLayer::Music)->_audiSource->Mute());
    EXPECT_FALSE(Playing("long", SoundLayer::Main)->_audiSource->Mute());

    // Main was never muted and had no key until now, so the 0 expected for it below shows that
    // this call writes each of the two layers, changed or not.
    Manager().UnMuteAllLayers(true);
    EXPECT_EQ(eng::Prefs::GetInt("soundMute/Music", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("soundMute/Main", -1), 0);
    EXPECT_FALSE(Playing("long", SoundLayer::Music)->_audiSource->Mute());
    Restart();
    EXPECT_FALSE(Manager().IsLayerMuted(SoundLayer::Music));

    Manager().MuteAllLayers();
    EXPECT_TRUE(Manager().IsLayerMuted(SoundLayer::Music));
    EXPECT_TRUE(Manager().IsLayerMuted(SoundLayer::Main));
}

TEST_F(SoundManagerTest, SourcesAreReusedAndEntriesMatchThem) {
    struct Case {
        const char* what;
        std::vector<const char*> before;  // played in turn, a frame apart
        float wait;                       // seconds after them
        const char* clip;
        size_t entries;
        size_t playingCopies;  // entries playing the clip afterwards
    };
    // In the first row both clips still play after 1 second, so "long" starts again on its own
    // source: 2 entries, 1 copy. In the second, "short" has ended by then, and its idle entry is
    // preferred to restarting the busy one: still 2 entries, but 2 copies of "long".
    const Case cases[] = {
        {"all busy, the same clip restarts on its source", {"long", "other"}, 1, "long", 2, 1},
        {"an idle entry takes a second copy", {"long", "short"}, 1, "long", 2, 2},
        {"all busy, another clip gets a new source", {"long"}, 0, "other", 2, 1},
        {"a clip replayed on its busy source again and again",
         {"long", "long", "long"},
         0,
         "long",
         1,
         1},
    };
    for (const Case& c : cases) {
        Restart();
        for (const char* name : c.before) {
            Manager().PlaySound({name}, SoundLayer::Main);
            Engine().RunFrames(1);
        }
        Engine().RunSeconds(c.wait);
        Manager().PlaySound({c.clip}, SoundLayer::Main);
        EXPECT_EQ(Entries(SoundLayer::Main).size(), c.entries) << c.what;
        EXPECT_EQ(Sources(), c.entries) << c.what;
        size_t copies = 0;
        for (const auto& entry : Entries(SoundLayer::Main)) {
            if (entry->_audioClipPath == std::string("Sounds/") + c.clip &&
                entry->_audiSource->IsPlaying()) {
                ++copies;
                // With a single copy the position must be back near zero, which tells a restart
                // from a call that merely let the clip play on. With two copies the older one is
                // rightly further along, so the check is left out.
                if (c.playingCopies == 1) {
                    EXPECT_LT(entry->_audiSource->Time(), 0.01f) << c.what;
                }
            }
        }
        EXPECT_EQ(copies, c.playingCopies) << c.what;
    }
}

TEST_F(SoundManagerTest, ATimedLoopCalledAgainEndsItsTimeAfterTheLastCall) {
    Manager().PlayTimedSound({"short"}, SoundLayer::Main, 1);
    Engine().RunSeconds(0.5f);
    const float lastCall = eng::Time::GameTime();
    // The first call alone would end the loop at 1 second. This one comes at about 0.5 and moves
    // the end to about 1.5, so the check at lastCall + 0.9, about 1.4, falls after the old end and
    // before the new one.
    Manager().PlayTimedSound({"short"}, SoundLayer::Main, 1);
    EXPECT_EQ(Entries(SoundLayer::Main).size(), 1u);

    Engine().RunUntil([&] { return eng::Time::GameTime() > lastCall + 0.9f; }, 100);
    EXPECT_TRUE(IsPlaying("short")) << "a loop plays past its clip's length";
    EXPECT_EQ(Player().TimedLoops().size(), 1u);
    Engine().RunUntil([&] { return eng::Time::GameTime() > lastCall + 1.1f; }, 100);
    EXPECT_FALSE(IsPlaying("short"));
    EXPECT_TRUE(Player().TimedLoops().empty());
}

TEST_F(SoundManagerTest, ATimedLoopWhoseEntryIsTakenForAnotherPlayDoesNotStopIt) {
    Manager().PlayTimedSound({"short"}, SoundLayer::Main, 5);
    Manager().StopSound({"short"}, SoundLayer::Main);
    Manager().PlaySound({"long"}, SoundLayer::Main);  // on the stopped loop's idle entry
    EXPECT_EQ(Entries(SoundLayer::Main).size(), 1u);
    // Runs past the 5 seconds of the stopped loop, whose expiry must not stop the entry now that
    // it plays "long".
    Engine().RunSeconds(6);
    EXPECT_TRUE(IsPlaying("long"));
}

TEST_F(SoundManagerTest, PauseMarksOnlyWhatPlaysAndUnpauseResumesThose) {
    Manager().PlaySound({"long"}, SoundLayer::Main);
    Manager().PlaySound({"short"}, SoundLayer::Main);
    Manager().PlaySound({"other"}, SoundLayer::Music);
    Engine().RunSeconds(0.5f);  // "short" has ended

    Manager().PauseSoundLayer(SoundLayer::Main);
    // Kept as a reference, so index 1 read after the next play shows whether the idle entry was
    // reused.
    const auto& main = Entries(SoundLayer::Main);
    EXPECT_TRUE(main[0]->_isPaused);
    EXPECT_FALSE(main[1]->_isPaused);
    EXPECT_FALSE(IsPlaying("long"));
    EXPECT_TRUE(IsPlaying("other", SoundLayer::Music));

    Manager().PlaySound({"short"}, SoundLayer::Main);  // starts paused, on the idle entry
    EXPECT_TRUE(main[1]->_isPaused);
    EXPECT_FALSE(IsPlaying("short"));

    // A second passes while paused, and no frame runs between the unpause and the comparison, so
    // an equal position rules out both a clip that ran on silently and one that restarted from
    // zero.
    const float position = main[0]->_audiSource->Time();
    Engine().RunSeconds(1);
    Manager().UnPauseSoundLayer(SoundLayer::Main);
    EXPECT_TRUE(IsPlaying("long"));
    EXPECT_TRUE(IsPlaying("short"));
    EXPECT_FALSE(main[0]->_isPaused);
    EXPECT_FLOAT_EQ(main[0]->_audiSource->Time(), position) << "resumed where it paused";

    Manager().PauseAllLayers();
    EXPECT_FALSE(IsPlaying("other", SoundLayer::Music));
    Manager().UnPauseAllLayers();
    EXPECT_TRUE(IsPlaying("other", SoundLayer::Music));
}

TEST_F(SoundManagerTest, StopAndStartWholeLayersAndListedClips) {
    Manager().PlaySound({"long"}, SoundLayer::Main);
    Manager().PlaySound({"other"}, SoundLayer::Main);
    // The same clip on a second layer shows that stopping by name stays within the layer given.
    Manager().PlaySound({"long"}, SoundLayer::Music);

    Manager().StopSound({"long", "other"}, SoundLayer::Main);
    EXPECT_FALSE(IsPlaying("long"));
    EXPECT_FALSE(IsPlaying("other"));
    EXPECT_TRUE(IsPlaying("long", SoundLayer::Music));

    // Stopped entries keep their clips, which is what lets the whole layer start again without
    // being given any names.
    Manager().StartSoundLayer(SoundLayer::Main);
    EXPECT_TRUE(IsPlaying("long"));
    EXPECT_TRUE(IsPlaying("other"));
    Manager().StopSoundLayer(SoundLayer::Music);
    EXPECT_FALSE(IsPlaying("long", SoundLayer::Music));
    EXPECT_FALSE(Manager().IsClipPlaying("long", SoundLayer::Main)) << "the full path is asked for";
}

TEST_F(SoundManagerTest, AnEmptyListOrAMissingClipPlaysNothing) {
    Manager().PlaySound({}, SoundLayer::Main);
    Manager().PlayTimedSound({}, SoundLayer::Music, 2);
    EXPECT_EQ(log.Count("no sound to play: the list is empty"), 2);
    EXPECT_TRUE(Entries(SoundLayer::Main).empty());
    EXPECT_TRUE(Entries(SoundLayer::Music).empty());

    console.Clear();
    // Unlike an empty list, a missing clip does take an entry, but its source is left without a
    // clip and the console gets neither a warning nor an error.
    Manager().PlaySound({"missing"}, SoundLayer::Main);
    EXPECT_FALSE(IsPlaying("missing"));
    EXPECT_FALSE(Entries(SoundLayer::Main)[0]->_audiSource->Clip());
    EXPECT_EQ(console.Count(eng::LogKind::Warning) + console.Count(eng::LogKind::Error), 0);
}

TEST_F(SoundManagerTest, APickIsOneOfTheListsNames) {
    // Either name is accepted on each round, so the test does not depend on which one is picked.
    for (int i = 0; i < 20; ++i) {
        const std::string path =
            SoundMapping::GetSoundClipPathForEventType(std::vector<std::string>{"long", "other"});
        EXPECT_TRUE(path == "Sounds/long" || path == "Sounds/other") << path;
    }
    EXPECT_EQ(SoundMapping::Map().MatchEndList, std::vector<std::string>{"match_start"});
}

}  // namespace
}  // namespace presentation::test
