#pragma once
// Registers the choice of contest type and moves.
namespace meta {
class Registry;
}

namespace game {

void RegisterMoves(meta::Registry& registry);

}  // namespace game
