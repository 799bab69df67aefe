/*
 * Drives one station from start to exit. OnStarted looks up the record, then sets up background
 * and module; the module's Play waits for the loading to finish, and its callback brings up the
 * shared panel. The progress side is reached through signals: init goes out once the module is set
 * up, completed comes back and shows the complete button, clean goes out with the module's
 * cleaning. Both exit buttons pass through EndModule, and Clear undoes the setup. The Init steps
 * after InitData use sceneData unchecked, so they run only when it succeeds.
 */
#include "game/styling/scene/StylingSceneManager.h"

#include <string>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibRoot.h"
#include "kit/resources/QuibLoad.h"
#include "meta/RuntimeTypeName.h"

namespace game {

namespace {
using kit::QuibUIButtonID;
}

void StylingSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    if (ProgresssCompletedSignal)
        ProgresssCompletedSignal->AddListener(this, &StylingSceneManager::OnProgresssCompleted);
}

void StylingSceneManager::RemoveListeners() {
    if (ProgresssCompletedSignal)
        ProgresssCompletedSignal->RemoveListener(this, &StylingSceneManager::OnProgresssCompleted);
    GameGenericSceneBase::RemoveListeners();
}

void StylingSceneManager::OnStarted() {
    // The base finishes the loading of a scene opened without the kit's switch itself.
    const bool opensItself = GlobalData && GlobalData->CurSceneID() == kit::QuibSceneID::None;
    GameGenericSceneBase::OnStarted();
    if (InitData()) {
        InitBg();
        InitModule();
    }
    // A switch without a transition reports its end before the scene's first frame: the
    // station then plays now.
    if (!opensItself && !kit::QuibMainHolder::IsSwitchingScene()) OnLoadingFinished();
}

bool StylingSceneManager::InitData() {
    sceneData = SceneConfigData ? SceneConfigData->GetSceneData(m_SceneID) : nullptr;
    if (!sceneData) {
        eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                               "->InitData: can NOT found scene data for styling scene [" +
                               kit::QuibSceneIDName(m_SceneID) + "]");
        return false;
    }
    // A copy, so that station code can hold it past the scene.
    sceneDataBound_ = kit::QuibRoot::BindValue<StylingSceneData>(
                          std::make_shared<StylingSceneData>(*sceneData)) != nullptr;
    return true;
}

void StylingSceneManager::CleanData() {
    // Unbinds only what InitData bound; a second call, or one after a failed lookup, does nothing.
    if (sceneDataBound_) kit::QuibRoot::Unbind<StylingSceneData>();
    sceneDataBound_ = false;
}

void StylingSceneManager::InitBg() { ShowBg(sceneData->BgAssetPath, sceneData->BgDistance); }

void StylingSceneManager::ShowBg(const std::string& assetPath, float distance) {
    auto sprite = eng::Resources::Load<eng::Sprite>(assetPath);
    if (!sprite || !bgCanvas) return;
    bgCanvas->Owner()->SetActive(true);
    if (eng::Image* image = bgCanvas->BgContentImage()) image->sprite = sprite;
    bgCanvas->SetCameraDistance(distance);
    bgCanvas->Align();
}

void StylingSceneManager::HideBg() {
    if (!bgCanvas) return;
    if (eng::Image* image = bgCanvas->BgContentImage(); image && image->sprite) {
        // The sprite is moved into a local first: the image no longer refers to it when it is
        // unloaded, and the local keeps it alive for the call.
        const auto sprite = std::move(image->sprite);
        image->sprite = nullptr;
        eng::Resources::UnloadAsset(*sprite);
    }
    bgCanvas->Owner()->SetActive(false);
}

void StylingSceneManager::InitModule() {
    if (module) return;
    module = kit::QuibLoad::Instantiate<MapStylingModuleBase>(sceneData->ModuleAssetPath, Owner(),
                                                              kit::QuibLoad::TransStayOption::Non);
    if (!module) {
        // Without a station the shared controls show at once: 200 and the back key still lead to
        // the map.
        ShowCommonPanel();
        eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                               "->InitModule: can NOT load the station module [" +
                               sceneData->ModuleAssetPath + "] of styling scene [" +
                               kit::QuibSceneIDName(m_SceneID) + "]");
        return;
    }
    // The anchors are posed before the module gets them, so its Init already finds them at the
    // station's poses. The module is asked for its edge width only after Init.
    InitCommonPoints();
    module->SetCameraPoint(cameraPoint.Get());
    module->SetRolePoint(rolePoint.Get());
    module->SetUIPoint(uiPoint.Get());
    module->Init({});
    OnCurrModuleInited();
}

