/*
 * Adds the two context roots and the three start commands to the type registry, after the online
 * and devtools types.
 */
#include "contexts/RegisterContexts.h"

#include "contexts/ContextRoot.h"
#include "contexts/GameRoot.h"
#include "contexts/InitCommand.h"
#include "contexts/LoadBindingsCommand.h"
#include "contexts/StartCommand.h"
#include "devtools/RegisterDevtools.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "online/RegisterOnline.h"

namespace kernel {

void RegisterContexts(meta::Registry& registry) {
    // A repeated call ends here, so the types below and the two nested registrations run once per
    // registry.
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
