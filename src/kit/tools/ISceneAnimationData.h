#pragma once
// A supplier of follow-up animations: what a character's animation player plays when its queue
// runs dry.
#include <memory>

#include "kit/tools/QBAnimationData.h"

namespace kit {

class ISceneAnimationData {
public:
    virtual ~ISceneAnimationData() = default;
    // Null when there is no follow-up.
    virtual std::shared_ptr<QBAnimationData> GetNextAnimData() = 0;
};

}  // namespace kit
