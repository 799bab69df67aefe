#include "kit/base/QuibCommonAndroid.h"

#include "engine/App.h"
#include "engine/Console.h"

namespace kit {

const native::Object& QuibCommonAndroid::Plugin() {
    if (started_) return _plugin;
    started_ = true;
    if (eng::App::Platform() != "Android") return _plugin;
    const native::Class plugin(PluginClass);
    if (plugin.Exists()) _plugin = plugin.CallStatic<native::Object>("instance");
    if (!_plugin) {
        eng::Console::LogError("QuibCommonAndroid: the native plug-in [" + PluginClass +
                               "] did not start; answering as off Android.");
    }
    return _plugin;
}

void QuibCommonAndroid::Reset() {
    started_ = false;
    _plugin = native::Object();
}

bool QuibCommonAndroid::IsAppInstalled(const std::string& pAppPackageName) {
    const native::Object& plugin = Plugin();
    return plugin && plugin.Call<bool>("isAppInstalled", pAppPackageName);
}

std::string QuibCommonAndroid::GetCurrentLanguage() {
    const native::Object& plugin = Plugin();
    return plugin ? plugin.Call<std::string>("getCurrentLanguage") : std::string("en-US");
}

}  // namespace kit
