#include "foundation/RegisterFoundation.h"

#include "foundation/log/ServerLoggerProvider.h"
#include "meta/Registry.h"

namespace foundation {

void RegisterFoundation(meta::Registry& registry) {
    registry.Type<ServerLoggerProvider>().Base<eng::Behaviour>().Implements<CoreLogger::ILoggerProvider>();
}

}  // namespace foundation
