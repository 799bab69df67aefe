#pragma once
// Binds the make-up control's three signals for a scene.
#include "kit/screens/QuibSceneModuleBase.h"

namespace role {

class QuibMakeupSceneModule : public kit::QuibSceneModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace role
