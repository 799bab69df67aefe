#pragma once
// A shader, known by name only: headless, nothing is drawn with it. Find gives one shader object
// per name for the whole run.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace eng {

class Shader : public Asset {
public:
    // Null for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The queue of materials that name no queue of their own.
    int RenderQueue() const { return 2000; }
};

}  // namespace eng
