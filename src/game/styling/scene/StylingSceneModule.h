#pragma once
// The scene module of the styling scene ids (Dressup, Makeup, Hair, Clinic): binds the station
// records, the touch priorities (pinch over drag over tap) and the progress sub-module.
#include "kit/screens/QuibSceneModuleBase.h"

namespace game {

class StylingSceneModule : public kit::QuibSceneModuleBase {
protected:
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;
    void InitSubModules() override;
    void CleanSubModules() override;

private:
    void InitTouch();
    void CleanTouch();
};

}  // namespace game
