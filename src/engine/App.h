#pragma once
// Facts about the running application and the folders it reads and writes. The engine fills them
// at start-up from its options; tests may change the platform to act as a phone, and the
// debug-build fact to act as either build.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class App {
public:
    static const std::string& Platform() { return state_.platform; }
    // "LinuxPlayer" on the desktop; "Android" or "IPhonePlayer" make the app a mobile one.
    static void SetPlatform(std::string platform) { state_.platform = std::move(platform); }
    static bool IsMobile() {
        return state_.platform == "Android" || state_.platform == "IPhonePlayer";
    }
    static bool IsEditor() { return false; }
    static bool IsDebugBuild() { return state_.debugBuild; }
    static void SetDebugBuild(bool debugBuild) { state_.debugBuild = debugBuild; }
    static const std::string& SystemLanguage() { return state_.systemLanguage; }
    static void SetSystemLanguage(std::string language) {
        state_.systemLanguage = std::move(language);
    }
    static const std::string& Version() { return state_.version; }
    // The application's bundle identifier.
    static const std::string& Identifier() { return state_.identifier; }
    // The application's name as the platform shows it.
    static const std::string& ProductName() { return state_.productName; }
    // The device's model and operating-system texts; tests may act as another device.
    static const std::string& DeviceModel() { return state_.deviceModel; }
    static void SetDeviceModel(std::string model) { state_.deviceModel = std::move(model); }
    static const std::string& OperatingSystem() { return state_.operatingSystem; }
    static void SetOperatingSystem(std::string os) { state_.operatingSystem = std::move(os); }
    // The device's system memory in megabytes; tests may act as a smaller device.
    static int SystemMemorySize() { return state_.systemMemoryMegabytes; }
    static void SetSystemMemorySize(int megabytes) { state_.systemMemoryMegabytes = megabytes; }

    // Hands an address to the platform (a "mailto:" link goes to the mail program). Headless,
    // nothing opens: the addresses are kept in order for whoever checks them.
    static void OpenURL(std::string url) { state_.openedUrls.push_back(std::move(url)); }
    static const std::vector<std::string>& OpenedUrls() { return state_.openedUrls; }

    // The shipped content folder (Resources/, Scenes/, StreamingAssets/, build.json).
    static const std::filesystem::path& ContentPath() { return state_.contentPath; }
    // Where the application may keep files between runs.
    static const std::filesystem::path& PersistentDataPath() { return state_.dataPath; }
    static const std::filesystem::path& TemporaryCachePath() { return state_.cachePath; }
    // The device's photo album: "PhotoAlbum" in the data folder.
    static std::filesystem::path PhotoAlbumPath() { return state_.dataPath / "PhotoAlbum"; }
    static std::filesystem::path StreamingAssetsPath() {
        return state_.contentPath / "StreamingAssets";
    }
    // The packed data folder of the application (read-only).
    static const std::filesystem::path& DataPath() { return state_.contentPath; }

    // Asks the frame loop to end after the current frame.
    static void Quit() { state_.quitRequested = true; }
    static bool QuitRequested() { return state_.quitRequested; }
    // Marks the run as failed (it could not start, or the player's data could not be saved), so
    // that the program ends with a failure status and says why. The first reason is kept; the run
    // goes on until something quits it.
    static void Fail(const std::string& reason) {
        if (state_.failure.empty()) state_.failure = reason.empty() ? "unknown failure" : reason;
    }
    // Empty while the run has not failed.
    static const std::string& Failure() { return state_.failure; }

private:
    friend class Engine;
    static bool BuiltForDebug();
    struct State {
        std::string platform = "LinuxPlayer";
        std::string systemLanguage = "English";
        std::string version = "1.0.0";
        std::string identifier = "com.glimmerfall.game";
        std::string productName = "Glimmerfall";
        std::string deviceModel = "Headless PC";
        std::string operatingSystem = "Linux";
        int systemMemoryMegabytes = 4096;
        std::vector<std::string> openedUrls;
        std::filesystem::path contentPath;
        std::filesystem::path dataPath;
        std::filesystem::path cachePath;
        bool quitRequested = false;
        std::string failure;
        bool debugBuild = BuiltForDebug();
    };
    static State state_;
};

}  // namespace eng
