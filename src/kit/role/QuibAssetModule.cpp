/*
 * Binds the signals, the dress state model and the two control components that the character
 * configuration needs. Each Init method lets the base step run first and then adds its own
 * bindings; the matching Clean method removes them before handing over to the base, so teardown
 * mirrors setup.
 */
#include "kit/role/QuibAssetModule.h"

#include "engine/SceneObject.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibAssetSignals.h"
#include "kit/role/QuibDressStateModel.h"

namespace role {

void QuibAssetModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<QuibAssetLoadConfigHolderSignal>();
    Bind<QuibAssetLoadConfigHolderFinishSignal>();
    Bind<QuibAssetRequestDressItemHolderSignal>();
    Bind<QuibAssetRequestDressItemHolderFinishSignal>();
}

void QuibAssetModule::CleanSignals() {
    Unbind<QuibAssetLoadConfigHolderSignal>();
    Unbind<QuibAssetLoadConfigHolderFinishSignal>();
    Unbind<QuibAssetRequestDressItemHolderSignal>();
    Unbind<QuibAssetRequestDressItemHolderFinishSignal>();
    QuibModuleBase::CleanSignals();
}

void QuibAssetModule::InitDatas() {
    QuibModuleBase::InitDatas();
    Bind<QuibDressStateModel>();
}

void QuibAssetModule::CleanDatas() {
    Unbind<QuibDressStateModel>();
    QuibModuleBase::CleanDatas();
}

void QuibAssetModule::InitObjects() {
    QuibModuleBase::InitObjects();
    // GetOrAddComponent reuses a control already on the owner, so running this step again does not
    // stack a second one.
    assetControl_ = kit::QuibLoad::GetOrAddComponent<QuibAssetControl>(Owner());
    BindValue<QuibAssetControl>(assetControl_.Get());
    roleControl_ = kit::QuibLoad::GetOrAddComponent<QuibRoleControl>(Owner());
    BindValue<QuibRoleControl>(roleControl_.Get());
}

// Drops only the bindings, in reverse order of binding; it destroys neither component.
void QuibAssetModule::CleanObjects() {
    Unbind<QuibRoleControl>();
    Unbind<QuibAssetControl>();
    QuibModuleBase::CleanObjects();
}

}  // namespace role
