/*
 * Reads the SDK level and opens the settings page by calling Android classes by name through the
 * bridge.
 */
#include "platform/native/AndroidSystem.h"

#include <string>

#include "platform/native/NativeBridge.h"
#include "platform/native/StandInNativeSide.h"

namespace native {

int32_t AndroidSystem::SdkLevel() {
    return Class("android.os.Build$VERSION").GetStaticValue<int32_t>("SDK_INT");
}

void AndroidSystem::OpenAppSettings() {
    Object activity = Class(kActivityClass).CallStatic<Object>("getActivityInstance");
    // The activity supplies the package name and starts the intent, so without one there is
    // nothing to do.
    if (!activity) return;
    const std::string package = activity.Call<std::string>("getPackageName");
    Object uri = Class("android.net.Uri").CallStatic<Object>("parse", "package:" + package);
    Object intent =
        Class("android.content.Intent")
            .New(std::string("android.settings.APPLICATION_DETAILS_SETTINGS"), uri.Ptr());
    activity.Call("startActivity", intent.Ptr());
}

}  // namespace native
