/*
 * Play snaps the syringe to its canvas point and starts a routine that moves the main object to y
 * 35 and back, then starts the plunger and liquid tweens together. The routine ends there, while
 * both tweens run on for two seconds.
 */
#include "game/styling/clinic/InjectorAnim.h"

#include "foundation/extensions/RectTransformExtensions.h"
#include "game/styling/clinic/ClinicCanvasPoint.h"
#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

namespace {

constexpr float kDipTime = 0.5f;
constexpr float kPushTime = 2;

}  // namespace

void InjectorAnim::Play() {
    GetTransform().SetLocalPosition(CanvasPointInParent(*Owner(), {113, 27, 0}));
    StartRoutine(injecterAnim());
}

eng::Routine InjectorAnim::injecterAnim() {
    tween::Tweener& tweener = tween::Tweener::Current();
    // Without a main object both the dip and its one second of waiting are skipped.
    if (mainObject) {
        tweener.MoveLocal(*mainObject, tween::Axis::Y, 35, kDipTime).SetEase(tween::Ease::OutBack);
        co_yield eng::Seconds{kDipTime};
        tweener.MoveLocal(*mainObject, tween::Axis::Y, 0, kDipTime).SetEase(tween::Ease::OutBack);
        co_yield eng::Seconds{kDipTime};
    }
    kit::QuibAudio::PlayOnTarget(Owner(), "hospital_01_syringes");
    if (injectorPusher) tweener.MoveLocal(*injectorPusher->Owner(), tween::Axis::Y, -28, kPushTime);
    if (injecterliquid) {
        // The callback outlives this routine, so it captures its own Ref and tests it at each
        // step. Width stays fixed: a 30 by 80 liquid ends at 30 by 0.
        eng::Ref<eng::UiRect> liquid = injecterliquid;
        const eng::Rect rect = liquid->GetRect();
        tweener.Value(
            *liquid->Owner(), rect.height, 0.0f, kPushTime,
            [liquid, width = rect.width](float height) {
                if (liquid)
                    foundation::RectTransformExtensions::SetSize(liquid.Get(), {width, height});
            });
    }
}

}  // namespace game::clinic
