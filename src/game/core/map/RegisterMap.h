#pragma once
// Registers the world map's types: its modules, scene manager, entrances, star bar, after-show
// queue, avatar views and bubble.
namespace meta {
class Registry;
}

namespace game {

void RegisterMap(meta::Registry& registry);

}  // namespace game
