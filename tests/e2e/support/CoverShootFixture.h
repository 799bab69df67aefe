#pragma once
// The shipped game with the shipped map and cover shoot: boots to the title, enters the map and
// opens the photo entrance's stage popup.
#include "StylingFixture.h"
#include "game/core/GameRoleModule.h"
#include "game/styling/covershoot/SelectStagePopup.h"

namespace game::test {

class CoverShootFixture : public StylingFixture {
protected:
    CoverShootFixture();

    void EnterMap();
    // Taps the photo entrance and runs until every stage button has popped in.
    void OpenStagePopup();
    // The button of the open stage popup with that key.
    [[nodiscard]] bool TapStage(const char* key);
    static SelectStagePopup* StagePopup();
    static GameRoleModule& RoleModule();
};

}  // namespace game::test
