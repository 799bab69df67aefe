/*
 * Registers the online and devtools types first, then the context roots with their bases and the
 * three commands that go with them.
 */
#include "kernel/contexts/RegisterContexts.h"

#include "devtools/RegisterDevtools.h"
#include "kernel/contexts/ContextRoot.h"
#include "kernel/contexts/GameRoot.h"
#include "kernel/contexts/InitCommand.h"
#include "kernel/contexts/LoadBindingsCommand.h"
#include "kernel/contexts/StartCommand.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "online/RegisterOnline.h"

namespace kernel {

void RegisterContexts(meta::Registry& registry) {
    // The guard stands before the nested calls, so a repeated call leaves those registrations
    // alone as well.
    if (!registry.FirstRegistration("contexts")) return;
    online::RegisterOnline(registry);
    devtools::RegisterDevtools(registry);
    registry.Type<ContextRoot>().Base<Module>().Implements<IContextRoot>();
    registry.Type<GameRoot>().Base<eng::Behaviour>();
    registry.Type<LoadBindingsCommand>();
    registry.Type<InitCommand>();
    registry.Type<StartCommand>();
}

}  // namespace kernel
