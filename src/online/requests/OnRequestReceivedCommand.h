#pragma once
// Answers the arrival of new requests; only logs (the inbox badge reads the count itself).
#include <memory>
#include <vector>

#include "online/requests/RequestStateModel.h"
#include "platform/ioc/Command.h"

namespace online {

class OnRequestReceivedCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(requestStateModel);
    }
    void Execute() override;

    std::shared_ptr<RequestStateModel> requestStateModel;
};

}  // namespace online
