#include "foundation/RegisterFoundation.h"

#include "foundation/camera/CameraMovementData.h"
#include "foundation/log/ServerLoggerProvider.h"
#include "foundation/pool/ObjectPool.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace foundation {

void RegisterFoundation(meta::Registry& registry) {
    registry.Type<ServerLoggerProvider>()
        .Base<eng::Behaviour>()
        .Implements<CoreLogger::ILoggerProvider>();
    registry.Type<ObjectPool>().Base<eng::Component>();
    registry.Type<CameraMovementData>().Base<eng::Behaviour>();
}

}  // namespace foundation
