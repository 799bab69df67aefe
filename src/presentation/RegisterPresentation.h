/*
 * Declares the one call that registers the presentation types with a registry.
 */
#pragma once

namespace meta {
class Registry;
}

namespace presentation {

void RegisterPresentation(meta::Registry& registry);

}  // namespace presentation
