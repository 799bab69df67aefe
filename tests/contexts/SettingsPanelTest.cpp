// The settings panel as the main context wires it: the button's request opens the panel over the
// kernel's modals canvas and the panel's close button closes it; the music-pause command mutes
// and unmutes every layer.
#include <gtest/gtest.h>

#include <string>

#include "BootedGame.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "kernel/interfaces/IModalityManager.h"
#include "presentation/settings/OpenSettingsButtonView.h"
#include "presentation/sound/PauseGameMusicCommand.h"
#include "presentation/sound/SoundManager.h"

namespace contextstest {
namespace {

// Boots a whole game for each test, then drives it from outside. One test goes through a view, the
// signal injected into it and the modality manager; the other runs a command directly on the main
// context's shared sound manager. The console capture is declared before the game, so it exists
// during the boot and outlives the game.
class SettingsPanel : public ::testing::Test {
protected:
    SettingsPanel() { game.Boot(); }

    eng::test::ConsoleCapture console;
    BootedGame game;
};

TEST_F(SettingsPanel, TheButtonOpensThePanelAndItsCloseButtonClosesIt) {
    auto* button =
        eng::SceneObject::Create("Settings")->AddComponent<presentation::OpenSettingsButtonView>();
    // The new view gets a frame to be injected; the assertion below ends the test before OnClick
    // could use a null signal.
    game.engine->RunFrames(1);
    ASSERT_NE(button->openSettingsSignal, nullptr) << "the view is injected by the main context";
    button->OnClick();
    game.engine->RunFrames(2);
    auto modals = kernel::GameApplication::Instance()->ModalityManager();
    ASSERT_TRUE(modals->IsModalPresent());
    EXPECT_EQ(modals->ModalName(), "SettingsModal");
    const eng::SceneObject* close = eng::World::Current().FindByName("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(game.engine->TapObject(eng::PathOf(*close)));
    // Closing may take several frames, so this waits for the modal to go and gives up at the
    // limit.
    ASSERT_TRUE(game.engine->RunUntil([&] { return !modals->IsModalPresent(); }, 60));
}

TEST_F(SettingsPanel, TheMusicPauseCommandMutesAndUnmutesEveryLayer) {
    auto sound = BootedGame::Main().GetShared<presentation::SoundManager>();
    // Mute comes first, so the unmute pass starts from muted layers and cannot succeed on their
    // initial state.
    for (bool mute : {true, false}) {
        SCOPED_TRACE(mute ? "mute" : "unmute");
        // Without this the "executed" line of the mute pass would also satisfy the unmute pass.
        console.Clear();
        presentation::PauseGameMusicCommand command;
        command.soundManager = sound;
        command.mute = mute;
        command.Execute();
        for (presentation::SoundLayer layer : presentation::kSoundLayers)
            EXPECT_EQ(sound->IsLayerMuted(layer), mute) << presentation::SoundLayerName(layer);
        EXPECT_TRUE(console.Contains("PauseGameMusicCommand executed!"));
        EXPECT_TRUE(console.Contains(std::string("PauseGameMusicCommand - Attempting to ") +
                                     (mute ? "mute" : "unmute") + " game sounds"));
    }
}

}  // namespace
}  // namespace contextstest
