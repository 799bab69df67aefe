#pragma once
// Registers the styling scene: its module, manager, progress bar and the step and final stars.
namespace meta {
class Registry;
}

namespace game {

void RegisterStylingScene(meta::Registry& registry);

}  // namespace game
