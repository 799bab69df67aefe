/*
 * Keeps one file-wide reference to the main controller, plus the UI camera and canvas, and answers
 * static queries from them. Fill stores the controller as a weak reference and a raw interface
 * pointer. Calls that need the controller's side go through Control, which returns null once the
 * weak reference is empty, so each caller handles one null case. The camera and canvas don't
 * depend on Fill: they are searched for by tag when first needed and again after the kept object
 * is gone.
 */
#include "kit/core/QuibMainHolder.h"

#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "kit/core/QuibModuleContainer.h"
#include "presentation/modals/AppModalHandle.h"

namespace kit {

namespace {
eng::Ref<QuibModuleContainer> controller_;
IQuibMainControl* control_ = nullptr;  // the controller's side; valid while controller_ is
eng::Ref<eng::Camera> uiCamera_;
eng::Ref<eng::SceneObject> canvasUI_;
}  // namespace

// The two arguments must describe the same controller: Control tests the first to decide whether
// the second may still be used.
void QuibMainHolder::Fill(QuibModuleContainer& controller, IQuibMainControl& control) {
    controller_ = &controller;
    control_ = &control;
}

QuibModuleContainer* QuibMainHolder::Controller() { return controller_.Get(); }

QuibModuleContainer* MainModuleContainer() { return QuibMainHolder::Controller(); }

// The raw pointer doesn't clear itself when the controller is destroyed, so the weak reference is
// tested on every call; callers should not keep the result.
IQuibMainControl* QuibMainHolder::Control() { return controller_ ? control_ : nullptr; }

bool QuibMainHolder::TouchEnable() {
    IQuibMainControl* control = Control();
    return control && control->IsTouchOn();
}

void QuibMainHolder::SetTouchEnable(bool value) {
    if (IQuibMainControl* control = Control()) control->SwitchTouch(value);
}

eng::Camera* QuibMainHolder::UICamera() {
    if (!uiCamera_) {
        eng::SceneObject* tagged = eng::World::Current().FindWithTag("UICamera");
        // A tagged object without a Camera component also gives null, and the search then runs
        // again on the next call.
        uiCamera_ = tagged ? tagged->GetComponent<eng::Camera>() : nullptr;
    }
    return uiCamera_.Get();
}

void QuibMainHolder::SetUICamera(eng::Camera* camera) { uiCamera_ = camera; }

eng::SceneObject* QuibMainHolder::Canvas_UI() {
    if (!canvasUI_) canvasUI_ = eng::World::Current().FindWithTag("Canvas_UI");
    return canvasUI_.Get();
}

void QuibMainHolder::SetCanvas_UI(eng::SceneObject* canvas) { canvasUI_ = canvas; }

eng::Camera* QuibMainHolder::MainCamera() { return eng::Camera::Main(); }

bool QuibMainHolder::IsPointerOverUIObject(eng::Vector2 screenPosition) {
    if (!eng::UiEventSystem::Current()) return false;
    return !eng::UiEventSystem::HitAll(screenPosition).empty();
}

bool QuibMainHolder::IsUITouched() {
    const auto& touches = eng::Input::Touches();
    // Only the first touch counts: with two fingers down, the second resting on a button doesn't
    // make this true.
    return IsPointerOverUIObject(touches.empty() ? eng::Input::MousePosition()
                                                 : touches.front().position);
}

IQuibAdsControl* QuibMainHolder::AdsControl() {
    IQuibMainControl* control = Control();
    return control ? control->AdGate() : nullptr;
}

QuibPluginManager* QuibMainHolder::PluginManager() {
    IQuibMainControl* control = Control();
    return control ? control->Plugins() : nullptr;
}

bool QuibMainHolder::EnterScene(QuibSceneID id) {
    eng::Console::LogError("EnterScene is " + QuibSceneIDName(id));
    IQuibMainControl* control = Control();
    return control ? control->SwitchScene(id) : RefuseScene(id, "there is no start module");
}

bool QuibMainHolder::IsSwitchingScene() {
    IQuibMainControl* control = Control();
    return control && control->IsSwitchingScene();
}

const std::vector<QuibSceneModuleData>* QuibMainHolder::SceneTable() {
    IQuibMainControl* control = Control();
    return control ? control->SceneTable() : nullptr;
}

bool QuibMainHolder::RefuseScene(QuibSceneID id, const std::string& why) {
    eng::Console::LogError("QuibMainController->EnterScene: " + why + ", scene [" +
                           QuibSceneIDName(id) + "] is not entered!");
    return false;
}

presentation::AppModalView* QuibMainHolder::OpenPopup(const std::string& name,
                                                      kernel::IModalMaskType maskType) {
    IQuibMainControl* control = Control();
    // A missing controller and a controller without a manager both end as null here and share the
    // log line below.
    kernel::IModalityManager* modality = control ? control->Modality() : nullptr;
    if (!modality) {
        eng::Console::LogError("QuibMainController->ShowPopup: there is no modality manager, [" +
                               name + "] is not shown!");
        return nullptr;
    }
    // The handle is shared with the manager, and the view is read from it only after Add. That
    // view can be null, so ShowPopup tests it before reaching for its owner.
    auto handle = std::make_shared<presentation::AppModalHandle<>>(name, maskType);
    modality->Add(handle, true, false);
    return handle->AppModalView();
}

bool QuibMainHolder::isPopupShowing() {
    IQuibMainControl* control = Control();
    kernel::IModalityManager* modality = control ? control->Modality() : nullptr;
    return modality && modality->IsModalPresent();
}

}  // namespace kit
