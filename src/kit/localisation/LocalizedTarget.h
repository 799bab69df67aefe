#pragma once
// What the localised views share: the key taken once from the object's text, and a localised
// value put on the object's text or, as a sprite path, on its image.
#include <string>

#include "engine/SceneObject.h"

namespace kit {

class LocalizedTarget {
public:
    // An empty key becomes the object's current text once (a label's editor text is its key);
    // then the key's text is applied.
    static void Localize(eng::SceneObject& object, std::string& key, bool resetImageSize);
    // An empty value does nothing; a missing sprite leaves the image as it is.
    static void Apply(eng::SceneObject& object, const std::string& value, bool resetImageSize);
};

}  // namespace kit
