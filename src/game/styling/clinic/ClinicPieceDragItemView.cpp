/*
 * Lets a bone piece be dragged to its matching target and reports success through OnDragSuccess.
 * Activation records the resting scale and position and hides the target's image; dragging moves
 * the piece and tests for the target at the finger. A hit calls Place, which shows the target's
 * image in place of the piece, while a release elsewhere sends the piece back to rest. isCanDrag
 * separates the two outcomes.
 */
#include "game/styling/clinic/ClinicPieceDragItemView.h"

#include <array>

#include "engine/Random.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/phys/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/styling/clinic/ClinicUIRay.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBTool.h"

namespace game::clinic {

namespace {

constexpr std::array<const char*, 3> kBoneSounds{"hospital_13_bone", "hospital_14_bone",
                                                 "hospital_15_bone"};

}  // namespace

void ClinicPieceDragItemView::OnActivated() {
    GameView::OnActivated();
    if (!UICamera) {
        const eng::Canvas* canvas = eng::Canvas::RootOf(*Owner());
        UICamera = canvas ? canvas->EventCamera() : nullptr;
    }
    isCanDrag = true;
    // Recorded on each activation. Place puts both values back after hiding the piece, so
    // activating it again records the same rest rather than the spot where it was dropped.
    initScale = GetTransform().LocalScale();
    startPos = GetTransform().LocalPosition();
    ShowTargetImage(false);
}

void ClinicPieceDragItemView::ShowTargetImage(bool shown) {
    if (!targetTrans) return;
    if (auto* image = targetTrans->GetComponent<eng::Image>()) image->SetEnabled(shown);
}

void ClinicPieceDragItemView::OnBeginDrag(const eng::PointerEvent& /*event*/) {
    if (isCanDrag) GetTransform().SetLocalScale({1, 1, 1});
}

void ClinicPieceDragItemView::OnDrag(const eng::PointerEvent& event) {
    if (!isCanDrag) return;
    eng::Vector3 at = kit::QBTool::GetScreenToUIWorldPos(event.position);
    // Keeps the piece on the plane at depth zero whatever depth the conversion gives.
    at.z = 0;
    GetTransform().SetPosition(at);
    if (!targetTrans) return;
    for (const eng::RaycastHit& hit :
         ClinicUIRay::HitsAt({event.position.x, event.position.y, 0})) {
        // The finger's position decides, not the piece's centre, and the piece snaps during the
        // drag without waiting for release. The search ends at once because Place has deactivated
        // the piece.
        if (hit.collider && hit.collider->Owner() == targetTrans.Get()) {
            Place();
            return;
        }
    }
}

void ClinicPieceDragItemView::Place() {
    eng::Transform& target = targetTrans->GetTransform();
    eng::SceneObject* parent = target.Parent() ? target.Parent()->Owner() : nullptr;
    if (eng::SceneObject* effect =
            kit::QuibLoad::Instantiate(mParName, parent, kit::QuibLoad::TransStayOption::Local)) {
        effect->GetTransform().SetLocalPosition(target.LocalPosition());
        effect->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>(true))
            particles->Play();
    }
    kit::QuibAudio::PlaySound(kBoneSounds[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(kBoneSounds.size())))]);
    // Cleared before the rest so that drag or end events still arriving from the same finger are
    // ignored and cannot place the piece twice.
    isCanDrag = false;
    ShowTargetImage(true);
    // Hidden before it is moved home, so the jump back is not seen.
    Owner()->SetActive(false);
    GetTransform().SetLocalPosition(startPos);
    GetTransform().SetLocalScale(initScale);
    // Called last, when the piece is already back at rest, so the listener may activate it again.
    if (OnDragSuccess) OnDragSuccess();
}

void ClinicPieceDragItemView::OnEndDrag(const eng::PointerEvent& /*event*/) {
    if (!isCanDrag) return;
    GetTransform().SetLocalScale(initScale);
    GetTransform().SetLocalPosition(startPos);
}

}  // namespace game::clinic
