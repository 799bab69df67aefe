/*
 * Alternates a scale tween with a hold of equal length, so an m_time of 0.5 repeats every second
 * after the initial delay.
 */
#include "kit/tools/TweenScale.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "kit/tools/QBAction.h"

namespace kit {

void TweenScale::OnDeactivated() {
    LoopingTween::OnDeactivated();
    // Stopped before the scale is reset, so that a running tween cannot write over StartScale.
    QBAction::Stop(*Owner());
    Owner()->GetTransform().SetLocalScale(StartScale);
}

eng::Routine TweenScale::Loop() {
    QBAction::Stop(*Owner());
    Owner()->GetTransform().SetLocalScale(StartScale);
    if (m_delaytime > 0) co_yield eng::Seconds{m_delaytime};
    while (true) {
        QBAction::ScaleTo(*Owner(), EndScale, m_time, tween::Ease::Linear);
        co_yield eng::Seconds{m_time};  // the growth
        co_yield eng::Seconds{m_time};  // the end scale held
        Owner()->GetTransform().SetLocalScale(StartScale);
    }
}

}  // namespace kit
