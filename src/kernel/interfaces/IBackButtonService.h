#pragma once
// The device back key, offered to the last registered listener first; a listener that answers
// true ends the delivery.
#include "kernel/interfaces/IService.h"

namespace kernel {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual void SubscribeToBackButtonEvent() = 0;
    virtual void UnSubscribeFromBackButtonEvent() = 0;
    virtual bool HandleBackButtonPress() = 0;
};

class IBackButtonService : public virtual IService {
public:
    virtual void AddListener(IBackButtonListener* listener) = 0;
    virtual void RemoveListener(IBackButtonListener* listener) = 0;
    virtual void DefaultBackButtonAction() = 0;
};

}  // namespace kernel
