#pragma once
// A spinner: turns its target in its own space by rotateAxis x rotateSpeed degrees a second of
// game time, from the first frame. The timing fields are kept with the object; the turning does
// not read them.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace kit {

class UIAutoRotate : public eng::Behaviour {
public:
    float timeDuration = 1;
    float delayTime = 0;
    eng::Ref<eng::SceneObject> targetAnimObj;
    float timeRecord = 0;
    bool stopEffect = false;
    eng::Vector3 rotateAxis{0, 1, 0};
    float rotateSpeed = 60;

    template <class V>
    void Fields(V& v) {
        v("timeDuration", timeDuration);
        v("delayTime", delayTime);
        v("targetAnimObj", targetAnimObj);
        v("stopEffect", stopEffect);
        v("rotateAxis", rotateAxis);
        v("rotateSpeed", rotateSpeed);
    }

    void ShowEffect(bool pShow);

    void OnStarted() override;
    void Tick() override;
};

}  // namespace kit
