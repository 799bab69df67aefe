/*
 * Turns the command line into one run of the game and an exit status. Options are parsed first,
 * then the input script is loaded and any screen captures are added to it, so bad input ends the
 * run before an engine exists. After that the data folder is created, the types are registered and
 * the engine is built in an inner scope, where it either uploads the configuration or plays the
 * game by frame count, by script or in real time. The failure recorded by the engine is looked at
 * once that scope has closed.
 */
#include "app/Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/InputScript.h"
#include "engine/Time.h"
#include "meta/Registry.h"
#include "online/sync/UploadConfig.h"

namespace {

// Printed for --help and after a bad option. The defaults and exit statuses it states are set in
// RunProgram, so a change there needs one here.
const char* kUsage =
    "usage: glimmerfall [options]\n"
    "  --content DIR   the shipped content folder (default: ./content)\n"
    "  --data DIR      the player's data folder (default: $XDG_DATA_HOME/glimmerfall)\n"
    "  --frames N      frames to run in virtual time (default: 150, five seconds); in virtual\n"
    "                  time each frame waits for the web exchanges under way to end\n"
    "  --realtime      run against the wall clock until the game quits (or --frames N)\n"
    "  --platform NAME the device to act as: desktop (default) or android\n"
    "  --script FILE   replay the input script FILE (JSON events stamped with a frame or with\n"
    "                  the object they wait for) until its last event has run, unless --frames\n"
    "                  or --realtime say otherwise; each event taken in is logged; a script\n"
    "                  that cannot be read or replayed ends the run with an error\n"
    "  --capture-at FRAME[,FRAME...]\n"
    "                  after each of these frames (counted from 0, as script frames), write the\n"
    "                  screen to captures/frame-FRAME.png in the data folder\n"
    "  --upload-config send the shipped database's framework config tables to the configured\n"
    "                  game server, then end\n"
    "  --verbose       show every console entry, also in builds that show only warnings\n"
    "  --help          this text\n"
    "exit status: 0 when the run went through; 1 when the game could not start, the player's\n"
    "data could not be saved or the script could not be replayed (the last line says why); 2\n"
    "for bad options or a script that cannot be read\n";

// Takes the first usable place: XDG_DATA_HOME, then HOME, then the system's temporary folder. A
// variable that is set but empty counts as unset, as it would otherwise give a path relative to
// the working directory. With HOME=/home/p the result is /home/p/.local/share/glimmerfall.
std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "glimmerfall";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "glimmerfall";
    }
    return std::filesystem::temp_directory_path() / "glimmerfall";
}

// "12,40,90": whole numbers from 0.
bool ReadFrameList(const std::string& text, std::vector<int>& frames) {
    size_t start = 0;
    // The bound is <= so that a trailing comma is refused: "12," has size 3, the second round
    // starts at 3, finds an empty part and fails. For "12,40" start goes 0, 3, 6 and the loop
    // ends.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        // At most nine digits means at most 999,999,999, which fits a 32-bit int, so stoi cannot
        // throw. The digit test also turns away signs and spaces.
        if (part.empty() || part.size() > 9 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        // Appends, so a repeated --capture-at adds to the earlier list. Numbers read before a bad
        // part stay in it, which does no harm as the caller then exits.
        frames.push_back(std::stoi(part));
        start = end + 1;
    }
    return !frames.empty();
}

}  // namespace

