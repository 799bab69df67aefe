#pragma once
// A tapping hand that points at something the player should tap, made from the template
// "simple_click_guide". Hidden when it starts unless it was shown before; Show may delay the hand
// and place it over a world point, keeping the hand's own depth.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/ui/SpriteAnimaton.h"

namespace game {

class SimpleClickGuide : public eng::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "simple_click_guide";

    eng::Ref<kit::SpriteAnimaton> _entity;
    bool _isShowing = false;

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
    }

    // The hint under parent; null (with the loader's error) when the template is missing.
    // Owned by the world, under parent.
    static SimpleClickGuide* Create(eng::SceneObject* parent);

    void Show(float delayTime);
    void Show(eng::Vector3 worldPos, float delayTime);
    void Hide();
    [[nodiscard]] bool IsShowing() const { return _isShowing; }

    void OnStarted() override;
};

}  // namespace game
