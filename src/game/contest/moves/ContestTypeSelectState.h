#pragma once
// The lock state of a contest type button: any label but none shows the locked face.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/common/ButtonStateControl.h"

namespace game {

class ContestTypeSelectState : public ButtonStateControl {
public:
    eng::Ref<eng::SceneObject> m_LockInfo;
    eng::Ref<eng::SceneObject> m_NormalInfo;

    template <class V>
    void Fields(V& v) {
        ButtonStateControl::Fields(v);
        v("m_LockInfo", m_LockInfo);
        v("m_NormalInfo", m_NormalInfo);
    }

    void UpdateState() override;
};

}  // namespace game
