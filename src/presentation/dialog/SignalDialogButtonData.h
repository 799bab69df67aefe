#pragma once
// A dialog button that dispatches a signal with its values when pressed. The values' types are
// the signal's own, so a mismatch is a compile error: SignalDialogButtonData("Retry", retry, {3}).
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "kernel/interfaces/IGeneralDialogService.h"

namespace presentation {

template <class S>
class SignalDialogButtonData : public kernel::BasicDialogButtonData {
public:
    using Args = typename S::Payload;

    SignalDialogButtonData() = default;
    SignalDialogButtonData(std::string caption, std::shared_ptr<S> signal, Args args = {})
        : BasicDialogButtonData(std::move(caption)),
          signal(std::move(signal)),
          args(std::move(args)) {}

    // A button without a signal does nothing.
    void Dispatch() override {
        if (!signal) return;
        std::apply([this](const auto&... values) { signal->Dispatch(values...); }, args);
    }

    std::shared_ptr<S> signal;
    Args args;
};

}  // namespace presentation
