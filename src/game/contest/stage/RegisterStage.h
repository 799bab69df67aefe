#pragma once
// Registers the show's staging: the walk-in, cameras, screenshot, ready and progress
// marks, the pause popup, the judges' figures, effects and the stage device check.
namespace meta {
class Registry;
}

namespace game {

void RegisterStage(meta::Registry& registry);

}  // namespace game
