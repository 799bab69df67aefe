#pragma once
// The choice after a lost show: a photo contest, or another try in the contest, each decided by
// votes. The choice goes into the contest progress (saved only when it changes) and to the
// owner's callback; the buttons work while the panels are still appearing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/contest/stage/ContestTypeAnimation.h"
#include "game/core/ContestSaveData.h"
#include "game/core/GameRoleModule.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestEliminationTip : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_elimination";
    static constexpr float kFirstPanelSeconds = 0.7f;
    static constexpr float kPanelSeconds = 0.15f;

    std::vector<eng::Ref<ContestTypeAnimation>> m_TypeAnimation;
    eng::Ref<kit::QuibUINormalButton> m_ButtonPhoto;
    eng::Ref<kit::QuibUINormalButton> m_ButtonMap;
    std::shared_ptr<GameRoleModule> roleModule;
    // True when the photo contest was chosen.
    std::function<void(bool)> onFinish;

    template <class V>
    void Fields(V& v) {
        v("m_TypeAnimation", m_TypeAnimation);
        v("m_ButtonPhoto", m_ButtonPhoto);
        v("m_ButtonMap", m_ButtonMap);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(roleModule);
    }

    // The choice from its template under parent; null without it.
    // Owned by the world, under parent.
    static ContestEliminationTip* Create(eng::SceneObject* parent,
                                         std::function<void(bool)> finish);
    void Init(std::function<void(bool)> finish) { onFinish = std::move(finish); }

    eng::Routine Show();

    void OnStarted() override;

private:
    void Choose(bool photo);
};

}  // namespace game
