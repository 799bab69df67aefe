#pragma once
// The kinds of platform the application can run on, named as the engine names them
// (eng::App::Platform), and the tests that other code asks of a kind.
#include <string_view>

namespace foundation {

enum class RuntimePlatform {
    Unknown,
    OSXEditor,
    OSXPlayer,
    WindowsEditor,
    WindowsPlayer,
    LinuxEditor,
    LinuxPlayer,
    Android,
    IPhonePlayer,
};

namespace RuntimePlatformExtensions {

// The kind of an engine platform name; Unknown for a name it does not know.
RuntimePlatform Parse(std::string_view name);
// The platform the engine reports it runs on.
RuntimePlatform Running();

// True for the macOS and the Windows editor only.
constexpr bool IsEditor(RuntimePlatform platform) {
    return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor;
}

}  // namespace RuntimePlatformExtensions
}  // namespace foundation
