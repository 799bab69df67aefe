#pragma once
// A panel that pops in: from its start scale to full size, then its highlight (when it has one)
// grows in and starts pulsing. The type choice and the elimination choice show theirs one after
// another.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/ui/QuibTweenScale.h"

namespace game {

class ContestTypeAnimation : public eng::Behaviour {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kEffectDelay = 0.25f;
    static constexpr float kEffectSeconds = 0.15f;

    eng::Ref<kit::QuibTweenScale> m_EffectObject;
    eng::Vector3 m_StartScale{0.5f, 0.5f, 0.5f};

    template <class V>
    void Fields(V& v) {
        v("m_EffectObject", m_EffectObject);
        v("m_StartScale", m_StartScale);
    }

    // Scaled to 0 (the highlight too) and hidden.
    void Init();
    void Show();
};

}  // namespace game
