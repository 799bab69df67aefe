#pragma once
// The module of the scenes "Contest" and "ContestReplay": binds a fresh ContestData for each
// visit and unbinds it when the scene is left.
#include "kit/screens/QuibSceneModuleBase.h"

namespace game {

class ContestSceneModule : public kit::QuibSceneModuleBase {
protected:
    void InitDatas() override;
    void CleanDatas() override;
};

}  // namespace game
