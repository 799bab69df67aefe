#pragma once
// A popup or panel of the game that a GameBackButtonListenHelper beside it closes on the back
// key, by clicking its close button.
namespace kit {
class QuibUINormalButton;
}

namespace game {

class IBackButtonOwner {
public:
    virtual ~IBackButtonOwner() = default;
    virtual bool IsShowed() = 0;
    // The owner claims the back key now: the key is used up even when nothing can be closed.
    virtual bool IsBackButtonHolded() = 0;
    // Null when the owner has none.
    // Owned by the world, as a component of the owner's view; ask again rather than keep it.
    virtual kit::QuibUINormalButton* CloseButton() = 0;
};

}  // namespace game
