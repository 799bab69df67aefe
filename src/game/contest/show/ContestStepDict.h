#pragma once
// A show's moves by number (the first move of each number wins), and the key-frame events the
// dance places on the role's clips from them.
#include <map>
#include <memory>
#include <vector>

#include "game/core/ContestStepData.h"

namespace eng {
class AnimClip;
}

namespace game {

class ContestStepDict {
public:
    explicit ContestStepDict(const std::vector<ContestStepData>& list);

    int Count() const { return static_cast<int>(stepDict.size()); }
    // Null when no move has that number.
    // Owned by this table, for as long as it lives.
    const ContestStepData* GetStepData(int index) const;

    // Every clip named "..dance<NN>" gets an "AnimationPlay" event at each key frame of move NN
    // (whatever the clip's type); events are added, never replaced, so the caller clears them
    // when its dance ends. A "dance" clip not ending in two digits is skipped, warned; a move's
    // own clip left without any event is logged as an error.
    void AddClipEnvent(const std::vector<std::shared_ptr<eng::AnimClip>>& clips) const;

    std::map<int, ContestStepData> stepDict;
};

}  // namespace game
