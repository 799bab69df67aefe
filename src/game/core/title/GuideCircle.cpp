/*
 * Runs one endless routine while the object is active: each round restarts the scale tween and
 * fades the image frame by frame beside it.
 */
#include "game/core/title/GuideCircle.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "kit/tools/QBAction.h"

namespace game {

void GuideCircle::OnActivated() {
    eng::Console::Log("GuideCircle->OnActivated: " + Owner()->Name());
    // A routine that still runs is kept, so two never drive the same ring.
    if (m_Coroutine.IsDone()) m_Coroutine = StartRoutine(Play());
}

void GuideCircle::OnDeactivated() {
    // Dropping the handle lets the next activation start a new routine; the scale is reset after
    // the tween stops, which could otherwise overwrite it.
    m_Coroutine = {};
    kit::QBAction::Stop(*Owner());
    GetTransform().SetLocalScale(StartScale);
}

void GuideCircle::SetColor(eng::Color color) {
    if (auto* image = Owner()->GetComponent<eng::Image>()) image->color = color;
}

eng::Routine GuideCircle::Play() {
    while (true) {
        eng::SceneObject& ring = *Owner();
        kit::QBAction::Stop(ring);
        GetTransform().SetLocalScale(StartScale);
        kit::QBAction::ScaleTo(ring, EndScale, std::max(m_time, 0.0f), tween::Ease::Linear)
            .SetIgnoreTimeScale(true);
        SetColor(m_StartColor);
        float t = 0;
        while (true) {
            // A pulse of no length is at its end at once.
            if (m_time > 0) t = std::min(t + eng::Time::UnscaledFrameTime(), m_time);
            const float share = m_time > 0 ? 1 - t / m_time : 0;
            // The share falls from 1 to 0: with m_time 0.5, t 0.125 and alphas 1 to 0, the alpha
            // is 0.75.
            SetColor({1, 1, 1, m_EndAlpha.a + share * (m_StartColor.a - m_EndAlpha.a)});
            if (m_time <= 0 || t >= m_time) break;
            co_yield eng::EndOfFrame{};
        }
        // A pulse lasts at least a frame, so that a pulse of no length cannot spin.
        if (m_delaytime > 0)
            co_yield eng::RealSeconds{m_delaytime};
        else
            co_yield eng::NextFrame{};
    }
}

}  // namespace game
