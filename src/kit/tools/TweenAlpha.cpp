#include "kit/tools/TweenAlpha.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBTool.h"

namespace kit {

void TweenAlpha::OnDeactivated() {
    LoopingTween::OnDeactivated();
    QBAction::Stop(*Owner());
}

void TweenAlpha::ApplyStartColor() {
    if (auto* image = Owner()->GetComponent<eng::Image>()) image->color = m_StartColor;
    QBTool::SetColor(*Owner(), m_StartColor);
}

eng::Routine TweenAlpha::Loop() {
    QBAction::Stop(*Owner());
    if (m_delaytime > 0) co_yield eng::Seconds{m_delaytime};
    ApplyStartColor();
    while (true) {
        QBAction::Color(*Owner(), m_EndAlpha, m_time, tween::Ease::Linear);
        co_yield eng::Seconds{m_time};  // the fade
        co_yield eng::Seconds{m_time};  // the end colour held
        // Back on the renderer too, else an object without an image would fade only once.
        ApplyStartColor();
    }
}

}  // namespace kit
