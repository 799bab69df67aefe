#pragma once
// Runs one cover shoot in the scene "CoverShoot": the stage of the chosen shoot type, three shots
// through the shot frames, then the photo choice, the sticker editor, the upload screen and the
// preview, and back to the map, deleting the shot files the player did not save to the album.
// The device back key (through the back-key service, so a switch in progress and the popups
// above come first) and the back button leave at once, except while the photo contest is still
// deciding: leaving then would leave its elimination unsettled.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/covershoot/CSFansTypeControl.h"
#include "game/styling/covershoot/CSJudgeControl.h"
#include "game/styling/covershoot/CSReplayControl.h"
#include "game/styling/covershoot/CoverShootCameraControl.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/services/ServiceRef.h"
#include "kit/core/KitSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/shots/SaveImageSignal.h"
#include "presentation/views/GameView.h"

namespace game {

class CoverShootSceneControl : public presentation::GameView, public kernel::IBackButtonListener {
public:
    static constexpr const char* kShotKey = "takePhoto";
    static constexpr const char* kSureSelectKey = "SureSelect";
    static constexpr const char* kStickerNextKey = "btnStickerNext";
    static constexpr const char* kUploadingNextId = "uploadingNext";
    static constexpr const char* kPreviewNextId = "PreviewNext";
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.8f;

    std::shared_ptr<kit::SaveImageSignal> m_SavePhotoSingal;
    eng::Ref<role::QuibRoleControl> RoleControl;
    std::shared_ptr<kit::QuibUIButtonClickSignal> ButtonClickSignal;
    std::shared_ptr<kit::QuibUIButtonTriggerClickSignal> ButtonTriggerClickSignal;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::shared_ptr<GameRoleModule> gameRoleModule;
    eng::Ref<GLDControl> m_GLDConrol;
    std::shared_ptr<CoverShootData> coverShootData;
    kernel::ServiceRef<kernel::IBackButtonService> backButtonService;

    eng::Ref<role::QuibRoleEntity> _curRole;
    eng::Ref<CoverShootPhotoView> m_CurShootView;
    eng::Ref<CoverShootCameraControl> m_CameraControl;
    std::map<CoverPhotoID, eng::Ref<CoverShootPhotoView>> m_ShotViewDict;
    eng::Ref<CSFansTypeControl> _csFansTypeControl;
    eng::Ref<CSJudgeControl> _csJudgeControl;
    eng::Ref<CSReplayControl> _csReplay;
    eng::Ref<eng::SceneObject> _curUIPrefab;
    eng::Ref<eng::Image> _panelBg;
    eng::Ref<eng::SceneObject> _uiParent;
    eng::Ref<eng::Image> m_Camera_White;
    eng::Ref<eng::SceneObject> m_CameraEffect;
    eng::Ref<eng::SceneObject> m_ShotButton;
    eng::Ref<eng::Text> _shotCounter;
    eng::Ref<eng::SceneObject> _typeJudgesPos;
    float _roleOriginShadowY = 0;
    std::vector<eng::Ref<eng::SceneObject>> _3DSceneObject;

    template <class V>
    void Fields(V& v) {
        v("_panelBg", _panelBg);
        v("_uiParent", _uiParent);
        v("m_Camera_White", m_Camera_White);
        v("m_CameraEffect", m_CameraEffect);
        v("m_ShotButton", m_ShotButton);
        v("_shotCounter", _shotCounter);
        v("_typeJudgesPos", _typeJudgesPos);
        v("_roleOriginShadowY", _roleOriginShadowY);
        v("_3DSceneObject", _3DSceneObject);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_SavePhotoSingal);
        in(RoleControl);
        in(ButtonClickSignal);
        in(ButtonTriggerClickSignal);
        in(GlobalData);
        in(gameRoleModule);
        in(m_GLDConrol);
        in(coverShootData);
        in.Optional(backButtonService);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    void SetPos(eng::SceneObject* trans, CoverShootType type);
    void ChangePrefab(CoverShootStep step);
    // Static text; empty for an unknown step.
    static const char* GetPrefabName(CoverShootStep step);
    void SaveStickerInfos();
    void PlayEnd();
    void Clear();
    void DeleteTempFile();
    void SetSavePath(const std::string& path, const kit::SaveImageEndAction& callback);
    // The photo contest has not yet decided (and saved) its elimination.
    static bool PhotoContestPending();

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Init();
    void CheckType();
    void OnButtonClick(kit::QuibUINormalButton* button);
    void OnButtonTrigger(const kit::QuibUIButtonIDProperty& id);
    eng::Routine PhotoShot();
    // Owned by the world, as one of the shot views kept as Refs; null once gone.
    CoverShootPhotoView* GetNextShootView();
    void MarkShot(CoverPhotoID id);
    void FideIn(eng::Image* image);
    void SceneObjectClean();
    void CleanControl();

    // Touch is off while a shot runs; a back key pressed then leaves once the shot has ended,
    // so that the shot's own end cannot turn touch on in the middle of the switch.
    bool shotRunning_ = false;
    bool leaveAfterShot_ = false;
};

}  // namespace game
