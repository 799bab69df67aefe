#pragma once
// Binds the role select items' group signal, for screens that use the items as a group.
#include "kit/core/QuibModuleBase.h"

namespace game {

class RoleSelectModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
