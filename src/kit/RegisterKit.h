/*
 * Declares the kit's registration entry point; a forward declaration of Registry suffices.
 */
#pragma once

namespace meta {
class Registry;
}

namespace kit {

void RegisterKit(meta::Registry& registry);

}  // namespace kit
