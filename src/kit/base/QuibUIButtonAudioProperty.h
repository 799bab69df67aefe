#pragma once
// A button's click sound: a QuibAudioID (the first kind, Button_Click_01 by default) or a sound
// name (the second).
#include <optional>
#include <string>
#include <utility>

#include "kit/base/KitTypes.h"
#include "kit/base/QuibAlternativeProperty.h"

namespace kit {

class QuibUIButtonAudioProperty
    : public QuibAlternativeProperty<QuibAudioID, std::optional<std::string>> {
public:
    QuibUIButtonAudioProperty() : QuibAlternativeProperty(QuibAudioID::Button_Click_01) {}
    QuibUIButtonAudioProperty(QuibAudioID id) : QuibAlternativeProperty(id) {}
    QuibUIButtonAudioProperty(std::string name)
        : QuibAlternativeProperty(std::optional<std::string>(std::move(name))) {}
};

}  // namespace kit
