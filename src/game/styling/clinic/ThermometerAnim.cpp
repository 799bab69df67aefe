/*
 * Runs the thermometer's measuring as one routine: a short wait, the slide up, the hidden head,
 * then sound and fill together until the head returns. Play sets the start position first, so a
 * replay begins from the same place.
 */
#include "game/styling/clinic/ThermometerAnim.h"

#include <algorithm>

#include "kit/audio/QuibAudio.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

namespace {

constexpr float kRiseTime = 0.3f;
// The reading stops short of its end by this much of the measuring time.
constexpr float kReadingShort = 0.5f;

}  // namespace

void ThermometerAnim::Play() {
    GetTransform().SetLocalPosition({-20, 35, 0});
    uiCamera = eng::Canvas::RootOf(*Owner());
    StartRoutine(playAnim());
}

eng::Routine ThermometerAnim::playAnim() {
    co_yield eng::Seconds{0.2f};
    tween::Tweener::Current().MoveLocal(*Owner(), {-20, 56, 0}, kRiseTime);
    co_yield eng::Seconds{kRiseTime};
    if (head) head->SetActive(false);
    co_yield eng::Seconds{0.2f};
    kit::QuibAudio::PlayOnTarget(Owner(), "hospital_02_thermometer");
    if (animIamge) {
        eng::Ref<eng::Image> image = animIamge;
        // With animTime 2 the value runs from 0 to 1.5 over 2 seconds and is capped at 1, while
        // the head returns after 1.5 seconds.
        tween::Tweener::Current().Value(*Owner(), 0.0f, animTime - kReadingShort, animTime,
                                        [image](float fill) {
                                            if (image) image->SetFillAmount(std::min(fill, 1.0f));
                                        });
    }
    co_yield eng::Seconds{animTime - kReadingShort};
    if (head) head->SetActive(true);
}

}  // namespace game::clinic
