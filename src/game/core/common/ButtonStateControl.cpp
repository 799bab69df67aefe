/*
 * Turns a tap on a lockable item into one of three paths: Work sends a level lock to the label
 * animation, another lock to TryUnlock, and an unlocked item whose label state is not None to
 * Purchase. InitState points the base class's onTempUnlocked at OnItemRvReleased, which completes
 * the video path. The touch hold is taken in PlayLevelAniamtion and given back by its delayed call
 * or by OnDestroyed.
 */
#include "game/core/common/ButtonStateControl.h"

#include "engine/anim/ClipPlayer.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

using LabelState = kit::QuibLockableStateControl::LabelState;

void ButtonStateControl::InitState(const kit::QuibLockableItemData& stateData,
                                   kit::IQuibLockStateModel* dataModel) {
    QuibLockableStateControl::InitState(stateData, dataModel);
    onTempUnlocked = [this] { OnItemRvReleased(); };
}

int ButtonStateControl::GetGameLevel() {
    // Without a GLDControl the level falls back to the base class's.
    return m_GLDControl ? m_GLDControl->LevelUnit().ReachedMaxLevel()
                        : QuibLockableStateControl::GetGameLevel();
}

void ButtonStateControl::Work() {
    if (IsLocked()) {
        if (m_StateData.lockType == kit::QuibLockType::Level) {
            PlayLevelAniamtion();
        } else {
            TryUnlock();
        }
    } else if (m_LabelState != LabelState::None) {
        (void)Purchase();
    }
}

void ButtonStateControl::PlayLevelAniamtion() {
    if (m_LevelLabel) {
        if (auto* animation = m_LevelLabel->GetComponent<eng::ClipPlayer>())
            (void)animation->Play();
    }
    touchHold_ = kit::TouchOffHold::Take();
    // The delay is scheduled even when there was no label or player to animate, so the hold taken
    // above still ends.
    tween::Tweener::Current().DelayedCall(*Owner(), LEVEL_TOUCH_BLOCK_SECONDS,
                                          [this] { touchHold_.Release(); });
}

void ButtonStateControl::OnItemRvReleased() {
    if (OnRvReleasedAction) OnRvReleasedAction();
    (void)Purchase();
    UpdateState();
    (void)kit::QuibLoad::Instantiate(GET_FREE_PARTICLE_PATH, Owner(),
                                     kit::QuibLoad::TransStayOption::Local);
    kit::QuibAudio::PlaySound(GET_FREE_SOUND);
    if (OnReleased) OnReleased();
}

void ButtonStateControl::OnDestroyed() {
    // A destroyed object's tweens end without their completion: touch must not stay off.
    touchHold_.Release();
    QuibLockableStateControl::OnDestroyed();
}

}  // namespace game
