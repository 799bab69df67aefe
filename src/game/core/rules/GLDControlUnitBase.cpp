/*
 * Runs a unit's start-up steps in order and passes its record access and saves on to the owner.
 */
#include "game/core/rules/GLDControlUnitBase.h"

#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStateModel.h"

namespace game {

void GLDControlUnitBase::Init(GLDControl& owner) {
    // Set first, because StateModel() and SaveState() go through it.
    Owner = &owner;
    InitConfig();
    if (!StateModel().IsUnitInited(StateKey())) {
        InitState();
        StateModel().SetUnitInited(StateKey());
        owner.SaveState();
    }
    ValidateInit();
}

GLDStateModel& GLDControlUnitBase::StateModel() const { return Owner->StateModel(); }

void GLDControlUnitBase::SaveState() const { Owner->SaveState(); }

}  // namespace game
