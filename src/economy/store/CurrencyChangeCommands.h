#pragma once
// The analytics hooks of currency changes: each receives the amount and does nothing.
#include "economy/elements/GameElementData.h"
#include "platform/ioc/Command.h"

namespace economy {

class CurrencyIncreasingCommand : public ioc::Command {
public:
    GameElementData amount;
    template <class I>
    void Inject(I& in) {
        in(amount);
    }
    void Execute() override {}
};

class CurrencyDecreasingCommand : public ioc::Command {
public:
    GameElementData amount;
    template <class I>
    void Inject(I& in) {
        in(amount);
    }
    void Execute() override {}
};

}  // namespace economy
