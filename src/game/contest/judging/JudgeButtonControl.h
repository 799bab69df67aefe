#pragma once
// A contest button locked behind a rewarded video. Its first use once unlocked counts the
// contest bonus UseRV, once per button; after the video it clicks itself, so that use counts at
// once. Without a lock control among its children it is a plain button and counts nothing.
#include <memory>

#include "engine/Ref.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/rules/GLDControl.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/lockable/QuibLockableItemData.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class JudgeButtonControl : public kit::QuibUINormalButton {
public:
    std::shared_ptr<::game::GroupItemStateModel> GroupItemStateModel;
    eng::Ref<GLDControl> m_GLDConrol;

    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(GroupItemStateModel);
        in(m_GLDConrol);
    }

    void InitStatusControl();
    // A rewarded-video lock keyed by the button's object name.
    [[nodiscard]] kit::QuibLockableItemData GetButtonStateData() const;
    void OnItemUsed(kit::QuibLockType type);

    // Owned by the world; null once gone.
    [[nodiscard]] ButtonStateControl* StateControl() const { return _stateControl.Get(); }
    [[nodiscard]] bool IsUsedRv() const { return _isUsedRv; }

    void OnStarted() override;

protected:
    void OnClick() override;

private:
    kit::QuibLockType _curLocktype = kit::QuibLockType::Non;
    eng::Ref<ButtonStateControl> _stateControl;
    bool _isUsedRv = false;
};

}  // namespace game
