#pragma once
// Registers the dance: its gesture prompts, stroke input, key-frame events and its
// development tools.
namespace meta {
class Registry;
}

namespace game {

void RegisterDance(meta::Registry& registry);

}  // namespace game
