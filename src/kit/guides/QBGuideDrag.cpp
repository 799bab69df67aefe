/*
 * Plays a hand that drags from one point to another. Play stops the previous run, stores the
 * points and starts Drag, which shows the frames, moves the object and hides the image between
 * strokes.
 */
#include "kit/guides/QBGuideDrag.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "kit/tools/QBAction.h"

namespace kit {

void QBGuideDrag::Play(eng::Vector3 startPos, eng::Vector3 endPos, bool pLoop) {
    Stop();
    FingerLoop = pLoop;
    FingerStartPos = startPos;
    FingerEndPos = endPos;
    Owner()->GetTransform().SetPosition(startPos);
    // Stop has just switched the object off, so it must come on before the routine starts on it.
    Owner()->SetActive(true);
    m_DragCoroutine = StartRoutine(Drag());
}

void QBGuideDrag::Stop() {
    // The move is a tween apart from the routine; stopping only the routine would let the hand
    // slide on.
    QBAction::Stop(*Owner());
    StopRoutine(m_DragCoroutine);
    Owner()->SetActive(false);
}

void QBGuideDrag::ShowImage(bool show) {
    // The image may sit on this very object, whose routine must go on while it is hidden.
    if (m_HandeImage) m_HandeImage->SetEnabled(show);
}

eng::Routine QBGuideDrag::Drag() {
    co_yield eng::Seconds{0.1f};
    Owner()->SetActive(true);
    int strokes = 0;
    while (FingerLoop || strokes < FingerMaxNum) {
        Owner()->GetTransform().SetPosition(FingerStartPos);
        ShowImage(true);
        for (const auto& sprite : m_SpriteList) {  // the hand closing on the item
            if (m_HandeImage) m_HandeImage->sprite = sprite;
            co_yield eng::Seconds{0.1f};
        }
        co_yield eng::Seconds{0.3f};
        QBAction::Move(*Owner(), FingerEndPos, 0.8f, tween::Ease::Linear);
        // Covers the 0.8 s move and 0.5 s of rest. With three frames a whole stroke takes 2.2 s.
        co_yield eng::Seconds{1.3f};
        if (!FingerLoop) ++strokes;
        ShowImage(false);
        co_yield eng::Seconds{0.3f};
    }
    Owner()->SetActive(false);
}

}  // namespace kit
