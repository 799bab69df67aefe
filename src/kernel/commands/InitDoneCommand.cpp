/*
 * Sets the application's ready flag, or does nothing while there is no application instance.
 */
#include "kernel/commands/InitDoneCommand.h"

#include "kernel/app/GameApplication.h"

namespace kernel {

void InitDoneCommand::Execute() {
    if (IGameApplication* application = GameApplication::Instance())
        application->SetContextServicesInitDone(true);
}

}  // namespace kernel
