#pragma once
// Binds the avatar's signals for the whole run: the start module adds it.
#include "kit/core/QuibModuleBase.h"

namespace game {

class MapAvatarModule : public kit::QuibModuleBase {
protected:
    void InitSignals() override;
    void CleanSignals() override;
};

}  // namespace game
