#pragma once
namespace meta {
class Registry;
}

namespace online {

// The online services' types: the game-server client, its services and signals, the network
// check.
void RegisterOnline(meta::Registry& registry);

}  // namespace online
