#pragma once
// Binds the after-show queue's start and end signals.
#include "kit/core/QuibModuleBase.h"

namespace game {

class MapEndShowModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
