#pragma once
// The idle supplier of the make-up and hair stations' character: standby twice, then one of
// seven face poses at random, and standby only while `back` is set.
#include <memory>
#include <vector>

#include "kit/tools/ISceneAnimationData.h"

namespace game {

class MakeupAnimationData : public kit::ISceneAnimationData {
public:
    using Request = std::shared_ptr<kit::QBAnimationData>;
    static constexpr int kStandbysBetweenPoses = 2;

    Request m_StandbyData;
    std::vector<Request> m_PoseData;
    // Standby clips still to play before the next pose.
    int PlaysNum = 1;
    bool back = false;

    MakeupAnimationData();

    Request GetNextAnimData() override;
};

}  // namespace game
