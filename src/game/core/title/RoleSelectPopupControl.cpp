/*
 * Builds one preview per look over several frames, then shows the popup and marks the current
 * look. A pick moves the marks, plays the preview's pose and starts two routines: DelayClose
 * blocks closing for a moment, while SelectRole dresses the real gymnast, resets and saves her
 * make-up, asks for a snapshot and closes. The look index ties everything together: button keys,
 * marks, previews, poses and look data share the same order. InitDatas must run before
 * InitCharacter, which uses the shaping data and the make-up control.
 */
#include "game/core/title/RoleSelectPopupControl.h"

#include "engine/Console.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

// Indexed by look, like kPreviewX and _selectAnimation. If kLookCount grows, these need new
// entries too, since missing ones would silently become null, zero or empty.
constexpr std::array<const char*, ShapingRoleData::kLookCount> kPreviewNames{"Quib", "Mary", "Lily",
                                                                             "Rose"};
constexpr std::array<float, ShapingRoleData::kLookCount> kPreviewX{0.992f, 0.297f, -0.37f, -1.05f};
constexpr float kPreviewY = -0.65f;
constexpr float kFadeInSeconds = 0.8f;
// The make-up categories a new look clears, in the order they are cleared.
constexpr GameMakeupCategory kClearedCategories[] = {
    GameMakeupCategory::Eyeshadow,  GameMakeupCategory::Eyelash,   GameMakeupCategory::Lipstick,
    GameMakeupCategory::Painting,   GameMakeupCategory::NailShape, GameMakeupCategory::NailColor,
    GameMakeupCategory::NailSticker};

// Look 0 to 3 for the keys "character1" to "character4"; -1 for any other key.
int LookOfKey(const std::string& key) {
    for (int look = 0; look < ShapingRoleData::kLookCount; ++look)
        if (key == "character" + std::to_string(look + 1)) return look;
    return -1;
}

void SetActive(const std::vector<eng::Ref<eng::SceneObject>>& objects, int index, bool active) {
    // An index outside the list or an empty slot is ignored, so a screen may supply fewer marks
    // than there are looks.
    if (index >= 0 && static_cast<size_t>(index) < objects.size() && objects[index])
        objects[index]->SetActive(active);
}

}  // namespace

void RoleSelectPopupControl::OnStarted() {
    // The popup shows itself once the previews exist, and raises no show signal.
    GameView::OnStarted();
    Init();
    InitDatas();
    FideInBg();
    // Scaled to zero, the panel stays unseen while InitCharacter is still creating the previews.
    if (m_ScaleParent) m_ScaleParent->GetTransform().SetLocalScale(eng::Vector3::Zero());
    eng::Console::LogError("当前人物名字是：" + gameRoleModule->RoleName());
    InitCameraTexture();
    StartRoutine(InitCharacter());
}

void RoleSelectPopupControl::InitDatas() {
    _shapingRoleData = std::make_unique<ShapingRoleData>();
    _shapingRoleData->gameGlobalData = GlobalData.get();
    _makeupRoleData = &gameRoleModule->MakeUpData();
    _makeupControl = IMakeupRoleControl::Create();
    // The control only displays make-up; the data belongs to the role module. That is why a
    // missing control is tolerated here and tested before each later use.
    if (_makeupControl) {
        _makeupControl->SetRole(roleControl ? roleControl->CurRole() : nullptr, *_makeupRoleData);
    } else {
        eng::Console::LogWarning(std::string("RoleSelectPopupControl->InitDatas: the make-up "
                                             "control [") +
                                 IMakeupRoleControl::kTypeName +
                                 "] is not available, make-up is saved but not shown");
    }
}

void RoleSelectPopupControl::FideInBg() {
    if (!_bg) return;
    _bg->color = eng::Color::Clear();
    tween::Tweener::Current()
        .Color(*_bg, eng::Color::White(), kFadeInSeconds)
        .SetEase(tween::Ease::OutExpo);
}

