/*
 * Keeps a spot over its wound every frame and turns its hints on and off by signal. SetTipState is
 * the switch: it finds the tool's object, records the rest positions and starts one routine for
 * the circle and one for the arrow. The arrow's routine also drives the hand, so stopping it stops
 * both. Switching off hides everything and puts the arrow back at its rest position and the hand
 * at the tool.
 */
#include "game/styling/clinic/ClinicSickItemView.h"

#include "game/styling/clinic/ClinicControl.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

namespace {

constexpr float kHandDrop = 90;
const eng::Vector3 kHandToCircle{23, -80, 0};
constexpr int kPasses = 3;

eng::SceneObject* Child(eng::SceneObject& owner, const char* name) {
    eng::Transform* child = owner.GetTransform().Find(name);
    return child ? child->Owner() : nullptr;
}

}  // namespace

void ClinicSickItemView::OnRegister() {
    GameView::OnRegister();
    clinicTipsSignal->AddListener(this, &ClinicSickItemView::SetTipState);
}

void ClinicSickItemView::OnUnRegister() {
    clinicTipsSignal->RemoveListener(this, &ClinicSickItemView::SetTipState);
    GameView::OnUnRegister();
}

void ClinicSickItemView::OnStarted() {
    GameView::OnStarted();
    mUICamera = Owner()->GetComponentInParent<eng::Camera>();
    circleTrans = Child(*Owner(), "circle");
    ArrowTrans = Child(*Owner(), "arrow");
    handTrans = Child(*Owner(), "hand");
    // Control is optional; with no wound Tick does nothing and the spot stays where it was laid
    // out.
    Wound = Control ? Control->ActivateWound(_woundId) : nullptr;
}

void ClinicSickItemView::Tick() {
    if (Wound) ResetSelfPosition();
}

void ClinicSickItemView::ResetSelfPosition() {
    const eng::Camera* main = eng::Camera::Main();
    if (!main) return;
    eng::Vector3 screen = main->WorldToScreenPoint(Wound->GetTransform().Position());
    // Drops the depth, so only the screen x and y go into the UI conversion.
    screen.z = 0;
    // The UI's own camera when it has one; an overlay's world units are screen pixels.
    const eng::Vector3 world = mUICamera ? mUICamera->ScreenToWorldPoint(screen)
                                         : kit::QBTool::GetScreenToUIWorldPos(screen);
    GetTransform().SetPosition(world);
}

void ClinicSickItemView::SetTipState(const ClinicItemId& id, const bool& state) {
    if (id != itemId) return;
    // Looked up on the first matching signal and then kept. A failed lookup returns before
    // _inState changes, so the next signal tries again.
    if (!itemTrans) {
        itemTrans = clinicData ? clinicData->GetTreatItem(itemId) : nullptr;
        if (!itemTrans) return;
    }
    // A repeated "on" would start second routines and record arrowInitPos in the middle of a
    // bounce.
    if (state == _inState) return;
    _inState = state;
    tween::Tweener& tweener = tween::Tweener::Current();
    if (state) {
        if (circleTrans) _tipCircleCoroutine = StartRoutine(StartTip());
        if (ArrowTrans) {
            arrowInitPos = ArrowTrans->GetTransform().LocalPosition();
            _tipHandCoroutine = StartRoutine(StartArrow());
        }
        if (handTrans) {
            PutHandAtTool();
            eng::Transform& hand = handTrans->GetTransform();
            // The hand starts 90 local units below the tool: if the tool lies at local y 40,
            // handInitPos.y becomes -50. StartArrow returns the hand there at each pass.
            hand.SetLocalPosition(hand.LocalPosition() - eng::Vector3{0, kHandDrop, 0});
            handInitPos = hand.LocalPosition();
        }
        return;
    }
    if (circleTrans) {
        StopRoutine(_tipCircleCoroutine);
        circleTrans->SetActive(false);
    }
    if (ArrowTrans) {
        StopRoutine(_tipHandCoroutine);
        // Stopping the routine does not end a move it has already started, so the tween is
        // cancelled before the rest position is restored; otherwise it could pull the arrow away
        // again.
        tweener.Cancel(*ArrowTrans);
        ArrowTrans->SetActive(false);
        ArrowTrans->GetTransform().SetLocalPosition(arrowInitPos);
    }
    if (handTrans) {
        tweener.Cancel(*handTrans);
        handTrans->SetActive(false);
        PutHandAtTool();
        handInitPos = handTrans->GetTransform().LocalPosition();
    }
}

// Copies the world position, as the hand and the tool need not share a parent. Needs itemTrans,
// which SetTipState makes sure of before calling.
void ClinicSickItemView::PutHandAtTool() {
    handTrans->GetTransform().SetPosition(itemTrans->GetTransform().Position());
}

eng::Routine ClinicSickItemView::StartTip() {
    if (!circleTrans) co_return;
    co_yield eng::Seconds{time * 0.5f};
    for (int flash = 0; flash < kPasses; ++flash) {
        if (flash > 0) {
            circleTrans->SetActive(false);
            co_yield eng::Seconds{time};
        }
        circleTrans->SetActive(true);
        co_yield eng::Seconds{time};
    }
    circleTrans->SetActive(false);
    _tipCircleCoroutine = {};
}

// A pass lasts twice time. At 0.3 the arrow takes 0.3 s to targetPos and 0.3 s back, while the
// hand arrives at 0.3 s and is hidden at 0.45 s; three passes take 1.8 s.
eng::Routine ClinicSickItemView::StartArrow() {
    tween::Tweener& tweener = tween::Tweener::Current();
    for (int pass = 0; pass < kPasses; ++pass) {
        ArrowTrans->GetTransform().SetLocalPosition(arrowInitPos);
        ArrowTrans->SetActive(true);
        if (handTrans) {
            eng::Transform& hand = handTrans->GetTransform();
            hand.SetLocalPosition(handInitPos);
            handTrans->SetActive(true);
            eng::Vector3 circle =
                circleTrans ? circleTrans->GetTransform().Position() : GetTransform().Position();
            // MoveLocal works in the parent's space, so the circle's world position is converted
            // before the offset is added: a circle at local (100, 200) sends the hand to (123,
            // 120).
            if (eng::Transform* parent = hand.Parent())
                circle = parent->InverseTransformPoint(circle);
            tweener.MoveLocal(*handTrans, circle + kHandToCircle, time)
                .SetEase(tween::Ease::Linear);
        }
        tweener.MoveLocal(*ArrowTrans, tween::Axis::Y, targetPos, time)
            .SetEase(tween::Ease::Linear);
        co_yield eng::Seconds{time};
        tweener.MoveLocal(*ArrowTrans, tween::Axis::Y, arrowInitPos.y, time)
            .SetEase(tween::Ease::Linear);
        co_yield eng::Seconds{time * 0.5f};
        if (handTrans) handTrans->SetActive(false);
        co_yield eng::Seconds{time * 0.5f};
    }
    ArrowTrans->SetActive(false);
}

}  // namespace game::clinic
