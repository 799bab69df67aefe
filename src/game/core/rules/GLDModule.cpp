/*
 * Adds the rules engine's bindings after the base module's own set-up and removes them before the
 * base cleans up, so that tear-down mirrors set-up in both phases.
 */
#include "game/core/rules/GLDModule.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void GLDModule::InitDatas() {
    QuibModuleBase::InitDatas();
    Bind<GLDStateModel>();
}

void GLDModule::CleanDatas() {
    Unbind<GLDStateModel>();
    QuibModuleBase::CleanDatas();
}

void GLDModule::InitObjects() {
    QuibModuleBase::InitObjects();
    BindValue<GLDControl>(kit::QuibLoad::GetOrAddComponent<GLDControl>(Owner()));
}

void GLDModule::CleanObjects() {
    Unbind<GLDControl>();
    QuibModuleBase::CleanObjects();
}

}  // namespace game
