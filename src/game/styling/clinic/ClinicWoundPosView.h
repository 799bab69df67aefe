#pragma once
// A wound mark in a scene content: once given the patient it sits on its named bone at its own
// local pose. Its visibility is the alpha of its renderer's material colour.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/gfx/Renderer.h"
#include "game/styling/clinic/ClinicWoundId.h"

namespace game::clinic {

class ClinicWoundPosView : public eng::Behaviour {
public:
    ClinicWoundId WoundId = ClinicWoundId::None;
    std::string BoneName;
    eng::Vector3 pos;
    eng::Vector3 rotate;
    eng::Ref<eng::SceneObject> ObjParent;
    eng::Ref<eng::SceneObject> RootBone;

    template <class V>
    void Fields(V& v) {
        v("WoundId", WoundId);
        v("BoneName", BoneName);
        v("pos", pos);
        v("rotate", rotate);
    }

    // Found on first use; null without one.
    // Owned by the world, as a component under this object; kept as a Ref.
    eng::Renderer* Renderer();
    void Tick() override;

private:
    eng::Ref<eng::Renderer> _renderer;
};

}  // namespace game::clinic
