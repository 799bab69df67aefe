/*
 * Turns a scene id into text, so 2 gives "Map" and 42 gives "42".
 */
#include "kit/base/KitTypes.h"

namespace kit {

std::string QuibSceneIDName(QuibSceneID id) {
    const std::string_view name = EnumMemberName(id);
    return name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

}  // namespace kit
