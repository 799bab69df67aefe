/*
 * Runs the whole shoot, from setting the stage to returning to the map. Each press of the shot
 * button runs PhotoShot, and m_CurShootView remembers which frame was last filled; after the third
 * frame, button events lead through photo choice, sticker editor, upload and preview. Panels
 * replace each other through _curUIPrefab, and the chosen shot and the stickers travel between
 * them in the shared CoverShootData. Init must come before CheckType, which uses the role and the
 * camera control found there. Clear empties the shared record and deletes the temporary files,
 * both in PlayEnd and on destruction.
 */
#include "game/styling/covershoot/CoverShootSceneControl.h"

#include <filesystem>
#include <system_error>

#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "game/contest/photo/PhotoContestControl.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleShadow.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr const char* kMusic = "bgm/quib_pirouel_activities_music";
constexpr const char* kFlashSound = "contest/camera_flash";

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Destroys the whole object that carries the component, not the component alone. An empty
// reference passes through, so CleanControl can call this for all three stages though CheckType
// makes just one.
template <class T>
void DestroyStage(eng::Ref<T>& stage) {
    if (stage) eng::SceneObject::Destroy(stage->Owner());
    stage.Reset();
}

}  // namespace

void CoverShootSceneControl::OnStarted() {
    GameView::OnStarted();
    Init();
    CheckType();
}

void CoverShootSceneControl::AddListeners() {
    GameView::AddListeners();
    if (m_SavePhotoSingal)
        m_SavePhotoSingal->AddListener(this, &CoverShootSceneControl::SetSavePath);
    if (ButtonClickSignal)
        ButtonClickSignal->AddListener(this, &CoverShootSceneControl::OnButtonClick);
    if (ButtonTriggerClickSignal)
        ButtonTriggerClickSignal->AddListener(this, &CoverShootSceneControl::OnButtonTrigger);
    SubscribeToBackButtonEvent();
}

// Undoes AddListeners in reverse, with the base class last; a listener added there needs its
// removal here.
void CoverShootSceneControl::RemoveListeners() {
    UnSubscribeFromBackButtonEvent();
    if (m_SavePhotoSingal) m_SavePhotoSingal->RemoveListeners(this);
    if (ButtonClickSignal) ButtonClickSignal->RemoveListeners(this);
    if (ButtonTriggerClickSignal) ButtonTriggerClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void CoverShootSceneControl::SubscribeToBackButtonEvent() {
    if (backButtonService) backButtonService->AddListener(this);
}

void CoverShootSceneControl::UnSubscribeFromBackButtonEvent() {
    if (backButtonService) backButtonService->RemoveListener(this);
}

bool CoverShootSceneControl::HandleBackButtonPress() {
    // The key is used up either way: nothing below the shoot may take it.
    if (PhotoContestPending()) return true;
    // Must be tested before TouchEnable: touch is off during a shot, so the other order would
    // swallow the press. Here it is remembered, and PhotoShot leaves once the shot is finished.
    if (shotRunning_) {
        leaveAfterShot_ = true;
        return true;
    }
    // Touch is also off while the thumbnails of the photo choice drop in; a press then is used up
    // without effect.
    if (!kit::QuibMainHolder::TouchEnable()) return true;
    // Clear is not called on this way out; OnDestroyed does it.
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
    return true;
}

// A contest that has failed no longer counts, so the player can leave again.
bool CoverShootSceneControl::PhotoContestPending() {
    const auto* contest = eng::World::Current().FindObjectOfType<PhotoContestControl>();
    return contest && !contest->Failed();
}

void CoverShootSceneControl::Init() {
    _curRole = RoleControl ? RoleControl->CurRole() : nullptr;
    if (_panelBg) _panelBg->Owner()->SetActive(false);
    if (_shotCounter) _shotCounter->text = "3";
    m_CameraControl = Owner()->GetComponentInChildren<CoverShootCameraControl>(true);
    // emplace keeps the first view found for a photo id and ignores a second one with the same id.
    // The dictionary must be filled before MarkShot looks up the first frame.
    for (CoverShootPhotoView* view : Owner()->GetComponentsInChildren<CoverShootPhotoView>(true))
        m_ShotViewDict.emplace(view->PhotoID(), view);
    MarkShot(CoverPhotoID::CS_Cover_01);
    kit::QuibAudio::PlayBgMusic(kMusic);
    if (gameRoleModule && gameRoleModule->ContestSaveData().contestMode == ContestMode::Photo &&
        m_GLDConrol)
        m_GLDConrol->ContestUnit().StartShow();
    if (m_GLDConrol && !m_GLDConrol->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Photo))
        m_GLDConrol->FTUEUnit().CompleteStep(GLDFTUEStepId::Photo);
}

