/*
 * Drives one contestant's card: its portrait and name, its slide into view, and its fade when the
 * contestant fails. SetMainRole fills the card from the player's saved poster, while SetRoleIcon
 * fills it from a competitor index. SetHideState and Show use the positions of m_MoveItem, and
 * PlayFadeOut gives the images material copies that it then tints over time.
 */
#include "game/contest/judging/CompetitorItem.h"

#include <string>

#include "engine/gfx/Material.h"
#include "game/contest/season/CompetitorLook.h"
#include "game/core/PaddedNumber.h"
#include "game/core/RankConfigData.h"
#include "kit/tools/QuibSprite.h"
#include "platform/tween/Tweener.h"

namespace game {

void CompetitorItem::OnDestroyed() {
    m_MatBg.reset();
    m_MatRole.reset();
    m_RoleSprite.reset();
    m_RoleTextrue.reset();
}

void CompetitorItem::SetMainRole() {
    // The texture and sprite are kept as members until OnDestroyed drops them. roleIndex is left
    // as it was.
    CompetitorLook::Poster poster = CompetitorLook::LoadPoster();
    m_RoleTextrue = std::move(poster.texture);
    m_RoleSprite = std::move(poster.sprite);
    // Without a saved poster the card keeps its template picture.
    if (m_RoleSprite) {
        if (m_RoleIcon) m_RoleIcon->sprite = m_RoleSprite;
        if (m_RoleShadow) {
            m_RoleShadow->sprite = m_RoleSprite;
            m_RoleShadow->Owner()->SetActive(true);
        }
    }
    if (m_RoleName) m_RoleName->SetName("You");
}

void CompetitorItem::SetRoleIcon(int32_t index) {
    roleIndex = index;
    if (m_RoleName) m_RoleName->SetName(std::string(rank::RankConfigData::NameOf(index)));
    if (m_RoleIcon)
        kit::QuibSprite::SetSprite(*m_RoleIcon, "competitors/competitors_" + PaddedNumber(index, 2),
                                   false);
}

// Places the card at once, ready for Show to slide it in; without m_MoveItem both calls leave it
// where it is.
void CompetitorItem::SetHideState() {
    if (m_MoveItem) Owner()->GetTransform().SetLocalPosition(m_MoveItem->HidePosition());
}

void CompetitorItem::Show() {
    if (m_MoveItem)
        tween::Tweener::Current().MoveLocal(*Owner(), m_MoveItem->ShowPosition(), kSlideSeconds);
}

void CompetitorItem::SetFansEnable(bool on) {
    if (m_Fans) m_Fans->Owner()->SetActive(on);
}

eng::Vector3 CompetitorItem::MedalPos() const {
    // A card without a medal anchor reports its own position.
    const eng::SceneObject* medal = m_MedalTransform ? m_MedalTransform.Get() : Owner();
    return medal->GetTransform().Position();
}

// The background layers and the portrait use separate copies because they blend towards different
// colours, color and m_RoleColor. As p goes from 0 to 1, saturation goes from 0 to -1, so halfway
// it is -0.5. The name changes to its failed look at the start of the fade, and the routine then
// waits for the length of the fade.
eng::Routine CompetitorItem::PlayFadeOut() {
    m_MatBg = CompetitorLook::CopyMaterial();
    m_MatRole = CompetitorLook::CopyMaterial();
    for (eng::Image* layer : {m_RoleBg.Get(), m_Bg002.Get(), m_Bg003.Get()})
        if (layer) layer->material = m_MatBg;
    if (m_RoleIcon) m_RoleIcon->material = m_MatRole;

    // The tween may outlive the card, so the callback checks this reference before it touches a
    // member.
    const eng::Ref<CompetitorItem> self = this;
    tween::Tweener::Current().Value(*Owner(), 0.0f, 1.0f, kFadeSeconds, [self](float p) {
        if (!self) return;
        if (self->m_MatBg) {
            self->m_MatBg->SetColor("_Color",
                                    CompetitorLook::Blend(eng::Color::White(), self->color, p));
            self->m_MatBg->SetFloat("_Saturation", -p);
        }
        eng::Material* portrait = self->m_RoleIcon ? self->m_RoleIcon->material.get() : nullptr;
        if (portrait) {
            portrait->SetColor("_Color",
                               CompetitorLook::Blend(eng::Color::White(), self->m_RoleColor, p));
            portrait->SetFloat("_Saturation", -p);
        }
    });
    if (m_RoleName) m_RoleName->SetFailed();
    co_yield eng::Seconds{kFadeSeconds};
}

}  // namespace game
