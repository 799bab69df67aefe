#pragma once
// Installs the character configuration: binds its four signals, the saved dress state's model,
// then puts a QuibAssetControl on the module's own object and binds it as a value, and after it
// the QuibRoleControl that makes characters from it. The controls are made after the signals are
// bound, so they hear them as soon as they register.
#include "engine/Ref.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibRoleControl.h"

namespace role {

class QuibAssetModule : public kit::QuibModuleBase {
public:
    // Owned by the world; null once gone.
    QuibAssetControl* AssetControl() const { return assetControl_.Get(); }
    QuibRoleControl* RoleControl() const { return roleControl_.Get(); }

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    eng::Ref<QuibAssetControl> assetControl_;
    eng::Ref<QuibRoleControl> roleControl_;
};

}  // namespace role
