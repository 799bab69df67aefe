#pragma once
// Registers the dress-up station: its signals, module, role and dress units and its buttons.
namespace meta {
class Registry;
}

namespace game {

void RegisterDressup(meta::Registry& registry);

}  // namespace game
