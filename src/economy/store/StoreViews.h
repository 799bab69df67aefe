#pragma once
// The store panel and the example shop: a button view, its signal's command.
#include <memory>

#include "economy/EconomySignals.h"
#include "platform/ioc/Command.h"
#include "presentation/views/GameView.h"
#include "presentation/views/MainView.h"

namespace economy {

// The store panel of the shop modal; a main-context view with no behaviour of its own.
class StorePanelView : public presentation::MainView {};

// The example shop's button: a click asks for the shop.
class ExampleShopButtonView : public presentation::GameView {
public:
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(requestOpenShopSignal_);
    }
    // The button's click handler.
    void OnClick();

private:
    std::shared_ptr<ExampleRequestOpenShopSignal> requestOpenShopSignal_;
};

// Opens the example shop ("GamePopups/ExampleShopModal").
class ExampleShopButtonCommand : public ioc::Command {
public:
    void Execute() override;
};

}  // namespace economy
