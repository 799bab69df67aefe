#pragma once
// The type choice of a show: three level-locked type buttons pop in after the heading; the first
// free one tapped starts the show in the rules engine with that type and ends the step.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/stage/ContestTypeAnimation.h"
#include "game/core/GameTypes.h"
#include "game/core/rules/GLDControl.h"
#include "kit/role/QuibRoleControl.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestTypeControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_selecttype";
    static constexpr float kHeadingSeconds = 0.7f;
    static constexpr float kButtonSeconds = 0.15f;
    static constexpr float kGuideSeconds = 0.2f;

    eng::Ref<eng::Text> m_TextTittle;
    // 0: the heading; 1, 2, 3: the type buttons.
    std::vector<eng::Ref<ContestTypeAnimation>> m_TypeAnimation;
    std::shared_ptr<ContestData> contestData;
    eng::Ref<role::QuibRoleControl> roleControl;
    eng::Ref<GLDControl> m_GLDConrol;
    bool selected = false;

    template <class V>
    void Fields(V& v) {
        v("m_TextTittle", m_TextTittle);
        v("m_TypeAnimation", m_TypeAnimation);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(contestData);
        in(roleControl);
        in(m_GLDConrol);
    }

    // The choice from its template under parent; null without it.
    // Owned by the world, under parent.
    static ContestTypeControl* Create(eng::SceneObject* parent);

    void SelectContestType(ContestType type);

    void OnStarted() override;

private:
    eng::Routine Show();
};

}  // namespace game
