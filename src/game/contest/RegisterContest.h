#pragma once
// Registers the contest: the show's data, its scene and the photo contest, then each part of the
// show.
namespace meta {
class Registry;
}

namespace game {

void RegisterContest(meta::Registry& registry);

}  // namespace game
