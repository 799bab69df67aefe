/*
 * Ties the contest data to the scene module's life: bound after the base has set up, unbound after
 * the base has cleaned up.
 */
#include "game/contest/scene/ContestSceneModule.h"

#include <memory>

#include "game/contest/show/ContestData.h"

namespace game {

void ContestSceneModule::InitDatas() {
    QuibSceneModuleBase::InitDatas();
    BindValue<ContestData>(std::make_shared<ContestData>());
}

void ContestSceneModule::CleanDatas() {
    QuibSceneModuleBase::CleanDatas();
    Unbind<ContestData>();
}

}  // namespace game