// Without GlobalData the shoot falls back to the Fans stage. The camera control ends up disabled
// for every type, but only Judges and Fans put it at its initial position first, and only the
// Judges stage is handed a reference to it.
void CoverShootSceneControl::CheckType() {
    const CoverShootType type = GlobalData ? GlobalData->CurShootType : CoverShootType::Fans;
    using Stay = kit::QuibLoad::TransStayOption;
    switch (type) {
        case CoverShootType::Judges:
            if (m_CameraControl) {
                m_CameraControl->InitCamarePos();
                m_CameraControl->SetEnabled(false);
            }
            _csJudgeControl = kit::QuibLoad::Instantiate<CSJudgeControl>(
                "CSJudgeControl", _typeJudgesPos.Get(), Stay::Non);
            if (_csJudgeControl) _csJudgeControl->CameraControl = m_CameraControl;
            break;
        case CoverShootType::Training:
            _csReplay =
                kit::QuibLoad::Instantiate<CSReplayControl>("CSReplayControl", nullptr, Stay::Non);
            if (m_CameraControl) m_CameraControl->SetEnabled(false);
            break;
        case CoverShootType::Fans:
            if (m_CameraControl) {
                m_CameraControl->InitCamarePos();
                m_CameraControl->SetEnabled(false);
            }
            _csFansTypeControl = kit::QuibLoad::Instantiate<CSFansTypeControl>("CSFansTypeControl",
                                                                               nullptr, Stay::Non);
            break;
    }
    if (_curRole) SetPos(_curRole->Owner(), type);
}

// Only the Judges type moves the role, onto the position and rotation of _typeJudgesPos; for the
// others it stays where it is.
void CoverShootSceneControl::SetPos(eng::SceneObject* trans, CoverShootType type) {
    if (type != CoverShootType::Judges || !trans || !_typeJudgesPos) return;
    const eng::Transform& at = _typeJudgesPos->GetTransform();
    trans->GetTransform().SetPosition(at.Position());
    trans->GetTransform().SetRotation(at.Rotation());
}

void CoverShootSceneControl::OnButtonClick(kit::QuibUINormalButton* button) {
    if (!button) return;
    // A button that uses an id is done here, whatever the id; its key is not looked at.
    if (button->UseButtonID()) {
        if (button->ButtonID() == kit::QuibUIButtonID::Common_Back && !PhotoContestPending())
            PlayEnd();
        return;
    }
    const std::string key = button->ButtonKey();
    if (key == kShotKey) {
        StartRoutine(PhotoShot());
    } else if (key == kSureSelectKey) {
        ChangePrefab(CoverShootStep::FilterSticker);
    } else if (key == kStickerNextKey) {
        ChangePrefab(CoverShootStep::Uploaing);
        // Works after the panel change because the upload step leaves the editor standing, so the
        // sticker views can still be read.
        SaveStickerInfos();
    }
}

void CoverShootSceneControl::OnButtonTrigger(const kit::QuibUIButtonIDProperty& id) {
    // Only ids given through the second slot are handled; one that uses the first is ignored.
    if (id.FirstUsed() || !id.Second()) return;
    if (*id.Second() == kUploadingNextId) {
        ChangePrefab(CoverShootStep::Preview);
    } else if (*id.Second() == kPreviewNextId) {
        PlayEnd();
    }
}

