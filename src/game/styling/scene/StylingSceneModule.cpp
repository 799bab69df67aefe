/*
 * Extends the base scene module's paired set-up and tear-down hooks with three bindings: the
 * scene's configuration data, the touch priorities and the progress sub-module. Each set-up
 * override calls the base first and each tear-down override calls it last, so whatever is bound
 * here is unbound before the base cleans up.
 */
#include "game/styling/scene/StylingSceneModule.h"

#include "game/core/StylingProgressModule.h"
#include "game/styling/scene/StylingSceneConfigData.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/resources/QuibLoad.h"
#include "kit/touch/TouchPriorityControl.h"

namespace game {

void StylingSceneModule::InitDatas() {
    QuibSceneModuleBase::InitDatas();
    BindValue<StylingSceneConfigData>(StylingSceneConfigData::Load());
}

void StylingSceneModule::CleanDatas() {
    Unbind<StylingSceneConfigData>();
    QuibSceneModuleBase::CleanDatas();
}

void StylingSceneModule::InitObjects() {
    QuibSceneModuleBase::InitObjects();
    InitTouch();
}

void StylingSceneModule::CleanObjects() {
    CleanTouch();
    QuibSceneModuleBase::CleanObjects();
}

void StylingSceneModule::InitTouch() {
    using T = kit::PriorityTouchType;
    // A control already on the owner is reused, so running the set-up again does not stack a
    // second one.
    auto* touch = kit::QuibLoad::GetOrAddComponent<kit::TouchPriorityControl>(Owner());
    touch->SetTouchPriorities(T::Pinch, std::vector<T>{T::Drag, T::Tap});
    touch->SetTouchPriorities(T::Drag, std::vector<T>{T::Tap});
    BindValue<kit::TouchPriorityControl>(touch);
}

void StylingSceneModule::CleanTouch() { Unbind<kit::TouchPriorityControl>(); }

void StylingSceneModule::InitSubModules() {
    QuibSceneModuleBase::InitSubModules();
    BindSubModule<StylingProgressModule>(std::string_view());
}

void StylingSceneModule::CleanSubModules() {
    UnbindSubModule<StylingProgressModule>();
    QuibSceneModuleBase::CleanSubModules();
}

}  // namespace game
