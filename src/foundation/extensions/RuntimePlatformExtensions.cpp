/*
 * Turns the engine's platform name into an enum value by an exact, case-sensitive lookup in a
 * small table; Running feeds it the name the engine reports.
 */
#include "foundation/extensions/RuntimePlatformExtensions.h"

#include <array>
#include <utility>

#include "engine/App.h"

namespace foundation::RuntimePlatformExtensions {

RuntimePlatform Parse(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, RuntimePlatform>, 8> kNames = {{
        {"OSXEditor", RuntimePlatform::OSXEditor},
        {"OSXPlayer", RuntimePlatform::OSXPlayer},
        {"WindowsEditor", RuntimePlatform::WindowsEditor},
        {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
        {"LinuxEditor", RuntimePlatform::LinuxEditor},
        {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
        {"Android", RuntimePlatform::Android},
        {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
    }};
    for (const auto& [text, platform] : kNames) {
        if (text == name) return platform;
    }
    // A new platform needs an enumerator, a row above and a larger array size; until then its name
    // ends up here.
    return RuntimePlatform::Unknown;
}

RuntimePlatform Running() { return Parse(eng::App::Platform()); }

}  // namespace foundation::RuntimePlatformExtensions