void RoleSelectPopupControl::InitCameraTexture() {
    m_RoleRenderTexture = std::make_shared<eng::RenderTarget>(kTextureWidth, kTextureHeight, 24,
                                                              eng::RenderTargetFormat::ARGB32);
    // Image and camera share one target, so what the camera renders of the previews appears in the
    // popup.
    if (m_RoleRawImage) m_RoleRawImage->renderTexture = m_RoleRenderTexture;
    if (m_RoleCamera) m_RoleCamera->SetTargetTexture(m_RoleRenderTexture);
}

eng::Routine RoleSelectPopupControl::InitCharacter() {
    if (m_loadingCircle) m_loadingCircle->SetActive(true);
    _characters.clear();
    const std::optional<std::string> roleId = GlobalData->GetRoleConfigID(GameRoleID::Quib);
    for (int look = 0; look < ShapingRoleData::kLookCount; ++look) {
        // Without a role id or a role control each preview is null; the loop still runs to its
        // end, so the popup opens and a look can be picked.
        eng::Ref<role::QuibRoleEntity> character =
            roleId && roleControl ? roleControl->CreateTempRole(*roleId, kPreviewNames[look],
                                                                m_RoleParent.Get(), false)
                                  : nullptr;
        if (character) {
            character->Owner()->GetTransform().SetLocalPosition({kPreviewX[look], kPreviewY, 0});
            _shapingRoleData->DistributeDress(character.Get(), look);
            // The preview of look 0 keeps a new character's own body settings.
            if (look > 0) _shapingRoleData->SetMultiRoleData(character.Get(), look);
            if (_makeupControl)
                _makeupControl->SetHairColor(character.Get(),
                                             GameGlobalData::GetMultiRoleHiarColorIndex(look));
        }
        // Creation and animation are put in separate frames, with another frame between looks.
        // Four looks thus take seven waits, four here and three at the end of the loop, which
        // spreads the loading cost.
        co_yield eng::EndOfFrame{};
        if (kit::QBCharacterAnimation* animation = character ? character->Animation() : nullptr) {
            animation->SetAnimatorController(PREVIEW_ANIMATOR);
            animation->Play(PREVIEW_IDLE);
        }
        // A null preview is stored as well, so that the position in _characters stays equal to the
        // look.
        _characters.push_back(character);
        if (look + 1 < ShapingRoleData::kLookCount) co_yield eng::EndOfFrame{};
    }
    if (m_loadingCircle) m_loadingCircle->SetActive(false);
    ShowPopup();
    ShowCurSelect();
}

void RoleSelectPopupControl::ShowCurSelect() {
    m_curSelect = ShapingRoleData::ValidLookIndex(gameRoleModule->CurRoleIndex(),
                                                  "RoleSelectPopupControl->ShowCurSelect");
    ShowMarks(m_curSelect, true);
}

void RoleSelectPopupControl::ShowMarks(int look, bool show) {
    SetActive(selectSprites, look, show);
    SetActive(nameSelectSprites, look, show);
    SetActive(_roleNameText, look, show);
}

void RoleSelectPopupControl::OnButtonClickWithButtonName(const std::string& key) {
    // The current look's number is searched for in the key: with m_curSelect 2, "character3"
    // contains "3" and only asks to close. This comes before the base handler, which does not see
    // such a key.
    if (key.find(std::to_string(m_curSelect + 1)) != std::string::npos) {
        CloseBtnClick();
        return;
    }
    QuibGenericPopupBase::OnButtonClickWithButtonName(key);
    // The flag is not lowered again, so one opening of the popup accepts one pick.
    if (isSelect) return;
    const int look = LookOfKey(key);
    if (look < 0) return;
    isSelect = true;
    // The old marks go off before the new ones go on; m_curSelect itself keeps the look that was
    // current on opening.
    ShowMarks(m_curSelect, false);
    selectRoleIndex = look;
    // Sets the index on the role module now; the save follows in ClearMakeup.
    gameRoleModule->SetCurRoleIndex(selectRoleIndex);
    // The block lasts 0.5 seconds and SelectRole closes after 1.0 second, so the pick's own close
    // gets through while an early tap does not. Raising the first constant above the second would
    // swallow that close.
    StartRoutine(DelayClose());
    ShowMarks(look, true);
    role::QuibRoleEntity* preview =
        static_cast<size_t>(look) < _characters.size() ? _characters[look].Get() : nullptr;
    if (kit::QBCharacterAnimation* animation = preview ? preview->Animation() : nullptr)
        animation->Play(_selectAnimation[look]);
    StartRoutine(SelectRole());
}

