#pragma once
// The framework's rate-us dialog, a main view inside the "GamePopups/RateUsModal" popup. Its
// buttons answer the rate-us service and close the popup: close and later keep asking unless the
// never toggle is on; rate opens the store page and never asks again.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Toggle.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "presentation/views/MainView.h"
#include "publishing/rateus/RateUsStateModel.h"

namespace publishing {

class RateUsView : public presentation::MainView {
public:
    std::shared_ptr<kernel::IRateUsService> rateUsService;
    std::shared_ptr<RateUsStateModel> rateUsStateModel;
    eng::Ref<eng::Toggle> NeverShowToggle;

    template <class V>
    void Fields(V& v) {
        v("NeverShowToggle", NeverShowToggle);
    }
    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(rateUsService);
        in(rateUsStateModel);
    }

    void OnClose();
    void OnLaterClicked();
    void OnRateUsClicked();

protected:
    void OnRegister() override;

private:
    void Answer(kernel::RateUsDialogResult result, bool never);
};

}  // namespace publishing
