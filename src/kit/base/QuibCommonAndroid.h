#pragma once
// The bridge to the studio's own native Android plug-in: the device's language text and whether
// another application is installed. Off Android, and when the plug-in fails to start (logged
// once), it answers at once without native calls: "en-US" and false.
#include <string>

#include "platform/ioc/Signal.h"
#include "platform/native/NativeBridge.h"

namespace kit {

class QuibCommonAndroid {
public:
    // The plug-in's class on the device; a setting of the deployment.
    inline static std::string PluginClass = "com.quibstudio.plugins.common.QuibCommonPlugin";

    // Raised by nothing in the game; kept for the plug-in's share flow.
    inline static ioc::Signal<> shareContentSucceeded;
    inline static ioc::Signal<> shareContentCancelled;
    inline static ioc::Signal<std::string> shareContentFailed;

    [[nodiscard]] static bool IsAppInstalled(const std::string& pAppPackageName);
    [[nodiscard]] static std::string GetCurrentLanguage();
    // Forgets the plug-in object, so that the next use starts it again.
    static void Reset();

private:
    // The plug-in object; empty off Android or when its start failed.
    static const native::Object& Plugin();

    inline static bool started_ = false;
    inline static native::Object _plugin;
};

}  // namespace kit