eng::Routine RoleSelectPopupControl::DelayClose() {
    isDelayClose = true;
    co_yield eng::Seconds{kDelayCloseSeconds};
    isDelayClose = false;
}

eng::Routine RoleSelectPopupControl::SelectRole() {
    role::QuibRoleEntity* gymnast = roleControl ? roleControl->CurRole() : nullptr;
    // Dress and body data go onto the player's own gymnast, with the same calls that shaped the
    // previews.
    _shapingRoleData->DistributeDress(gymnast, selectRoleIndex);
    _shapingRoleData->SetMultiRoleData(gymnast, selectRoleIndex);
    co_yield eng::EndOfFrame{};
    ClearMakeup();
    co_yield eng::Seconds{kCloseAfterPickSeconds};
    // The request waits until dress and make-up have been changed, so that the snapshot is asked
    // for with the new look in place.
    if (AvatarSnapshotSignal) AvatarSnapshotSignal->Dispatch();
    CloseBtnClick();
    co_yield eng::Seconds{kHidePreviewsSeconds};
    // It is the parent of m_RoleParent that is switched off, 0.4 seconds after the close was
    // requested, so the previews remain visible during that time.
    eng::Transform* holder = m_RoleParent ? m_RoleParent->GetTransform().Parent() : nullptr;
    if (holder) holder->Owner()->SetActive(false);
}

void RoleSelectPopupControl::ClearMakeup() {
    for (GameMakeupCategory category : kClearedCategories) {
        // Item 0 stands for no make-up in the category. It goes to the saved data and, if there is
        // a control, to the visible gymnast; both must change or screen and record would differ.
        const MakeupRoleItemData nothing{category, 0};
        _makeupRoleData->SetItemData(nothing);
        if (_makeupControl) _makeupControl->SetRoleItem(nothing);
    }
    const MakeupRoleItemData hair{GameMakeupCategory::Hair,
                                  GameGlobalData::GetMultiRoleHiarIndex(selectRoleIndex)};
    if (_makeupControl) _makeupControl->SetRoleItem(hair);
    _makeupRoleData->SetItemData(hair);
    // Hair is not cleared but set to the picked look's own style and colour. The colour index must
    // be stored before SaveState below to be part of that save.
    const int hairColor = GameGlobalData::GetMultiRoleHiarColorIndex(selectRoleIndex);
    if (_makeupControl && roleControl)
        _makeupControl->SetHairColor(roleControl->CurRole(), hairColor);
    _makeupRoleData->hairColorIndex = hairColor;
    // The look index and the make-up go in one save.
    if (!gameRoleModule->SaveState())
        eng::Console::LogError(
            "RoleSelectPopupControl->ClearMakeup: the role record is not saved!");
}

void RoleSelectPopupControl::CloseBtnClick() {
    // Covers each way of closing that ends in this method, including a tap on the button of the
    // look that was current on opening.
    if (isDelayClose) return;
    QuibGenericPopupBase::CloseBtnClick();
}

void RoleSelectPopupControl::OnDestroyed() {
    QuibGenericPopupBase::OnDestroyed();
    m_RoleRenderTexture.reset();
}

}  // namespace game
