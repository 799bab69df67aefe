#pragma once
// The plainest supplier: the same stand-by request every time.
#include <memory>

#include "kit/tools/ISceneAnimationData.h"

namespace kit {

class QBSceneAnimationData : public ISceneAnimationData {
public:
    std::shared_ptr<QBAnimationData> Basic_StandBy;

    std::shared_ptr<QBAnimationData> GetNextAnimData() override { return Basic_StandBy; }
    void SetStanbyData(std::shared_ptr<QBAnimationData> data) { Basic_StandBy = std::move(data); }
};

}  // namespace kit
