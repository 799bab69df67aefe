#pragma once
// Installs the character configuration: binds its four signals, the saved dress state's model,
// then puts a QuibAssetControl on the module's own object and binds it as a value. The control is
// made after the signals are bound, so it hears them as soon as it registers.
#include "engine/Ref.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/role/QuibAssetControl.h"

namespace role {

class QuibAssetModule : public kit::QuibModuleBase {
public:
    QuibAssetControl* AssetControl() const { return assetControl_.Get(); }

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    eng::Ref<QuibAssetControl> assetControl_;
};

}  // namespace role