namespace app {

int RunProgram(const std::vector<std::string>& args) {
    eng::EngineOptions options;
    options.contentPath = "content";
    options.dataPath = DefaultDataPath();
    // In virtual time a web exchange takes no game time, so a replay meets the same answers at
    // the same frames on a fast machine and on a loaded one.
    options.settleWeb = true;
    // A negative count means that none was chosen. The default is settled after the loop, because
    // it depends on --realtime, --script and --capture-at, which may come in any order.
    int frames = -1;
    bool uploadConfig = false;
    std::filesystem::path scriptFile;
    std::vector<int> captureFrames;
    const auto argc = args.size();
    // Starts at 0, so args must not include the program's own name.
    for (size_t i = 0; i < argc; ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last matches no branch with hasValue and falls
        // through to the final error. Each such branch steps i past its value, so a value is never
        // read as an option.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--content" && hasValue) {
            options.contentPath = args[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataPath = args[++i];
        } else if (arg == "--frames" && hasValue) {
            frames = std::atoi(args[++i].c_str());
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--platform" && hasValue) {
            const std::string platform = args[++i];
            if (platform != "android" && platform != "desktop") {
                std::fprintf(stderr, "glimmerfall: unknown platform '%s'\n%s", platform.c_str(),
                             kUsage);
                return 2;
            }
            // The engine is given its own platform names, not the words the user types.
            options.platform = platform == "android" ? "Android" : "LinuxPlayer";
        } else if (arg == "--script" && hasValue) {
            scriptFile = args[++i];
        } else if (arg == "--capture-at" && hasValue) {
            if (!ReadFrameList(args[++i], captureFrames)) {
                std::fprintf(stderr,
                             "glimmerfall: --capture-at needs frame numbers from 0, "
                             "separated by commas\n%s",
                             kUsage);
                return 2;
            }
        } else if (arg == "--upload-config") {
            uploadConfig = true;
        } else if (arg == "--verbose") {
            // Acts at once on the process-wide console, so it already holds for what the engine
            // logs while starting.
            eng::Console::SetKeptKinds(eng::Console::kAllKinds);
        } else {
            std::fprintf(stderr, "glimmerfall: unknown or incomplete option '%s'\n%s", arg.c_str(),
                         kUsage);
            return 2;
        }
    }
    // The script is read whole before anything runs, so a bad one runs no frame.
    std::optional<eng::InputScript> script;
    if (!scriptFile.empty()) {
        eng::InputScript::Read read = eng::InputScript::Load(scriptFile);
        if (!read.script) {
            std::fprintf(stderr, "glimmerfall: %s\n", read.error.c_str());
            return 2;
        }
        script = std::move(read.script);
    }
    if (!captureFrames.empty()) {
        // Captures travel as script events, so a run without a script file gets an empty script to
        // carry them. From here on a script may exist without a file, which is why the choice of
        // run length tests scriptFile and not script.
        if (!script) script = eng::InputScript{};
        for (int frame : captureFrames) {
            (void)script->AddCapture(frame, "frame-" + std::to_string(frame) + ".png");
        }
    }
    // Without a script of its own, a run is five seconds or reaches its last capture; with one,
    // it lasts until the script's last event has run.
    const bool toScriptEnd = frames < 0 && !options.realtime && !scriptFile.empty();
    // Captures at frames 12 and 40 leave the default of 150; a late one lengthens the run. In real
    // time without --frames the count stays negative and is passed on as it is, meaning until the
    // game quits.
    if (frames < 0 && !options.realtime && scriptFile.empty())
        frames = std::max(150, script ? script->Length() : 0);
    std::error_code ec;
    // A folder that already exists is not an error. The error_code form reports failure through ec
    // instead of throwing, so it can become a message and status 1.
    std::filesystem::create_directories(options.dataPath, ec);
    if (ec) {
        std::fprintf(stderr, "glimmerfall: cannot use data folder %s: %s\n",
                     options.dataPath.c_str(), ec.message().c_str());
        return 1;
    }

    RegisterAll(meta::Registry::Global());
    // Lives outside the engine's scope, so that a replay's result survives the shutdown.
    int status = 0;
    {
        eng::Engine engine(options);
        eng::Console::Log("glimmerfall: content " + options.contentPath.string() + ", data " +
                          options.dataPath.string());
        // Returns without starting the game; the engine is still destroyed on the way out, and the
        // exit status comes from the upload alone.
        if (uploadConfig) return online::UploadConfig::RunFromProgram(engine, 1000000) ? 0 : 1;
        // Only asks for the first scene, which loads at the end of a frame, so nothing of the game
        // runs until the frames below do.
        StartGame();
        int ran = 0;
        if (script) {
            // To the end of the script when nothing else sets the length, otherwise for the given
            // number of frames.
            const eng::InputScript::Replay replay =
                toScriptEnd ? script->RunToEnd(engine) : script->Run(engine, frames);
            if (!replay.ok) {
                // The line names the step that could not happen, as the session log names steps.
                std::fprintf(stderr, "%s\n", replay.error.c_str());
                // Recorded rather than returned, so a failure noted by the engine can still be
                // reported below.
                status = 1;
            }
            ran = replay.frames;
        } else {
            ran = engine.Run(frames);
        }
        // The summary is left out after a failed replay, so as not to follow the error. It is
        // written while the engine is alive, as it reads the game time.
        if (status == 0) {
            eng::Console::Log("glimmerfall: " + std::to_string(ran) + " frames, " +
                              std::to_string(eng::Time::GameTime()) + " s of game time");
        }
    }
    // After the engine's shutdown, which logs too: a failed run says why on the last line.
    if (!eng::App::Failure().empty()) {
        std::fprintf(stderr, "glimmerfall: %s\n", eng::App::Failure().c_str());
        return 1;
    }
    return status;
}

}  // namespace app
