#pragma once
// The syringe at the patient: it settles at its place on the canvas, dips and pushes its plunger
// while the liquid drains.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "game/styling/clinic/IDragItemAnim.h"

namespace game::clinic {

class InjectorAnim : public eng::Behaviour, public IDragItemAnim {
public:
    eng::Ref<eng::Image> injectorPusher;
    eng::Ref<eng::UiRect> injecterliquid;
    eng::Ref<eng::SceneObject> mainObject;

    template <class V>
    void Fields(V& v) {
        v("injectorPusher", injectorPusher);
        v("injecterliquid", injecterliquid);
        v("mainObject", mainObject);
    }

    void Play() override;
    // This component's object, owned by the world.
    eng::SceneObject* DragTrans() override { return Owner(); }
    void Init() override {}

private:
    eng::Routine injecterAnim();
};

}  // namespace game::clinic
