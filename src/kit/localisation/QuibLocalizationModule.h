#pragma once
// The start module's sub-module for texts: binds the language signals under its id
// and the switch request to its command.
#include "kit/core/QuibModuleBase.h"

namespace kit {

class QuibLocalizationModule : public QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace kit
