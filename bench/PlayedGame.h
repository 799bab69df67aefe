#pragma once
// The shipped game as a player has it at a moment of the shipped session: the session's scripts
// before one of them played whole, as the glimmerfall program plays them, then that script up to
// one of its steps in this process, where the game is left running for a benchmark to step on. What
// the earlier scripts leave is played once per program and copied for each game. A program that
// includes this links the program's library and the e2e tests' session list (bench/CMakeLists.txt).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "e2e/support/SessionRun.h"
#include "engine/InputScript.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "meta/Registry.h"

namespace bench {

namespace detail {

namespace fs = std::filesystem;

// The session's script of that file name; empty when there is none.
inline fs::path SessionScript(std::string_view name) {
    const std::vector<fs::path> scripts = e2e::SessionScripts();
    const auto found = std::find_if(scripts.begin(), scripts.end(),
                                    [name](const fs::path& p) { return p.filename() == name; });
    return found == scripts.end() ? fs::path() : *found;
}

// The script cut after its event labelled `lastStep`.
inline eng::InputScript::Read ScriptUpTo(const fs::path& script, std::string_view lastStep) {
    std::ifstream in(script);
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.contains("events") || !file["events"].is_array())
        return {std::nullopt, "cannot be read"};
    nlohmann::json& events = file["events"];
    const auto last = std::find_if(events.begin(), events.end(), [lastStep](const auto& event) {
        return event.is_object() && event.value("step", "") == lastStep;
    });
    if (last == events.end()) return {std::nullopt, "has no step \"" + std::string(lastStep) + '"'};
    events.erase(last + 1, events.end());
    return eng::InputScript::Parse(file.dump());
}

// Plays the script into a new engine over `data` as the program does, and leaves the engine where
// the script leaves it, running; empty when the replay went through, else its error.
inline std::string Play(const eng::InputScript& script, const fs::path& data,
                        std::optional<eng::test::TestEngine>& engine) {
    kernel::GameApplication::ResetStatics();
    engine.emplace(GLIMMER_CONTENT_DIR, data);
    app::StartGame();
    const eng::InputScript::Replay replay = script.RunToEnd(engine->GetEngine());
    return replay.ok ? std::string() : replay.error;
}

// A data folder as the session's scripts before one of them leave it.
struct PlayedData {
    eng::test::TempFolder folder{"glimmer-bench-played"};
    std::string error;  // empty when every script went through
};

// Played once per program for each script, as the glimmerfall program plays them, as every run
// of a benchmark starts from it.
inline const PlayedData& DataBefore(const fs::path& script) {
    static std::map<fs::path, std::unique_ptr<PlayedData>> played;
    std::unique_ptr<PlayedData>& data = played[script];
    if (data) return *data;
    data = std::make_unique<PlayedData>();
    for (const fs::path& earlier : e2e::SessionScripts()) {
        if (earlier == script) break;
        if (const int status = e2e::PlayScript(data->folder / "data", earlier); status != 0) {
            data->error =
                earlier.filename().string() + " ended with status " + std::to_string(status);
            break;
        }
    }
    return *data;
}

}  // namespace detail

// The session's scripts before `scriptName` played whole, then that script up to its step
// `lastStep`, where the game is left running.
class PlayedGame {
public:
    PlayedGame(std::string_view scriptName, std::string_view lastStep) {
        app::RegisterAll(meta::Registry::Global());
        namespace fs = std::filesystem;
        const fs::path script = detail::SessionScript(scriptName);
        if (script.empty()) {
            error = "there is no session script " + std::string(scriptName);
            return;
        }
        const detail::PlayedData& before = detail::DataBefore(script);
        if (!before.error.empty()) {
            error = before.error;
            return;
        }
        fs::copy(before.folder / "data", folder_ / "data", fs::copy_options::recursive);
        const eng::InputScript::Read read = detail::ScriptUpTo(script, lastStep);
        error = read.script ? detail::Play(*read.script, folder_ / "data", engine_) : read.error;
        if (!error.empty()) error = script.filename().string() + ": " + error;
    }

    eng::test::TestEngine& Engine() { return *engine_; }

    std::string error;  // empty when the game got there

private:
    eng::test::ConsoleCapture quiet_;
    eng::test::TempFolder folder_{"glimmer-bench-frame"};
    std::optional<eng::test::TestEngine> engine_;
};

}  // namespace bench
