#pragma once
// The Go button of the move choice: it neither reacts to presses nor clicks until enough slots
// are filled, and glows while it may be pressed.
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class ContestStepGoButton : public kit::QuibUINormalButton {
public:
    std::shared_ptr<eng::Sprite> m_IconEnable;
    std::shared_ptr<eng::Sprite> m_IconDisable;
    eng::Ref<eng::SceneObject> m_SelectedEffect;
    bool m_ButtonEnable = false;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_IconEnable", m_IconEnable);
        v("m_IconDisable", m_IconDisable);
        v("m_SelectedEffect", m_SelectedEffect);
    }

    void SetButtonEnable(bool enable);

    void OnStarted() override;

private:
    void Apply();
};

}  // namespace game
