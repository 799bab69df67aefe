#pragma once
// Registers the title scene and the first-run flows: the cover page, role select, name and
// profile popups, the season popup, rate-us and the first-run guides of the map and dress-up.
namespace meta {
class Registry;
}

namespace game {

void RegisterTitle(meta::Registry& registry);

}  // namespace game
