#pragma once
// A back-key listener for tests: answers every press it hears, and counts them.
#include "engine/Behaviour.h"
#include "kernel/interfaces/IBackButtonService.h"

namespace kernel::test {

class CountingBackListener : public eng::Behaviour, public IBackButtonListener {
public:
    int presses = 0;
    void SubscribeToBackButtonEvent() override {}
    void UnSubscribeFromBackButtonEvent() override {}
    bool HandleBackButtonPress() override {
        ++presses;
        return true;
    }
};

}  // namespace kernel::test
