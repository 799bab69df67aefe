#pragma once
// The kit's typed resource load, in one place until the kit's resource manager takes it over:
// for now it asks the engine's resources folder. Null when nothing of that type is there.
#include <memory>
#include <string_view>

#include "engine/Resources.h"

namespace kit {

template <class T>
std::shared_ptr<T> QuibLoadResource(std::string_view path) {
    return eng::Resources::Load<T>(path);
}

}  // namespace kit
