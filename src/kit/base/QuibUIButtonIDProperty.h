#pragma once
// A button's id: either a numeric QuibUIButtonID (the first kind, None by default) or a text key
// (the second, none by default). Reading the kind not in use gives its empty value.
#include <optional>
#include <string>
#include <utility>

#include "kit/base/KitTypes.h"
#include "kit/base/QuibAlternativeProperty.h"

namespace kit {

class QuibUIButtonIDProperty
    : public QuibAlternativeProperty<QuibUIButtonID, std::optional<std::string>> {
public:
    QuibUIButtonIDProperty() = default;
    QuibUIButtonIDProperty(QuibUIButtonID id) : QuibAlternativeProperty(id) {}
    QuibUIButtonIDProperty(std::string key)
        : QuibAlternativeProperty(std::optional<std::string>(std::move(key))) {}
    QuibUIButtonIDProperty(const char* key) : QuibUIButtonIDProperty(std::string(key)) {}
};

}  // namespace kit
