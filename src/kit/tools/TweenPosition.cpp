/*
 * Each leg starts a tween and then waits move_time for it, so with 0.5 a full round takes one
 * second.
 */
#include "kit/tools/TweenPosition.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "kit/tools/QBAction.h"

namespace kit {

// A loop already running picks these up as well, because each leg reads the fields when it starts.
void TweenPosition::Init(eng::Vector3 fromPos, eng::Vector3 endPos, float time) {
    from = fromPos;
    end = endPos;
    move_time = time;
}

void TweenPosition::MoveToEnd() {
    Owner()->GetTransform().SetLocalPosition(from);
    QBAction::MoveLocal(*Owner(), end, move_time, easeType_);
}

eng::Routine TweenPosition::Loop() {
    QBAction::Stop(*Owner());
    MoveToEnd();
    co_yield eng::Seconds{move_time};
    while (true) {
        if (m_bEnableBack) QBAction::MoveLocal(*Owner(), from, move_time, easeType_);
        co_yield eng::Seconds{move_time};
        MoveToEnd();
        co_yield eng::Seconds{move_time};
    }
}

}  // namespace kit
