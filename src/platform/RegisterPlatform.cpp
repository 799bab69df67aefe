#include "platform/RegisterPlatform.h"

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/vcam/Brain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

void RegisterPlatform(meta::Registry& registry) {
    registry.Type<vcam::VirtualCamera>().Base<eng::Behaviour>();
    registry.Type<vcam::Brain>().Base<eng::Behaviour>();
}

}  // namespace platform
