#pragma once
// Registers the intro: its dance, guide and control.
namespace meta {
class Registry;
}

namespace game {

void RegisterIntro(meta::Registry& registry);

}  // namespace game
