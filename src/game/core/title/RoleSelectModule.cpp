/*
 * Binds the signal after the base's setup and unbinds it before the base's cleanup, in mirrored
 * order.
 */
#include "game/core/title/RoleSelectModule.h"

#include "game/core/title/RoleSelectItemClickSignal.h"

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
