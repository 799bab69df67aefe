#pragma once
// Binds the five styling-progress signals (StylingProgressSignals.h). A sub-module without a
// template of every scene module whose scene shows the star bars.
#include "kit/core/QuibModuleBase.h"

namespace game {

class StylingProgressModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
