#pragma once
// The module of the scene "CoverShoot": binds the scene's signals and the process-wide
// CoverShootData, and adds the styling progress for the photo star.
#include "kit/screens/QuibSceneModuleBase.h"

namespace game {

class QuibCoverShootModule : public kit::QuibSceneModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitSubModules() override;
    void CleanSubModules() override;
};

}  // namespace game
