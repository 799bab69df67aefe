#pragma once
// The map scene's module: binds the map's signals and a touch priority control (pinch over drag
// over tap), and attaches the camera switch, the entrances, the styling entrances, the styling
// progress, the first-run flow and the after-show queue as sub-modules.
#include "kit/screens/QuibSceneModuleBase.h"

namespace game {

class MapSceneModule : public kit::QuibSceneModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitObjects() override;
    void CleanObjects() override;
    void InitSubModules() override;
    void CleanSubModules() override;
};

}  // namespace game
