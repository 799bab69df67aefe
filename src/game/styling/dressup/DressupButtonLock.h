#pragma once
// The lock handling the dress panel's category and item buttons share: the button's lock control
// (found once among its children), its set-up, and the tap that a lock takes.
#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/common/ButtonStateControl.h"
#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/lockable/QuibLockableItemData.h"

namespace game {

class DressupButtonLock {
public:
    // Owned by the world, as a component under button; sought once, null when there is none.
    ButtonStateControl* Control(eng::SceneObject& button);
    // Nothing without a control; an unlock ends in onReleased.
    void Init(eng::SceneObject& button, const kit::QuibLockableItemData& data,
              kit::IQuibLockStateModel* model, std::function<void()> onReleased);
    // True when the item is still locked and the control took the tap.
    bool Execute(eng::SceneObject& button);

private:
    eng::Ref<ButtonStateControl> control_;
    bool sought_ = false;
};

}  // namespace game
