#pragma once
// Binds the signals of the activities the map's entrances open.
#include "kit/core/QuibModuleBase.h"

namespace game {

class MapStylingControlModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
