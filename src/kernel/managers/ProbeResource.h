#pragma once
// A resource that may be missing: loaded when its file is there, null without a warning when it
// is not (for lookups that try several places, and log their own lines).
#include <memory>
#include <string_view>

#include "engine/Resources.h"

namespace kernel {

inline std::shared_ptr<eng::Asset> ProbeResource(std::string_view path, eng::AssetTest test) {
    return eng::Resources::Exists(path) ? eng::Resources::Load(path, test) : nullptr;
}

}  // namespace kernel
