#pragma once
// One row of the season ladder: a contestant's name and picture (the player's poster on her own
// row), greyed when the contestant is eliminated, at once or animated.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/contest/season/RankFansView.h"
#include "kit/core/TouchOffHold.h"
#include "kit/ui/QuibUINormalButton.h"

namespace eng {
class Material;
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

class RankItem : public kit::QuibUINormalButton {
public:
    eng::Ref<RankFansView> m_Fans;
    eng::Ref<eng::SceneObject> m_Mask;
    eng::Ref<eng::Text> m_RoleName;
    eng::Ref<eng::Image> m_RoleIcon;
    eng::Ref<eng::Image> m_RoleShadow;
    int32_t index = 0;
    // Alpha 255, not 1: the tint and every blend towards it draw opaque.
    eng::Color m_FadeColor{0.17254902f, 0.5111111f, 0.78039217f, 255};
    std::shared_ptr<eng::Texture2D> m_RoleTextrue;
    std::shared_ptr<eng::Sprite> m_RoleSprite;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_Fans", m_Fans);
        v("m_Mask", m_Mask);
        v("m_RoleName", m_RoleName);
        v("m_RoleIcon", m_RoleIcon);
        v("m_RoleShadow", m_RoleShadow);
        v("index", index);
        v("m_FadeColor", m_FadeColor);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    // Drawn as eliminated at once.
    void SetFadeOut();
    // The elimination animated, touch off until it ends.
    void PlayFadeOut();

private:
    // Owned by the icon (a copy made here); null without the icon.
    eng::Material* GiveIconOwnMaterial();

    kit::TouchOffHold touchOff_;
};

}  // namespace game
