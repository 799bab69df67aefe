#pragma once
// The kit's single root controller, made once from the template "QuibMainController" under the
// kernel's object, for the whole run. It is the kit's module container: on its first frame it
// adds the kit's UI module and the game's start module (the "GameStartModule" template's
// QuibStartModule component) and starts the game. It fills kit/core's QuibMainHolder with itself,
// and its static members forward there: scene switching, popups, the touch switch, the UI camera
// and canvas and the ad gate; they read empty (or off) once the controller or the object they
// found is gone.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/ServiceRef.h"
#include "kit/base/KitTypes.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/main/QuibStartModule.h"
#include "kit/records/QuibGlobalRecordModel.h"

namespace kit {

class IQuibAdsControl;
class QuibFingerGestureController;
class QuibPluginManager;
class QuibSceneSwitchControl;

class QuibMainController : public QuibModuleContainer, public IQuibMainControl {
public:
    static constexpr const char* START_MODULE_ASSET_PATH = "GameStartModule";

    std::shared_ptr<QuibGlobalRecordModel> globalRecordModel;
    kernel::ServiceRef<kernel::IModalityManager> popManager;
    // Set in the template: the ad gate (a component implementing IQuibAdsControl) and the
    // full-screen blocker whose activity means touch is off.
    eng::Ref<eng::Behaviour> adsControl;
    eng::Ref<eng::SceneObject> m_ScreenMask;
    // Set in the template: device services, the gesture host, and the object whose gesture
    // recognisers SetFingerEnable switches.
    eng::Ref<QuibPluginManager> pluginManager;
    eng::Ref<QuibFingerGestureController> m_FingerControl;
    eng::Ref<eng::SceneObject> m_GestureRecogniser;
    float CurTimeScale = 1;
    eng::Ref<QuibStartModule> StartModule;
    // The running switch; empty when none runs.
    inline static eng::Ref<QuibSceneSwitchControl> sceneSwitchControl;

    template <class V>
    void Fields(V& v) {
        v("adsControl", adsControl);
        v("m_ScreenMask", m_ScreenMask);
        v("pluginManager", pluginManager);
        v("m_FingerControl", m_FingerControl);
        v("m_GestureRecogniser", m_GestureRecogniser);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(globalRecordModel);
        in(popManager);
    }

    // The world's controller; empty until its first frame and once it is gone.
    static QuibMainController* Instance();

    void OnStarted() override;

    void init();
    void InitGlobalModules();
    void CleanGlobalModules();
    void RecodeSessionNumber();

    // One switch at a time. True when the switch starts; false, logged, before anything changes,
    // while another switch runs, without a start module, for a scene without a table row, or
    // when the row's engine scene is not in the build.
    static bool EnterScene(QuibSceneID id) { return QuibMainHolder::EnterScene(id); }
    // Ends the running-switch slot (the switch does this as it ends).
    static void ClearSceneSwitch(const QuibSceneSwitchControl* control);

    static void ShowPopup(const std::string& name, kernel::IModalMaskType maskType,
                          QuibAudioID audioID);
    // The same; then the component T of the opened popup (inactive children included), which
    // the world owns, or null.
    template <class T>
    static T* ShowPopup(const std::string& name, kernel::IModalMaskType maskType,
                        QuibAudioID audioID) {
        PlayPopupSound(audioID);
        return QuibMainHolder::ShowPopup<T>(name, maskType);
    }
    static bool isPopupShowing() { return QuibMainHolder::isPopupShowing(); }

    // Touch is on exactly while the screen mask is inactive; off without a controller. The mask
    // is active while the switch is set off or any TouchOffHold lives.
    static bool TouchEnable() { return QuibMainHolder::TouchEnable(); }
    static void SetTouchEnable(bool value) { QuibMainHolder::SetTouchEnable(value); }

    // The world's cameras, canvas and components, or null.
    static eng::Camera* UICamera() { return QuibMainHolder::UICamera(); }
    static void SetUICamera(eng::Camera* camera) { QuibMainHolder::SetUICamera(camera); }
    static eng::SceneObject* Canvas_UI() { return QuibMainHolder::Canvas_UI(); }
    static void SetCanvas_UI(eng::SceneObject* canvas) { QuibMainHolder::SetCanvas_UI(canvas); }
    // Owned by the world; null when there is no main camera.
    static eng::Camera* MainCamera() { return QuibMainHolder::MainCamera(); }
    static IQuibAdsControl* AdsControl() { return QuibMainHolder::AdsControl(); }
    static QuibPluginManager* PluginManager() { return QuibMainHolder::PluginManager(); }
    // Owned by the world, as the controller's component; null without one.
    static QuibFingerGestureController* FingerControl();
    // Switches the gesture recognisers on or off.
    void SetFingerEnable(bool enable);

    static bool IsPointerOverUIObject(eng::Vector2 screenPosition) {
        return QuibMainHolder::IsPointerOverUIObject(screenPosition);
    }
    static bool IsUITouched() { return QuibMainHolder::IsUITouched(); }

    void PauseGame();
    void ResumeGame();
    bool IsGamePaused() const { return m_IsGamePaused; }
    // A scene switch unpauses: the time scale goes to 1 and the pause mark goes with it.
    void ClearPause();

    // One frame later, the assets nothing references are released.
    static void CleanResources();

private:
    // The holder's questions. A hold's token and its giving back each put the mask in step.
    bool IsTouchOn() const override;
    void SwitchTouch(bool on) override;
    int AddTouchHold() override;
    void RemoveTouchHold(int token) override;
    IQuibAdsControl* AdGate() const override;
    QuibPluginManager* Plugins() const override;
    kernel::IModalityManager* Modality() const override { return popManager.Get(); }
    bool SwitchScene(QuibSceneID id) override;
    bool IsSwitchingScene() const override { return static_cast<bool>(sceneSwitchControl); }
    const std::vector<QuibSceneModuleData>* SceneTable() const override;
    void ApplyTouch();

    static void PlayPopupSound(QuibAudioID audioID);
    eng::Routine RecodeGameDuration();

    bool m_IsGamePaused = false;
    bool touchSwitchedOff_ = false;
    std::set<int> touchHolds_;
    int lastTouchHold_ = 0;
};

}  // namespace kit
