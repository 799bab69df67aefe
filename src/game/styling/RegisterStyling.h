#pragma once
// The styling activities' types; called by RegisterGame.
namespace meta {
class Registry;
}

namespace game {

void RegisterStyling(meta::Registry& registry);

}  // namespace game
