#pragma once
// The owner of the shared mask behind the modal panels.
#include <functional>

namespace presentation {

class IModalsCanvas {
public:
    virtual ~IModalsCanvas() = default;
    virtual int AddMaskClickHandler(std::function<void()> handler) = 0;
    virtual void RemoveMaskClickHandler(int id) = 0;
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;
};

}  // namespace presentation
