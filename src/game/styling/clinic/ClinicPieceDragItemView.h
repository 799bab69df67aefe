#pragma once
// A piece of the bone puzzle: dragged onto its own place it is drawn there and leaves the board;
// dropped anywhere else it returns to its start place.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicPieceDragItemView : public presentation::GameView,
                                public eng::BeginDragHandler,
                                public eng::DragHandler,
                                public eng::EndDragHandler {
public:
    eng::Vector3 initScale{1, 1, 1};
    eng::Vector3 startPos;
    eng::Ref<eng::SceneObject> targetTrans;
    bool isCanDrag = true;
    eng::Ref<eng::Camera> UICamera;
    std::string mParName = "clinic/Particle_star_SpliceBone";
    std::function<void()> OnDragSuccess;

    template <class V>
    void Fields(V& v) {
        v("targetTrans", targetTrans);
        v("mParName", mParName);
    }

    void OnActivated() override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

private:
    void Place();
    void ShowTargetImage(bool shown);
};

}  // namespace game::clinic
