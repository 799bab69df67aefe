/*
 * Draws one level badge from flags its caller passes in; it does not work out progress itself. The
 * two routines change the background in the middle of a movement, so the swap is hidden by it.
 * Null references are skipped.
 */
#include "game/core/title/SeasonItemView.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "platform/tween/Tweener.h"

namespace game {

std::string SeasonItemView::Caption(int level) {
    if (level >= GLDLevelUnit::SEASON_MAX_LEVEL) return "FINAL";
    return "E" + std::to_string(level);
}

void SeasonItemView::InitInfo(const std::string& info, bool complete, bool showEnable) {
    if (m_TextInfo) m_TextInfo->text = info;
    InitState(complete, showEnable);
}

void SeasonItemView::InitState(bool complete, bool showEnable) {
    SetComplete(complete);
    // The step icon shows only on a level that is not complete, even if showEnable is true.
    if (eng::SceneObject* icon = RewardIcon()) icon->SetActive(showEnable && !complete);
}

void SeasonItemView::SetComplete(bool complete) {
    SetBackground(complete ? m_SpriteComplete : m_SpriteNormal);
}

void SeasonItemView::SetCurrent() { SetBackground(m_SpriteCurrent); }

void SeasonItemView::SetBackground(const std::shared_ptr<eng::Sprite>& sprite) {
    if (m_IamgeBg) m_IamgeBg->sprite = sprite;
}

eng::Routine SeasonItemView::PlayComplete() {
    eng::SceneObject& badge = *Owner();
    badge.GetTransform().SetLocalScale(eng::Vector3::One());
    co_yield eng::Seconds{0.1f};
    tween::Tweener::Current()
        .Scale(badge, {1.15f, 1.15f, 1.15f}, 0.25f)
        .SetEase(tween::Ease::InSine)
        .SetLoops(2, tween::LoopType::PingPong);
    // The badge grows for 0.25 seconds and shrinks for as long, so the background changes at its
    // largest size, 0.35 seconds after the start.
    co_yield eng::Seconds{0.25f};
    SetComplete(true);
    co_yield eng::Seconds{0.25f};
}

eng::Routine SeasonItemView::PlayRotate(bool complete, bool showEnable, bool current) {
    eng::SceneObject& badge = *Owner();
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.RotateLocal(badge, tween::Axis::Y, -90, 0.1f);
    co_yield eng::Seconds{0.08f};
    InitState(complete, showEnable);
    // Must follow InitState, which sets the normal or complete background and would overwrite the
    // current one.
    if (current) SetCurrent();
    tweener.RotateLocal(badge, tween::Axis::Y, 0, 0.1f);
}

}  // namespace game
