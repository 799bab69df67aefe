/*
 * Adds the item click signal to the base module's bindings, and unbinds it before the base cleans
 * up.
 */
#include "game/core/flows/RoleSelectModule.h"

#include "game/core/flows/RoleSelectItemClickSignal.h"

namespace game {

void RoleSelectModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<RoleSelectItemClickSignal>();
}

void RoleSelectModule::CleanSignals() {
    Unbind<RoleSelectItemClickSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace game
