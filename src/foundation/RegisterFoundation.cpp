/*
 * Describes the foundation components to the registry, each with its base type, after the platform
 * library has registered its own. A guard keyed by the library's name comes before both steps.
 */
#include "foundation/RegisterFoundation.h"

#include "engine/EngineJson.h"
#include "foundation/camera/CameraMovementData.h"
#include "foundation/log/ServerLoggerProvider.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/scene/DestroySelf.h"
#include "foundation/scene/ParticleAutoDestory.h"
#include "foundation/scene/TouchUtils.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/RegisterPlatform.h"

namespace foundation {

void RegisterFoundation(meta::Registry& registry) {
    // When this is not the first registration, the call ends before the platform step too.
    if (!registry.FirstRegistration("foundation")) return;
    platform::RegisterPlatform(registry);
    registry.Type<ServerLoggerProvider>()
        .Base<eng::Behaviour>()
        .Implements<CoreLogger::ILoggerProvider>();
    registry.Type<ObjectPool>().Base<eng::Component>();
    registry.Type<CameraMovementData>().Base<eng::Behaviour>();
    registry.Type<TouchUtils>().Base<eng::Behaviour>();
    // The registered name is separate text, so renaming the C++ method does not change it.
    registry.Type<DestroySelf>().Base<eng::Behaviour>().Method("KillPopup",
                                                               &DestroySelf::KillPopup);
    registry.Type<ParticleAutoDestory>().Base<eng::Behaviour>();
}

}  // namespace foundation
