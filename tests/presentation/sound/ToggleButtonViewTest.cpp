/*
 * Builds real toggle views with a label and two icons, clicks them, and compares what they show
 * with the state behind them: the sound manager's mute for the layer toggles, the saved settings
 * for vibration. A click changes the state, refreshes the label and icons, and may play the button
 * sound. The order of those steps matters for the layer toggles, because the sound plays on the
 * very layer being switched. State outlives a view, so a toggle added later starts from what an
 * earlier one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/models/SettingsStateModel.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "presentation/sound/LayerToggleButtonView.h"
#include "presentation/sound/SoundFixture.h"
#include "presentation/sound/VibrationToggleButtonView.h"

namespace presentation::test {
namespace {

// A toggle with its label and icons as children of its object.
struct ToggleParts {
    eng::Text* label = nullptr;
    eng::Image* on = nullptr;
    eng::Image* off = nullptr;
};

class ToggleButtonViewTest : public SoundFixture {
protected:
    // Hands the view its widgets and records the same pointers in `parts`, so Shown reads exactly
    // what the view writes. Without a label the view's own field is left as it was and parts.label
    // stays null.
    template <class V>
    V* AddToggle(const char* name, ToggleParts& parts, bool withLabel = true) {
        return AddView<V>(name, [&](V& view) {
            eng::SceneObject* object = view.Owner();
            if (withLabel) {
                parts.label = eng::SceneObject::Create("Label", object)->AddComponent<eng::Text>();
                view._label = parts.label;
            }
            parts.on = eng::SceneObject::Create("OnIcon", object)->AddComponent<eng::Image>();
            parts.off = eng::SceneObject::Create("OffIcon", object)->AddComponent<eng::Image>();
            view._OnIcon = parts.on;
            view._OffIcon = parts.off;
        });
    }
    // Joins label and icons into one string, such as "SOUND ON on-icon", with "-" for no label. An
    // icon wrongly left on would add its word, so one comparison covers both icons.
    static std::string Shown(const ToggleParts& parts) {
        return (parts.label ? parts.label->text : std::string("-")) +
               (parts.on->Enabled() ? " on-icon" : "") + (parts.off->Enabled() ? " off-icon" : "");
    }
    bool ClickPlaying(SoundLayer layer) {
        return Manager().IsClipPlaying("Sounds/general_button", layer);
    }
};

TEST_F(ToggleButtonViewTest, MutingPlaysNoClickAndUnmutingPlaysItOnceAudible) {
    struct Case {
        const char* what;
        SoundLayer layer;
        const char* onText;
        const char* offText;
    };
    const Case cases[] = {
        {"sound", SoundLayer::Main, "SOUND ON", "SOUND OFF"},
        {"music", SoundLayer::Music, "MUSIC ON", "MUSIC OFF"},
    };
    for (const Case& c : cases) {
        Restart();
        ToggleParts parts;
        // The two branches give different pointer types, so one is cast to the shared base for the
        // conditional to compile.
        LayerToggleButtonView* toggle =
            c.layer == SoundLayer::Main
                ? static_cast<LayerToggleButtonView*>(AddToggle<SoundToggleButtonView>("T", parts))
                : AddToggle<MusicToggleButtonView>("T", parts);
        EXPECT_EQ(Shown(parts), std::string(c.onText) + " on-icon") << c.what;

        toggle->OnClick();
        EXPECT_TRUE(Manager().IsLayerMuted(c.layer)) << c.what;
        EXPECT_FALSE(ClickPlaying(c.layer)) << c.what;
        // No entry at all means that the click was never started, not that it was started and
        // silenced by the mute.
        EXPECT_TRUE(Player().LayerEntries(c.layer).empty()) << c.what;
        EXPECT_EQ(Shown(parts), std::string(c.offText) + " off-icon") << c.what;

        toggle->OnClick();
        EXPECT_FALSE(Manager().IsLayerMuted(c.layer)) << c.what;
        EXPECT_TRUE(ClickPlaying(c.layer)) << c.what;
        // The click has to come after the layer is unmuted, or its source would start muted.
        EXPECT_FALSE(Player().LayerEntries(c.layer)[0]->_audiSource->Mute()) << c.what;
        EXPECT_EQ(Shown(parts), std::string(c.onText) + " on-icon") << c.what;
    }
}

TEST_F(ToggleButtonViewTest, AfterARestartEachToggleShowsItsLayersSavedMute) {
    ToggleParts music, sound;
    AddToggle<MusicToggleButtonView>("Music", music)->OnClick();
    Restart();
    // Refills `music` with the new toggle's widgets; the pointers from before the restart are not
    // read again.
    AddToggle<MusicToggleButtonView>("Music", music);
    AddToggle<SoundToggleButtonView>("Sound", sound);
    EXPECT_EQ(Shown(music), "MUSIC OFF off-icon");
    EXPECT_EQ(Shown(sound), "SOUND ON on-icon");
}

TEST_F(ToggleButtonViewTest, VibrationFlipsTheSavedSwitchWithAClick) {
    ToggleParts parts;
    auto* toggle = AddToggle<VibrationToggleButtonView>("Vibration", parts);
    EXPECT_EQ(Shown(parts), "VIBRATE ON on-icon");
    toggle->OnClick();
    EXPECT_EQ(Shown(parts), "VIBRATE OFF off-icon");
    // The click is heard on the switch to off as well, since vibration does not silence the layer
    // it plays on.
    EXPECT_TRUE(ClickPlaying(SoundLayer::Main));
    EXPECT_FALSE(toggle->settingsStateModel->VibrationOn());
    // Looks in the stored row itself, so a change held only by the model would not pass.
    EXPECT_NE(dbtest::SqlText(files.Local(),
                              "SELECT state_data FROM state WHERE state_id = 'settingsState'")
                  .find("\"vibration\":false"),
              std::string::npos);

    ToggleParts bare;  // without a label the icons still follow the switch
    auto* unlabelled = AddToggle<VibrationToggleButtonView>("Bare", bare, false);
    // Starts off because the toggle above has already switched the shared setting off.
    EXPECT_EQ(Shown(bare), "- off-icon");
    unlabelled->OnClick();
    EXPECT_EQ(Shown(bare), "- on-icon");
}

}  // namespace
}  // namespace presentation::test
