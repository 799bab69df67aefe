#pragma once
// Opens the framework's rate-us popup when the service wants to ask. No signal runs it in this
// game, which shows its own popup.
#include <memory>

#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/ServiceRef.h"
#include "platform/ioc/Command.h"

namespace publishing {

class ShowRateUsCommand : public ioc::Command {
public:
    static constexpr const char* kPopup = "GamePopups/RateUsModal";

    std::shared_ptr<kernel::IRateUsService> rateUsService;
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;

    template <class I>
    void Inject(I& in) {
        in(rateUsService);
        in(modalityManager);
    }

    void Execute() override;
};

}  // namespace publishing
