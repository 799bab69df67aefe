#pragma once
// A button's id: either a numeric QuibUIButtonID (the first half) or a text key (the second).
// Reading the half not in use gives that half's default.
#include <string>
#include <utility>

#include "kit/KitTypes.h"
#include "kit/tools/QuibAlternativeProperty.h"

namespace kit {

class QuibUIButtonIDProperty : public QuibAlternativeProperty<QuibUIButtonID, std::string> {
public:
    QuibUIButtonIDProperty() = default;
    QuibUIButtonIDProperty(QuibUIButtonID id) : QuibAlternativeProperty(id) {}
    QuibUIButtonIDProperty(std::string key) : QuibAlternativeProperty(std::move(key)) {}
    QuibUIButtonIDProperty(const char* key) : QuibUIButtonIDProperty(std::string(key)) {}
};

}  // namespace kit
