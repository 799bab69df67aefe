#pragma once
// Registers game/core: the start-up, the scene and view bases, the role and record models, then
// the shared pieces, the rules engine, the title flows and the map.
namespace meta {
class Registry;
}

namespace game {

void RegisterCore(meta::Registry& registry);

}  // namespace game
