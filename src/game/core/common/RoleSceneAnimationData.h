#pragma once
// The idle-then-pose rhythm as a supplier for a character's animation player: a random idle
// request a random number of times, then a random pose request, then idling again. Special
// requests are kept by id for the activities to play on demand.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/tools/ISceneAnimationData.h"

namespace game {

enum class DIYAnimID : int32_t {
    None = 0,
    DIY_Init = 1,
    DIY_Final = 2,
    DIY_Clap = 3,
    DIY_Praise = 4,
    DIY_Dialog001 = 5,
    DIY_Dialog002 = 6,
};

class RoleSceneAnimationData : public kit::ISceneAnimationData {
public:
    using Request = std::shared_ptr<kit::QBAnimationData>;
    static constexpr int IDLE_ANIM_DEFAULT_REPEAT_COUNT_MIN = 2;
    static constexpr int IDLE_ANIM_DEFAULT_REPEAT_COUNT_MAX = 5;

    // The animator controller resource that goes with these animations.
    std::string AnimatorAssetPath;

    // Draws the first idle repeat count (the maximum excluded).
    RoleSceneAnimationData();

    void AddIdleAnimData(Request request);
    void AddPoseAnimData(Request request);
    // Takes effect at the next draw.
    void SetIdleAnimRepeatCountRange(int min, int max);
    void ResetIdleAnimRepeatCount();
    // The first request for an id stays; later ones are ignored.
    void AddSpecialAnimData(DIYAnimID id, Request request);
    // Null when there is none for the id.
    Request GetSpecialAnimData(DIYAnimID id) const;
    int IdleAnimRepeatCount() const { return _idleAnimRepeatCount; }

    Request GetNextAnimData() override;

private:
    std::vector<Request> _idleAnimDatas;
    int _idleAnimRepeatCountMin = IDLE_ANIM_DEFAULT_REPEAT_COUNT_MIN;
    int _idleAnimRepeatCountMax = IDLE_ANIM_DEFAULT_REPEAT_COUNT_MAX;
    int _idleAnimRepeatCount = 0;
    std::vector<Request> _poseAnimDatas;
    std::map<DIYAnimID, Request> _specialAnimDatas;
};

}  // namespace game
