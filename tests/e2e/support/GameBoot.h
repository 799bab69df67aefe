#pragma once
// The one way a test boots the shipped game: the engine options every booted test starts from,
// what "ready" means, and a run from build index 0 until the game is ready.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/test/TestEngine.h"

namespace e2e {

// The content folder, the data folder (a fresh temporary one when empty) and the device, the
// desktop unless told.
eng::EngineOptions BootOptions(const std::filesystem::path& content,
                               const std::filesystem::path& data = {},
                               const std::string& platform = "LinuxPlayer");

// The booted game is ready for a player once its start sequence has run (the kernel's start is
// over and the main context is up) and the title shows with touch on, the rules engine and the
// gymnast made.
bool GameReady();

// Ends an earlier engine, forgets what its run left in the kernel's statics, starts the game into
// a new engine and steps frames until it is ready, the start has given up (it asks to quit), or
// `frames` have run; `beforeFrame`, when given, runs before each frame (the loopback tests give
// the exchanges real time there). Whether the game is ready.
bool BootGame(std::unique_ptr<eng::test::TestEngine>& engine, const eng::EngineOptions& options,
              int frames = 600, const std::function<void()>& beforeFrame = {});

}  // namespace e2e
