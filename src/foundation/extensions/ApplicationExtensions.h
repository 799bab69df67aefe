#pragma once
// Questions about the running application that depend on its platform.
#include "foundation/extensions/RuntimePlatformExtensions.h"

namespace foundation::ApplicationExtensions {

// True for the macOS and the Windows desktop player (callers pass the running platform).
constexpr bool IsStandalone(RuntimePlatform platform) {
    return platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::WindowsPlayer;
}

}  // namespace foundation::ApplicationExtensions