// One press, one shot: flash, capture and fly-in, then the next frame is marked or, after the
// third, the photo choice opens. Touch stays off and shotRunning_ stays set across all the waits,
// so every path through here must reach the lines at the end that undo both.
eng::Routine CoverShootSceneControl::PhotoShot() {
    kit::QuibAudio::PlaySound(kFlashSound);
    SetActive(m_CameraEffect, false);
    kit::QuibMainHolder::SetTouchEnable(false);
    shotRunning_ = true;
    tween::Tweener& tweener = tween::Tweener::Current();
    if (m_Camera_White) tweener.Color(*m_Camera_White, {1, 1, 1, 1}, kFlashSeconds);
    co_yield eng::Seconds{kFlashSeconds};
    if (m_Camera_White) tweener.Color(*m_Camera_White, {1, 1, 1, 0}, kFlashSeconds);
    // Waits until the white has faded to transparent, so that the flash does not lie over the
    // captured picture.
    co_yield eng::Seconds{kFlashSeconds};
    // Null when no frame carries the wanted id; the capture is then skipped, and the next press
    // begins again at the first frame.
    m_CurShootView = GetNextShootView();
    if (CoverShootPhotoView* view = m_CurShootView.Get()) {
        co_yield view->TakeShoot();
        SetActive(m_CameraEffect, true);
        switch (view->PhotoID()) {
            case CoverPhotoID::CS_Cover_01:
                MarkShot(CoverPhotoID::CS_Cover_02);
                break;
            case CoverPhotoID::CS_Cover_02:
                MarkShot(CoverPhotoID::CS_Cover_03);
                break;
            case CoverPhotoID::CS_Cover_03:
                SetActive(m_ShotButton, false);
                ChangePrefab(CoverShootStep::SelectPhoto);
                FideIn(_panelBg.Get());
                break;
        }
    }
    kit::QuibMainHolder::SetTouchEnable(true);
    shotRunning_ = false;
    // The back key pressed during the shot takes effect now. The request is dropped if a photo
    // contest is pending by this time.
    if (leaveAfterShot_) {
        leaveAfterShot_ = false;
        if (!PhotoContestPending()) kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
    }
}

void CoverShootSceneControl::MarkShot(CoverPhotoID id) {
    const auto found = m_ShotViewDict.find(id);
    if (found != m_ShotViewDict.end() && found->second) found->second->SetSelectedEnable(true);
}

// Picks the frame after m_CurShootView, which PhotoShot then stores, and updates the counter of
// shots left. From the "3" set in Init, the first press shows "2" and returns CS_Cover_01, the
// second shows "1" and returns CS_Cover_02, and the third hides the counter's parent and returns
// CS_Cover_03.
CoverShootPhotoView* CoverShootSceneControl::GetNextShootView() {
    CoverPhotoID next = CoverPhotoID::CS_Cover_01;
    if (!m_CurShootView) {
        if (_shotCounter) _shotCounter->text = "2";
    } else {
        switch (m_CurShootView->PhotoID()) {
            case CoverPhotoID::CS_Cover_01:
                if (_shotCounter) _shotCounter->text = "1";
                next = CoverPhotoID::CS_Cover_02;
                break;
            case CoverPhotoID::CS_Cover_02:
                if (_shotCounter && _shotCounter->Owner()->Parent())
                    _shotCounter->Owner()->Parent()->SetActive(false);
                next = CoverPhotoID::CS_Cover_03;
                break;
            case CoverPhotoID::CS_Cover_03:
                break;
        }
    }
    const auto found = m_ShotViewDict.find(next);
    return found == m_ShotViewDict.end() ? nullptr : found->second.Get();
}

const char* CoverShootSceneControl::GetPrefabName(CoverShootStep step) {
    switch (step) {
        case CoverShootStep::SelectPhoto:
            return "UIPrefabs/SelectPhoto";
        case CoverShootStep::FilterSticker:
            return "UIPrefabs/Prefab_FilterSticker";
        case CoverShootStep::Uploaing:
            return "UIPrefabs/UpLoadingPanel";
        case CoverShootStep::Preview:
            return "UIPrefabs/PreviewPanel";
    }
    return "";
}

void CoverShootSceneControl::ChangePrefab(CoverShootStep step) {
    using Stay = kit::QuibLoad::TransStayOption;
    const std::string path = GetPrefabName(step);
    if (step == CoverShootStep::Uploaing) {
        // Over the editor, which stays underneath; the preview later covers both.
        kit::QuibLoad::Instantiate(path, _uiParent.Get(), Stay::Non);
        // _curUIPrefab still refers to the editor, so the change to Preview destroys the editor,
        // while the upload panel stays.
        return;
    }
    if (_curUIPrefab) eng::SceneObject::Destroy(_curUIPrefab.Get());
    _curUIPrefab =
        path.empty() ? nullptr : kit::QuibLoad::Instantiate(path, _uiParent.Get(), Stay::Non);
}

