#pragma once
// One contest type button of the type choice, locked until its unlock level; a type newly
// unlocked by level celebrates once.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "game/contest/moves/ContestTypeSelectState.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameTypes.h"
#include "game/core/rules/GLDControl.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class ContestTypeSelectItem : public kit::QuibUINormalButton {
public:
    ContestType m_ContestType = ContestType::Flexibility;
    eng::Ref<ContestTypeSelectState> m_State;
    bool m_InLockState = false;
    std::function<void(ContestType)> OnClickAction;
    bool m_PlayReleaseEnable = false;
    eng::Ref<GLDControl> gldControl;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    std::shared_ptr<role::QuibDressStateModel> dressStateModel;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_ContestType", m_ContestType);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(gldControl);
        in(m_RoleModule);
        in(dressStateModel);
    }

    // "contest_type_" and the type's name.
    static std::string ItemId(ContestType type);

    void InitState();
    // Only when armed.
    void PlayRepleaseEffect();

    void OnStarted() override;

protected:
    void OnClick() override;
};

}  // namespace game
