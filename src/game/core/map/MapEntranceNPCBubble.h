#pragma once
// The speech bubble over an entrance figure. Shown on request until a hide request, or, when
// nothing is requested, over a random styling or photo figure for a few seconds at a time between
// the exit blend and the next entrance start. Its figure is outlined while it is up; a click on it
// counts as a tap on the figure.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/map/MapEntranceBase.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSignals.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "presentation/views/GameView.h"

namespace game {

class MapEntranceControlModule;

class MapEntranceNPCBubble : public presentation::GameView, public eng::PointerClickHandler {
public:
    static constexpr const char* BUBBLE_SOUND = "button_click_14";

    std::shared_ptr<MapEntranceShowNPCBubbleSignal> EntranceShowNPCBubbleSignal;
    std::shared_ptr<MapEntranceHideNPCBubbleSignal> EntranceHideNPCBubbleSignal;
    std::shared_ptr<MapEntranceHittedSignal> EntranceHittedSignal;
    eng::Ref<MapEntranceControlModule> EntranceControlModule;
    std::shared_ptr<MapEntranceExitedSignal> EntranceExitedSignal;
    std::shared_ptr<MapEntranceWillEnterSignal> EntranceWillEnterSignal;
    std::shared_ptr<MapSceneReturnedFromReplaySignal> ReturnedFromReplaySignal;

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
        v("_showFollowBonePath", _showFollowBonePath);
        v("_showFollowBoneOffset", _showFollowBoneOffset);
        v("_idleEntranceIds", _idleEntranceIds);
        v("_idleShowTime", _idleShowTime);
        v("_idleShowIntervalRange", _idleShowIntervalRange);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(EntranceShowNPCBubbleSignal);
        in(EntranceHideNPCBubbleSignal);
        in(EntranceHittedSignal);
        in(EntranceControlModule);
        in(EntranceExitedSignal);
        in(EntranceWillEnterSignal);
        in(ReturnedFromReplaySignal);
    }

    // These are owned by the world; null once gone.
    MapEntranceBase* CurrEntrance() const { return _currEntrance.Get(); }
    const eng::SceneObject* ShowFollowTrans() const { return _showFollowTrans.Get(); }
    eng::Vector3 ShowFollowOffset() const { return _showFollowOffset; }
    bool IsSpecialShowing() const { return _isSpecialShowing; }
    bool IsIdleShowEnabled() const { return _idleShowEnabled; }
    bool IsIdleShowing() const { return _isIdleShowing; }
    float IdleRemainingTime() const { return _idleRemainingTime; }

    void ShowNPCBubble(MapEntranceId id);
    void HideNPCBubble();
    void LateTick() override;
    void OnPointerClick(const eng::PointerEvent& event) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnEntranceShowNPCBubble(MapEntranceId id);
    void OnEntranceHideNPCBubble();
    void OnEntranceExited(MapEntranceId id);
    void OnEntranceWillEnter(MapEntranceId id);
    void OnReturnedFromReplay();
    void EnableIdleShow();
    void InitShowFollow();
    void UpdateShowUIPos();
    void IdleShowUpdate();
    void IdleShowStart();
    void IdleShowEnd();
    float RandomIdleInterval() const;
    void FindCameras();

    eng::Ref<kit::QuibTweenShowOrHide> _entity;
    bool _isSpecialShowing = false;
    std::string _showFollowBonePath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 "
        "Neck1/Bip001 Head";
    eng::Vector3 _showFollowBoneOffset{0.15f, 0.1f, 0};
    eng::Ref<MapEntranceBase> _currEntrance;
    // The object whose transform is followed.
    eng::Ref<eng::SceneObject> _showFollowTrans;
    eng::Vector3 _showFollowOffset;
    eng::Ref<eng::Camera> _mainCamera;
    eng::Ref<eng::Camera> _uiCamera;
    bool camerasFound_ = false;
    std::vector<MapEntranceId> _idleEntranceIds{MapEntranceId::Dressup, MapEntranceId::Makeup,
                                                MapEntranceId::Hair, MapEntranceId::Clinic,
                                                MapEntranceId::Photo};
    float _idleShowTime = 5;
    eng::Vector2 _idleShowIntervalRange{4, 6};
    bool _idleShowEnabled = false;
    float _idleRemainingTime = 0;
    bool _isIdleShowing = false;
};

}  // namespace game