void CoverShootSceneControl::SaveStickerInfos() {
    if (!coverShootData) return;
    for (const auto& sticker : coverShootData->Stickers) {
        // A sticker view that has been destroyed leaves a null reference in the list and is
        // skipped. If none is left, or the parent has no UiRect, the photo size stays as it was,
        // which after Clear is zero and means no scaling.
        if (!sticker) continue;
        coverShootData->PlayerStickerSaveInfos.push_back(sticker->CreateStickerSaveInfo());
        // The stickers lie on the editor's photo: later copies scale from its size.
        const eng::Transform* photo = sticker->GetTransform().Parent();
        if (auto* frame = photo ? photo->Owner()->GetComponent<eng::UiRect>() : nullptr)
            coverShootData->PlayerStickerPhotoSize =
                foundation::RectTransformExtensions::GetSize(frame);
    }
}

// The background fades from transparent to opaque, and only then is the 3D scene destroyed, so the
// player does not see it vanish. Without an image there is nothing to wait for and the cleanup
// runs at once.
void CoverShootSceneControl::FideIn(eng::Image* image) {
    if (!image) {
        SceneObjectClean();
        return;
    }
    image->Owner()->SetActive(true);
    image->color = {0, 0, 0, 0};
    tween::Tweener::Current()
        .Color(*image, {1, 1, 1, 1}, kFadeSeconds)
        .SetEase(tween::Ease::OutQuad)
        .OnComplete([this] { SceneObjectClean(); });
}

void CoverShootSceneControl::SceneObjectClean() {
    CleanControl();
    // With no scene objects listed only the stage goes, and the role stays visible.
    if (_3DSceneObject.empty()) return;
    for (const auto& object : _3DSceneObject)
        if (object) eng::SceneObject::Destroy(object.Get());
    if (_curRole) _curRole->Owner()->SetActive(false);
}

void CoverShootSceneControl::CleanControl() {
    DestroyStage(_csFansTypeControl);
    DestroyStage(_csJudgeControl);
    DestroyStage(_csReplay);
}

void CoverShootSceneControl::PlayEnd() {
    Clear();
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
}

// Can run twice in one shoot, from PlayEnd and again from OnDestroyed, so each step has to bear
// being repeated.
void CoverShootSceneControl::Clear() {
    if (_curRole)
        if (role::QuibRoleShadow* shadow = _curRole->Shadow())
            shadow->EnableFollowFreezeY(_roleOriginShadowY);
    if (coverShootData) {
        coverShootData->Stickers.clear();
        coverShootData->PlayerStickerSaveInfos.clear();
        coverShootData->PlayerStickerPhotoSize = {};
        // Drops only the weak entries; the textures themselves go with their frames.
        coverShootData->PlayerPhotoDict.clear();
    }
    _curUIPrefab.Reset();
    DeleteTempFile();
    // Comes last, after the references above are dropped, so that what they held can count as
    // unused.
    eng::Resources::UnloadUnusedAssets();
}

void CoverShootSceneControl::DeleteTempFile() {
    for (const auto& [id, view] : m_ShotViewDict) {
        if (!view || view->SavePath().empty()) continue;
        std::error_code error;
        // The error_code overload does not throw on a file system error, and a file that is
        // already gone is no error, so the second run from OnDestroyed passes quietly.
        std::filesystem::remove(view->SavePath(), error);
    }
}

// Despite its name it empties the path of the frame whose file was reported through
// m_SavePhotoSingal. DeleteTempFile skips empty paths, so that file is kept while the other shots
// are deleted.
void CoverShootSceneControl::SetSavePath(const std::string& path,
                                         const kit::SaveImageEndAction& /*callback*/) {
    for (const auto& [id, view] : m_ShotViewDict)
        if (view && view->SavePath() == path) view->SetSavePath(std::string());
}

void CoverShootSceneControl::OnDestroyed() {
    GameView::OnDestroyed();
    Clear();
}

}  // namespace game
