/*
 * Declares the role layer's registration function, forward-declaring the registry it fills.
 */
#pragma once

namespace meta {
class Registry;
}

namespace role {

void RegisterRole(meta::Registry& registry);

}  // namespace role
