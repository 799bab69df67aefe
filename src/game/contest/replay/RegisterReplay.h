#pragma once
// Registers the saved shows: the season popup's tabs and carousel, and the replay scene.
namespace meta {
class Registry;
}

namespace game {

void RegisterReplay(meta::Registry& registry);

}  // namespace game
