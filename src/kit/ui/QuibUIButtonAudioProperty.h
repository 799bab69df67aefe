#pragma once
// A button's click sound: a QuibAudioID (the first half, Button_Click_01 by default) or a sound
// name (the second).
#include <string>
#include <utility>

#include "kit/KitTypes.h"
#include "kit/tools/QuibAlternativeProperty.h"

namespace kit {

class QuibUIButtonAudioProperty : public QuibAlternativeProperty<QuibAudioID, std::string> {
public:
    QuibUIButtonAudioProperty() : QuibAlternativeProperty(QuibAudioID::Button_Click_01) {}
    QuibUIButtonAudioProperty(QuibAudioID id) : QuibAlternativeProperty(id) {}
    QuibUIButtonAudioProperty(std::string name) : QuibAlternativeProperty(std::move(name)) {}
};

}  // namespace kit
