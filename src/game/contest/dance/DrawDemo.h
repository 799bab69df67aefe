#pragma once
// A development tool for trying out the dance outside a show: on a scene of its own, with the
// dance view on the same object, it makes the main role current, builds a show from the contest
// type and the move numbers set on the object, and starts the dance at once, without the show's
// steps before it. Nothing in the game's own flow reaches it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/contest/show/ContestData.h"
#include "game/core/GameTypes.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class DrawDemo : public presentation::GameView {
public:
    static constexpr const char* kMainRoleId = "quib";
    static constexpr const char* kMainRoleName = "Quib";

    std::shared_ptr<ContestData> m_ContestData;
    eng::Ref<role::QuibRoleControl> RoleControl;
    ContestType m_Type = ContestType::Trapze;
    // Move numbers of the type (1..6), in dance order; repeats dance again.
    std::vector<int32_t> m_StepList;

    template <class V>
    void Fields(V& v) {
        v("m_Type", m_Type);
        v("m_StepList", m_StepList);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_ContestData);
        in(RoleControl);
    }

    void OnStarted() override;

private:
    eng::Routine Play();
};

}  // namespace game
