#pragma once
// Marks a flag enumeration field to be shown as a multi-choice mask, under a display name when
// given. A marker only: no editor of this engine reads it yet.
#include <optional>
#include <string>
#include <utility>

namespace kit {

class EnumFlagAttribute {
public:
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string displayName) : DisplayName(std::move(displayName)) {}

    std::optional<std::string> DisplayName;
};

}  // namespace kit
