#pragma once
// What the game asks of the Android system itself: the SDK level the device runs and the
// application's own page of the system settings. Off Android the native side answers the same
// calls (the stand-in records them).
#include <cstdint>

namespace native {

class AndroidSystem {
public:
    // SDK_INT of "android.os.Build$VERSION"; 0 when the native side has no such class.
    static int32_t SdkLevel();
    // Starts the settings intent for "package:" plus this application's package.
    static void OpenAppSettings();
};

}  // namespace native
