/*
 * Drives one bubble from two sources: signals that ask for it, and an idle clock that runs in
 * LateTick. Both end in ShowNPCBubble and HideNPCBubble, which keep the bubble, the current
 * entrance and the figure's outline together. The idle clock starts when an entrance is exited or
 * the map is returned to from a replay, stops when an entrance is about to be entered, and pauses
 * during a request. While an entrance is current, the bubble is placed anew on each late tick.
 */
#include "game/core/map/MapEntranceNPCBubble.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibRay.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void MapEntranceNPCBubble::AddListeners() {
    GameView::AddListeners();
    EntranceShowNPCBubbleSignal->AddListener(this, &MapEntranceNPCBubble::OnEntranceShowNPCBubble);
    EntranceHideNPCBubbleSignal->AddListener(this, &MapEntranceNPCBubble::OnEntranceHideNPCBubble);
    EntranceExitedSignal->AddListener(this, &MapEntranceNPCBubble::OnEntranceExited);
    EntranceWillEnterSignal->AddListener(this, &MapEntranceNPCBubble::OnEntranceWillEnter);
    ReturnedFromReplaySignal->AddListener(this, &MapEntranceNPCBubble::OnReturnedFromReplay);
}

void MapEntranceNPCBubble::RemoveListeners() {
    EntranceShowNPCBubbleSignal->RemoveListeners(this);
    EntranceHideNPCBubbleSignal->RemoveListeners(this);
    EntranceExitedSignal->RemoveListeners(this);
    EntranceWillEnterSignal->RemoveListeners(this);
    ReturnedFromReplaySignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapEntranceNPCBubble::OnEntranceShowNPCBubble(MapEntranceId id) {
    // The flag holds the idle clock where it is, so that an idle turn cannot replace or end the
    // requested bubble.
    _isSpecialShowing = true;
    ShowNPCBubble(id);
}

void MapEntranceNPCBubble::OnEntranceHideNPCBubble() {
    _isSpecialShowing = false;
    HideNPCBubble();
}

void MapEntranceNPCBubble::OnEntranceExited(MapEntranceId /*id*/) { EnableIdleShow(); }

void MapEntranceNPCBubble::OnReturnedFromReplay() { EnableIdleShow(); }

void MapEntranceNPCBubble::EnableIdleShow() {
    _idleShowEnabled = true;
    // A fresh wait comes first, so with the default range the bubble does not pop up until 4 to 6
    // seconds after the exit.
    _idleRemainingTime = RandomIdleInterval();
}

void MapEntranceNPCBubble::OnEntranceWillEnter(MapEntranceId /*id*/) {
    // The idle state is reset along with the hiding, so that the next exit begins with a wait and
    // not in the middle of a showing.
    _isIdleShowing = false;
    _idleRemainingTime = RandomIdleInterval();
    HideNPCBubble();
    _idleShowEnabled = false;
}

float MapEntranceNPCBubble::RandomIdleInterval() const {
    return eng::Random::Range(_idleShowIntervalRange.x, _idleShowIntervalRange.y);
}

void MapEntranceNPCBubble::ShowNPCBubble(MapEntranceId id) {
    const MapEntranceControl* control =
        EntranceControlModule ? EntranceControlModule->Control() : nullptr;
    MapEntranceBase* entrance = control ? control->GetEntrance(id) : nullptr;
    // Leaving before the hide below keeps a bubble that is already up when the new id has no
    // entrance or figure.
    if (!entrance || !entrance->NPC()) return;
    // The former figure's outline must go off while _currEntrance still points to its entrance.
    HideNPCBubble();
    _currEntrance = entrance;
    InitShowFollow();
    entrance->NPC()->EnableHighlight(true);
    // Placed before it is shown, so that it does not appear at the last figure's spot.
    UpdateShowUIPos();
    if (_entity) _entity->Show();
    kit::QuibAudio::PlaySound(BUBBLE_SOUND);
}

void MapEntranceNPCBubble::HideNPCBubble() {
    if (!_currEntrance) return;
    if (MapEntranceNPC* npc = _currEntrance->NPC()) npc->EnableHighlight(false);
    if (_entity) _entity->Hide();
    _currEntrance = nullptr;
}

void MapEntranceNPCBubble::InitShowFollow() {
    MapEntranceNPC* npc = _currEntrance->NPC();
    const eng::Animator* animator = npc->MainAnimator();
    const eng::Transform* bone =
        animator ? animator->GetTransform().Find(_showFollowBonePath) : nullptr;
    if (bone) {
        _showFollowTrans = bone->Owner();
        _showFollowOffset = _showFollowBoneOffset;
        return;
    }
    // Without a head the bubble stands over the top of the figure's trigger box.
    _showFollowTrans = npc->Owner();
    // A box centred at height 0.9 and 1.8 tall puts the top at 1.8. Without a trigger the height
    // is 0 and the point is the figure's own position.
    eng::Vector3 top = npc->CenterPos();
    top.y += npc->Height() / 2;
    top.x += _showFollowBoneOffset.x;
    _showFollowOffset = npc->GetTransform().InverseTransformPoint(top);
}

void MapEntranceNPCBubble::FindCameras() {
    // The cameras are looked up once, at the first placing, and kept for later ones.
    if (camerasFound_) return;
    camerasFound_ = true;
    _mainCamera = kit::QuibMainHolder::MainCamera();
    // On an overlay canvas there is no UI camera: the bubble goes to the screen point itself.
    eng::Camera* ui = Owner()->GetComponentInParent<eng::Camera>();
    const eng::Canvas* canvas = eng::Canvas::RootOf(*Owner());
    _uiCamera = ui ? ui : canvas ? canvas->EventCamera() : nullptr;
}

void MapEntranceNPCBubble::UpdateShowUIPos() {
    if (!_showFollowTrans) return;
    FindCameras();
    if (!_mainCamera) return;
    // The offset is turned with the camera, so it runs along the view's axes whichever way the
    // followed object faces.
    const eng::Vector3 world = _showFollowTrans->GetTransform().Position() +
                               _mainCamera->GetTransform().Rotation() * _showFollowOffset;
    eng::Vector3 pos = kit::QuibRay::ConvertToUIPos(world, *_mainCamera, _uiCamera.Get());
    // Laid out first, so that the canvas' layout does not put it back where it is anchored.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(*Owner())) canvas->Layout();
    eng::Transform& own = GetTransform();
    // The bubble keeps its own depth; the converted point supplies x and y.
    pos.z = own.Position().z;
    own.SetPosition(pos);
}

void MapEntranceNPCBubble::LateTick() {
    if (_currEntrance) UpdateShowUIPos();
    IdleShowUpdate();
}

void MapEntranceNPCBubble::IdleShowUpdate() {
    if (!_idleShowEnabled || _isSpecialShowing) return;
    // One clock times both the wait and the showing. The tick that uses up the time still returns,
    // and the change comes on the next one: 0.01 s left and a 0.02 s frame give -0.01, then the
    // switch.
    if (_idleRemainingTime > 0) {
        _idleRemainingTime -= eng::Time::FrameTime();
        return;
    }
    if (_isIdleShowing) {
        IdleShowEnd();
    } else {
        IdleShowStart();
    }
}

void MapEntranceNPCBubble::IdleShowStart() {
    // State and time are set before the attempt, so an entrance that cannot be shown uses up its 5
    // seconds unseen instead of being retried on each tick.
    _isIdleShowing = true;
    _idleRemainingTime = _idleShowTime;
    // An empty list leaves the bubble hidden while the idle clock runs.
    if (_idleEntranceIds.empty()) return;
    // The index must stay below the size: the five default ids allow 0 to 4.
    const int index = eng::Random::Range(0, static_cast<int>(_idleEntranceIds.size()));
    ShowNPCBubble(_idleEntranceIds[static_cast<std::size_t>(index)]);
}

void MapEntranceNPCBubble::IdleShowEnd() {
    _isIdleShowing = false;
    // The next wait is drawn anew, so the pauses between showings vary.
    _idleRemainingTime = RandomIdleInterval();
    HideNPCBubble();
}

void MapEntranceNPCBubble::OnPointerClick(const eng::PointerEvent& /*event*/) {
    if (!_currEntrance) return;
    kit::QuibAudio::PlaySound(BUBBLE_SOUND);
    // The click leaves the bubble up; OnEntranceWillEnter takes it down once an entrance is about
    // to be entered.
    EntranceHittedSignal->Dispatch(_currEntrance->EntranceId());
}

}  // namespace game
