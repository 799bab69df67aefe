#pragma once
// A blinker: flips its target's active state every timeDuration seconds of game time, the first
// time delayTime seconds after its start.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace kit {

class UIAutoActive : public eng::Behaviour {
public:
    float timeDuration = 1;
    float delayTime = 0;
    eng::Ref<eng::SceneObject> targetAnimObj;
    float timeRecord = 0;  // game time of the next flip
    bool stopEffect = false;

    template <class V>
    void Fields(V& v) {
        v("timeDuration", timeDuration);
        v("delayTime", delayTime);
        v("targetAnimObj", targetAnimObj);
        v("stopEffect", stopEffect);
    }

    // On: shows the target and blinks again after the delay. Off: hides it and stops.
    void ShowEffect(bool pShow);

    void OnStarted() override;
    void Tick() override;
};

}  // namespace kit
