/*
 * Holds the map's camera rig, its base panels and its queue of sub-flows, and links them through
 * injected signals. Gestures reach the rig through MoveCamera and ZoomCamera, which turn pixels
 * into world units with two ratios worked out once at registration. The queue and the movement's
 * enabled flag are the state that the handlers share: the first blocks entrances, the second
 * blocks drags and pinches. Code that locks the camera must see to it that StartGamePlay or
 * EnableCameraMovement is reached later.
 */
#pragma once
// The map scene's manager. It pans and zooms the camera rig by drags and pinches, hands taps on
// scene elements to the entrances, and after each return from an entrance runs the map's
// sub-flows (first-run prompts, the after-show queue, the first-run photo prompt) one after
// another before the player gets the camera. The camera pose is recorded before an entrance or
// the season popup covers the map, and restored when the map comes back.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDTypes.h"
#include "kit/touch/TouchPriorityControl.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "platform/gesture/GestureRecords.h"
#include "platform/vcam/Brain.h"

namespace game {

class MapSceneManager : public GameGenericSceneBase {
public:
    // Layer 2 (IgnoreRaycast) is never hit by taps.
    static constexpr int kTapLayerMask = ~(1 << 2);

    eng::Ref<game::CinemaSwitchControl> CinemaSwitchControl;
    eng::Ref<kit::TouchPriorityControl> TouchPriorityControl;
    std::shared_ptr<MapHitSceneElementSignal> HitSceneElementSignal;
    std::shared_ptr<MapSceneEnteredSignal> SceneEnteredSignal;
    std::shared_ptr<MapSceneReturnedFromReplaySignal> SceneReturnedFromReplaySignal;
    std::shared_ptr<MapEntranceHittedSignal> EntranceHittedSignal;
    std::shared_ptr<MapEntranceStartupSignal> EntranceStartupSignal;
    std::shared_ptr<MapEntranceWillEnterSignal> EntranceWillEnterSignal;
    std::shared_ptr<MapEntranceExitedSignal> EntranceExitedSignal;
    std::shared_ptr<MapRecordCameraInfoSignal> RecordCameraInfoSignal;
    // The flow signals come in pairs: this class sends the start and waits for the end. A listener
    // that takes a start must see that the matching end is sent, or the queue stops there and the
    // camera stays locked.
    std::shared_ptr<game::FTUEStartSceneFlowSignal> FTUEStartSceneFlowSignal;
    std::shared_ptr<game::FTUESceneFlowEndedSignal> FTUESceneFlowEndedSignal;
    std::shared_ptr<game::FTUEStartEndShowFlowSignal> FTUEStartEndShowFlowSignal;
    std::shared_ptr<game::FTUEEndShowFlowEndedSignal> FTUEEndShowFlowEndedSignal;
    std::shared_ptr<MapEndShowStartFlowSignal> EndShowStartFlowSignal;
    std::shared_ptr<MapEndShowFlowEndedSignal> EndShowFlowEndedSignal;

    template <class V>
    void Fields(V& v) {
        // Only the set-up values are visited. The two ratios and the queue are left out because
        // they are worked out at run time.
        GameGenericSceneBase::Fields(v);
        v("_cameraEntity", _cameraEntity);
        v("_basePanels", _basePanels);
        v("_cameraMovement", _cameraMovement);
        v("_cameraLookRange", _cameraLookRange);
        v("_cameraNearDistance", _cameraNearDistance);
        v("_cameraStandardDistance", _cameraStandardDistance);
    }
    template <class I>
    void Inject(I& in) {
        GameGenericSceneBase::Inject(in);
        // These go through the plain call, not Optional as in MapRankButton. The signals are used
        // without a null test, so they must be filled before AddListeners runs.
        in(CinemaSwitchControl);
        in(TouchPriorityControl);
        in(HitSceneElementSignal);
        in(SceneEnteredSignal);
        in(SceneReturnedFromReplaySignal);
        in(EntranceHittedSignal);
        in(EntranceStartupSignal);
        in(EntranceWillEnterSignal);
        in(EntranceExitedSignal);
        in(RecordCameraInfoSignal);
        in(FTUEStartSceneFlowSignal);
        in(FTUESceneFlowEndedSignal);
        in(FTUEStartEndShowFlowSignal);
        in(FTUEEndShowFlowEndedSignal);
        in(EndShowStartFlowSignal);
        in(EndShowFlowEndedSignal);
    }

    // These are owned by the world; null once gone.
    vcam::Brain* CameraEntity() const { return _cameraEntity.Get(); }
    ObjectViewportMovement* CameraMovement() const { return _cameraMovement.Get(); }
    bool IsCameraMoveEnabled() const { return _cameraMovement && _cameraMovement->Enabled(); }
    // True from the moment the queue is filled, even before its first flow has started, so
    // entrances are already blocked by then.
    bool HasInProgressSubSlow() const { return _pendingSubFlows && !_pendingSubFlows->empty(); }
    float CameraMoveRatio() const { return _cameraMoveRatio; }
    float CameraZoomRatio() const { return _cameraZoomRatio; }

    void OnStarted() override;
    void MoveCamera(float pixelDelta);
    void ZoomCamera(float pixelDelta);
    void EnableCameraMovement(bool enable);
    void ShowBasePanel();
    void HideBasePanel();

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnLoadingFinished() override;
    bool OnBackButtonPress() override;
    void OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                   kit::QuibUIButtonID buttonID) override;

private:
    using SubFlows = std::map<GLDMapSubFlowId, std::function<void()>>;

    void InitGlobals();
    void InitCameraMovement();
    void InitTouchs();
    void CleanTouchs();
    void OnSceneTap(const gest::TapGesture& gesture);
    void OnSceneDrag(const gest::DragGesture& gesture);
    void OnScenePinch(const gest::PinchGesture& gesture);
    void SceneEnter();
    void StartGamePlay();
    bool StartSubFlow();
    // None queues the full set; another id leaves out the flows whose ids are lower.
    void InitSubFlow(GLDMapSubFlowId inProgressSubFlowId);
    void StartSubFlowSignal(GLDMapSubFlowId id, ioc::Signal<>& signal);
    void OnSubFlowEnded(GLDMapSubFlowId subFlowId);
    void OnEntranceHitted(MapEntranceId id);
    void OnEntranceExited(MapEntranceId id);
    void OnEntranceWillEnter(MapEntranceId id);
    void OnReturnedFromReplay();
    void RecordCameraInfo();
    void ResumeCameraInfo();

    eng::Ref<vcam::Brain> _cameraEntity;
    std::vector<eng::Ref<kit::QuibTweenShowOrHide>> _basePanels;
    eng::Ref<ObjectViewportMovement> _cameraMovement;
    // Left and right limits as offsets from the rig's x at set-up, before the view's half width is
    // taken off.
    eng::Vector2 _cameraLookRange{-3, 3};
    // Serves both as the upper end of the rig's z range and as the distance at which the x range
    // is narrowed.
    float _cameraNearDistance = 2.4f;
    // The distance at which a drag keeps the scene level with the finger; nearer or farther
    // objects appear to slide faster or slower.
    float _cameraStandardDistance = 7;
    // World units per pixel. InitCameraMovement overwrites both ratios; after a failed set-up
    // these defaults remain, but the movement is disabled.
    float _cameraMoveRatio = 0.025f;
    float _cameraZoomRatio = 0.08f;
    // Unset until the first InitSubFlow. HasInProgressSubSlow treats unset and empty alike, so
    // test with it before taking begin().
    std::optional<SubFlows> _pendingSubFlows;
};

}  // namespace game
