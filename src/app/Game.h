#pragma once
// The game as a program runs it: every library's types registered, then the first scene loaded
// (build index 0, the start-up that checks the expansion file and hands on to the kernel's scene).
namespace meta {
class Registry;
}

namespace app {

// Registers the types of every library, bottom layer first. Safe to call again.
void RegisterAll(meta::Registry& registry);

// Forgets what an earlier run in this process left in the kit's process-wide state, then loads
// the first scene; it takes effect at the end of the current frame.
void StartGame();

}  // namespace app
