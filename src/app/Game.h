#pragma once
// The game as a program runs it: every library's types registered, then the start-up scene
// loaded (build index 1, where the kernel starts).
namespace meta {
class Registry;
}

namespace app {

// Registers the types of every library, bottom layer first. Safe to call again.
void RegisterAll(meta::Registry& registry);

// Loads the start-up scene; it takes effect at the end of the current frame.
void StartGame();

}  // namespace app
