#pragma once
// The thermometer at the patient: it slides into place, hides its head while it measures and
// fills its reading.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/styling/clinic/IDragItemAnim.h"

namespace game::clinic {

class ThermometerAnim : public eng::Behaviour, public IDragItemAnim {
public:
    eng::Ref<eng::Image> animIamge;
    float animTime = 2;
    eng::Ref<eng::SceneObject> head;
    eng::Ref<eng::Canvas> uiCamera;

    template <class V>
    void Fields(V& v) {
        v("animIamge", animIamge);
        v("animTime", animTime);
        v("head", head);
    }

    void Play() override;
    // This component's object, owned by the world.
    eng::SceneObject* DragTrans() override { return Owner(); }
    void Init() override {}

private:
    eng::Routine playAnim();
};

}  // namespace game::clinic
