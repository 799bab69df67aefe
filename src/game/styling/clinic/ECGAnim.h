#pragma once
// The heart monitor at the patient: its strip slides in, the wave draws once per heart and each
// heart beats as the wave nears its end; then the strip slides out.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/styling/clinic/IDragItemAnim.h"

namespace game::clinic {

class ECGAnim : public eng::Behaviour, public IDragItemAnim {
public:
    eng::Ref<eng::SceneObject> heartBeatParentObj;
    eng::Ref<eng::Image> waveImg;
    std::vector<eng::Ref<eng::SceneObject>> hearts;
    float speed = 1;

    template <class V>
    void Fields(V& v) {
        v("heartBeatParentObj", heartBeatParentObj);
        v("waveImg", waveImg);
        v("hearts", hearts);
        v("speed", speed);
    }

    void OnStarted() override { Init(); }
    void Play() override;
    // This component's object, owned by the world.
    eng::SceneObject* DragTrans() override { return Owner(); }
    // The strip waits off its place.
    void Init() override;

private:
    eng::Routine PlayToolEffect();
};

}  // namespace game::clinic
