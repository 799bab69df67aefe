// The glimmerfall program: the game over the shipped content folder, headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "meta/Registry.h"
#include "online/sync/UploadConfig.h"

namespace {

const char* kUsage =
    "usage: glimmerfall [options]\n"
    "  --content DIR   the shipped content folder (default: ./content)\n"
    "  --data DIR      the player's data folder (default: $XDG_DATA_HOME/glimmerfall)\n"
    "  --frames N      frames to run in virtual time (default: 150, five seconds)\n"
    "  --realtime      run against the wall clock until the game quits (or --frames N)\n"
    "  --platform NAME the device to act as: desktop (default) or android\n"
    "  --upload-config send the shipped database's framework config tables to the configured\n"
    "                  game server, then end\n"
    "  --verbose       show every console entry, also in builds that show only warnings\n"
    "  --help          this text\n";

std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "glimmerfall";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "glimmerfall";
    }
    return std::filesystem::temp_directory_path() / "glimmerfall";
}

}  // namespace

int main(int argc, char** argv) {
    eng::EngineOptions options;
    options.contentPath = "content";
    options.dataPath = DefaultDataPath();
    int frames = -1;
    bool uploadConfig = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--content" && hasValue) {
            options.contentPath = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataPath = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--platform" && hasValue) {
            const std::string platform = argv[++i];
            if (platform != "android" && platform != "desktop") {
                std::fprintf(stderr, "glimmerfall: unknown platform '%s'\n%s", platform.c_str(),
                             kUsage);
                return 2;
            }
            options.platform = platform == "android" ? "Android" : "LinuxPlayer";
        } else if (arg == "--upload-config") {
            uploadConfig = true;
        } else if (arg == "--verbose") {
            eng::Console::SetKeptKinds(eng::Console::kAllKinds);
        } else {
            std::fprintf(stderr, "glimmerfall: unknown or incomplete option '%s'\n%s", arg.c_str(),
                         kUsage);
            return 2;
        }
    }
    if (frames < 0 && !options.realtime) frames = 150;
    std::error_code ec;
    std::filesystem::create_directories(options.dataPath, ec);
    if (ec) {
        std::fprintf(stderr, "glimmerfall: cannot use data folder %s: %s\n",
                     options.dataPath.c_str(), ec.message().c_str());
        return 1;
    }

    app::RegisterAll(meta::Registry::Global());
    eng::Engine engine(options);
    eng::Console::Log("glimmerfall: content " + options.contentPath.string() + ", data " +
                      options.dataPath.string());
    if (uploadConfig) return online::UploadConfig::RunFromProgram(engine, 1000000) ? 0 : 1;
    app::StartGame();
    const int ran = engine.Run(frames);
    eng::Console::Log("glimmerfall: " + std::to_string(ran) + " frames, " +
                      std::to_string(eng::Time::GameTime()) + " s of game time");
    return 0;
}
