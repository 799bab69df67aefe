#pragma once
// Reports the highest level reached to the model synchronisation.
#include <cstdint>
#include <memory>

#include "online/sync/ISyncService.h"
#include "platform/ioc/Command.h"

namespace online {

class ReportMaxProgressCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(level);
        in(syncService);
    }
    void Execute() override;

    int32_t level = 0;
    std::shared_ptr<ISyncService> syncService;
};

}  // namespace online
