#pragma once
// The stage's expensive light, on only for a device that drew more than 15 frames a second in
// its one measurement (kept in the contest progress).
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/GameRoleModule.h"
#include "presentation/views/GameView.h"

namespace game {

class TestStageDevice : public presentation::GameView {
public:
    eng::Ref<eng::SceneObject> m_Light;
    std::shared_ptr<GameRoleModule> RoleModule;

    template <class V>
    void Fields(V& v) {
        v("m_Light", m_Light);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(RoleModule);
    }

    void SetDevice(const bool& high);

    void OnStarted() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

}  // namespace game
