#pragma once
// Tells the kernel that the context services are ready; its start-up waits for that.
#include "platform/ioc/Command.h"

namespace kernel {

class InitDoneCommand : public ioc::Command {
public:
    void Execute() override;
};

}  // namespace kernel
