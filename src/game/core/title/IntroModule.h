#pragma once
// Binds the three intro signals; a sub-module of the title scene's module.
#include "kit/core/QuibModuleBase.h"

namespace game {

class IntroModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
