#pragma once
namespace meta {
class Registry;
}

namespace game {

// The game's types: chains the registrations of core, the contest, the intro and styling.
void RegisterGame(meta::Registry& registry);

}  // namespace game
