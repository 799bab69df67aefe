#pragma once
// The title scene's module: attaches the intro's and the first-run flow's signal modules.
#include "kit/screens/QuibSceneModuleBase.h"

namespace game {

class CoverPageSceneModule : public kit::QuibSceneModuleBase {
protected:
    void InitSubModules() override;
    void CleanSubModules() override;
};

}  // namespace game
