/*
 * Dresses one ladder row and greys it when its contestant is out. OnStarted writes the name and,
 * on the player's row, puts up the poster, which the row holds until OnDestroyed. SetFadeOut and
 * PlayFadeOut end on the same saturation, icon tint and name color, one at once and the other over
 * time. Both first give the icon a material of its own, so the greying stays on this row.
 */
#include "game/contest/season/RankItem.h"

#include <string>

#include "engine/gfx/Material.h"
#include "game/contest/season/CompetitorLook.h"
#include "game/core/RankConfigData.h"
#include "game/core/RankData.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QuibSprite.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr eng::Color kFailedName{0.3254902f, 0.5882353f, 0.9764706f, 1};
constexpr eng::Color kNameBefore{0.56078434f, 1, 1, 1};
constexpr eng::Color kMaskBefore{1, 1, 1, 0};
constexpr float kPlayerIconScale = 0.3f;
}  // namespace

void RankItem::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (index != RankData::kPlayerIndex) {
        if (m_RoleName) m_RoleName->text = std::string(rank::RankConfigData::NameOf(index));
        return;
    }
    if (m_RoleName) m_RoleName->text = "You";
    CompetitorLook::Poster poster = CompetitorLook::LoadPoster();
    m_RoleTextrue = std::move(poster.texture);
    m_RoleSprite = std::move(poster.sprite);
    // Without a saved poster the row keeps its template picture.
    if (!m_RoleSprite) return;
    if (m_RoleShadow) m_RoleShadow->Owner()->SetActive(true);
    // Icon and shadow share one sprite and one scale, so the shadow keeps the outline of the
    // poster.
    for (eng::Image* image : {m_RoleIcon.Get(), m_RoleShadow.Get()}) {
        if (!image) continue;
        image->sprite = m_RoleSprite;
        kit::QuibSprite::SetNativeSize(*image);
        image->Owner()->GetTransform().SetLocalScale(
            {kPlayerIconScale, kPlayerIconScale, kPlayerIconScale});
    }
}

void RankItem::OnDestroyed() {
    QuibUINormalButton::OnDestroyed();
    // The sprite is let go before the texture it was loaded with.
    m_RoleSprite.reset();
    m_RoleTextrue.reset();
}

eng::Material* RankItem::GiveIconOwnMaterial() {
    if (!m_RoleIcon) return nullptr;
    m_RoleIcon->material = CompetitorLook::CopyMaterial();
    return m_RoleIcon->material.get();
}

void RankItem::SetFadeOut() {
    if (eng::Material* material = GiveIconOwnMaterial()) material->SetFloat("_Saturation", -1);
    if (m_RoleIcon) m_RoleIcon->color = m_FadeColor;
    if (m_Mask) m_Mask->SetActive(true);
    if (m_RoleName) m_RoleName->color = kFailedName;
}

void RankItem::PlayFadeOut() {
    touchOff_ = kit::TouchOffHold::Take();
    GiveIconOwnMaterial();
    const eng::Ref<eng::Image> maskImage(m_Mask ? m_Mask->GetComponent<eng::Image>() : nullptr);
    if (m_Mask) m_Mask->SetActive(true);
    // Without this the mask would show in its authored color all through the pulse, before the
    // fade begins.
    if (maskImage) maskImage->color = kMaskBefore;

    tween::Tweener& tweener = tween::Tweener::Current();
    const eng::Vector3 scale = Owner()->GetTransform().LocalScale();
    // Two loops of 0.15 s, up and back, take 0.3 s; the 0.6 s fade follows, so touch is held for
    // about 0.9 s. The peak is relative to the current scale, and the row ends where it began.
    tweener.Scale(*Owner(), {scale.x * 1.1f, scale.y * 1.1f, scale.z * 1.1f}, 0.15f)
        .SetEase(tween::Ease::InSine)
        .SetLoops(2, tween::LoopType::PingPong)
        .OnComplete([this, maskImage] {
            tween::Tweener::Current()
                .Value(*Owner(), 0.0f, 1.0f, 0.6f,
                       [this, maskImage](float p) {
                           if (m_RoleIcon) {
                               if (m_RoleIcon->material)
                                   m_RoleIcon->material->SetFloat("_Saturation", -p);
                               // At p 0.5 the saturation is -0.5 and the tint is halfway; at p 1
                               // both match what SetFadeOut sets.
                               m_RoleIcon->color =
                                   CompetitorLook::Blend(eng::Color::White(), m_FadeColor, p);
                           }
                           if (maskImage)
                               maskImage->color =
                                   CompetitorLook::Blend(kMaskBefore, eng::Color::White(), p);
                           if (m_RoleName)
                               m_RoleName->color =
                                   CompetitorLook::Blend(kNameBefore, kFailedName, p);
                       })
                .OnComplete([this] { touchOff_.Release(); });
        });
}

}  // namespace game
