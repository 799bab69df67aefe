/*
 * Drives a scene's manager view from registering to leaving. OnRegister links the view to its
 * scene module and copies the scene id, which OnStarted relies on after building the scene,
 * characters and UI. Play begins in OnLoadingFinished, reached through the loading signal or, for
 * a scene opened directly, through a routine. Clicks and back key presses end in overridable
 * handlers, which by default can lead to BackSceneID.
 */
#include "kit/screens/QuibGenericSceneBase.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "kit/base/QuibWait.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

void QuibGenericSceneBase::SubscribeToBackButtonEvent() {
    if (backButtonService) backButtonService->AddListener(this);
}

void QuibGenericSceneBase::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

void QuibGenericSceneBase::Clear() {
    // Play stops first, then the stages are undone in the reverse of the order in which OnStarted
    // built them.
    PlayEnd();
    cleanUI();
    cleanCharacter();
    cleanScene();
}

void QuibGenericSceneBase::initScene() { m_MainController = QuibMainHolder::Controller(); }

void QuibGenericSceneBase::OnRegister() {
    GameView::OnRegister();
    RegisterInModule();
}

void QuibGenericSceneBase::RegisterInModule() {
    QuibSceneModuleBase* module = sceneModule.Get();
    if (!module) return;
    module->SetSceneManager(this);
    // Without a module or its row, m_SceneID stays None, and OnStarted would then publish None as
    // the current scene.
    if (module->Data()) m_SceneID = module->Data()->sceneId;
}

void QuibGenericSceneBase::AddListeners() {
    GameView::AddListeners();
    SubscribeToBackButtonEvent();
    uiButtonClickSignal->AddListener(this, &QuibGenericSceneBase::OnUIButtonClick);
    loadFinishedSignal->AddListener(this, &QuibGenericSceneBase::OnLoadingFinishedSignal);
    loadStartSignal->AddListener(this, &QuibGenericSceneBase::OnLoadingStartSignal);
}

void QuibGenericSceneBase::RemoveListeners() {
    UnSubscribeFromBackButtonEvent();
    uiButtonClickSignal->RemoveListeners(this);
    loadFinishedSignal->RemoveListeners(this);
    loadStartSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void QuibGenericSceneBase::OnStarted() {
    GameView::OnStarted();
    initScene();
    initCharacter();
    initUI();
    // Opened without the kit's switch (the first scene at start-up): the scene finishes its own
    // loading a frame later.
    if (GlobalData && GlobalData->CurSceneID() == QuibSceneID::None) {
        // Recorded before the one-frame wait, so the current scene id is already set when
        // OnLoadingFinished and PlayStart run.
        GlobalData->SetCurSceneID(m_SceneID);
        StartRoutine(QuibWait::WaitForFrame(1, [this] { OnLoadingFinished(); }));
    }
}

void QuibGenericSceneBase::OnLoadingFinished() {
    setingScene();
    PlayStart();
}

bool QuibGenericSceneBase::OnBackButtonPress() {
    eng::Console::LogError("Scene OnBackButtonPress");
    if (!QuibMainHolder::TouchEnable()) return true;
    eng::Console::LogError("Scene OnBackButtonPress11111");
    // While a popup is showing the scene leaves the key alone, so one press does not also leave
    // the scene.
    if (QuibMainHolder::isPopupShowing()) return true;
    eng::Console::LogError("Scene OnBackButtonPress22222");
    if (BackSceneID != QuibSceneID::None) {
        OnBackButtonClick();
    } else if (backButtonService) {
        backButtonService->DefaultBackButtonAction();
    }
    return true;
}

void QuibGenericSceneBase::OnBackButtonClick() { QuibMainHolder::EnterScene(BackSceneID); }

void QuibGenericSceneBase::OnButtonClickWithButtonId(QuibUINormalButton* /*button*/,
                                                     QuibUIButtonID buttonID) {
    // The common back button skips the touch, popup and None checks made for the back key and goes
    // straight to OnBackButtonClick.
    if (buttonID == QuibUIButtonID::Common_Back) OnBackButtonClick();
}

void QuibGenericSceneBase::OnUIButtonClick(QuibUINormalButton* button) {
    if (!button) return;
    if (button->UseButtonID()) {
        OnButtonClickWithButtonId(button, button->ButtonID());
    } else {
        OnButtonClickWithButtonName(button, button->ButtonKey());
    }
}

void QuibGenericSceneBase::setingScene() {
    // Dots per inch divided by 2.54 gives dots per centimetre, and half of that is the threshold:
    // at 254 dpi it is 50 pixels, at 160 dpi 31.49 is cut to 31. Without a current event system
    // nothing changes.
    if (eng::UiEventSystem* events = eng::UiEventSystem::Current())
        events->pixelDragThreshold = static_cast<int>(eng::Screen::Dpi() * 0.5f / 2.54f);
}

eng::Routine QuibGenericSceneBase::ClearLoadAssets() {
    co_yield eng::EndOfFrame{};
    co_yield eng::EndOfFrame{};
    eng::Resources::UnloadUnusedAssets();
}

}  // namespace kit
