#pragma once
// The cover shoot's pose sequence, asked by the role's animation player whenever its queue runs
// dry: the fans stage loops the three selfies then their standby, the judges stage each pose
// followed by the standby; the training stage drives its own loop and gets nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameGlobalData.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/ISceneAnimationData.h"
#include "kit/tools/QBAnimationData.h"

namespace game {

class CoverShootAnimData : public kit::ISceneAnimationData {
public:
    using Request = std::shared_ptr<kit::QBAnimationData>;

    CoverShootAnimData();

    // Shows the role and lets it loop the shoot's poses under the controller from `first`,
    // reporting each start to onPlay (the fans and judges stages).
    static void StartPoses(role::QuibRoleEntity& role, const std::string& controller,
                           kit::QBCharacterAnimation::Callback onPlay, const std::string& first);

    Request GetNextAnimData() override;
    // 0, 1, 2, 0, …
    int GetNextIndex();

    // Bound in the game context; taken on first use.
    GameGlobalData* _globalData = nullptr;
    std::vector<Request> _standbyData;
    std::vector<Request> m_JudgesData;
    std::vector<Request> m_FansData;
    Request _fansTypeStandbyData;
    int _counter = 0;
    int _returnIndex = -1;
};

}  // namespace game
