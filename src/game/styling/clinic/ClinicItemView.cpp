/*
 * Turns press and drag events on a tool button into treatment of the spots that share its itemID.
 * A drag move looks for a spot under the trigger child and passes it to OnHitCurePos, which either
 * wipes it gradually, consumes it at once or leaves it in place. Wiping tools complete as soon as
 * their last spot clears; the others wait for the drag signal to send true, when UpdateDragState
 * compares cureSickCount with SickCount. Both ways record the state in the shared ClinicData
 * before OnCompleted, which reads isAllComplete from it.
 */
#include "game/styling/clinic/ClinicItemView.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/phys/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/styling/clinic/ClinicSickItemView.h"
#include "game/styling/clinic/ClinicUIRay.h"
#include "game/styling/clinic/ClinicWoundPosView.h"
#include "game/styling/clinic/IDragItemAnim.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game::clinic {

namespace {

constexpr const char* kTargetChild = "target";
constexpr const char* kThermometerUsedChild = "thermometer4";
constexpr const char* kClearSound = "button_click_03";
constexpr float kClearedAlpha = 0.1f;
constexpr float kWinWait = 4;
constexpr float kIceBagSoundDelay = 1.5f;
constexpr float kMarkTime = 0.3f;

const char* DragSound(ClinicItemId id) {
    switch (id) {
        case ClinicItemId::Spray:
            return "hospital_05_spray";
        case ClinicItemId::Perspective:
            return "hospital_06_xray";
        default:
            return nullptr;
    }
}

}  // namespace

void ClinicItemView::OnStarted() {
    QuibUIDragButton::OnStarted();
    if (clinicData) clinicData->AddTreatItems(itemID, Owner());
    showNormalState(true);
    // Without this child the trigger stays null, and the tool can be dragged but finds no spot.
    eng::Transform* target = m_DragTrans->GetTransform().Find(kTargetChild);
    trigger = target ? target->Owner() : nullptr;
}

void ClinicItemView::AddListeners() {
    QuibUIDragButton::AddListeners();
    itemDragSignal->AddListener(this, &ClinicItemView::UpdateDragState);
    if (completeObj) completeObj->SetActive(false);
}

void ClinicItemView::RemoveListeners() {
    itemDragSignal->RemoveListener(this, &ClinicItemView::UpdateDragState);
    QuibUIDragButton::RemoveListeners();
}

void ClinicItemView::showNormalState(bool normal) {
    if (mainShowIcon) mainShowIcon->SetActive(normal);
    // A button that serves as its own drag target is left alone, since hiding the target would
    // hide the button too.
    if (m_DragTrans && m_DragTrans.Get() != Owner()) m_DragTrans->SetActive(!normal);
}

void ClinicItemView::OnButtonPress(bool press) {
    if (!CanDraged) return;
    QuibUIDragButton::OnButtonPress(press);
    // During a drag the hint signals are left as they are; the tip is then turned off by
    // OnHitCurePos when a spot is reached.
    if (m_InDrag) return;
    if (press) {
        if (IsWipingTreatment(itemID)) clinicHandSignal->Dispatch(true);
        clinicTipsSignal->Dispatch(itemID, true);
        resetAnim->Dispatch(true);
    } else {
        clinicTipsSignal->Dispatch(itemID, false);
        if (IsWipingTreatment(itemID)) clinicHandSignal->Dispatch(false);
    }
}

void ClinicItemView::OnQBDragStart(const eng::PointerEvent& event) {
    // Stands before the CanDraged test, so the win wait also starts from a locked tool. oneTime
    // stays true until the wait ends, and the TouchEnable test keeps a second wait from starting
    // in between.
    if (clinicData && clinicData->isAllComplete && oneTime && kit::QuibMainHolder::TouchEnable()) {
        kit::QuibMainHolder::SetTouchEnable(false);
        StartRoutine(WinAnimWaintTime(kWinWait));
    }
    if (!CanDraged) return;
    showNormalState(false);
    QuibUIDragButton::OnQBDragStart(event);
    if (const char* sound = DragSound(itemID)) kit::QuibAudio::PlayOnTarget(Owner(), sound, true);
}

eng::Routine ClinicItemView::WinAnimWaintTime(float seconds) {
    co_yield eng::Seconds{seconds};
    oneTime = false;
    kit::QuibMainHolder::SetTouchEnable(true);
}

