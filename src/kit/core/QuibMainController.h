#pragma once
// The kit's single root controller, made once from the template "QuibMainController" under the
// kernel's object, for the whole run. It is the kit's module container: on its first frame it
// adds the kit's UI module and the game's start module (the "GameStartModule" template's
// QuibStartModule component) and starts the game. Its static members are everyone's entry to
// scene switching, popups, the touch switch, the UI camera and canvas and the ad gate; they read
// empty (or off) once the controller or the object they found is gone.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/EngineJson.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/ServiceRef.h"
#include "kit/KitTypes.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/core/QuibStartModule.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "presentation/modals/AppModalHandle.h"

namespace kit {

class IQuibAdsControl;
class QuibFingerGestureController;
class QuibPluginManager;
class QuibSceneSwitchControl;

class QuibMainController : public QuibModuleContainer {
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

    // Empty until the controller's first frame and once it is gone.
    static QuibMainController* Instance() { return instance_.Get(); }

    void OnStarted() override;

    void init();
    void InitGlobalModules();
    void CleanGlobalModules();
    void RecodeSessionNumber();

    // One switch at a time. True when the switch starts; false, logged, before anything changes,
    // while another switch runs, without a start module, for a scene without a table row, or
    // when the row's engine scene is not in the build.
    static bool EnterScene(QuibSceneID id);
    // Ends the running-switch slot (the switch does this as it ends).
    static void ClearSceneSwitch(const QuibSceneSwitchControl* control);

    static void ShowPopup(const std::string& name, kernel::IModalMaskType maskType,
                          QuibAudioID audioID);
    // The same; then the component T of the opened popup (inactive children included), or null.
    template <class T>
    static T* ShowPopup(const std::string& name, kernel::IModalMaskType maskType,
                        QuibAudioID audioID) {
        auto handle = OpenPopup(name, maskType, audioID);
        presentation::AppModalView* view = handle ? handle->AppModalView() : nullptr;
        return view ? view->Owner()->GetComponentInChildren<T>(true) : nullptr;
    }
    static bool isPopupShowing();

    // Touch is on exactly while the screen mask is inactive; off without a controller. The mask
    // is active while the switch is set off or any TouchOffHold lives.
    static bool TouchEnable();
    static void SetTouchEnable(bool value);

    static eng::Camera* UICamera();
    static void SetUICamera(eng::Camera* camera) { m_UICamera = camera; }
    static eng::SceneObject* Canvas_UI();
    static void SetCanvas_UI(eng::SceneObject* canvas) { m_CanvasUI = canvas; }
    static eng::Camera* MainCamera();
    static IQuibAdsControl* AdsControl();
    static QuibPluginManager* PluginManager();
    static QuibFingerGestureController* FingerControl();
    // Switches the gesture recognisers on or off.
    void SetFingerEnable(bool enable);

    static bool IsPointerOverUIObject(eng::Vector2 screenPosition);
    static bool IsUITouched();

    void PauseGame();
    void ResumeGame();
    bool IsGamePaused() const { return m_IsGamePaused; }
    // A scene switch unpauses: the time scale goes to 1 and the pause mark goes with it.
    void ClearPause();

    // One frame later, the assets nothing references are released.
    static void CleanResources();

private:
    friend class TouchOffHold;
    // A new hold's token, and the hold given back; each puts the mask in step.
    int AddTouchHold();
    void RemoveTouchHold(int token);
    void ApplyTouch();

    static std::shared_ptr<presentation::AppModalHandle<>> OpenPopup(
        const std::string& name, kernel::IModalMaskType maskType, QuibAudioID audioID);
    eng::Routine RecodeGameDuration();

    inline static eng::Ref<QuibMainController> instance_;
    inline static eng::Ref<eng::Camera> m_UICamera;
    inline static eng::Ref<eng::SceneObject> m_CanvasUI;
    bool m_IsGamePaused = false;
    bool touchSwitchedOff_ = false;
    std::set<int> touchHolds_;
    int lastTouchHold_ = 0;
};

}  // namespace kit
