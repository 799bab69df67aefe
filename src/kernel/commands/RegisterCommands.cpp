/*
 * Adds the six command types to the registry passed in, each without naming a base or an
 * interface. A further command needs its header included above and a line of its own here.
 */
#include "kernel/commands/RegisterCommands.h"

#include "kernel/commands/ApplicationCommands.h"
#include "kernel/commands/FirstSceneLoadedCommand.h"
#include "kernel/commands/InitDoneCommand.h"
#include "kernel/commands/StartSceneCommand.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kernel {

void RegisterCommands(meta::Registry& registry) {
    registry.Type<InitDoneCommand>();
    registry.Type<StartSceneCommand>();
    registry.Type<OnApplicationPauseCommand>();
    registry.Type<OnSocialNetworkInitCommand>();
    registry.Type<OnTimerLoopCompleteCommand>();
    registry.Type<FirstSceneLoadedCommand>();
}

}  // namespace kernel