void ClinicItemView::OnQBDragMove(const eng::PointerEvent& event) {
    // Also after a completing wipe ended the drag while the finger still moves.
    if (!CanDraged || !m_InDrag) return;
    QuibUIDragButton::OnQBDragMove(event);
    if (m_DragTrans) {
        eng::Transform& drag = m_DragTrans->GetTransform();
        drag.SetLocalPosition(drag.LocalPosition() - offset);
    }
    // A completed tool can still be dragged about, but it no longer treats anything.
    if (clinicData && clinicData->GetClinicItemState(itemID)) return;
    if (ClinicSickItemView* spot = SpotUnderTrigger()) OnHitCurePos(*spot);
}

ClinicSickItemView* ClinicItemView::SpotUnderTrigger() const {
    if (!trigger) return nullptr;
    // The hit test is made at the trigger child, not at the finger, so the tool's tip has to reach
    // the spot. Hits on other colliders or on another tool's spots are passed over rather than
    // ending the search, so they cannot cover a matching spot behind them.
    const eng::Vector3 screen = kit::QBTool::GetUIToScreenPos(trigger->GetTransform().Position());
    for (const eng::RaycastHit& hit : ClinicUIRay::HitsAt(screen)) {
        if (!hit.collider) continue;
        auto* spot = hit.collider->Owner()->GetComponent<ClinicSickItemView>();
        if (spot && spot->itemId == itemID) return spot;
    }
    return nullptr;
}

void ClinicItemView::OnQBDragEnd(const eng::PointerEvent& event) {
    // The looping drag sound stops even when the tool was locked during the drag; the base class
    // handles the end only while dragging is allowed.
    if (DragSound(itemID)) kit::QuibAudio::StopOnTarget(Owner());
    if (CanDraged) QuibUIDragButton::OnQBDragEnd(event);
}

void ClinicItemView::OnHitCurePos(ClinicSickItemView& spot) {
    if (spot.itemId != itemID) return;
    clinicTipsSignal->Dispatch(itemID, false);
    // For the wiping tools and the x-ray this is sent again on further moves over the spot,
    // because the spot outlives the first touch. Listeners must cope with repeats.
    ClinicPlayItemAnimSignalSignal->Dispatch(itemID);
    switch (itemID) {
        case ClinicItemId::Spray:
        case ClinicItemId::Cotton:
            ClearScarAndHurtProgress(spot);
            break;
        case ClinicItemId::Perspective:
            // It does not raise cureSickCount either: UpdateDragState completes the x-ray once
            // ClinicData holds its state as true.
            break;  // the x-ray's spot stays
        case ClinicItemId::Stethoscope:
            if (m_DragTrans)
                tween::Tweener::Current().MoveLocal(*m_DragTrans, {-27, -65, 0}, kMarkTime);
            ConsumeSpot(spot);
            break;
        case ClinicItemId::IceBag:
            tween::Tweener::Current().DelayedCall(*Owner(), kIceBagSoundDelay, [] {
                kit::QuibAudio::PlaySound("hospital_16_icebag");
            });
            ConsumeSpot(spot);
            break;
        default:
            ConsumeSpot(spot);
            break;
    }
    if (m_DragTrans) {
        if (auto* anim = m_DragTrans->GetComponent<IDragItemAnim>()) anim->Play();
    }
    if (itemID == ClinicItemId::Perspective) kit::QuibAudio::StopOnTarget(Owner());
}

// Counts the spot but does not test for completion, which is left to UpdateDragState. The spot is
// given up for destruction here, so callers must not use it afterwards.
void ClinicItemView::ConsumeSpot(ClinicSickItemView& spot) {
    ++cureSickCount;
    eng::SceneObject::Destroy(spot.Owner());
    if ((itemID == ClinicItemId::IceBag || itemID == ClinicItemId::Pill) && m_DragTrans)
        m_DragTrans->SetActive(false);
}

