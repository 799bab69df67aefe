/*
 * Drives the shoot camera with two independent motions. Tick turns it toward the bone held in
 * neck, while a routine moves its local position, either drifting or moving in to a pose. MoveIn
 * replaces the running routine, and MoveInAction hands over to the drift when it is done.
 * m_MoveCoroutine holds whichever routine is current, so it must be updated whenever one starts.
 */
#include "game/styling/covershoot/CoverShootCameraControl.h"

#include <iterator>

#include "engine/QuaternionSlerp.h"
#include "foundation/tree/TransformExtensions.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/tools/QBAction.h"

namespace game {

namespace {

// The look-at bones of the move-in, by index.
const char* const kFlowBones[] = {"Bip001 Spine", "Bip001 Spine1", "Bip001 Neck"};

// One loop of the drift: back and forth around the point the first step reaches.
constexpr eng::Vector3 kDriftLoop[] = {{-1, 1, -1}, {-1, -1, -1}, {1, -1, 1},
                                       {1, 1, 1},   {-1, 0, -1},  {1, 0, 1}};
constexpr eng::Vector3 kDriftFirst{1, 0, 1};

}  // namespace

void CoverShootCameraControl::OnStarted() {
    GameView::OnStarted();
    // The poses are local to the parent, so parent and camera are both placed before the drift
    // starts from there.
    InitCamarePos();
    setPos(0);
    m_MoveCoroutine = StartRoutine(showCameraAni());
}

void CoverShootCameraControl::InitCamarePos() {
    if (!_cameraParent || !GlobalData) return;
    eng::Transform& parent = _cameraParent->GetTransform();
    switch (GlobalData->CurShootType) {
        case CoverShootType::Fans:
            parent.SetLocalEulerAngles({0, 180, 0});
            parent.SetLocalPosition({4.66f, 0, 4.21f});
            break;
        case CoverShootType::Judges:
            parent.SetLocalEulerAngles({0, -170, 0});
            parent.SetLocalPosition({0, 0, 5.2f});
            break;
        // Other shoot types reset only the angles; the parent keeps the position it already has.
        default:
            parent.SetLocalEulerAngles({0, 0, 0});
            break;
    }
}

// The two lists are checked separately: an index found in only one of them sets only that part.
void CoverShootCameraControl::setPos(int index) {
    eng::Transform& transform = GetTransform();
    if (index >= 0 && static_cast<size_t>(index) < m_CameraPos.size())
        transform.SetLocalPosition(m_CameraPos[static_cast<size_t>(index)]);
    if (index >= 0 && static_cast<size_t>(index) < m_CameraAngel.size())
        transform.SetLocalEulerAngles(m_CameraAngel[static_cast<size_t>(index)]);
}

void CoverShootCameraControl::Tick() {
    if (!_canMove) return;
    // Runs when no centre is set yet or the former one is gone: the current role is taken and its
    // spine looked for.
    if (!_centerTransform && CenterOrRole()) FindBone(kSpineBone);
    if (!neck) return;
    eng::Transform& transform = GetTransform();
    const eng::Quaternion toward =
        eng::Quaternion::LookRotation(neck->GetTransform().Position() - transform.Position());
    // Each frame closes 0.05 of the remaining angle: 40 degrees off turns 2, then 1.9 of the 38
    // left, so the turn eases out.
    transform.SetRotation(eng::Slerp(transform.Rotation(), toward, kLookWeight));
}

void CoverShootCameraControl::SetTempCenterRole(eng::SceneObject* target) {
    _centerTransform = target;
    FindBone(kSpineBone);
}

void CoverShootCameraControl::MoveIn(int index) {
    if (!m_MoveCoroutine.IsEmpty()) StopRoutine(m_MoveCoroutine);
    SetFlowBone(index);
    // Kept like the drift, so that a second move-in stops this one before it can start a drift
    // of its own beside the second's.
    m_MoveCoroutine = StartRoutine(MoveInAction(index));
}

void CoverShootCameraControl::SetFlowBone(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kFlowBones))) return;
    // Fills an empty centre first, since FindBone searches only below it.
    CenterOrRole();
    FindBone(kFlowBones[index]);
}

eng::SceneObject* CoverShootCameraControl::CenterOrRole() {
    if (!_centerTransform && roleControl && roleControl->CurRole())
        _centerTransform = roleControl->CurRole()->Owner();
    return _centerTransform.Get();
}

void CoverShootCameraControl::FindBone(const char* name) {
    // Cleared before the search, so a bone that isn't found leaves no target and Tick stops
    // turning instead of following the old one.
    neck.Reset();
    if (!_centerTransform) return;
    if (eng::Transform* bone =
            foundation::TransformExtensions::FindNode(_centerTransform->GetTransform(), name, true))
        neck = bone->Owner();
}

// Each offset counts from where the camera is now, with one linear move per axis over the same
// time, which together make a straight line.
void CoverShootCameraControl::Drift(eng::Vector3 offset) {
    eng::SceneObject& camera = *Owner();
    const eng::Vector3 at = GetTransform().LocalPosition();
    kit::QBAction::MoveLocalX(camera, at.x + offset.x, kDriftSeconds, tween::Ease::Linear);
    kit::QBAction::MoveLocalY(camera, at.y + offset.y, kDriftSeconds, tween::Ease::Linear);
    kit::QBAction::MoveLocalZ(camera, at.z + offset.z, kDriftSeconds, tween::Ease::Linear);
}

eng::Routine CoverShootCameraControl::showCameraAni() {
    if (!_canMove) co_return;
    // movescale is read once, as the drift starts: 0.5 makes each step 0.25 units per axis, 0.25
    // makes it 0.125.
    const float h = 0.5f * movescale;
    Drift(kDriftFirst * h);
    co_yield eng::Seconds{kDriftSeconds};
    for (;;) {
        // The six steps add up to zero on each axis, so a pass leads back to its start and the
        // camera doesn't wander off.
        for (const eng::Vector3& step : kDriftLoop) {
            Drift(step * h);
            co_yield eng::Seconds{kDriftSeconds};
        }
    }
}

eng::Routine CoverShootCameraControl::MoveInAction(int index) {
    movescale = index == 0 ? 0.5f : 0.25f;
    const float seconds = index == 1 ? 1.2f : 0.8f;
    // Stopping the drift routine doesn't end the moves it already began; they are stopped here so
    // that they don't pull against the move-in.
    kit::QBAction::Stop(*Owner());
    if (index >= 0 && static_cast<size_t>(index) < m_CameraPos.size())
        kit::QBAction::MoveLocal(*Owner(), m_CameraPos[static_cast<size_t>(index)], seconds,
                                 tween::Ease::InOutSine);
    // Waits as long as the move takes, so the drift starts from the pose reached. An index without
    // a pose still waits and then drifts.
    co_yield eng::Seconds{seconds};
    m_MoveCoroutine = StartRoutine(showCameraAni());
}

}  // namespace game
