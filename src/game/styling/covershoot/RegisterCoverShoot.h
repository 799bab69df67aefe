#pragma once
// The cover shoot's types, registered by RegisterStyling.
namespace meta {
class Registry;
}

namespace game {

void RegisterCoverShoot(meta::Registry& registry);

}  // namespace game
