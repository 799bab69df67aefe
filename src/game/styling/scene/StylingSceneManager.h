#pragma once
// The manager of the styling scene: finds the station's record by the scene id, shows its
// background, poses the anchors, builds the station's module, starts the star progress, shows
// the shared controls when the station plays and the complete button when its final star has
// arrived, and on Complete (201) or Back (200) lets the station end and returns to the map.
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/SceneBgCanvas.h"
#include "game/core/map/MapStylingCompleteButton.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/styling/scene/StylingSceneConfigData.h"
#include "kit/ui/QuibTweenShowOrHide.h"

namespace game {

class StylingSceneManager : public GameGenericSceneBase {
public:
    const StylingSceneData* sceneData = nullptr;  // a row of SceneConfigData, which this keeps
    std::shared_ptr<StylingSceneConfigData> SceneConfigData;
    eng::Ref<MapStylingModuleBase> module;
    eng::Ref<eng::SceneObject> rolePoint;
    eng::Ref<eng::SceneObject> cameraPoint;
    eng::Ref<eng::UiRect> uiPoint;
    std::shared_ptr<StylingProgressInitSignal> ProgressInitSignal;
    std::shared_ptr<StylingProgresssCompletedSignal> ProgresssCompletedSignal;
    std::shared_ptr<StylingProgresssCleanSignal> ProgresssCleanSignal;
    eng::Ref<SceneBgCanvas> bgCanvas;
    eng::Ref<kit::QuibTweenShowOrHide> commonPanel;
    eng::Ref<MapStylingCompleteButton> completeButton;

    template <class V>
    void Fields(V& v) {
        GameGenericSceneBase::Fields(v);
        v("rolePoint", rolePoint);
        v("cameraPoint", cameraPoint);
        v("uiPoint", uiPoint);
        v("bgCanvas", bgCanvas);
        v("commonPanel", commonPanel);
        v("completeButton", completeButton);
    }
    template <class I>
    void Inject(I& in) {
        GameGenericSceneBase::Inject(in);
        in.Optional(SceneConfigData);
        in(ProgressInitSignal);
        in(ProgresssCompletedSignal);
        in(ProgresssCleanSignal);
    }

    void OnStarted() override;
    void Clear() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnLoadingFinished() override;
    void OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                   kit::QuibUIButtonID buttonID) override;
    void EnterNextScene() override;

private:
    bool InitData();
    void CleanData();
    void InitBg();
    void ShowBg(const std::string& assetPath, float distance);
    void HideBg();
    void InitModule();
    void InitCommonPoints();
    void OnCurrModuleInited();
    void AdjustCommonPanelArea(float edgeWidth);
    void InitProgress();
    void PlayModule();
    void ShowCommonPanel();
    void HideCommonPanel();
    void EndModule(bool complete);
    void CleanModule();
    void OnProgresssCompleted(const GLDStylingType& type);
    // Owned by the world, as the UI canvas's rect; found once and kept as a Ref.
    eng::UiRect* UICanvasTrans();

    eng::Ref<eng::UiRect> uiCanvasTrans_;
    bool sceneDataBound_ = false;
};

}  // namespace game
