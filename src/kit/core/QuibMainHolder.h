#pragma once
// What the kit below its main controller, and the layers above it, ask of the controller without
// standing on it: a host for routines and sub-modules, the touch switch, the UI camera and canvas,
// the main camera, the ad gate, the plug-in manager, popups, the scene table and scene changes. The
// controller (kit/main) fills the holder with itself on its first frame; until then and once it is
// gone every answer reads empty, off or refused. The UI camera and canvas are found by tag and kept
// weakly, controller or not.
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kit/base/KitTypes.h"
#include "kit/core/QuibSceneModuleData.h"
#include "presentation/modals/AppModalView.h"

namespace eng {
class Camera;
}

namespace kit {

class IQuibAdsControl;
class QuibModuleContainer;
class QuibPluginManager;

// The controller's side of the holder.
class IQuibMainControl {
public:
    virtual ~IQuibMainControl() = default;
    // Touch is on exactly while the screen mask is inactive.
    [[nodiscard]] virtual bool IsTouchOn() const = 0;
    virtual void SwitchTouch(bool on) = 0;
    // A new touch-off hold's token (never 0), and the hold given back.
    virtual int AddTouchHold() = 0;
    virtual void RemoveTouchHold(int token) = 0;
    // The world's components of the controller's template, or null.
    [[nodiscard]] virtual IQuibAdsControl* AdGate() const = 0;
    [[nodiscard]] virtual QuibPluginManager* Plugins() const = 0;
    // The context's modality manager, or null.
    [[nodiscard]] virtual kernel::IModalityManager* Modality() const = 0;
    // Starts the switch to the scene, or refuses (through RefuseScene).
    virtual bool SwitchScene(QuibSceneID id) = 0;
    // Whether a scene switch is running.
    [[nodiscard]] virtual bool IsSwitchingScene() const = 0;
    // The start module's scene table, or null without a start module.
    [[nodiscard]] virtual const std::vector<QuibSceneModuleData>* SceneTable() const = 0;
};

class QuibMainHolder {
public:
    // The controller, once it runs; it stays the world's.
    static void Fill(QuibModuleContainer& controller, IQuibMainControl& control);
    // The world's controller, or null.
    static QuibModuleContainer* Controller();
    // The controller's side, or null while there is no controller.
    static IQuibMainControl* Control();

    // Off without a controller.
    static bool TouchEnable();
    static void SetTouchEnable(bool value);

    // The world's objects tagged "UICamera" and "Canvas_UI", looked up again once gone or set
    // to null.
    static eng::Camera* UICamera();
    static void SetUICamera(eng::Camera* camera);
    static eng::SceneObject* Canvas_UI();
    static void SetCanvas_UI(eng::SceneObject* canvas);
    // The engine's main camera, or null.
    static eng::Camera* MainCamera();
    // Whether the screen position, or the first touch (the pointer without touches), is over a
    // UI object.
    static bool IsPointerOverUIObject(eng::Vector2 screenPosition);
    static bool IsUITouched();

    // The world's ad gate and plug-in manager, or null.
    static IQuibAdsControl* AdsControl();
    static QuibPluginManager* PluginManager();

    // Logs the scene asked for; false, logged, without a controller; else the controller's
    // answer.
    static bool EnterScene(QuibSceneID id);
    // Logs why the scene is not entered; false.
    static bool RefuseScene(QuibSceneID id, const std::string& why);
    // False without a controller.
    static bool IsSwitchingScene();
    // The scene table of the controller's start module; null without either.
    static const std::vector<QuibSceneModuleData>* SceneTable();

    // Opens the popup through the modality manager; the world's view of it, or null (logged
    // without a manager).
    static presentation::AppModalView* OpenPopup(const std::string& name,
                                                 kernel::IModalMaskType maskType);
    // The same; then the component T of the opened popup (inactive children included), which
    // the world owns, or null.
    template <class T>
    static T* ShowPopup(const std::string& name, kernel::IModalMaskType maskType) {
        presentation::AppModalView* view = OpenPopup(name, maskType);
        return view ? view->Owner()->GetComponentInChildren<T>(true) : nullptr;
    }
    static bool isPopupShowing();
};

}  // namespace kit
