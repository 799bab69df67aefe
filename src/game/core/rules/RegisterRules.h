#pragma once
// Registers the rules engine: its control, module, state model and notification command.
namespace meta {
class Registry;
}

namespace game {

void RegisterRules(meta::Registry& registry);

}  // namespace game
