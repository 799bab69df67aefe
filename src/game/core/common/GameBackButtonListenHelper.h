#pragma once
// The kit's back-key listener for the game's owners: listens from the start point set on the
// scene object and, while the IBackButtonOwner on its object holds the key, clicks the owner's
// close button by its id through the buttons' trigger signal, exactly as a tap would.
#include "game/core/common/IBackButtonOwner.h"
#include "kit/core/BackButtonListenHelper.h"

namespace game {

class GameBackButtonListenHelper : public kit::BackButtonListenHelper {
public:
    // The owner component on this object, or null.
    // Owned by the world, as a component of this object; ask again rather than keep it.
    IBackButtonOwner* BackButtonOwner();
    bool IsBackButtonHeld();
    void TriggerCloseButton();

    bool HandleBackButtonPress() override;
};

}  // namespace game
