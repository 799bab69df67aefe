/*
 * Sets up camera switching in two stages: InitSignals binds the signals, and InitObjects creates
 * the control and binds it. Setup calls the base class first and cleanup calls it last, so each
 * Clean method undoes its Init counterpart in reverse.
 */
#include "game/core/common/CinemaSwitchModule.h"

#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void CinemaSwitchModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<CinemaSwitchCameraSignal>();
    Bind<CinemaSwitchCameraEndedSignal>();
}

void CinemaSwitchModule::CleanSignals() {
    Unbind<CinemaSwitchCameraEndedSignal>();
    Unbind<CinemaSwitchCameraSignal>();
    QuibModuleBase::CleanSignals();
}

void CinemaSwitchModule::InitObjects() {
    QuibModuleBase::InitObjects();
    auto* control = kit::QuibLoad::InstantiateOrCreate<CinemaSwitchControl>(
        "", Owner(), kit::QuibLoad::TransStayOption::Non);
    BindValue<CinemaSwitchControl>(control);
}

void CinemaSwitchModule::CleanObjects() {
    Unbind<CinemaSwitchControl>();
    QuibModuleBase::CleanObjects();
}

}  // namespace game
