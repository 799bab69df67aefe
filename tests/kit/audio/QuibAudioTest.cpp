// The kit's sound facade over the framework's sound manager: the master and layer switches, the
// SDK's music-pause notice, the framework's mute-all, and sounds on an object's own source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "kernel/interfaces/IKitPublishing.h"
#include "kit/KitFixture.h"
#include "kit/audio/QuibAudio.h"
#include "kit/audio/QuibAudioBaseData.h"
#include "kit/core/QuibRoot.h"
#include "presentation/sound/SoundManager.h"

namespace kit::test {
namespace {

using presentation::SoundLayer;

// Turns each notice into one line of text in call order, so a test can compare content, order and
// count in a single check. For example, attributes 2 with pause true and caller "inGameplay" gives
// "2 pause inGameplay".
struct PauseNotices : kernel::IGameMusicPauseNotice {
    std::vector<std::string> lines;
    void PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                         const std::string& caller) override {
        lines.push_back(std::to_string(attributes) + (pause ? " pause " : " resume ") + caller);
    }
};

class KitAudio : public KitFixture {
protected:
    void SetUp() override {
        Boot();
        // The facade lives for the whole run: every test starts from everything on.
        QuibAudio::Instance().SetLayerEnable(SoundLayer::Main, true);
        QuibAudio::Instance().SetLayerEnable(SoundLayer::Music, true);
        QuibAudio::SetIsOn(true);
        // The switches are reset before the recorder is bound in the next statement, so nothing
        // the reset sends can end up in `notices`, and each test starts with an empty list.
        QuibAudio::MuteAll(false);
        ASSERT_NE(QuibRoot::BindValue<kernel::IGameMusicPauseNotice>(&notices), nullptr);
    }
    // The bound object is a member of this fixture, so the binding must be removed before the
    // fixture is destroyed.
    void TearDown() override { QuibRoot::Unbind<kernel::IGameMusicPauseNotice>(); }
    presentation::SoundManager& Manager() {
        return *QuibRoot::GetInstance<presentation::SoundManager>();
    }
    bool Muted(SoundLayer layer) { return Manager().IsLayerMuted(layer); }

    PauseNotices notices;
};

TEST_F(KitAudio, TheMasterSwitchNotifiesOnceAndKeepsALayerThatWasSwitchedOff) {
    QuibAudio::SetIsOn(false);
    // The second call changes nothing, so the recorder must still hold exactly one line.
    QuibAudio::SetIsOn(false);
    EXPECT_EQ(notices.lines, std::vector<std::string>{"2 pause inGameplay"});
    EXPECT_TRUE(Muted(SoundLayer::Main));
    EXPECT_TRUE(Muted(SoundLayer::Music));

    QuibAudio::SetIsOn(true);
    // Music is now off by its own switch while the master is on. The off and on cycle below must
    // mute both layers and then bring back Main alone.
    QuibAudio::Instance().SetLayerEnable(SoundLayer::Music, false);
    EXPECT_TRUE(Muted(SoundLayer::Music));
    EXPECT_FALSE(Muted(SoundLayer::Main));
    QuibAudio::SetIsOn(false);
    QuibAudio::SetIsOn(true);
    EXPECT_TRUE(Muted(SoundLayer::Music));
    EXPECT_FALSE(Muted(SoundLayer::Main));
    EXPECT_FALSE(QuibAudio::Instance().GetLayerEnable(SoundLayer::Music));
}

TEST_F(KitAudio, MuteAllIgnoresTheKitSwitches) {
    QuibAudio::SetIsOn(false);
    // Both layers come back although the master switch is still off: this call goes past the
    // facade's own on and off state.
    QuibAudio::MuteAll(false);
    EXPECT_FALSE(Muted(SoundLayer::Main));
    EXPECT_FALSE(Muted(SoundLayer::Music));
}

TEST_F(KitAudio, PlayOnTargetKeepsTheSameClipAndUnloadsAnother) {
    eng::SceneObject* target = eng::SceneObject::Create("Target");
    QuibAudio::PlayOnTarget(target, "long", true);
    auto* source = target->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    const auto first = source->Clip();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());

    // Asking for the clip that is already on the source keeps the same clip object, which is why
    // the comparison is with `first` and not with the name.
    QuibAudio::PlayOnTarget(target, "long", false);
    EXPECT_EQ(source->Clip(), first);
    QuibAudio::PlayOnTarget(target, "other", false);
    EXPECT_NE(source->Clip(), first);
    EXPECT_EQ(source->Clip()->Name(), "other");
    // A name without a clip leaves the source as it was, still holding "other".
    QuibAudio::PlayOnTarget(target, "missing", false);
    EXPECT_EQ(source->Clip()->Name(), "other");

    // While Main is muted a stop leaves the sound playing and tracked.
    QuibAudio::Instance().SetLayerEnable(SoundLayer::Main, false);
    QuibAudio::StopOnTarget(target);
    EXPECT_TRUE(source->IsPlaying());
    QuibAudio::Instance().SetLayerEnable(SoundLayer::Main, true);
    // The mute flag is used as evidence of tracking: MuteAll can reach this source only if the
    // refused stop did not drop it.
    QuibAudio::MuteAll(true);
    EXPECT_TRUE(source->Mute());  // still tracked
    QuibAudio::MuteAll(false);
    // With Main on again the stop takes effect, and it also takes the clip off the source.
    QuibAudio::StopOnAllTargets();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
}

class TestAudioData : public QuibAudioBaseData {
public:
    // A base constructor cannot dispatch to this override, so the table is filled here. The
    // qualified name makes plain that no further override would be called.
    TestAudioData() { TestAudioData::InitAudioDatas(); }
    void InitAudioDatas() override {
        AddAudioData(QuibAudioID(1), {"long"});
        AddAudioData(QuibAudioID(1), {"other"});  // an id is entered once
        AddAudioData(QuibAudioID(2), {});
    }
};

TEST(QuibAudioBaseData, AnIdWithoutNamesGivesTheEmptyName) {
    TestAudioData data;
    // The first entry for id 1 wins over the later "other". Id 2 is entered without names and id 3
    // is not entered at all, and both read as the empty string.
    EXPECT_EQ(data.GetAudioName(QuibAudioID(1)), "long");
    EXPECT_EQ(data.GetAudioName(QuibAudioID(2)), "");
    EXPECT_EQ(data.GetAudioName(QuibAudioID(3)), "");
}

}  // namespace
}  // namespace kit::test
