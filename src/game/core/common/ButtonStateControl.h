#pragma once
// The game's click handling on a lockable item button. The item views call Work when the player
// taps an item that is not free to use: a level lock plays its label's animation (touch is off
// meanwhile), a rewarded-video lock asks the ad gate for a video, a priced item is recorded as
// owned. When the video completes the item is unlocked, sparkles, and OnReleased applies it.
// Level locks compare with the highest level of a season, so only items above it stay locked.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "game/core/rules/GLDControl.h"
#include "kit/core/TouchOffHold.h"
#include "kit/lockable/QuibLockableStateControl.h"

namespace game {

class ButtonStateControl : public kit::QuibLockableStateControl {
public:
    static constexpr const char* GET_FREE_PARTICLE_PATH = "particle_getfree";
    static constexpr const char* GET_FREE_SOUND = "button_click_09";
    static constexpr float LEVEL_TOUCH_BLOCK_SECONDS = 0.35f;

    // Run last, and first, when a video unlocked the item.
    std::function<void()> OnReleased = [] {};
    std::function<void()> OnRvReleasedAction = [] {};
    eng::Ref<GLDControl> m_GLDControl;

    template <class I>
    void Inject(I& in) {
        QuibLockableStateControl::Inject(in);
        in(m_GLDControl);
    }

    [[nodiscard]] const kit::QuibLockableItemData& StateData() const { return m_StateData; }

    void InitState(const kit::QuibLockableItemData& stateData,
                   kit::IQuibLockStateModel* dataModel) override;
    [[nodiscard]] int GetGameLevel() override;

    // The tap on an item that is not free to use.
    void Work();

    void OnDestroyed() override;

private:
    void PlayLevelAniamtion();
    void OnItemRvReleased();

    kit::TouchOffHold touchHold_;  // touch is off until the level label's delayed call
};

}  // namespace game