void StylingSceneManager::InitCommonPoints() {
    if (cameraPoint) {
        // A record without a camera pose leaves the anchor as the scene placed it; the field of
        // view is set in either case.
        if (sceneData->CameraTransInfo)
            sceneData->CameraTransInfo->ApplyToTransform(cameraPoint->GetTransform());
        if (auto* camera = cameraPoint->GetComponent<eng::Camera>())
            camera->fieldOfView = sceneData->CameraFOV;
    }
    if (rolePoint && sceneData->RoleTransInfo)
        sceneData->RoleTransInfo->ApplyToTransform(rolePoint->GetTransform());
}

void StylingSceneManager::OnCurrModuleInited() {
    AdjustCommonPanelArea(module->UIEdgeRightWidth());
    InitProgress();
}

void StylingSceneManager::AdjustCommonPanelArea(float edgeWidth) {
    eng::UiRect* panel = commonPanel ? eng::UiRect::Of(*commonPanel->Owner()) : nullptr;
    eng::UiRect* canvas = UICanvasTrans();
    if (!panel || !canvas) return;
    // The canvas may not have been laid out yet in the scene's first frame.
    if (auto* layout = canvas->GetComponent<eng::Canvas>()) layout->Layout();
    if (canvas->GetRect().width <= 0) return;
    // The panel gives up a strip on the right as wide as the module's edge: with a canvas 1000
    // wide and an edge of 250, the right anchor goes to 0.75. The width check above keeps this
    // from dividing by zero.
    panel->SetAnchorMax({1 - edgeWidth / canvas->GetRect().width, panel->AnchorMax().y});
}

eng::UiRect* StylingSceneManager::UICanvasTrans() {
    // A canvas is remembered once found; a miss is not, so the next call looks again.
    if (!uiCanvasTrans_ && uiPoint) {
        if (auto* canvas = uiPoint->Owner()->GetComponentInParent<eng::Canvas>())
            uiCanvasTrans_ = eng::UiRect::Of(*canvas->Owner());
    }
    return uiCanvasTrans_.Get();
}

void StylingSceneManager::InitProgress() {
    if (ProgressInitSignal) ProgressInitSignal->Dispatch(sceneData->StylingType);
}

void StylingSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    PlayModule();
}

void StylingSceneManager::PlayModule() {
    // When the module failed to load nothing plays here, and InitModule has already shown the
    // panel.
    if (module) module->Play([this] { ShowCommonPanel(); });
}

void StylingSceneManager::ShowCommonPanel() {
    if (commonPanel) commonPanel->Show();
}

void StylingSceneManager::HideCommonPanel() {
    if (commonPanel) commonPanel->Hide();
    if (completeButton) completeButton->Hide();
}

void StylingSceneManager::OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                                    QuibUIButtonID buttonID) {
    GameGenericSceneBase::OnButtonClickWithButtonId(button, buttonID);
    if (buttonID == QuibUIButtonID::Map_Styling_Complete) EndModule(true);
    if (buttonID == QuibUIButtonID::Map_Styling_Back) EndModule(false);
}

void StylingSceneManager::EndModule(bool complete) {
    if (!sceneData) return;
    // With no module there is no ending to wait for, so either button leaves at once.
    if (!module) {
        EnterNextScene();
        return;
    }
    // The controls are told to hide before End, because End's callback leaves for the map and
    // nothing here delays it.
    HideCommonPanel();
    module->End(complete, [this] { EnterNextScene(); });
}

void StylingSceneManager::EnterNextScene() {
    GameGenericSceneBase::EnterNextScene();
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
}

void StylingSceneManager::OnProgresssCompleted(const GLDStylingType& type) {
    // Completions of other styling types are ignored, so the button appears only for this
    // station's own final star.
    if (!sceneData || type != sceneData->StylingType) return;
    if (completeButton) completeButton->Show();
}

void StylingSceneManager::Clear() {
    // The module goes first, so the bound record is still there for station code during its
    // cleaning; the base is cleared last.
    CleanModule();
    HideBg();
    CleanData();
    GameGenericSceneBase::Clear();
}

void StylingSceneManager::CleanModule() {
    // The clean signal goes out only when there was a module, and not again on a second call, as
    // the Ref is empty by then.
    if (!module) return;
    module->Clean();
    if (ProgresssCleanSignal) ProgresssCleanSignal->Dispatch();
    module.Reset();
}

}  // namespace game
