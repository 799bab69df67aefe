/*
 * Declares the function that gives the publishing layer its Registry, forward-declared here.
 */
#pragma once
namespace meta {
class Registry;
}

namespace publishing {

void RegisterPublishing(meta::Registry& registry);

}  // namespace publishing
