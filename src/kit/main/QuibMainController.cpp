/*
 * Brings up the game's modules at the start of the run, then answers the requests that reach the
 * controller through QuibMainHolder. Scene switches share one static slot, which SwitchScene fills
 * and the switch empties through ClearSceneSwitch as it ends. Touch has two inputs, an on/off
 * switch and a set of hold tokens, and ApplyTouch merges them into the activity of the screen
 * mask. Pausing works on the engine's time scale and keeps the earlier scale for the resume.
 */
#include "kit/main/QuibMainController.h"

#include <limits>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibWait.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/main/QuibSceneSwitchControl.h"
#include "kit/main/QuibUIBasicModule.h"
#include "kit/plugins/QuibPluginManager.h"
#include "kit/touch/QuibFingerGestureController.h"
#include "platform/gesture/GestureComponent.h"

namespace kit {

QuibMainController* QuibMainController::Instance() {
    return dynamic_cast<QuibMainController*>(QuibMainHolder::Controller());
}

void QuibMainController::OnStarted() {
    // The holder is filled before init(), because the start module may run game code that reaches
    // the controller through the holder.
    QuibMainHolder::Fill(*this, *this);
    QuibModuleContainer::OnStarted();
    init();
    StartRoutine(RecodeGameDuration());
    RecodeSessionNumber();
}

void QuibMainController::init() { InitGlobalModules(); }

void QuibMainController::InitGlobalModules() {
    AddModule<QuibUIBasicModule>(std::string_view());
    StartModule = AddModule<QuibStartModule>(START_MODULE_ASSET_PATH);
    QuibAudio::SetIsOn(true);
    // Without a start module the game is not started, and SwitchScene refuses every request while
    // the reference stays empty.
    if (StartModule) {
        StartModule->StartGame();
    } else {
        eng::Console::LogError(std::string("QuibMainController->InitGlobalModules: can NOT add the "
                                           "start module from [") +
                               START_MODULE_ASSET_PATH + "]!");
    }
}

void QuibMainController::CleanGlobalModules() { RemoveModule<QuibUIBasicModule>(); }

void QuibMainController::RecodeSessionNumber() {
    if (globalRecordModel)
        globalRecordModel->SetSessionNumber(globalRecordModel->SessionNumber() + 1);
}

// Adds one after each completed 60-second wait, so a begun minute is not counted: 150 seconds of
// waiting add 2.
eng::Routine QuibMainController::RecodeGameDuration() {
    while (true) {
        co_yield eng::Seconds{60};
        if (globalRecordModel)
            globalRecordModel->SetGameDuration(globalRecordModel->GameDuration() + 1);
    }
}

bool QuibMainController::SwitchScene(QuibSceneID id) {
    if (sceneSwitchControl) return QuibMainHolder::RefuseScene(id, "a scene switch is running");
    QuibStartModule* start = StartModule.Get();
    if (!start) return QuibMainHolder::RefuseScene(id, "there is no start module");
    const QuibSceneModuleData* row = start->GetSceneModuleData(id);
    if (!row) {
        start->LogNoRow(id);
        return false;
    }
    // Tested before the switch exists, since a running switch unloads the old scene before it
    // loads the new one.
    if (eng::SceneManager::BuildIndexByName(row->sceneName) < 0)
        return QuibMainHolder::RefuseScene(
            id, "its engine scene [" + row->sceneName + "] is not in the build");
    sceneSwitchControl = QuibSceneSwitchControl::Create(id, {});
    return true;
}

void QuibMainController::ClearSceneSwitch(const QuibSceneSwitchControl* control) {
    // The comparison keeps a switch that does not hold the slot from emptying it for the one that
    // does.
    if (sceneSwitchControl.Get() == control) sceneSwitchControl.Reset();
}

void QuibMainController::PlayPopupSound(QuibAudioID audioID) { QuibAudio::PlaySound(audioID); }

void QuibMainController::ShowPopup(const std::string& name, kernel::IModalMaskType maskType,
                                   QuibAudioID audioID) {
    PlayPopupSound(audioID);
    (void)QuibMainHolder::OpenPopup(name, maskType);
}

bool QuibMainController::IsTouchOn() const { return !m_ScreenMask || !m_ScreenMask->ActiveSelf(); }

void QuibMainController::SwitchTouch(bool on) {
    // Holds outlast the switch: with one token still held, turning touch on clears this flag, but
    // the mask stays active until that token is given back.
    touchSwitchedOff_ = !on;
    ApplyTouch();
}

int QuibMainController::AddTouchHold() {
    // Tokens count up and are never reused within a run; 0 means no hold.
    lastTouchHold_ = lastTouchHold_ == std::numeric_limits<int>::max() ? 1 : lastTouchHold_ + 1;
    touchHolds_.insert(lastTouchHold_);
    ApplyTouch();
    return lastTouchHold_;
}

void QuibMainController::RemoveTouchHold(int token) {
    // An unknown or already returned token erases nothing, so the mask is left as it is.
    if (touchHolds_.erase(token)) ApplyTouch();
}

void QuibMainController::ApplyTouch() {
    if (m_ScreenMask) m_ScreenMask->SetActive(touchSwitchedOff_ || !touchHolds_.empty());
}

IQuibAdsControl* QuibMainController::AdGate() const {
    return dynamic_cast<IQuibAdsControl*>(adsControl.Get());
}

QuibPluginManager* QuibMainController::Plugins() const { return pluginManager.Get(); }

const std::vector<QuibSceneModuleData>* QuibMainController::SceneTable() const {
    return StartModule ? &StartModule->SceneConfigDataDic() : nullptr;
}

QuibFingerGestureController* QuibMainController::FingerControl() {
    QuibMainController* controller = Instance();
    return controller ? controller->m_FingerControl.Get() : nullptr;
}

void QuibMainController::SetFingerEnable(bool enable) {
    if (!m_GestureRecogniser) return;
    for (gest::GestureComponent* recogniser :
         m_GestureRecogniser->GetComponents<gest::GestureComponent>())
        recogniser->SetEnabled(enable);
}

void QuibMainController::PauseGame() {
    // A second pause would store the scale 0, and ResumeGame would then leave time stopped. With
    // this test, a scale of 1.5 survives repeated pauses and comes back on resume.
    if (m_IsGamePaused) return;
    m_IsGamePaused = true;
    CurTimeScale = eng::Time::TimeScale();
    eng::Time::SetTimeScale(0);
}

void QuibMainController::ResumeGame() {
    m_IsGamePaused = false;
    eng::Time::SetTimeScale(CurTimeScale);
}

void QuibMainController::ClearPause() {
    m_IsGamePaused = false;
    eng::Time::SetTimeScale(1);
}

void QuibMainController::CleanResources() {
    QuibMainController* controller = Instance();
    if (!controller) return;
    // The routine runs on the controller, not the caller, because a scene switch destroys its own
    // object right after asking for this.
    controller->StartRoutine(
        QuibWait::WaitForFrame(1, [] { eng::Resources::UnloadUnusedAssets(); }));
}

}  // namespace kit
