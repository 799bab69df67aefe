#pragma once
// The audio-id table that the game binds: the sound name of an id.
#include <string>

#include "kit/base/KitTypes.h"

namespace kit {

class IQuibAudioData {
public:
    virtual ~IQuibAudioData() = default;
    virtual void InitAudioDatas() = 0;
    // The empty text for an id without names.
    virtual std::string GetAudioName(QuibAudioID audioId) = 0;
};

}  // namespace kit
