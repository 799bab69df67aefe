#pragma once
// Binds the camera switch signals and one CinemaSwitchControl, on a child object of the module,
// as a value of the game context. The map scene's module adds it as a sub-module; the map's
// manager gives the control its brain.
#include "kit/core/QuibModuleBase.h"

namespace game {

class CinemaSwitchModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitObjects() override;
    void CleanObjects() override;
};

}  // namespace game
