#pragma once
// Registers the season's ladder and trophy tabs.
namespace meta {
class Registry;
}

namespace game {

void RegisterSeason(meta::Registry& registry);

}  // namespace game
