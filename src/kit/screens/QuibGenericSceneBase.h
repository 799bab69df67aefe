#pragma once
// Base of every game scene's manager view. It ties the scene to its scene module when it
// registers, runs the staged set-up on its first frame and the staged tear-down when the kit's
// switch leaves the scene, starts play when the switch has finished, and turns the back key and
// the kit's buttons into overridable calls.
#include <memory>

#include "engine/Routine.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "kit/core/KitSignals.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/screens/QuibSceneModuleBase.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibModuleContainer;
class QuibUINormalButton;

class QuibGenericSceneBase : public presentation::GameView, public kernel::IBackButtonListener {
public:
    std::shared_ptr<QuibGlobalData> GlobalData;
    std::shared_ptr<QuibSceneLoadingFinishSignal> loadFinishedSignal;
    std::shared_ptr<QuibSceneLoadingStartSignal> loadStartSignal;
    // Where the back key and the common back button lead; None: the back-key service's default.
    QuibSceneID BackSceneID = QuibSceneID::None;
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;
    std::shared_ptr<QuibUIButtonClickSignal> uiButtonClickSignal;
    eng::Ref<QuibSceneModuleBase> sceneModule;

    template <class V>
    void Fields(V& v) {
        v("BackSceneID", BackSceneID);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(GlobalData);
        in(loadFinishedSignal);
        in(loadStartSignal);
        in.Optional(backButtonService);
        in(uiButtonClickSignal);
        in(sceneModule);
    }

    QuibSceneID SceneID() const { return m_SceneID; }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

    // PlayEnd, cleanUI, cleanCharacter, cleanScene.
    virtual void Clear();

    void OnStarted() override;

protected:
    virtual void initCharacter() {}
    virtual void cleanCharacter() {}
    // Overrides call the base first.
    virtual void initScene();
    virtual void cleanScene() {}
    virtual void initUI() {}
    virtual void cleanUI() {}
    virtual void PlayStart() {}
    virtual void PlayEnd() {}
    virtual void OnLoadingStart(QuibSceneID /*nextSceneID*/) {}
    // setingScene, then PlayStart.
    virtual void OnLoadingFinished();
    // Always reports the key as handled.
    virtual bool OnBackButtonPress();
    virtual void OnBackButtonClick();
    virtual void OnButtonClickWithButtonId(QuibUINormalButton* button, QuibUIButtonID buttonID);
    virtual void OnButtonClickWithButtonName(QuibUINormalButton* /*button*/,
                                             const std::string& /*name*/) {}

    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnUIButtonClick(QuibUINormalButton* button);
    // The event system's drag threshold becomes half a centimetre.
    void setingScene();
    // Two frames later, the assets nothing references are released.
    eng::Routine ClearLoadAssets();

    QuibModuleContainer* m_MainController = nullptr;
    QuibSceneID m_SceneID = QuibSceneID::None;

private:
    void RegisterInModule();
    void OnLoadingStartSignal(QuibSceneID nextSceneID) { OnLoadingStart(nextSceneID); }
    void OnLoadingFinishedSignal() { OnLoadingFinished(); }
};

}  // namespace kit
