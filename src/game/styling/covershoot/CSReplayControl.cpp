/*
 * Loops a list of contest moves by chaining one animation to the next. OnStarted picks the list,
 * loads the prop and rig for its contest type, takes over the current role and plays the first
 * move; after that the role's finish callback calls PlayAnimation for each following one. m_Index
 * always names the move to play next, and role, prop and rig are started with the same animation
 * name so that they stay together. Clear undoes the hold on the borrowed role and destroys the
 * loaded objects, and is reached from both the back button and destruction.
 */
#include "game/styling/covershoot/CSReplayControl.h"

#include "engine/Console.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/core/ContestTypeExtension.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"

namespace game {

namespace {

constexpr int kDefaultMoves = 4;
constexpr const char* kEmptyPropState = "empty";

}  // namespace

void CSReplayControl::OnStarted() {
    GameBackView::OnStarted();
    m_Index = 0;
    // Only the front entry of the saved replays is performed; the defaults step in when the module
    // is null or the list is empty.
    if (!m_RoleModule || m_RoleModule->ReplayData().replayData.empty()) {
        InitDefaultStepData();
    } else {
        m_ReplayData = m_RoleModule->ReplayData().replayData.front();
    }
    m_StepData = m_ReplayData.stepDataList;
    // The type in m_ReplayData must be settled before this, since it selects the prop, the rig and
    // the role's animator.
    LoadProp();
    InitRole();
    PlayAnimation();
}

void CSReplayControl::InitDefaultStepData() {
    const ContestStepConfigData config;
    m_ReplayData = ContestReplayItemData();
    m_ReplayData.type = ContestType::Cyrwheel;
    // Moves are numbered from 1, and one without configured data is left out, so the list can hold
    // fewer than four.
    for (int move = 1; move <= kDefaultMoves; ++move)
        if (const ContestStepData* step = config.GetStepData(ContestType::Cyrwheel, move))
            m_ReplayData.stepDataList.push_back(*step);
}

void CSReplayControl::LoadProp() {
    const ContestType type = m_ReplayData.type;
    prop_ = kit::QuibLoad::Instantiate(ContestTypeExtension::GetPropName(type), Owner(),
                                       kit::QuibLoad::TransStayOption::Non);
    m_PropAnimator = prop_ ? prop_->GetComponentInChildren<eng::Animator>(true) : nullptr;
    m_CameraFollow = kit::QuibLoad::Instantiate<CameraFollow>(
        ContestTypeExtension::GetCameraName(type), Owner(), kit::QuibLoad::TransStayOption::Non);
    if (m_CameraFollow) m_CameraFollow->SetCamera(m_CameraReplay.Get());
}

void CSReplayControl::InitRole() {
    m_Role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (!m_Role) return;
    m_Role->Owner()->SetActive(true);
    // The role isn't parented to the stage here, so it is moved to the stage's position by hand.
    m_Role->Owner()->GetTransform().SetPosition(Owner()->GetTransform().Position());
    kit::QBCharacterAnimation* animation = m_Role->Animation();
    if (!animation) return;
    animation->SetAnimatorController(ContestTypeExtension::GetRoleAnimatorName(m_ReplayData.type));
    animation->SetCrossEnable(false);
    animation->m_OnFinishAnimation = [this](const kit::QBCharacterAnimation::Request& data) {
        // This is what keeps the loop going; a null request or a name containing "lose" ends it on
        // that move.
        if (data && data->AnimName.find("lose") == std::string::npos) PlayAnimation();
    };
}

void CSReplayControl::PlayAnimation() {
    eng::Console::LogError("index = " + std::to_string(m_Index));
    if (m_StepData.empty()) return;
    // SetStepData can swap in a shorter list without touching the index, so one that no longer
    // fits starts again at 0.
    if (m_Index < 0 || m_Index >= static_cast<int>(m_StepData.size())) m_Index = 0;
    const std::string name = m_StepData[static_cast<size_t>(m_Index)].GetAnimationName();
    if (m_Role)
        if (kit::QBCharacterAnimation* animation = m_Role->Animation()) animation->Play(name);
    // Prop and rig are brought back to rest first, so each move starts them afresh.
    StopProp();
    if (m_PropAnimator) m_PropAnimator->Play(name, 0, 0);
    if (m_CameraFollow) m_CameraFollow->Play(name, 0);
    // Advances after playing and wraps: with four moves, index 3 plays the fourth and becomes 0.
    // The modulo relies on the empty-list return above.
    m_Index = (m_Index + 1) % static_cast<int>(m_StepData.size());
}

void CSReplayControl::StopProp() {
    if (m_PropAnimator) m_PropAnimator->Play(kEmptyPropState);
    if (m_CameraFollow) m_CameraFollow->Stop();
}

void CSReplayControl::Clear() {
    if (m_Role) {
        if (kit::QBCharacterAnimation* animation = m_Role->Animation()) {
            // The finish callback captures this and would start moves on a cleared stage if it
            // stayed on the role.
            animation->m_OnPlayAnimation = nullptr;
            animation->m_OnFinishAnimation = nullptr;
            // Clip events are emptied while the controller is still attached, because the clips
            // are reached through it and CleanAnimatorController comes later.
            if (eng::Animator* animator = animation->Animator())
                if (animator->Controller())
                    for (const auto& clip : animator->Controller()->Clips())
                        if (clip) clip->SetEvents({});
        }
    }
    Owner()->SetActive(false);
    if (m_Role) {
        if (kit::QBCharacterAnimation* animation = m_Role->Animation())
            animation->CleanAnimatorController();
        m_Role->Owner()->SetActive(false);
    }
    if (prop_) eng::SceneObject::Destroy(prop_.Get());
    if (m_CameraFollow) eng::SceneObject::Destroy(m_CameraFollow->Owner());
    eng::Console::LogError("---------- CSReplay clear finished!");
}

bool CSReplayControl::OnBackButtonPress() {
    // The stage clears and lets the key on to the scene control, which leaves the scene.
    if (!kit::QuibMainHolder::TouchEnable()) return true;
    // The base call's result is dropped on purpose of the return below: false lets the key travel
    // on.
    GameBackView::OnBackButtonPress();
    return false;
}

void CSReplayControl::OnBackButtonClick() {
    GameBackView::OnBackButtonClick();
    Clear();
}

void CSReplayControl::OnDestroyed() {
    GameBackView::OnDestroyed();
    Clear();
}

}  // namespace game
