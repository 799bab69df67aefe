#pragma once
// A sound clip. The engine is silent: a clip is its length in seconds, which is how long a play
// of it lasts. Loaded from "<path>.sound.json": {"length": 1.2}.
#include <memory>
#include <string>

#include "engine/AssetKinds.h"

namespace eng {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    // A clip made in code; a negative or non-finite length counts as 0.
    AudioClip(std::string name, float length);

    float Length() const { return length_; }

    // The loader of the ".sound.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    float length_ = 0;
};

}  // namespace eng
