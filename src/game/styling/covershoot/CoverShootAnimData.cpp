/*
 * Supplies a role's animation player with poses one request at a time. StartPoses installs a fresh
 * instance; GetNextAnimData then picks by the current shoot type, with _returnIndex walking the
 * poses and _counter marking that a standby is due.
 */
#include "game/styling/covershoot/CoverShootAnimData.h"

#include "engine/Console.h"
#include "kit/core/QuibRoot.h"

namespace game {

namespace {

CoverShootAnimData::Request Pose(const char* name) {
    return std::make_shared<kit::QBAnimationData>(name, std::string(), eng::WrapMode::Once);
}

}  // namespace

CoverShootAnimData::CoverShootAnimData()
    : _standbyData{Pose("photo_standby")},
      m_JudgesData{Pose("photo_pose001"), Pose("photo_pose002"), Pose("photo_pose003")},
      m_FansData{Pose("contest_selfie_01"), Pose("contest_selfie_02"), Pose("contest_selfie_03")},
      _fansTypeStandbyData(Pose("contest_selfie_standby")) {}

void CoverShootAnimData::StartPoses(role::QuibRoleEntity& role, const std::string& controller,
                                    kit::QBCharacterAnimation::Callback onPlay,
                                    const std::string& first) {
    role.Owner()->SetActive(true);
    kit::QBCharacterAnimation* animation = role.Animation();
    if (!animation) return;
    // Data, controller and callback are set before Play, so the first pose already runs under them
    // and its start can be reported.
    animation->SetAnimationData(std::make_shared<CoverShootAnimData>());
    animation->SetAutoSwithEnable(true);
    animation->SetAnimatorController(controller);
    animation->m_OnPlayAnimation = std::move(onPlay);
    animation->Play(first);
}

// The wrap at 2 matches the three poses in each list; a list of another length needs this changed
// too.
int CoverShootAnimData::GetNextIndex() {
    _returnIndex = _returnIndex >= 2 ? 0 : _returnIndex + 1;
    return _returnIndex;
}

CoverShootAnimData::Request CoverShootAnimData::GetNextAnimData() {
    if (!_globalData) {
        _globalData = kit::QuibRoot::GetInstance<GameGlobalData>();
        eng::Console::LogError("------quibroot.getInstance<globaldata>");
    }
    const CoverShootType type = _globalData ? _globalData->CurShootType : CoverShootType::Fans;
    // A standby that is due comes first and clears the mark, so two never follow each other.
    if (_counter > 0) {
        _counter = 0;
        return type == CoverShootType::Fans ? _fansTypeStandbyData : _standbyData.front();
    }
    switch (type) {
        case CoverShootType::Judges:
            ++_counter;
            return m_JudgesData[GetNextIndex()];
        case CoverShootType::Fans: {
            const int index = GetNextIndex();
            // Fans requests give poses 0, 1, 2, then the standby, then 0 again; judges mark a
            // standby after every pose.
            if (index == 2) ++_counter;
            return m_FansData[index];
        }
        case CoverShootType::Training:
            break;
    }
    return nullptr;
}

}  // namespace game
