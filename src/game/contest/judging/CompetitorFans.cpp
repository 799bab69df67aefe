/*
 * Runs a looping pulse on the label beside a count-up on this object, and ends the pulse when the
 * count completes.
 */
#include "game/contest/judging/CompetitorFans.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void CompetitorFans::Play(int number) {
    // For 100000 the speed rises to 8000, so the last 20000 take 2.5 s. For 10000 it stays at
    // 3000; 2000 / 3000 is under 1 s and becomes 0.8 s. A raised speed is kept for later calls.
    speed = std::max(speed, static_cast<float>(number) * 0.2f / 2.5f);
    const int start = static_cast<int>(static_cast<float>(number) * 0.8f);
    time = static_cast<float>(number - start) / speed;
    if (time < 1) time = 0.8f;
    eng::Text* text = m_TextFans.Get();
    if (!text) return;
    text->text = std::to_string(start);
    text->Owner()->SetActive(true);

    tween::Tweener& tweener = tween::Tweener::Current();
    eng::SceneObject& label = *text->Owner();
    tweener.Scale(label, {1.1f, 1.1f, 1.1f}, 0.2f).SetLoops(-1, tween::LoopType::PingPong);
    const eng::Ref<eng::Text> shown = text;
    tweener
        .Value(*Owner(), static_cast<float>(start), static_cast<float>(number), time,
               [shown](float value) {
                   if (shown) shown->text = std::to_string(static_cast<int>(value));
               })
        .OnComplete([shown] {
            if (!shown) return;
            tween::Tweener& current = tween::Tweener::Current();
            // The pulse loops without end, so it is cancelled before the label returns to its
            // normal size.
            current.Cancel(*shown->Owner());
            current.Scale(*shown->Owner(), {1, 1, 1}, 0.05f);
        });
}

}  // namespace game
