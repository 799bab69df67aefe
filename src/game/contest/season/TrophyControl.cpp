/*
 * Fills the trophy shelf and presents a newly earned trophy. OnStarted writes the counts, holding
 * the new design one short, and sets m_PlayEnable only when there is a trophy to fly and the
 * images to show it. Play does nothing without that flag; with it, it clears the pending marks,
 * asks for a save and starts PlayTrophy. That routine ends by calling OnShowFinished, which is
 * therefore not called when Play returns early.
 */
#include "game/contest/season/TrophyControl.h"

#include <string>

#include "engine/Console.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/PaddedNumber.h"
#include "kit/tools/QuibSprite.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
eng::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

float TextureHeight(const eng::Image* image) {
    if (!image || !image->sprite || !image->sprite->Texture()) return 0;
    return static_cast<float>(image->sprite->Texture()->Height());
}
}  // namespace

void TrophyControl::OnStarted() {
    GameView::OnStarted();
    if (!m_RoleModule) {
        eng::Console::LogError("TrophyControl->OnStarted: no role record, no trophies shown");
        return;
    }
    if (m_TrophyArray.size() < static_cast<std::size_t>(TrophyData::kDesignCount)) {
        eng::Console::LogError("TrophyControl->OnStarted: the shelf has " +
                               std::to_string(m_TrophyArray.size()) + " places, nine are needed");
        return;
    }
    m_TrophyData = &m_RoleModule->TrophyData();
    m_PlayIndex = m_TrophyData->needPlayIndex();
    for (int32_t design = 1; design <= TrophyData::kDesignCount; ++design) {
        TrophyItem* item = m_TrophyArray[static_cast<std::size_t>(design - 1)].Get();
        if (!item) continue;
        const int32_t count = m_TrophyData->GetCount(design);
        if (design == m_PlayIndex) {
            // The shelf shows the state before the new trophy arrives.
            item->SetCount(count - 1);
            // A count of 3 shows as 2 until the flight lands; a first trophy shows as 0, which
            // hides the icon.
            m_PlayItem = item;
        } else {
            item->SetCount(count);
        }
    }
    // The shelf is complete by now; an index of zero or less means that nothing is waiting to be
    // presented.
    if (m_PlayIndex <= 0 || !m_FlyItem || !m_Mask) return;
    kit::QuibSprite::SetSprite(*m_FlyItem, "trophy/trophy_" + PaddedNumber(m_PlayIndex, 2) + "_big",
                               true);
    m_FlyItem->Owner()->SetActive(true);
    m_Mask->Owner()->SetActive(true);
    m_PlayEnable = true;
    // The fade at the end scales this authored alpha, so it is kept before anything changes it.
    maskColor = m_Mask->color;
    maskColor_a = m_Mask->color.a;
}

void TrophyControl::Play() {
    if (!m_PlayEnable) return;
    // The marks are cleared before the animation starts, so the record does not depend on the
    // routine reaching its end.
    m_RoleModule->ContestSaveData().showRank = false;
    m_TrophyData->needPlay = false;
    (void)m_RoleModule->SaveState();
    StartRoutine(PlayTrophy());
}

eng::Routine TrophyControl::PlayTrophy() {
    touchOff_ = kit::TouchOffHold::Take();
    tween::Tweener& tweener = tween::Tweener::Current();
    eng::SceneObject& fly = *m_FlyItem->Owner();
    tweener.Scale(fly, Uniform(1.1f), 0.1f).SetLoops(2, tween::LoopType::PingPong);
    // Covers the pulse, two loops of 0.1 s; the next wait lets the picture rest before it leaves.
    co_yield eng::Seconds{0.2f};
    co_yield eng::Seconds{0.5f};

    // Without a place to land on, the flight is skipped, but the mask still fades and the finish
    // is still reported.
    if (m_PlayItem && m_PlayItem->Icon()) {
        TrophyItem& item = *m_PlayItem;
        item.Owner()->GetTransform().SetParent(&m_Mask->Owner()->GetTransform());
        const float flyHeight = TextureHeight(m_FlyItem.Get());
        // An icon texture 120 high and a big one 300 high give 0.4; an unknown big height gives 1.
        m_RewardScale = flyHeight > 0 ? TextureHeight(item.Icon()) / flyHeight : 1;
        // Distance over speed, so farther places take longer: about 6.93 units take 0.5 s.
        const float time = (item.Center() - fly.GetTransform().Position()).Magnitude() / kFlySpeed;
        tweener.Move(fly, item.Center(), time).SetEase(tween::Ease::InSine);
        tweener.Scale(fly, Uniform(m_RewardScale), time).SetEase(tween::Ease::InSine);
        co_yield eng::Seconds{time};

        tweener.Scale(fly, Uniform(1.1f * m_RewardScale), 0.1f);
        co_yield eng::Seconds{0.1f};

        fly.SetActive(false);
        eng::SceneObject& icon = *item.Icon()->Owner();
        icon.GetTransform().SetLocalScale(Uniform(1.1f));
        // The held-back trophy is added as the flying picture vanishes; for a first trophy this is
        // what makes the icon visible.
        item.SetCount(item.Count() + 1);
        tweener.Scale(icon, Uniform(1), 0.1f);
        co_yield eng::Seconds{0.1f};

        if (m_TrophyRoot) item.Owner()->GetTransform().SetParent(&m_TrophyRoot->GetTransform());
    }
    // Copies for the callback, which then needs neither the routine's frame nor this control.
    const eng::Ref<eng::Image> mask = m_Mask;
    const eng::Color color = maskColor;
    const float alpha = maskColor_a;
    tweener.Value(*mask->Owner(), 1.0f, 0.0f, 0.2f, [mask, color, alpha](float p) {
        if (mask) mask->color = {color.r, color.g, color.b, alpha * p};
    });
    co_yield eng::Seconds{0.2f};

    if (mask) mask->Owner()->SetActive(false);
    touchOff_.Release();
    if (OnShowFinished) OnShowFinished();
}

}  // namespace game
