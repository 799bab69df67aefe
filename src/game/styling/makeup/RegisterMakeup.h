#pragma once
// Registers the make-up and nail stations: the role control, signals, module, popup, buttons
// and effects.
namespace meta {
class Registry;
}

namespace game {

void RegisterMakeup(meta::Registry& registry);

}  // namespace game
