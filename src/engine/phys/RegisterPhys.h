#pragma once
namespace meta {
class Registry;
}

namespace eng {

// The colliders that ray casts hit.
void RegisterPhys(meta::Registry& registry);

}  // namespace eng
