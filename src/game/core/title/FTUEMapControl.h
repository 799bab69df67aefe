#pragma once
// The map's first-time prompts. The map's first-time sub-flow prompts the dress-up entrance while
// its step is open, then the contest's; the after-show one prompts the photo entrance until its
// step is done. A prompt glides the camera sideways until the figure is in view, shows the tap
// hint over it, plays its invitation pose and its bubble; a tap on that figure starts the
// entrance. With nothing left to prompt, or no entrance to prompt, the sub-flow ends.
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameTypes.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/map/MapEntranceBase.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/screens/QuibSceneModuleBase.h"
#include "presentation/views/GameView.h"

namespace game {

class MapSceneManager;

class FTUEMapControl : public presentation::GameView {
public:
    static constexpr float kGuideDelay = 0.3f;
    static constexpr float kMoveTime = 0.8f;

    eng::Ref<kit::QuibSceneModuleBase> SceneModuleBase;
    std::shared_ptr<FTUEStartSceneFlowSignal> StartSceneFlowSignal;
    std::shared_ptr<FTUESceneFlowEndedSignal> SceneFlowEndedSignal;
    std::shared_ptr<FTUEStartEndShowFlowSignal> StartEndShowFlowSignal;
    std::shared_ptr<FTUEEndShowFlowEndedSignal> EndShowFlowEndedSignal;
    eng::Ref<game::GLDControl> GLDControl;
    std::shared_ptr<MapEntranceHittedSignal> EntranceHittedSignal;
    std::shared_ptr<MapEntranceStartupSignal> EntranceStartupSignal;
    eng::Ref<MapEntranceControlModule> EntranceControlModule;
    std::shared_ptr<MapEntranceShowNPCBubbleSignal> EntranceShowNPCBubbleSignal;
    std::shared_ptr<MapEntranceHideNPCBubbleSignal> EntranceHideNPCBubbleSignal;

    template <class V>
    void Fields(V& v) {
        v("_guideParent", _guideParent);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(SceneModuleBase);
        in(StartSceneFlowSignal);
        in(SceneFlowEndedSignal);
        in(StartEndShowFlowSignal);
        in(EndShowFlowEndedSignal);
        in(GLDControl);
        in(EntranceHittedSignal);
        in(EntranceStartupSignal);
        in.Optional(EntranceControlModule);
        in(EntranceShowNPCBubbleSignal);
        in(EntranceHideNPCBubbleSignal);
    }

    // These are owned by the world; null once gone.
    MapEntranceBase* PromptedEntrance() const { return _promptedEntrance.Get(); }
    SimpleClickGuide* Guide() const { return _guide.Get(); }
    // Glides the camera rig sideways until the point is in view, then runs the action.
    void MoveCameraToLookPoint(eng::Vector3 lookPoint, std::function<void()> endAction);
    // The UI position over a world position: the origin when a camera is missing.
    eng::Vector3 GetUIPos(eng::Vector3 worldPosition);
    // The three are owned by the world, found once and kept as Refs; null once gone.
    eng::Camera* MainCamera();
    eng::Camera* UICamera();
    ObjectViewportMovement* CameraMovement();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnStartSceneFlow() { StartSceneFlow(); }
    void OnStartEndShowFlow() { StartEndShowFlow(); }
    void StartSceneFlow();
    void StartEndShowFlow();
    void EndSceneFlow();
    void EndEndShowFlow();
    // False, warned, when the map has no such entrance.
    [[nodiscard]] bool ShowEntrancePrompt(MapEntranceId entranceId);
    void ShowEntrancePrompt();
    void OnEntranceHitted(MapEntranceId entranceId);
    void EnterPromptedEntrance();
    void StartupEntrance(MapEntranceId entranceId);
    void ShowTouchPrompt(eng::Vector3 position);
    void HideTouchPrompt();
    // The module's scene manager when it is the map's.
    // Owned by the world, as the scene module's component; ask again rather than keep it.
    MapSceneManager* MapManager() const;

    eng::Ref<eng::UiRect> _guideParent;
    eng::Ref<SimpleClickGuide> _guide;
    eng::Ref<eng::Camera> _mainCamera;
    eng::Ref<eng::Camera> _uiCamera;
    eng::Ref<MapEntranceBase> _promptedEntrance;
    eng::Ref<ObjectViewportMovement> _cameraMovement;
};

}  // namespace game
