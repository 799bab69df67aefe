#pragma once
// Binds the four first-run signals into the game context; the title's and the map's scene
// modules attach it as a sub-module.
#include "kit/core/QuibModuleBase.h"

namespace game {

class FTUESceneFlowModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
