/*
 * A single index, randomIndex, ties together the fracture shown, its hit area and the puzzle
 * opened later. Starting and activating draw it, and Play pulses the machine and opens the puzzle
 * of that index. Until Play, LateTick holds the picture panel at its recorded world position; Play
 * ends the hold, and the next activation brings it back.
 */
#include "game/styling/clinic/PerspectiveDragControl.h"

#include <algorithm>

#include "engine/Console.h"
#include "kit/audio/QuibAudio.h"

namespace game::clinic {

namespace {

constexpr int kPulseLegs = 6;
constexpr float kPopupDelay = 1.2f;
constexpr int kAlarms = 3;
constexpr float kAlarmGap = 0.4f;

}  // namespace

// The shortest list sets the limit: 3 fractures, 3 hit areas and 2 puzzles give 2, so only index 0
// or 1 is drawn.
size_t PerspectiveDragControl::FractureCount() const {
    return std::min({fractures.size(), colliders.size(), popups.size()});
}

void PerspectiveDragControl::OnStarted() {
    GameView::OnStarted();
    tweenScale = GetComponent<kit::QuibTweenScale>();
    if (fractures.size() != colliders.size() || fractures.size() != popups.size()) {
        eng::Console::LogError([this] {
            return "PerspectiveDragControl->OnStarted: " + std::to_string(fractures.size()) +
                   " fractures, " + std::to_string(colliders.size()) + " hit areas and " +
                   std::to_string(popups.size()) + " puzzles on [" + Owner()->Name() +
                   "], only the first " + std::to_string(FractureCount()) + " are drawn";
        });
    }
    // Activation may already have drawn a fracture; hiding it first keeps two from showing at
    // once.
    HideFractures();
    InitBouns();
}

void PerspectiveDragControl::OnActivated() {
    GameView::OnActivated();
    InitHoldedPos();
    m_ResetEnable = true;
    InitBouns();
}

void PerspectiveDragControl::OnDeactivated() {
    HideFractures();
    if (tweenScale) tweenScale->SetEnabled(false);
    GameView::OnDeactivated();
}

void PerspectiveDragControl::HideFractures() {
    for (const auto& list : {&fractures, &colliders})
        for (const auto& object : *list)
            if (object) object->SetActive(false);
}

void PerspectiveDragControl::InitBouns() {
    // Once the x-ray item's state is set, no new fracture is drawn.
    if (clinicData && clinicData->GetClinicItemState(ClinicItemId::Perspective)) return;
    const size_t count = FractureCount();
    if (count == 0) return;
    // The index is used below without a check, so the draw has to stay under count.
    randomIndex = ClinicData::RandomOf(clinicData.get()).Range(0, static_cast<int>(count));
    const auto index = static_cast<size_t>(randomIndex);
    if (fractures[index]) fractures[index]->SetActive(true);
    if (colliders[index]) colliders[index]->SetActive(true);
}

// Records the panel's world position once; later activations keep the first one, even if the panel
// has moved since.
void PerspectiveDragControl::InitHoldedPos() {
    if (_holdedPosInited || !bounsPanel) return;
    _holdedPos = bounsPanel->GetTransform().Position();
    _holdedPosInited = true;
}

void PerspectiveDragControl::LateTick() {
    if (!m_ResetEnable || !bounsPanel || !_holdedPosInited) return;
    eng::Transform& panel = bounsPanel->GetTransform();
    // Written in world space, so the panel stays put while the object returned by DragTrans
    // follows the finger.
    if (panel.Position() != _holdedPos) panel.SetPosition(_holdedPos);
}

void PerspectiveDragControl::Play() {
    StartRoutine(ShowMechineAnim());
    StartRoutine(ShowAudio());
}

eng::Routine PerspectiveDragControl::ShowMechineAnim() {
    // Lets go of the panel before the pulse, after one last placement at the held position.
    m_ResetEnable = false;
    if (bounsPanel && _holdedPosInited) bounsPanel->GetTransform().SetPosition(_holdedPos);
    if (tweenScale) {
        tweenScale->SetEnabled(true);
        tweenScale->TweenLoop(true, kPulseLegs, true);
    }
    co_yield eng::Seconds{kPopupDelay};
    // randomIndex is still -1 if nothing was ever drawn; then no puzzle opens, but the click below
    // still sounds.
    if (randomIndex >= 0 && static_cast<size_t>(randomIndex) < FractureCount() &&
        popups[static_cast<size_t>(randomIndex)])
        popups[static_cast<size_t>(randomIndex)]->ShowPopup();
    kit::QuibAudio::PlaySound("button_click_16");
}

// Runs beside ShowMechineAnim: alarms sound at about 0.4, 0.8 and 1.2 s, the last as the puzzle
// opens.
eng::Routine PerspectiveDragControl::ShowAudio() {
    for (int alarm = 0; alarm < kAlarms; ++alarm) {
        co_yield eng::Seconds{kAlarmGap};
        kit::QuibAudio::PlaySound("hospital_07_alarm");
    }
}

}  // namespace game::clinic
