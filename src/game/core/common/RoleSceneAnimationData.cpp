/*
 * Hands out animation requests one per call, with a counter kept between calls deciding whether an
 * idle or a pose comes next. Spending the counter and drawing it again both happen inside
 * GetNextAnimData, so the rhythm advances with the calls and not with time.
 */
#include "game/core/common/RoleSceneAnimationData.h"

#include <utility>

#include "engine/Random.h"

namespace game {

namespace {

// The list must not be empty: the index is drawn from 0 up to but not including its size.
const RoleSceneAnimationData::Request& AnyOf(
    const std::vector<RoleSceneAnimationData::Request>& list) {
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

RoleSceneAnimationData::RoleSceneAnimationData() { ResetIdleAnimRepeatCount(); }

void RoleSceneAnimationData::AddIdleAnimData(Request request) {
    _idleAnimDatas.push_back(std::move(request));
}

void RoleSceneAnimationData::AddPoseAnimData(Request request) {
    _poseAnimDatas.push_back(std::move(request));
}

void RoleSceneAnimationData::SetIdleAnimRepeatCountRange(int min, int max) {
    _idleAnimRepeatCountMin = min;
    _idleAnimRepeatCountMax = max;
}

void RoleSceneAnimationData::ResetIdleAnimRepeatCount() {
    _idleAnimRepeatCount = eng::Random::Range(_idleAnimRepeatCountMin, _idleAnimRepeatCountMax);
}

void RoleSceneAnimationData::AddSpecialAnimData(DIYAnimID id, Request request) {
    _specialAnimDatas.emplace(id, std::move(request));
}

RoleSceneAnimationData::Request RoleSceneAnimationData::GetSpecialAnimData(DIYAnimID id) const {
    const auto found = _specialAnimDatas.find(id);
    return found == _specialAnimDatas.end() ? nullptr : found->second;
}

RoleSceneAnimationData::Request RoleSceneAnimationData::GetNextAnimData() {
    // A count of 2 gives idle, idle, then a pose on the third call. The next count is drawn before
    // that pose is returned; without poses the same call goes on to an idle.
    if (_idleAnimRepeatCount <= 0) {
        ResetIdleAnimRepeatCount();
        if (!_poseAnimDatas.empty()) return AnyOf(_poseAnimDatas);
    }
    if (_idleAnimDatas.empty()) return nullptr;
    --_idleAnimRepeatCount;
    return AnyOf(_idleAnimDatas);
}

}  // namespace game
