#pragma once
// A component that may take the back key through a BackButtonListenHelper beside it.
namespace kit {

class IBackButtonOwner {
public:
    virtual ~IBackButtonOwner() = default;
    virtual bool IsShowed() = 0;
    // The owner takes the back key.
    virtual bool IsBackButtonHeld() = 0;
    virtual void TriggerCloseButton() = 0;
};

}  // namespace kit
