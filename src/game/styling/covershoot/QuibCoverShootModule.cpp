/*
 * Pairs each set-up step with a clean-up step that takes back the same bindings. Set-up runs the
 * base class first and then adds the scene's own entries; clean-up removes those first and calls
 * the base last, so the base's part is in place for as long as they are. A binding added to one
 * side needs its counterpart on the other.
 */
#include "game/styling/covershoot/QuibCoverShootModule.h"

#include "game/core/StylingProgressModule.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "kit/core/QuibModuleContainer.h"

namespace game {

void QuibCoverShootModule::InitSignals() {
    QuibSceneModuleBase::InitSignals();
    Bind<CSCoverShowSingal>();
    Bind<CSStartSelectedSingal>();
    Bind<CSRetrySingal>();
    Bind<CSCreateStarSignal>();
}

void QuibCoverShootModule::CleanSignals() {
    Unbind<CSCoverShowSingal>();
    Unbind<CSStartSelectedSingal>();
    Unbind<CSRetrySingal>();
    Unbind<CSCreateStarSignal>();
    QuibSceneModuleBase::CleanSignals();
}

void QuibCoverShootModule::InitDatas() {
    QuibSceneModuleBase::InitDatas();
    // Binds the existing shared object instead of having one made for the scene.
    BindValue<CoverShootData>(CoverShootData::Instance());
}

void QuibCoverShootModule::CleanDatas() {
    Unbind<CoverShootData>();
    QuibSceneModuleBase::CleanDatas();
}

void QuibCoverShootModule::InitSubModules() {
    QuibSceneModuleBase::InitSubModules();
    BindSubModule<StylingProgressModule>(std::string_view());
}

void QuibCoverShootModule::CleanSubModules() {
    UnbindSubModule<StylingProgressModule>();
    QuibSceneModuleBase::CleanSubModules();
}

}  // namespace game
