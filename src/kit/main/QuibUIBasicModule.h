#pragma once
// The main controller's first global module: binds the two button signals.
#include "kit/core/QuibModuleBase.h"

namespace kit {

class QuibUIBasicModule : public QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace kit
