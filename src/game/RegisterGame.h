#pragma once
namespace meta {
class Registry;
}

namespace game {

// The game's types: the rules engine and its module.
void RegisterGame(meta::Registry& registry);

}  // namespace game
