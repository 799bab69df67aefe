/*
 * Binds the two signal modules after the base class has done its setup and unbinds them before the
 * base clears up, so their lifetime lies within that of the base's setup.
 */
#include "game/core/title/CoverPageSceneModule.h"

#include <string_view>

#include "game/core/common/FTUESceneFlowModule.h"
#include "game/core/title/IntroModule.h"
#include "kit/core/QuibModuleContainer.h"

namespace game {

void CoverPageSceneModule::InitSubModules() {
    QuibSceneModuleBase::InitSubModules();
    BindSubModule<IntroModule>(std::string_view());
    BindSubModule<FTUESceneFlowModule>(std::string_view());
}

void CoverPageSceneModule::CleanSubModules() {
    UnbindSubModule<IntroModule>();
    UnbindSubModule<FTUESceneFlowModule>();
    QuibSceneModuleBase::CleanSubModules();
}

}  // namespace game