void ClinicItemView::ClearScarAndHurtProgress(ClinicSickItemView& spot) {
    eng::Renderer* renderer = spot.Wound ? spot.Wound->Renderer() : nullptr;
    std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    if (material) {
        eng::Color color = material->GetColorValue();
        // Alpha falls by speed times the frame time on each move over the spot, so a finger held
        // still wipes nothing. With speed 5 and frames of 0.05 a call takes off 0.25: a wound at 1
        // goes to 0.75, 0.5, 0.25 and 0, and the fourth call clears it.
        color.a =
            std::clamp(color.a - eng::Time::FrameTime() * static_cast<float>(speed), 0.0f, 1.0f);
        material->SetColorValue(color);
        if (color.a > kClearedAlpha) return;
        color.a = 0;
        material->SetColorValue(color);
    } else {
        // Nothing to fade: the first touch clears the spot rather than leaving it untreatable.
        eng::Console::LogWarning([&] {
            return "ClinicItemView->ClearScarAndHurtProgress: the spot [" + spot.Owner()->Name() +
                   "] follows no registered wound, it clears at once";
        });
    }
    // The stars hang from the spot's parent, not from the spot, so that they and their sound
    // outlast its destruction below.
    eng::SceneObject* parent =
        spot.GetTransform().Parent() ? spot.GetTransform().Parent()->Owner() : nullptr;
    if (eng::SceneObject* stars = kit::QuibLoad::Instantiate(
            starParPerfab.get(), parent, kit::QuibLoad::TransStayOption::Local)) {
        stars->GetTransform().SetLocalPosition(spot.GetTransform().LocalPosition());
        stars->GetTransform().SetLocalScale({1, 1, 1});
        kit::QuibAudio::PlayOnTarget(stars, kClearSound);
    }
    eng::SceneObject::Destroy(spot.Owner());
    ++cureSickCount;
    // With a SickCount of 3 the first two cleared spots return here and the third completes the
    // tool. The state is set before OnCompleted so that the last treatment already finds
    // isAllComplete true.
    if (cureSickCount != SickCount) return;
    if (clinicData) clinicData->SetClinicItemState(itemID, true);
    OnCompleted();
    // Ends the drag under the finger, which also stops the spray's looping sound.
    OnQBDragEnd({});
}

void ClinicItemView::UpdateDragState(const bool& canDrag) {
    if (!CanDraged && canDrag) StopDrag({});
    CanDraged = canDrag;
    if (!canDrag) return;
    // Settles the tools whose spots were consumed: with a SickCount of 1, one ConsumeSpot is
    // enough for the next true to complete the tool. Later signals come through here again without
    // effect, as the state is already true and useOut and completed_ are set.
    if (cureSickCount >= SickCount) {
        if (clinicData) clinicData->SetClinicItemState(itemID, true);
        if (!useOut) {
            useOut = true;
            SwitchToUsedLook();
        }
        OnCompleted();
    }
    if (itemID == ClinicItemId::Perspective && clinicData && clinicData->GetClinicItemState(itemID))
        OnCompleted();
}

void ClinicItemView::SwitchToUsedLook() {
    if (itemID != ClinicItemId::Injector && itemID != ClinicItemId::Thermometer) return;
    eng::Transform& own = GetTransform();
    eng::Image* icon = mainShowIcon ? mainShowIcon->GetComponent<eng::Image>() : nullptr;
    // The used sprite is borrowed from the button's second child; with fewer children, or no image
    // on either side, the icon keeps its look.
    eng::Image* used =
        own.ChildCount() > 1 ? own.GetChild(1)->Owner()->GetComponent<eng::Image>() : nullptr;
    if (icon && used) icon->sprite = used->sprite;
    if (itemID == ClinicItemId::Thermometer && m_DragTrans) {
        if (eng::Transform* shown = m_DragTrans->GetTransform().Find(kThermometerUsedChild))
            shown->Owner()->SetActive(true);
    }
}

void ClinicItemView::OnCompleted() {
    if (completed_) return;
    completed_ = true;
    // The tool that finishes last sends the win signal before its own progress step, so listeners
    // hear of the win first.
    if (clinicData && clinicData->isAllComplete) ClinicPlayWinAnimSignal->Dispatch();
    if (completeObj) {
        // Starts from zero scale so that the mark pops up to full size.
        completeObj->GetTransform().SetLocalScale({0, 0, 0});
        completeObj->SetActive(true);
        kit::QuibAudio::PlayOnTarget(completeObj.Get(), kClearSound);
        tween::Tweener::Current()
            .Scale(*completeObj, {1, 1, 1}, kMarkTime)
            .SetEase(tween::Ease::OutBack);
    }
    ClinicItemCompleteSignal->Dispatch();
}

void ClinicItemView::OnMoveBackFinish() {
    QuibUIDragButton::OnMoveBackFinish();
    showNormalState(true);
    resetAnim->Dispatch(false);
}

}  // namespace game::clinic
