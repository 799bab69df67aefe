#pragma once
// One contestant's card on the competitors board: portrait, name plate, stars or votes, and the
// seat it slides to. The player's card shows her poster; a failed card greys out. The card owns
// the poster picture and its two fade-out material copies.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/contest/judging/CompetitorFans.h"
#include "game/contest/judging/CompetitorMove.h"
#include "game/contest/judging/CompetitorName.h"
#include "game/contest/judging/CompetitorStar.h"

namespace eng {
class Material;
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

class CompetitorItem : public eng::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.6f;

    eng::Ref<CompetitorFans> m_Fans;
    eng::Ref<CompetitorStar> m_Stars;
    eng::Ref<eng::Image> m_RoleIcon;
    eng::Ref<eng::Image> m_RoleShadow;
    eng::Ref<eng::Image> m_RoleBg;
    eng::Ref<eng::Image> m_Bg002;
    eng::Ref<eng::Image> m_Bg003;
    eng::Ref<eng::SceneObject> m_MedalTransform;
    eng::Ref<CompetitorName> m_RoleName;
    eng::Ref<CompetitorMove> m_MoveItem;
    eng::Color color = eng::Color::White();
    eng::Color m_RoleColor = eng::Color::White();
    std::shared_ptr<eng::Material> m_MatBg;
    std::shared_ptr<eng::Material> m_MatRole;
    // The rival's ladder index; 0 on the player's card.
    int32_t roleIndex = 0;
    std::shared_ptr<eng::Texture2D> m_RoleTextrue;
    std::shared_ptr<eng::Sprite> m_RoleSprite;

    template <class V>
    void Fields(V& v) {
        v("m_Fans", m_Fans);
        v("m_Stars", m_Stars);
        v("m_RoleIcon", m_RoleIcon);
        v("m_RoleShadow", m_RoleShadow);
        v("m_RoleBg", m_RoleBg);
        v("m_Bg002", m_Bg002);
        v("m_Bg003", m_Bg003);
        v("m_MedalTransform", m_MedalTransform);
        v("m_RoleName", m_RoleName);
        v("color", color);
        v("m_RoleColor", m_RoleColor);
    }

    void OnDestroyed() override;

    // The player's poster (the template picture when none is saved) and "You".
    void SetMainRole();
    // The rival of ladder index `index`: name and portrait "competitors/competitors_NN".
    void SetRoleIcon(int32_t index);
    void SetMoveItem(CompetitorMove* seat) { m_MoveItem = seat; }
    // At the seat's hide position at once.
    void SetHideState();
    // Slides to the seat's show position.
    void Show();
    void SetFansEnable(bool on);
    // Greys the card out.
    eng::Routine PlayFadeOut();

    // These are owned by the world; null once gone.
    CompetitorFans* Fans() const { return m_Fans.Get(); }
    CompetitorStar* Stars() const { return m_Stars.Get(); }
    // Where the medal lands, in world space.
    eng::Vector3 MedalPos() const;
};

}  // namespace game
