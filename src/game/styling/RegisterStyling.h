#pragma once
// The styling activities' types: chains the registration of each activity; called by RegisterGame.
namespace meta {
class Registry;
}

namespace game {

void RegisterStyling(meta::Registry& registry);

}  // namespace game
