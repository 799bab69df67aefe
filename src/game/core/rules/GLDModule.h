#pragma once
// Installs the rules engine: binds the saved record's model as a singleton, then puts a
// GLDControl on the module's own object and binds it as a value, so every injection of
// GLDControl gets this one controller.
#include "kit/core/QuibModuleBase.h"

namespace game {

class GLDModule : public kit::QuibModuleBase {
protected:
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;
};

}  // namespace game
