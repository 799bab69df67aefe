/*
 * Shows and hides a blinking circle with an arrow sliding toward it. ShowTip clears the previous
 * tip, places both objects and starts Blink, which calls HideTip after its last flip. PlaceTip,
 * Blink and Hide are static and work on the objects passed in, so another owner can run the same
 * tip.
 */
#include "kit/guides/QBGuideCircle.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace kit {

namespace {

struct ArrowPlace {
    eng::Vector3 step;  // toward the arrow's side, per unit of distance
    float rotation;     // degrees about the view axis
};

ArrowPlace PlaceOf(GuideArrowType type) {
    switch (type) {
        case GuideArrowType::Left:
            return {{-1, 0, 0}, -90};
        case GuideArrowType::Right:
            return {{1, 0, 0}, 90};
        case GuideArrowType::Up:
            return {{0, 1, 0}, 180};
        case GuideArrowType::Down:
            // Down shares the final return, which also catches a value outside the enum.
            break;
    }
    return {{0, -1, 0}, 0};
}

}  // namespace

void QBGuideCircle::PlaceTip(TweenPosition* arrow, eng::SceneObject* circle, eng::Vector3 tipPos,
                             GuideArrowType type) {
    if (!circle) return;
    circle->GetTransform().SetPosition(tipPos);
    if (!arrow) return;
    const eng::Vector3 at = circle->GetTransform().LocalPosition();
    const ArrowPlace place = PlaceOf(type);
    arrow->move_time = 0.5f;
    // The circle's local position, read after its world move, is the base. For Right with the
    // circle at local x 10, the arrow slides from 150 to 90.
    arrow->end = at + place.step * 80;
    arrow->from = at + place.step * 140;
    arrow->GetTransform().SetLocalEulerAngles({0, 0, place.rotation});
}

eng::Routine QBGuideCircle::Blink(eng::Ref<eng::SceneObject> circle, int count,
                                  std::function<void()> hide) {
    co_yield eng::Seconds{0.25f};
    if (circle) circle->SetActive(true);
    // With 8 flips the circle appears at 0.25 s and the last flip comes at 4.25 s. The reference
    // is tested again after each wait, as the circle may have gone meanwhile.
    for (int flips = 0; count <= 0 || flips < count; ++flips) {
        co_yield eng::Seconds{0.5f};
        if (circle) circle->SetActive(!circle->ActiveSelf());
    }
    // The callback stops the very routine running here, so nothing may follow it.
    if (hide) hide();
}

void QBGuideCircle::Hide(TweenPosition* arrow, eng::SceneObject* circle) {
    if (arrow) {
        arrow->Stop();
        arrow->Owner()->SetActive(false);
    }
    if (circle) circle->SetActive(false);
}

void QBGuideCircle::SetTipPosition(eng::Vector3 tipPos, GuideArrowType type) {
    m_TipPos = tipPos;
    m_ArrowType = type;
}

void QBGuideCircle::ShowTip(eng::Vector3 tipPos, GuideArrowType type) {
    SetTipPosition(tipPos, type);
    ShowTip(kDefaultBlinks);
}

void QBGuideCircle::ShowTip(int count) {
    HideTip();
    PlaceTip(targetArrow.Get(), targetCircle.Get(), m_TipPos, m_ArrowType);
    if (ArrowEnable && targetArrow) targetArrow->Owner()->SetActive(true);
    m_CircleCoroutine = StartRoutine(Blink(targetCircle, count, [this] { HideTip(); }));
}

void QBGuideCircle::HideTip() {
    StopAllRoutines();
    Hide(targetArrow.Get(), targetCircle.Get());
}

}  // namespace kit
